/*
 * Moves and scales a map behind a fixed window, and holds its edges to the window's. Drags from
 * the hit area gather in a pending move that is applied once a frame, while flicks, slider drags
 * and glides to a point call moveGroup() directly. moveGroup() limits a move before it is made,
 * whereas zoom() scales first and then has fixPosition() pull stray edges back. Both end in
 * shiftMap(), which keeps the total offset and the bars up to date. While a glide to a point runs,
 * neither the map nor the sliders answer to fingers.
 */
#include "qbkitlibrary/widgets/map/QBMapScroll.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/Mask.hpp"
#include "qbkitlibrary/widgets/map/MapMomentum.hpp"

namespace qb {
namespace {

constexpr int mapFocusSteps = 25;

/// As much of a move as keeps the map's edges from coming further into the window.
double limitedMapMove(Axis axis, Point offset, const Bounds& map, const Bounds& window) {
    // How far the map may go each way: with a window from 0 to 300 and a map from -100 to 500, the
    // rooms are 100 and -200, so a move of 150 is cut to 100 and one of -250 to -200.
    const double nearRoom = nearEdge(axis, window) - nearEdge(axis, map);
    const double farRoom = farEdge(axis, window) - farEdge(axis, map);
    double move = along(axis, offset);
    move = move > 0 ? std::min(move, nearRoom) : move < 0 ? std::max(move, farRoom) : 0;
    // If just one edge already lies inside the window, the limit above may turn the move round and
    // draw that edge back to the window's. If both do, the map is smaller than the window, and the
    // result is 0.
    return (nearRoom < 0 && move > 0) || (farRoom > 0 && move < 0) ? 0 : move;
}

/// The shift that takes each edge of the map that lies inside the window out to the window's.
double mapEdgeCorrection(Axis axis, const Bounds& map, const Bounds& window) {
    // Each term is 0 while its edge lies on or beyond the window's. A map from 20 to 400 in a
    // window from 0 to 300 is shifted by -20.
    return std::min(0.0, nearEdge(axis, window) - nearEdge(axis, map)) +
           std::max(0.0, farEdge(axis, window) - farEdge(axis, map));
}

/// One size as fractions of another; 1 where either has no extent.
Point sizeRatio(Size part, Size whole) {
    const auto ratio = [](double a, double b) { return a > 0 && b > 0 ? a / b : 1; };
    return {ratio(part.width, whole.width), ratio(part.height, whole.height)};
}

void anchorAtCenterInPlace(Group& map) {
    // The centre's present place in the parent becomes the position before the anchor moves there,
    // so that the map does not jump.
    map.setPosition(map.transform().apply(map.localBounds().center()));
    map.anchorChildren = true;
    map.setAnchor(ReferencePoint::center);
}

}  // namespace

Ref<QBMapScroll> QBMapScroll::addMapScrolling(const Ref<Group>& map, const MapScrollParams& params) {
    Group& parent = map->parent() ? *map->parent() : stage();
    return parent.emplace<QBMapScroll>(map, params);
}

QBMapScroll::QBMapScroll(Ref<Group> map, const MapScrollParams& params)
    : map_(std::move(map)), borders_(params.borders), zoomParams_(params.zoomParams) {
    // This and the map's area are read before the map is inserted below, which gives it another
    // parent.
    const Transform fromContent = map_->parent() ? map_->parent()->contentTransform().inverse() : Transform{};
    const Bounds mapArea = map_->contentBounds();
    const auto scrollGroup = emplace<Group>();
    // The order of insertion settles what lies over what: the hit area beneath the map, and the
    // overlay above it.
    hitArea_ = scrollGroup->emplace<MapHitArea>(fromContent.apply(borders_), gestures());
    scrollGroup->insert(map_);
    anchorAtCenterInPlace(*map_);
    barGroup_ = (params.maskParams ? *this : *scrollGroup).emplace<MapScrollBars>(borders_, params.customBarParams);
    barGroup_->setPosition(fromContent.apply(Point{}));
    barGroup_->follow(mapArea);
    if (params.useOverlay) {
        overlay_ = scrollGroup->emplace<MapOverlay>(fromContent.apply(borders_), borders_, *hitArea_);
        // Counts the fingers that end where nobody hears them, for as long as the map has its overlay.
        outOfBoundsTouch_ = runtime().addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) {
            if (!overlay_) return outOfBoundsTouch_.remove();
            if (event.phase == TouchPhase::ended) overlay_->countEnd(event);
        });
    }
    if (const auto& clip = params.maskParams) {
        scrollGroup->mask = newMask(clip->maskFile);
        scrollGroup->maskX = clip->centerX;
        scrollGroup->maskY = clip->centerY;
    }
    listen();
}

bool QBMapScroll::moveGroup(Point offset) {
    // False also ends a flick or a glide whose map is gone. A move that the borders cut to nothing
    // still returns true.
    if (map_->isRemoved()) return false;
    const Bounds map = map_->contentBounds();
    shiftMap({limitedMapMove(Axis::horizontal, offset, map, borders_),
              limitedMapMove(Axis::vertical, offset, map, borders_)});
    return true;
}

void QBMapScroll::focusOnPoint(Point point, FocusHandler callback) {
    if (map_->isRemoved()) return;
    stopFocusMove(true);
    resetMapScrollTouches();
    // The way is split into equal steps, one a frame: a point 500 units from the centre takes 25
    // steps of 20. The borders may shorten a step, and the count still ends the glide.
    const Point step = (borders_.center() - map_->localToContent(point)) * (1.0 / mapFocusSteps);
    focusMove_ = {point, step, mapFocusSteps, std::move(callback)};
}

