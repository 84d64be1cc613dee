/*
 * Builds a button face of any size from nine pieces of a sheet: corners that keep their size,
 * edges that stretch one way and a middle that stretches both ways. The constructor loads the
 * pieces, works out the room between the corners, stretches and then places them, and each of
 * these steps needs the one before. A change of look swaps the frames and stretches again but
 * moves nothing. The pieces are indexed row by row, in the same order as the style's slices.
 */
#include "qbkitlibrary/ui/buttons/ButtonFace.hpp"
#include "qbkitlibrary/ui/images/StateImage.hpp"

namespace qb {
namespace {

class NineSliceFace : public ButtonFace {
public:
    // The style must have its nine slices, a width and a height, as they are read here without a
    // test.
    NineSliceFace(Group& button, const ButtonStyle& style) : size_{*style.width, *style.height} {
        const auto sheet = style.sheet.load();
        // This is the order in which the pieces join the button's children; their index in
        // `pieces_` is another matter.
        for (const Slice slice :
             {topLeft, middleLeft, bottomLeft, topRight, middleRight, bottomRight, topMiddle, middle, bottomMiddle}) {
            const auto& names = (*style.nineSlice)[slice];
            pieces_[slice] = button.emplace<StateImage>(
                StateImageParams{.sheet = {.loaded = sheet},
                                 .states = {{false, getImageFrameByName(*sheet, names.when(false))},
                                            {true, getImageFrameByName(*sheet, names.when(true))}}});
        }
        // A button that is too small for its corners has no middle.
        inner_.width = std::max(size_.width - width(topLeft) - width(topRight), 0.0);
        inner_.height = std::max(size_.height - height(topLeft) - height(topRight), 0.0);
        stretch();
        layOut();
    }

    void show(bool isPressed) override {
        for (const auto& piece : pieces_) piece->setImageState(isPressed);
        // The frames now showing need the stretched size too, not just those that were measured at
        // the start.
        stretch();
    }

    void setFillColor(Color color) override {
        for (const auto& piece : pieces_) piece->setFillColor(color);
    }

    // Runs between the centres of the two upper corners, so it shrinks when `closeUp` moves the
    // right one.
    Bounds labelRoom() const override { return {pieces_[topLeft]->x, 0, pieces_[topRight]->x, size_.height}; }
    // A button lower than 30 counts as 30 high here: at a height of 20 the label's centre lies at
    // 15, not at 10.
    Point labelCenter() const override { return {size_.width / 2, std::max(size_.height, 30.0) / 2}; }
    // Extra content is measured from the top-left corner here, not from the label's centre as in
    // other faces.
    Point extraOrigin() const override { return {}; }

private:
    // clang-format off
    enum Slice : std::size_t {
        topLeft,    topMiddle,    topRight,
        middleLeft, middle,       middleRight,
        bottomLeft, bottomMiddle, bottomRight,
    };
    // clang-format on

    double width(Slice slice) const { return pieces_[slice]->width(); }
    double height(Slice slice) const { return pieces_[slice]->height(); }

    void stretch() const {
        // The middle piece is in both loops, as it takes the inner width and the inner height.
        for (const Slice slice : {topMiddle, middle, bottomMiddle}) pieces_[slice]->setWidth(inner_.width);
        for (const Slice slice : {middleLeft, middle, middleRight}) pieces_[slice]->setHeight(inner_.height);
    }

    void layOut() const {
        // These are the centres of the columns. With a width of 200 and corners 20 wide the inner
        // width is 160, and they come to 10, 100 and 190.
        const std::array columns{width(topLeft) / 2, width(topLeft) + inner_.width / 2,
                                 width(topLeft) + inner_.width + width(topRight) / 2};
        const double top = height(topLeft) / 2;
        // The lower edge of the top row. With pieces 20 high in that row it is 10 + 10 = 20, and
        // with an inner height of 20 the bottom row is centred at 20 + 20 + 10 = 50.
        const double middleTop = inner_.height > 0 ? top + height(topMiddle) / 2 : height(topLeft);
        for (std::size_t slice = 0; slice < pieces_.size(); ++slice) {
            DisplayObject& piece = *pieces_[slice];
            piece.x = columns[slice % 3];
            // The middle row gets the bottom row's formula here for the moment; the three lines
            // after the loop replace it.
            piece.y = slice < middleLeft ? top : middleTop + inner_.height + piece.height() / 2;
            // A piece squeezed to nothing is hidden. A width of 30 with corners 20 wide leaves an
            // inner width of 0, so the middle column goes.
            piece.isVisible = piece.width() > 0 && piece.height() > 0;
        }
        pieces_[middleLeft]->y = top + (inner_.height + height(bottomLeft)) / 2;
        pieces_[middle]->y = middleTop + inner_.height / 2;
        pieces_[middleRight]->y = top + (inner_.height + height(bottomRight)) / 2;
        closeUp();
    }

    // Without a middle column the right one lies against the left, by the bottom-right corner's width, or by the
    // top-right one's when the middle row is gone too. Without a middle row the bottom one lies against the top, its
    // middle piece by the bottom-left corner's height.
    void closeUp() const {
        const bool isNarrow = inner_.width <= 0;
        const bool isShort = inner_.height <= 0;
        // The inner edges of the top-left corner, against which the other pieces are pushed.
        const double leftEdge = pieces_[topLeft]->x + width(topLeft) / 2;
        const double topEdge = pieces_[topLeft]->y + height(topLeft) / 2;
        if (isNarrow) {
            for (const Slice slice : {topRight, middleRight, bottomRight}) {
                pieces_[slice]->x = leftEdge + width(bottomRight) / 2;
            }
        }
        if (isShort && isNarrow) {
            // The middle row has no height in this case and is hidden, so its right piece needs no
            // move.
            for (const Slice slice : {topRight, bottomRight}) pieces_[slice]->x = leftEdge + width(topRight) / 2;
            for (const Slice slice : {bottomLeft, bottomRight}) pieces_[slice]->y = topEdge + height(slice) / 2;
        } else if (isShort) {
            for (const Slice slice : {bottomLeft, bottomMiddle}) pieces_[slice]->y = topEdge + height(bottomLeft) / 2;
            pieces_[bottomRight]->y = topEdge + height(bottomRight) / 2;
        }
    }

    Size size_;
    Size inner_;
    std::array<Ref<StateImage>, 9> pieces_;
};

}  // namespace

std::unique_ptr<ButtonFace> newNineSliceFace(Group& button, const ButtonStyle& style) {
    // These tests have to come before the construction, which dereferences both measures.
    expectOfButtonStyle(style.width.has_value(), "width");
    expectOfButtonStyle(style.height.has_value(), "height");
    expectOfButtonStyle(static_cast<bool>(style.sheet), "9 piece frame or default/over frame definition");
    return std::make_unique<NineSliceFace>(button, style);
}

}  // namespace qb
