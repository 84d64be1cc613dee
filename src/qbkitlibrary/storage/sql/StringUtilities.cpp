/*
 * Cuts text into words or quoted fields. One scanner finds the words and their offsets, and the
 * callers use these to tidy whitespace, record positions or fill a list. Splitting into fields
 * works apart from it, since there empty pieces count and quotes matter.
 */
#include "qbkitlibrary/storage/sql/StringUtilities.hpp"

#include <algorithm>
#include <utility>

namespace qb::StringUtilities {

namespace {

void forEachWord(std::string_view text, std::string_view separators,
                 const std::function<void(std::string_view word, std::size_t offset)>& onWord) {
    for (auto begin = text.find_first_not_of(separators); begin != std::string_view::npos;) {
        // The last word has no separator after it, so npos is cut down to the text's size; the
        // next search from there finds nothing and ends the loop.
        const auto end = std::min(text.find_first_of(separators, begin), text.size());
        onWord(text.substr(begin, end - begin), begin);
        begin = text.find_first_not_of(separators, end);
    }
}

}  // namespace

std::string rmsp(std::string_view text) {
    std::string tidy;
    std::size_t previousEnd = 0;
    forEachWord(text, " \t\n\v\f\r", [&](std::string_view word, std::size_t offset) {
        // A single whitespace character between words is kept as it is, a longer gap becomes a
        // blank: "a\tb  c" gives "a\tb c". Leading whitespace is dropped because tidy is still
        // empty.
        if (!tidy.empty()) tidy += offset - previousEnd == 1 ? text[previousEnd] : ' ';
        tidy += word;
        previousEnd = offset + word.size();
    });
    return tidy;
}

std::optional<std::string> notempty(std::string_view text) {
    std::string tidy = rmsp(text);
    if (tidy.empty()) return std::nullopt;
    return tidy;
}

std::map<std::string, std::size_t> torecord(std::string_view text, std::string_view separators,
                                            std::map<std::string, std::size_t> destination) {
    forEachWord(text, separators,
                [&](std::string_view word, std::size_t offset) { destination[std::string(word)] = offset + 1; });
    return destination;
}

std::vector<std::string> toarray(std::string_view text, std::string_view separators,
                                 std::vector<std::string> destination) {
    forEachWord(text, separators, [&](std::string_view word, std::size_t) { destination.emplace_back(word); });
    return destination;
}

void split(std::string_view text, const std::function<void(const std::string&)>& onField, char separator) {
    std::string field;
    bool quoted = false;
    for (const char next : text) {
        if (next == '"') {
            // Quotes switch the state and are not copied, so a;"b;c" gives the fields a and b;c.
            quoted = !quoted;
        } else if (next == separator && !quoted) {
            onField(std::exchange(field, {}));
        } else {
            field += next;
        }
    }
    // The last field has no separator behind it. Empty text therefore still gives one empty field.
    onField(field);
}

}  // namespace qb::StringUtilities
