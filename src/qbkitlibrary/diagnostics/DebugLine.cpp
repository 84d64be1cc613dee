/*
 * Shows a strip of debug figures at the top left of the screen: build name, environment, texture
 * memory, heap use and frame times. The constructor creates the labels once, and `update` then
 * refreshes their texts and colours from the figures passed in. Both end with `layOut`, which sets
 * the labels side by side and fits the background to them. Touches on the strip go to
 * `countTouch`, which shows or hides it.
 */
#include "qbkitlibrary/diagnostics/DebugLine.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/render/Graphics.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/storage/BuildSettings.hpp"

namespace qb {

namespace {

double heapKiB() {
#ifdef __GLIBC__
    const auto heap = mallinfo2();
    // Large blocks are mapped separately from the main heap, so both counts are added; other C
    // libraries report 0.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
#else
    return 0;
#endif
}

Ref<Text> addDebugText(Group& parent, std::string text, double fontSize) {
    auto label = parent.emplace<Text>(TextParams{.text = std::move(text), .fontSize = fontSize});
    // A zero anchor lets `layOut` treat x as the left edge.
    label->anchorX = label->anchorY = 0;
    return label;
}

}  // namespace

DebugLine::DebugLine(const DebugDisplayConfig& config) {
    setPosition({screen().screenLeft, screen().screenTop});
    isHitTestable = true;
    background_ = emplace<Rect>(Point{}, Size{1, 1.5 * config.fontSize});
    background_->anchorX = background_->anchorY = 0;
    background_->setFillColor(Color::gray(0, 0.75));

    // Without build settings an empty record is used, so the name falls back to "Simulator" and
    // the environment label is left out.
    const auto build = buildSettings().value_or(QBBuildSettingsInfo());
    addDebugText(*this, build.buildName.value_or("Simulator"), config.fontSize);
    if (build.parseEnvironment) addDebugText(*this, *build.parseEnvironment, config.fontSize);
    textureMemory_ = addDebugText(*this, "T: 150.50 MiB", config.fontSize);
    heap_ = addDebugText(*this, "L: 0 KiB", config.fontSize);
    buildFrameRate(config);
    layOut();

    addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) {
        // Counting only the start makes a touch that moves and ends count once.
        if (event.phase == TouchPhase::began) countTouch();
    });
}

// Needs `background_` to exist already, since its height centres the squares.
void DebugLine::buildFrameRate(const DebugDisplayConfig& config) {
    const double side = config.fontSize;
    frameRate_ = emplace<Group>();
    frameText_ = addDebugText(*frameRate_, "fps", side);
    frameSquares_ = frameRate_->emplace<Group>();
    const auto addSquare = [&](double place) {
        // With a side of 10 the squares stand at x 6, 18 and 30, leaving gaps of 2.
        return frameSquares_->emplace<Rect>(Point{(side + 2) * place, background_->height() / 2}, Size{side, side});
    };
    averageSquare_ = addSquare(0.5);
    slowestSquare_ = addSquare(1.5);
    currentSquare_ = addSquare(2.5);
    showFrameRateAs(config.textualDisplay);
}

void DebugLine::showFrameRateAs(bool textual) {
    frameText_->isVisible = textual;
    frameSquares_->isVisible = !textual;
}

void DebugLine::update(const FrameFigures& frames, const DebugDisplayConfig& config) {
    // Applied at each update, so a changed setting takes effect while the strip is running.
    showFrameRateAs(config.textualDisplay);
    if (config.textualDisplay) frameText_->setText(frames.text(config.showFrameTimeAsFPS));
    averageSquare_->setFillColor(frameTimeColor(frames.average));
    slowestSquare_->setFillColor(frameTimeColor(frames.slowest));
    currentSquare_->setFillColor(frameTimeColor(frames.current));

    const double megabytes = std::ceil(static_cast<double>(textureMemoryUsed()) / 10000) / 100;
    if (auto text = fmt::format("T: {:.2f} MiB", megabytes); text != textureMemory_->text())
        textureMemory_->setText(text);
    if (config.showMemoryUsage) heap_->setText(fmt::format("L: {:.2f} KiB", heapKiB()));
    // New texts and a switched display change the widths, so this has to come last.
    layOut();
}

// Hidden children take no room. Two labels 40 and 30 wide go to x 0 and 45; the position ends at
// 80 and the background becomes 78 wide, 3 past the last label.
void DebugLine::layOut() {
    double position = 0;
    forEachChild([&](DisplayObject& child) {
        if (&child == background_.get() || !child.isVisible) return;
        child.x = position;
        position += child.width() + 5;
    });
    background_->setWidth(position - 2);
}

void DebugLine::countTouch() {
    // The gap is measured from the previous touch, not the first: touches at 0, 0.9 and 1.8
    // seconds still make three and toggle the strip.
    if (now() - std::exchange(lastTouch_, now()) > 1s) touchCount_ = 0;
    if (++touchCount_ < 3) return;
    touchCount_ = 0;
    isVisible = !isVisible;
}

}  // namespace qb
