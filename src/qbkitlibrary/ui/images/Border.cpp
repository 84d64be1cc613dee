/*
 * Builds a frame from up to four edges and four corners, any of which the style may leave out.
 * newBorder resolves the style and hands each piece to BorderBuilder, which has newFittedPiece
 * make the object, applies the piece's own scale, measures the result and only then places it.
 * Positions count from the frame's centre, so the finished group is moved into place as a whole
 * and then added to the stage.
 */
#include "qbkitlibrary/ui/images/Border.hpp"

#include <cmath>

#include "engine/display/TouchArea.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"
#include "qbkitlibrary/ui/images/TiledImage.hpp"
#include "qbkitlibrary/ui/style/StyleResolution.hpp"

namespace qb::QBStyle {
namespace {

// A side of the frame along one axis, as the sign of its coordinate.
enum Side { nearSide = -1, farSide = 1 };

// Sets the scales so that the picture measures the piece's width and height as seen in the frame.
// After an odd number of quarter turns the picture's own x axis runs vertically, so the scales
// swap: one turned by 90 that measures 10 across and must be 100 wide gets a yScale of 10.
Ref<DisplayObject> newScaledPiece(const BorderPiece& piece) {
    auto image = newPicture(piece.image);
    const bool isTurned = std::lround(image->rotation / 90) % 2 != 0;
    const Size size = image->contentBounds().size();
    if (piece.width) (isTurned ? image->yScale : image->xScale) = *piece.width / size.width;
    if (piece.height) (isTurned ? image->xScale : image->yScale) = *piece.height / size.height;
    return image;
}

// The alternative held in the piece's fit chooses the maker; a piece that is neither tiled,
// textured nor scaled keeps its picture's own size.
Ref<DisplayObject> newFittedPiece(const BorderPiece& piece) {
    if (const auto* tiling = std::get_if<Tiling>(&piece.fit)) {
        return newTiledImage({piece.image, piece.width.value_or(0), piece.height.value_or(0), *tiling});
    }
    if (const auto* texturing = std::get_if<Texturing>(&piece.fit)) {
        return newTiledTexturedImage({piece.image, piece.width, piece.height, *texturing});
    }
    return std::holds_alternative<Scaled>(piece.fit) ? newScaledPiece(piece) : newPicture(piece.image);
}

// Puts the pieces into a group whose origin is the centre of the frame.
class BorderBuilder {
public:
    BorderBuilder(Group& frame, Size size) : frame_(frame), size_(size) {}

    // The piece is taken by value because a missing length is filled in here.
    void addEdge(std::optional<BorderPiece> piece, Axis runs, Side side) const {
        if (!piece) return;
        const bool isAcross = runs == Axis::horizontal;
        const double before = isAcross ? piece->insetLeft : piece->insetTop;
        const double after = isAcross ? piece->insetRight : piece->insetBottom;
        std::optional<double>& length = isAcross ? piece->width : piece->height;
        // An edge without a length spans what the insets leave: in a frame 300 wide with insets of
        // 20 and 30 it is 250 long.
        if (!length) length = along(runs, size_) - before - after;
        // Insets that use up the whole side leave no room, and the edge is dropped.
        if (*length <= 0) return;

        const double slack = (along(runs, size_) - *length) / 2;
        // Slack is the gap at either end of a centred edge. In the example above it is 25, so the
        // shift is 20 - 25 = -5, which leaves 20 before and 30 after. With a given length the
        // inset before wins over the one after, and without insets the edge stays centred.
        const double shift = before != 0 ? before - slack : after != 0 ? slack - after : 0;
        const auto edge = add(*piece);
        const Point room = roomAround(*edge);
        edge->setPosition(isAcross ? Point{shift, room.y * sign(side)} : Point{room.x * sign(side), shift});
    }

    // Insets pull a corner inwards on both axes: a piece 20 wide in a frame of 300 has room 140,
    // so a left inset of 10 puts it at x = -130.
    void addCorner(const std::optional<BorderPiece>& piece, Side across, Side down) const {
        if (!piece) return;
        const auto corner = add(*piece);
        const Point room = roomAround(*corner);
        corner->x = sign(across) * (room.x - (across == nearSide ? piece->insetLeft : piece->insetRight));
        corner->y = sign(down) * (room.y - (down == nearSide ? piece->insetTop : piece->insetBottom));
    }

private:
    static double sign(Side side) { return static_cast<double>(side); }

    Ref<DisplayObject> add(const BorderPiece& piece) const {
        auto object = frame_.add(explainingFailure("ERROR : QBStyle : newBorder - cant find border image",
                                                   [&] { return newFittedPiece(piece); }));
        // Multiplied, not assigned, to keep the scale that fitting or a builder may have set.
        object->xScale *= piece.xScale;
        object->yScale *= piece.yScale;
        return object;
    }

    // How far from the centre a piece lies when it touches the frame's side from within.
    Point roomAround(const DisplayObject& piece) const {
        return {(size_.width - piece.contentWidth()) / 2, (size_.height - piece.contentHeight()) / 2};
    }

    Group& frame_;
    Size size_;
};

}  // namespace

Ref<Group> newBorder(const BorderParams& params) {
    const auto style = getStyle(params.style, params.styleSheet, {&StyleSheet::border, "border"}, "newBorder");
    const Size size{params.width, params.height};
    const auto frame = std::make_shared<Group>();
    // Gives the group a child of the full size even if the style has no pieces; it is neither seen
    // nor touched.
    const auto filler = frame->emplace<TouchArea>(Bounds::around({}, size));
    filler->isVisible = filler->isHitTestable = false;

    const BorderBuilder builder(*frame, size);
    builder.addEdge(style.topBorder, Axis::horizontal, nearSide);
    builder.addEdge(style.bottomBorder, Axis::horizontal, farSide);
    builder.addEdge(style.leftBorder, Axis::vertical, nearSide);
    builder.addEdge(style.rightBorder, Axis::vertical, farSide);
    builder.addCorner(style.topLeftCorner, nearSide, nearSide);
    builder.addCorner(style.topRightCorner, farSide, nearSide);
    builder.addCorner(style.bottomRightCorner, farSide, farSide);
    builder.addCorner(style.bottomLeftCorner, nearSide, farSide);
    frame->setPosition({params.x, params.y});
    return stage().add(frame);
}

}  // namespace qb::QBStyle
