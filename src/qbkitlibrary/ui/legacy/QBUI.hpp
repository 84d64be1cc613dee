#pragma once

#include "engine/display/Image.hpp"
#include "qbkitlibrary/ui/legacy/LegacyButton.hpp"

/// The older display factories, which need no style sheet.
namespace qb::QBUI {

inline Ref<LegacyButton> newButton(LegacyButtonParams params) { return make<LegacyButton>(std::move(params)); }
inline Ref<LegacyLabel> newLabel(const LegacyLabelParams& params) { return make<LegacyLabel>(params); }
inline Ref<BitmapLabel> createBitmapLabel(const BitmapLabelParams& params) { return make<BitmapLabel>(params); }
/// A text in lines of at most `width` bytes.
inline Ref<Paragraph> newParagraph(std::string_view text, std::size_t width, const ParagraphOptions& options) {
    return make<Paragraph>(text, width, options);
}

/// A background in the group, centred on the screen: the variant of the file that was made for an Android device or
/// an iPad, else the file itself at the given size. Null when it is missing.
Ref<Image> newImageAllRect(Group& group, const std::string& file, double width, double height);

/// Font names by the names under which a program has registered them.
struct GlobalFonts {
    std::map<std::string, std::string> byGlobalName;
};

inline void registerGlobalFont(std::string fontName, const std::string& globalName) {
    require<GlobalFonts>().byGlobalName[globalName] = std::move(fontName);
}

}  // namespace qb::QBUI
