#pragma once

#include "qbkitlibrary/old/style/StateButtonV1.hpp"
#include "qbkitlibrary/old/style/StyleParamsV1.hpp"
#include "qbkitlibrary/ui/style/StyleResolution.hpp"

namespace qb::old {

/// The first version of the style factory. It takes the styles and parameters of the current one and leaves most of the
/// building to it, but has a default sheet of its own, and places what it builds by reference points: a group is
/// centred once, as it is then, and stays put when its children change.
class QBStyleV1 {
public:
    /// Takes a sheet, or the one under a module path, as this module's default. The current factory keeps its own.
    void configureDefaultStyleSheet(const StyleSheetRef& sheet) { defaultSheet_.configure(sheet); }
    /// The default is kept beyond the call, so it cannot be a sheet that lives only for the call.
    void configureDefaultStyleSheet(const StyleSheet&&) = delete;
    /// The configured sheet, else the one that the game has provided, else null.
    const StyleSheet* defaultStyleSheet() const { return defaultSheet_.get(); }

    /// A text in its style. Its alignment counts only while it has no shadow.
    Ref<Label> newText(const StyleTextParams& params = {}) const;
    /// The same, always flush left.
    Ref<Label> newMultilineText(const StyleTextParams& params = {}) const;
    /// The same, never shadowed.
    Ref<Label> newAlignedText(StyleTextParams params = {}) const;
    /// A number that can count towards another.
    Ref<UpdatableText> newUpdatableText(const StyleTextParams& params = {}) const;

    /// The size that the reference gives, else its frame's size before trimming, else nothing.
    static std::optional<Size> getImageSize(const ImageReference& image) { return QBStyle::getImageSize(image); }
    /// The picture of a frame, of a file at a size or of a builder; null for a reference that is none of these.
    static Ref<DisplayObject> newImage(const ImageReference& image);
    /// A picture that covers the screen; null for a reference that names nothing.
    static Ref<DisplayObject> newBackgroundImage(const ImageReference& image);
    /// A row, a column or a block of copies of one picture, or of sprites, centred on its position.
    static Ref<TiledImage> newTiledImage(const TiledImageParams& params = {}) { return make<TiledImage>(params); }
    static Ref<TiledSprite> newTiledSprite(const TiledSpriteParams& params) { return make<TiledSprite>(params); }
    /// An image that shows one frame for each of its states.
    static Ref<StateImage> newStateImage(const StateImageParams& params) { return make<StateImage>(params); }

    /// A rectangle with a linear gradient, its top-left corner on the origin.
    Ref<Rect> newGradient(const GradientParamsV1& params = {}) const;
    /// The background that the style describes; a plain one has its top-left corner on the origin, and needs a size.
    Ref<DisplayObject> newBackground(BackgroundParams params = {}) const;
    /// A parallax, standing still.
    Ref<QBParallax> newParallax(const ParallaxParams& params = {}) const;
    /// An empty frame, centred on its position together with whatever sticks out of it.
    Ref<Group> newBorder(BorderParams params = {}) const;

    /// The options of a push button of the first widget library. Its colours are those of the style's `shape`.
    widget::ButtonOptions getButtonParamsForStyle(const StyleRef<ButtonStyle>& style,
                                                  const StyleSheetRef& styleSheet = {}) const;
    /// Such a push button.
    Ref<widget::Button> newButton(const ButtonParamsV1& params = {}) const;
    /// A state button with one such push button for each state.
    Ref<StateButtonV1> newStateButton(const StateButtonParamsV1& params = {}) const;

    /// A title bar, centred on its position as it is with its first title.
    Ref<Plate> newHeader(HeaderParams params) const;
    /// A plate that shows a short value. Its position is the centre of its picture, wherever the label lies.
    Ref<Plate> newHolder(HolderParams params = {}) const;
    /// A panel of any size.
    Ref<Box> newBox(BoxParams params = {}) const;
    /// A level bar, centred on its position without its label. It is busy until its first frame.
    Ref<LevelBar> newLevelBar(LevelBarParams params = {}) const;
    /// A row of dots, centred on its position as it is on page 1.
    Ref<PageMarker> newPageMarker(PageMarkerParams params = {}) const;

    /// A scroll view of the first widget library, with the background and mask of its style.
    Ref<widget::ScrollView> newScrollView(const ScrollViewParamsV1& params = {}) const;
    /// A scroll list with the direction, mask, gaps and borders of its style, whatever borders the caller gives.
    Ref<ScrollList> newTableView(TableViewParams params) const;
    /// A style of the section `cell`.
    Ref<const CellStyle> getCellStyle(const StyleRef<Ref<const CellStyle>>& style,
                                      const StyleSheetRef& styleSheet = {}) const;

private:
    /// The sheet that is named, else this module's default.
    StyleSheetRef sheetOrDefault(const StyleSheetRef& sheet) const;
    /// Fails for a default sheet that holds no style of a kind.
    [[noreturn]] static void failWithoutDefaultSection(std::string_view sectionName);

    // Every style is resolved here before it is handed on: the current factory would look in its own default sheet.
    // The sheet must hold the section, whether the style is a key, a table or a builder.
    template <class Style>
    Style resolve(const StyleRef<Style>& style, const StyleSheetRef& sheet, QBStyle::Section<Style> section,
                  std::string_view operation) const {
        const StyleSheetRef source = sheetOrDefault(sheet);
        if ((QBStyle::getStyleSheet(source)->*section.member).empty()) {
            if (sheet) QBStyle::failWithoutSection(sheet, section.name);
            failWithoutDefaultSection(section.name);
        }
        return QBStyle::getStyle(style, source, section, operation);
    }

    /// A text style that carries its shadow's style, the given one or else its own, in place of a key.
    TextStyle resolveText(const StyleRef<TextStyle>& text, const StyleRef<TextStyle>& shadow,
                          const StyleSheetRef& sheet = {}, std::string_view operation = "newText") const;
    /// The parameters with such a style, flush left.
    StyleTextParams resolveLabel(StyleTextParams params, std::string_view operation) const;

    FactoryDefaultSheet defaultSheet_;
};

}  // namespace qb::old
