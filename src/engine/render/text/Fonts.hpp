#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

class Font;

/// The fonts in the resources' folder "Fonts", and the system's bold font.
class Fonts {
public:
    /// The font whose file name begins with `name`, letters and digits alone counting, in any case: "Leckerli One"
    /// finds "LeckerliOne-Regular.ttf". `boldSystemFont` gives the system's; any other name gives the default font.
    std::shared_ptr<const Font> find(const std::string& name);

private:
    std::map<std::string, std::shared_ptr<const Font>> byName_;
    std::map<std::string, std::shared_ptr<const Font>> byFile_;
};

}  // namespace engine
