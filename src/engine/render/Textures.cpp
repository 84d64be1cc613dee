/*
 * Finds picture files and makes textures, each of which is enrolled in a list of weak pointers
 * used to count memory and to let go of unused copies. A loaded name goes through `find`, which
 * picks the file that suits the screen, and `open`, which makes a texture from it; resources are
 * then remembered by name. Nothing here keeps a texture alive: its holders do, and dead entries
 * are swept out as new ones come.
 */
#include "engine/render/Textures.hpp"

#include <algorithm>
#include <array>
#include <atomic>

#include "engine/Runtime.hpp"
#include "engine/base/Console.hpp"
#include "engine/files/Files.hpp"

namespace engine {
namespace {

// `fromScale` is the number of screen pixels per point from which a variant ends the search.
struct ImageSuffix {
    std::string_view text;
    double pixelsPerPoint;
    double fromScale;
};

/// A smaller picture is not let go: it would cost more to read it again than it gives back.
constexpr std::size_t worthReadingAgain = 1 << 20;

constexpr std::array<ImageSuffix, 3> sharpestFirst{{{"-ipadhd", 4, 4}, {"-ipad", 2, 1.5}, {"", 1, 0}}};

}  // namespace

std::optional<Textures::Variant> Textures::find(std::string_view name, Directory directory) {
    // Without a dot the suffix goes at the end: "icon.png" becomes "icon-ipad.png", and "icon"
    // becomes "icon-ipad".
    const std::size_t dot = std::min(name.rfind('.'), name.size());
    std::optional<Variant> best;
    for (const auto& [suffix, pixelsPerPoint, fromScale] : sharpestFirst) {
        if (directory != Directory::resources && !suffix.empty()) continue;
        const std::string file = fmt::format("{}{}{}", name.substr(0, dot), suffix, name.substr(dot));
        if (!files().exists(file, directory)) continue;
        best = Variant{*files().pathFor(file, directory), pixelsPerPoint};
        // At 2 pixels per point "-ipadhd" is only noted, as 2 is below 4; "-ipad" then replaces it
        // and ends the search, as 2 is above 1.5. The sharper file stays the choice if no later
        // one exists.
        if (viewport().pixelsPerPoint() >= fromScale) break;
    }
    return best;
}

Picture Textures::load(std::string_view name, Directory directory) {
    const bool isShared = directory == Directory::resources;
    if (const auto known = resources_.find(name); isShared && known != resources_.end()) {
        // An entry outlives its texture. Once the last holder is gone the lock fails, and the
        // picture is loaded again and its entry replaced.
        if (auto texture = known->second.texture.lock()) return {std::move(texture), known->second.size};
    }

    const auto variant = find(name, directory);
    const auto texture = variant ? open(variant->path, directory) : nullptr;
    if (!texture) {
        print("WARNING : Textures : load - cannot load the picture {}", name);
        if (isShared && !missingResource_) missingResource_ = name;
        return {};
    }
    // An "-ipad" file 200 pixels wide is 100 points wide.
    const Size size{texture->size().width / variant->pixelsPerPoint, texture->size().height / variant->pixelsPerPoint};
    if (isShared) resources_[std::string(name)] = {texture, size};
    return {texture, size};
}

std::shared_ptr<Texture> Textures::open(const std::filesystem::path& path, Directory directory) {
    // Only a resource is sure to be the same file by the time that it is drawn, and again later.
    if (const auto size = directory == Directory::resources ? readPngSize(path) : std::nullopt) {
        // This runs again whenever the card's copy was let go, so it holds the path and not the
        // pixels. `decodesAhead` is copied, so changing it later affects only textures opened
        // after that.
        return enrol(std::make_shared<Texture>(*size, [path, isAhead = decodesAhead] {
            // Shared and atomic, since it may be set on the decoding thread and is read on the
            // drawing one, after this call has returned.
            const auto isDamaged = std::make_shared<std::atomic<bool>>(false);
            auto opening = Texture::Opening::of(
                [path, isDamaged] {
                    auto bitmap = readBitmap(path);
                    *isDamaged = !bitmap;
                    // A file that cannot be decoded gives a single pixel, so drawing goes on and
                    // the source below can warn.
                    return std::move(bitmap).value_or(Bitmap({1, 1}));
                },
                isAhead);
            // Said on the thread that draws, the one that may speak.
            opening.source = [decoded = std::move(opening.source), isDamaged, path] {
                // This must come before the flag is read: it does the decoding, or waits for the
                // thread that does.
                Bitmap bitmap = decoded();
                if (*isDamaged)
                    print("WARNING : Textures : load - the picture {} is damaged", path.filename().string());
                return bitmap;
            };
            return opening;
        }));
    }
    // These textures have no way to be opened again, so `letGo` refuses them.
    auto bitmap = readBitmap(path);
    if (!bitmap) return nullptr;
    // Taken before the bitmap is moved into the source, which can give its pixels only once.
    const PixelSize size = bitmap->size;
    // Its pixels are here already, so a large one may cross to the card beside the frames.
    return create(
        size, [bitmap = std::move(*bitmap)]() mutable { return std::move(bitmap); }, [] { return true; });
}

std::shared_ptr<Texture> Textures::create(PixelSize size, Texture::Source source, std::function<bool()> isReady) {
    return enrol(std::make_shared<Texture>(size, std::move(source), std::move(isReady)));
}

std::shared_ptr<Texture> Textures::createBlank(PixelSize size, Texture::Precision precision) {
    return enrol(std::make_shared<Texture>(size, precision));
}

std::shared_ptr<Texture> Textures::enrol(std::shared_ptr<Texture> texture) {
    texture->ticket_ = runtime().textureCensus().enrol();
    std::erase_if(all_, [](const auto& known) { return known.expired(); });
    all_.push_back(texture);
    return texture;
}

void Textures::letGoOfUnused(Millis shownSince) {
    // The loop below uses each locked pointer without a null test, and relies on this sweep for
    // that.
    std::erase_if(all_, [](const auto& known) { return known.expired(); });
    for (const auto& known : all_) {
        const auto texture = known.lock();
        // At four bytes a pixel, 512 by 512 is just large enough: 1'048'576 bytes.
        if (texture->bytes() >= worthReadingAgain && texture->lastShown() < shownSince) texture->letGo();
    }
}

std::size_t Textures::bytes() const {
    std::size_t total = 0;
    for (const auto& known : all_) {
        // A picture whose copy was let go still counts in full, as its bytes follow from size and
        // precision alone.
        if (const auto texture = known.lock()) total += texture->bytes();
    }
    return total;
}

}  // namespace engine
