/*
 * Parses the text form of a bitmap font's description and loads the pictures of its glyphs.
 * `bmf::load` cuts the file into lines, turns each into a `FontRecord` and feeds it to one
 * `FontReader`, which files the record by its tag. Once the lines are read, `finish` checks the
 * sizes, loads each page with the frames collected for it and links the glyphs to them. A page
 * record has to precede the characters whose pictures it holds.
 */
#include "qbkitlibrary/ui/fonts/BitmapFont.hpp"

#include <cmath>

#include "engine/files/Files.hpp"
#include "qbkitlibrary/core/Strings.hpp"

namespace qb {
namespace {

// One line of a description file: a tag, then pairs of key and value.
class FontRecord {
public:
    using Pairs = decltype(BitmapFont::info);

    explicit FontRecord(Pairs pairs) : pairs_(std::move(pairs)) {}
    // Relies on the order of the members: `rest_` has to be set before `takeName` cuts the tag
    // from it. The tag stays a view into the line, which must outlive it, while the pairs are
    // copies.
    explicit FontRecord(std::string_view line) : rest_(line), tag_(takeName()) {
        // Stops at the first name without an equals sign. From `char id=65 x=3` come the tag
        // `char` and the pairs id, 65 and x, 3; a key given twice keeps its last value.
        for (auto key = takeName(); !key.empty() && take('='); key = takeName()) {
            pairs_.insert_or_assign(std::string(key), take('"') ? takeQuoted() : takeUntil(blanks));
        }
    }

    std::string_view tag() const { return tag_; }
    const Pairs& pairs() const { return pairs_; }

    const std::string& text(std::string_view key) const {
        const auto found = pairs_.find(key);
        expect(found != pairs_.end(), "ERROR : bmf : load - '{}' is missing", key);
        return found->second;
    }

    // Beyond the last code point no number of a font makes sense.
    double number(std::string_view key) const {
        const auto value = toNumber(text(key));
        expect(value && std::abs(*value) <= 0x10ffff, "ERROR : bmf : load - '{}' is no usable number", key);
        return *value;
    }
    // Cuts off a fraction; the limit in `number` keeps the value within an int.
    int integer(std::string_view key) const { return static_cast<int>(number(key)); }
    char32_t code(std::string_view key) const { return static_cast<char32_t>(integer(key)); }

private:
    // With the carriage return among them, lines that end in CR LF leave no stray character on an
    // unquoted last value.
    static constexpr std::string_view blanks = " \t\r";
    static constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";

    std::string_view takeFirst(std::size_t count) {
        const auto taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }
    bool take(char expected) { return rest_.starts_with(expected) && !takeFirst(1).empty(); }
    std::string_view takeUntil(std::string_view ends) { return takeFirst(rest_.find_first_of(ends)); }
    std::string_view takeName() {
        takeFirst(rest_.find_first_not_of(blanks));
        return takeFirst(rest_.find_first_not_of(letters));
    }
    std::string_view takeQuoted() {
        const auto value = takeUntil("\"");
        take('"');
        return value;
    }

    std::string_view rest_;
    std::string_view tag_;
    Pairs pairs_;
};

class FontReader {
public:
    void read(const FontRecord& record) {
        if (record.tag() == "info" || record.tag() == "common") {
            // Both records share one map, so that `finish` can look up size and lineHeight alike;
            // on a shared key the later record wins.
            for (const auto& [key, value] : record.pairs()) font_.info[key] = value;
        } else if (record.tag() == "page") {
            pages_[record.integer("id")].file = record.text("file");
        } else if (record.tag() == "char") {
            readGlyph(record);
        } else if (record.tag() == "kerning") {
            font_.kernings[{record.code("first"), record.code("second")}] = record.number("amount");
        }
    }

    Ref<const BitmapFont> finish(const std::string& path) {
        // Comes before the required keys are looked up, so that a file without glyphs gives null
        // and not an error.
        if (font_.chars.empty()) return nullptr;
        const FontRecord info(font_.info);
        font_.size = info.number("size");
        font_.outline = info.number("outline");
        font_.lineHeight = info.number("lineHeight");
        font_.base = info.number("base");
        if (font_.info.contains("lineFillerY")) font_.lineFillerY = info.number("lineFillerY");
        const Size pageSize{info.number("scaleW"), info.number("scaleH")};
        // The base must not be 0, as `BitmapString` divides by it to get its scale.
        expect(font_.base > 0 && pageSize.width > 0 && pageSize.height > 0,
               "ERROR : bmf : load - a size is not above 0");

        for (auto& [id, page] : pages_) {
            const auto sheet = ImageSheet::load(path + page.file, {page.frames, pageSize.width, pageSize.height});
            expect(sheet, "ERROR : bmf : load - cannot load page '{}'", path + page.file);
            for (const auto& [code, frame] : page.frameOfGlyph) {
                font_.chars[code].sheet = sheet;
                font_.chars[code].frame = frame;
            }
        }
        return std::make_shared<BitmapFont>(std::move(font_));
    }

private:
    struct Page {
        std::string file;
        std::vector<SheetFrame> frames;
        std::map<char32_t, int> frameOfGlyph;
    };

    void readGlyph(const FontRecord& record) {
        const char32_t code = record.code("id");
        font_.chars[code] = {record.number("xoffset"), record.number("yoffset"), record.number("xadvance")};
        const SheetFrame frame{record.number("x"), record.number("y"), record.number("width"), record.number("height")};
        // A glyph without an area, such as a space, keeps its advance but gets no sheet, and its
        // page is not looked up.
        if (frame.width <= 0 || frame.height <= 0) return;
        const auto page = pages_.find(record.integer("page"));
        expect(page != pages_.end(), "ERROR : bmf : load - there is no page {}", record.text("page"));
        page->second.frames.push_back(frame);
        // Taken after the push, so frames count from 1: the first picture of a page gets frame 1.
        page->second.frameOfGlyph[code] = static_cast<int>(page->second.frames.size());
    }

    BitmapFont font_;
    std::map<int, Page> pages_;
};

}  // namespace

Ref<const BitmapFont> bmf::load(const std::string& fntFile, const std::string& path) {
    const FileContent content = files().read(path + fntFile, Directory::resources);
    expect(content, "ERROR : bmf : load - cannot read '{}'", path + fntFile);
    FontReader reader;
    for (const std::string& line : stringSplit(content.bytes, "\n")) reader.read(FontRecord(std::string_view(line)));
    return reader.finish(path);
}

}  // namespace qb
