#pragma once

#include "qbkitlibrary/ui/fonts/BitmapString.hpp"

namespace qb {

/// Keeps the bitmap fonts by name, and draws texts with them where the platform's own fonts cannot be used.
class QBBitmapText {
public:
    /// The font of that name from a folder of the resources, read once; null, and tried again, when it cannot be.
    Ref<const BitmapFont> loadFont(const std::string& name, const std::string& path = "");

    /// A text in the bitmap font of that name, else the engine's own. A name is looked for at most once, in the root
    /// of the resources.
    AnyText newText(const TextParams& params, const CharacterColors& colorForCharacter = {});

    /// Has every later `Label` and text particle built with `newText`.
    void overwriteDisplayNewText();
    bool overwritesNewText() const { return overwritesNewText_; }

private:
    std::map<std::string, Ref<const BitmapFont>> fonts_;
    bool overwritesNewText_ = false;
};

}  // namespace qb
