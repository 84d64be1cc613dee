#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/Directory.hpp"
#include "engine/render/Picture.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

/// Makes every texture, and shares those of the resources for as long as somebody holds them.
class Textures {
public:
    /// A picture file, and how many of its pixels make a point.
    struct Variant {
        std::filesystem::path path;
        double pixelsPerPoint = 1;
    };

    /// The file that suits the screen. A resource may come as "name-ipad.png" (2x) and "name-ipadhd.png" (4x) too.
    static std::optional<Variant> find(std::string_view name, Directory directory);

    /// Loads a picture. Files outside the resources may change, so each call reads them afresh.
    Picture load(std::string_view name, Directory directory = Directory::resources);

    /// A texture whose pixels `source` will give; see `Texture` for `isReady`.
    std::shared_ptr<Texture> create(PixelSize size, Texture::Source source, std::function<bool()> isReady = {});
    /// A transparent texture to paint on.
    std::shared_ptr<Texture> createBlank(PixelSize size, Texture::Precision precision = Texture::Precision::normal);

    /// Lets go of the card's copy of each picture of the resources that the screen has not shown since a moment; the
    /// next frame that draws one reads its file again.
    void letGoOfUnused(Millis shownSince);

    /// The memory that the live textures take once they have all been drawn.
    std::size_t bytes() const;
    /// The first picture of the resources that could not be loaded, if any: the installation is incomplete.
    const std::optional<std::string>& missingResource() const { return missingResource_; }

    /// Starts decoding a picture on another thread as soon as it is loaded, and has the window drawn without it until
    /// it is ready. For runs in which everything gets drawn.
    bool decodesAhead = false;

private:
    struct Shared {
        std::weak_ptr<Texture> texture;
        Size size;
    };

    std::shared_ptr<Texture> open(const std::filesystem::path& path, Directory directory);
    std::shared_ptr<Texture> enrol(std::shared_ptr<Texture> texture);

    std::map<std::string, Shared, std::less<>> resources_;
    std::vector<std::weak_ptr<Texture>> all_;
    std::optional<std::string> missingResource_;
};

}  // namespace engine
