/*
 * Draws all the pictures of a source on one page, each on a tinted ground with two lines of text
 * beneath. `arrange` runs first and settles both the boxes and the page size, which the bitmap
 * needs when it is made. `rendered` must hold one bitmap for each picture, in the same order.
 */
#include "packer/ContactSheet.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace packer {
namespace {

constexpr int zoom = 2;
constexpr int pageWidth = 1860;
constexpr int gap = 12;
constexpr int lineHeight = 16;
// An estimate for reserving room; the text is not measured.
constexpr int letterWidth = 7;

/// Runs the pictures' boxes left to right in rows, leaving room for the labels.
std::vector<Rect> arrange(const std::vector<Picture>& pictures, Size& page) {
    // `page` must come in as zero, since it grows with each box and also tells where the next row
    // starts.
    std::vector<Rect> boxes;
    int x = gap;
    int y = gap;
    for (const Picture& picture : pictures) {
        const Size size = picture.size * zoom;
        // A long name widens the slot but not the box: 20 letters reserve 140 pixels even under a
        // picture drawn 100 wide.
        const int width = std::max(size.width, static_cast<int>(picture.name.size()) * letterWidth);
        // The first picture of a row never wraps, so one wider than the page still gets placed.
        if (x > gap && x + width + gap > pageWidth) {
            x = gap;
            // The height so far already takes in the tallest box, its labels and a gap.
            y = page.height;
        }
        boxes.push_back({x, y, size.width, size.height});
        x += width + gap;
        page = {std::max(page.width, x), std::max(page.height, y + size.height + 2 * lineHeight + gap)};
    }
    return boxes;
}

void drawPicture(cairo_t* pen, const Bitmap& bitmap, Rect box) {
    // Keeps the shift and scale from carrying over to the label and the next picture.
    cairo_save(pen);
    cairo_translate(pen, box.x, box.y);
    cairo_rectangle(pen, 0, 0, box.width, box.height);
    cairo_set_source_rgb(pen, 0.72, 0.80, 0.82);  // White and cocoa both stand out against it.
    cairo_fill(pen);
    // Bitmaps come at various resolutions: one 400 pixels wide in a box of 200 is drawn at 0.5.
    const double scale = static_cast<double>(box.width) / bitmap.size().width;
    cairo_scale(pen, scale, scale);
    cairo_set_source_surface(pen, bitmap.surface(), 0, 0);
    cairo_paint(pen);
    cairo_restore(pen);
}

void drawLabel(cairo_t* pen, const Picture& picture, Rect box) {
    cairo_set_source_rgb(pen, 0.15, 0.15, 0.15);
    // Text stands on the point given, so the first baseline lies a full line below the box.
    cairo_move_to(pen, box.x, box.bottom() + lineHeight);
    cairo_show_text(pen, picture.name.c_str());
    cairo_move_to(pen, box.x, box.bottom() + 2 * lineHeight);
    cairo_show_text(pen, fmt::format("{}x{}", picture.size.width, picture.size.height).c_str());
}

}  // namespace

Bitmap contactSheet(const Source& source, const std::vector<Bitmap>& rendered) {
    Size size;
    const std::vector<Rect> boxes = arrange(source.pictures, size);

    Bitmap page(size);
    const Pen pen = page.pen();
    cairo_set_source_rgb(pen.get(), 0.93, 0.95, 0.95);
    cairo_paint(pen.get());
    cairo_select_font_face(pen.get(), "Dosis", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(pen.get(), lineHeight - 2);
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        drawPicture(pen.get(), rendered[index], boxes[index]);
        drawLabel(pen.get(), source.pictures[index], boxes[index]);
    }
    return page;
}

}  // namespace packer
