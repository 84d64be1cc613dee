#pragma once

#include <string>
#include <string_view>

#include "engine/display/Colorable.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/TextAlign.hpp"

namespace engine {

class Font;
class Texture;

/// The name of the system's own bold font, which no font of the resources answers to.
inline constexpr std::string_view boldSystemFont = "system:bold";

struct TextParams {
    std::string text;  ///< UTF-8; a line feed starts a new line.
    double x = 0;
    double y = 0;
    double width = 0;   ///< Lines wrap at this width; 0 leaves them as long as they are.
    double height = 0;  ///< Lines are cut off below this height; 0 makes room for all.
    std::string font;   ///< The name of a font of the resources; any other gives the default font.
    double fontSize = 16;
    TextAlign align = TextAlign::left;
    bool embossed = false;
};

/// Lines of text in its fill colour, white at first. It is painted for the scale at which it is shown.
class Text : public DisplayObject, public Colorable {
public:
    explicit Text(TextParams params);

    const std::string& text() const { return params_.text; }
    void setText(std::string text);
    double fontSize() const { return params_.fontSize; }
    void setFontSize(double size);
    const std::string& font() const { return params_.font; }
    TextAlign align() const { return params_.align; }
    bool isEmbossed() const { return params_.embossed; }
    /// The text as it has been broken into lines.
    const std::vector<std::string>& lines() const { return lines_; }

    Bounds localBounds() const override { return Bounds::around({}, size_); }
    void draw(DrawContext& context) const override;

private:
    void layOut();
    Bounds paintedArea() const;
    double scaleFor(const Transform& toPixels) const;
    /// A texture of the text at a scale; painted on another thread if `isAhead` and pictures are decoded ahead.
    Ref<Texture> paintAt(double scale, bool isAhead = false) const;

    TextParams params_;
    Ref<const Font> font_;
    std::vector<std::string> lines_;
    Size size_;
    mutable Ref<Texture> texture_;
    mutable double textureScale_ = 0;
    mutable Ref<Texture> repainted_;  // At the scale that the text has come to, shown once it is painted.
    mutable double repaintedScale_ = 0;
};

/// A text on top of the stage.
inline Ref<Text> newText(TextParams params) { return make<Text>(std::move(params)); }

}  // namespace engine