void QBMapScroll::zoom(double scale) {
    if (map_->isRemoved()) return;
    const Bounds before = map_->contentBounds();
    // Raises a factor that would shrink the map too far. With proportions of 0.5 across and 0.4
    // down, zoom(0.3) works as 0.5, or as 0.4 when limitByLargerSide is set. The bounds below
    // apply to the resulting scale, not to the factor.
    const double factor = std::max(scale, getMaxZoomOut());
    for (double* axisScale : {&map_->xScale, &map_->yScale}) {
        *axisScale *= factor;
        if (zoomParams_.min) *axisScale = std::max(*axisScale, *zoomParams_.min);
        if (zoomParams_.max) *axisScale = std::min(*axisScale, *zoomParams_.max);
    }
    // Measured from the map itself, because the bounds may have cut the factor.
    const Point growth = sizeRatio(map_->contentBounds().size(), before.size());
    const Point offCenter = before.center() - borders_.center();
    // The map scales about its own centre, so its distance from the window's centre has to grow
    // alike: 100 units off with a growth of 1.5 needs 50 more.
    map_->translate(offCenter.x * (growth.x - 1), offCenter.y * (growth.y - 1));
    fixPosition();
}

double QBMapScroll::getMaxZoomOut() const {
    const auto [across, down] = proportion();
    return zoomParams_.limitByLargerSide ? std::min(across, down) : std::max(across, down);
}

void QBMapScroll::disableMapControl() {
    mapControl_ = false;
    resetMapScrollTouches();
}

void QBMapScroll::resetMapScrollTouches() {
    if (overlay_) overlay_->reset();
    hitArea_->reset();
}

Point QBMapScroll::proportion() const { return sizeRatio(borders_.size(), map_->contentBounds().size()); }

void QBMapScroll::onRemoved() {
    runtime().removeEventListeners<EnterFrameEvent>(*this);
    runtime().removeEventListeners<SystemEvent>(*this);
    outOfBoundsTouch_.remove();
    barGroup_->stopAllTimers();
    // Drops a glide without calling its callback.
    focusMove_.reset();
}

MapGestures QBMapScroll::gestures() {
    return {
        .areHeard = [this] { return mapControl(); },
        .pan = [this](Point offset) { pendingMove_ = pendingMove_ + offset; },
        .fling =
            [this](Point speed) {
                require<MapMomentum>().startMovementWithSpeed(*this, speed, [this](Point by) { return moveGroup(by); });
            },
        .zoom =
            [this](double scale) {
                if (zoomEnabled_) zoom(scale);
            },
        .handOnEnd =
            [this](const TouchEvent& event) {
                if (overlay_) overlay_->dispatchTouch(event);
            },
    };
}

void QBMapScroll::listen() {
    runtime().addEventListener<EnterFrameEvent>(*this, [this](const auto&) {
        updatePositionToTouch();
        stepFocusMove();
    });
    runtime().addEventListener<SystemEvent>(*this, [this](const SystemEvent& event) {
        if (event.type == SystemEvent::Type::applicationSuspend) resetMapScrollTouches();
    });
    for (const Axis axis : {Axis::horizontal, Axis::vertical}) {
        barGroup_->slider(axis).addEventListener<TouchEvent>(
            *this, [this, axis](const TouchEvent& event) { return sliderControl(axis, event); });
    }
}

void QBMapScroll::updatePositionToTouch() {
    constexpr double threshold = 0.000001;
    // A sum too small to apply stays and adds to later moves. Emptying it first means that what
    // the borders cut off is not carried into the next frame.
    if (std::abs(pendingMove_.x) + std::abs(pendingMove_.y) > threshold) moveGroup(std::exchange(pendingMove_, {}));
}

bool QBMapScroll::sliderControl(Axis axis, const TouchEvent& event) {
    if (!barControl() || event.isOver()) {
        sliderFinger_.reset();
        stage().releaseFocus(*event.target);
        return barControl();
    }
    stage().setFocus(event.target, event.id);
    const auto previous = std::exchange(sliderFinger_, event.position());
    if (previous && event.phase == TouchPhase::moved) {
        // The map moves against the slider and further: when the window shows a quarter of the
        // map, dragging the slider 10 to the right moves the map 40 to the left.
        moveGroup(stepAlong(axis, along(axis, *previous - event.position()) / along(axis, proportion())));
    }
    return true;
}

void QBMapScroll::stepFocusMove() {
    if (!focusMove_) return;
    if (!moveGroup(focusMove_->step)) return focusMove_.reset();
    if (--focusMove_->stepsLeft == 0 || map_->position() + focusMove_->goal == Point{}) stopFocusMove(false);
}

void QBMapScroll::stopFocusMove(bool cancelled) {
    // The glide is taken out before its callback runs, so that the callback no longer finds it
    // under way.
    if (const auto move = std::exchange(focusMove_, std::nullopt)) move->callback({cancelled});
}

void QBMapScroll::fixPosition() {
    const Bounds map = map_->contentBounds();
    shiftMap({mapEdgeCorrection(Axis::horizontal, map, borders_), mapEdgeCorrection(Axis::vertical, map, borders_)});
}

void QBMapScroll::shiftMap(Point shift) {
    map_->translate(shift.x, shift.y);
    offset_ = offset_ + shift;
    // Needed even for a shift of zero: after a zoom that leaves the edges in order, this is what
    // gives the sliders their new length.
    barGroup_->follow(map_->contentBounds());
    barGroup_->resetFade();
}

}  // namespace qb
