#pragma once

#include "engine/display/Text.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb::old::widget {

/// A centred text, black at first. An embossed one lies over a highlight and a shadow that show the same string.
class Label : public Group {
public:
    /// `params.embossed` asks for the highlight and the shadow.
    explicit Label(TextParams params);

    const std::string& text() const { return label_->text(); }
    void setText(const std::string& text);
    double size() const { return label_->fontSize(); }
    /// Sets the size of the font; without one, goes back to the size that the label was made with.
    void setSize(std::optional<double> size = {});
    /// Colours the text itself; the highlight and the shadow keep their shading.
    void setTextColor(Color color) { label_->setFillColor(color); }

    Text& label() const { return *label_; }
    /// Both are null unless the label is embossed.
    Text* highlight() const { return highlight_.get(); }
    Text* shadow() const { return shadow_.get(); }

private:
    double firstSize_;
    Ref<Text> highlight_, shadow_, label_;
};

}  // namespace qb::old::widget
