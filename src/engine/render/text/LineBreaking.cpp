#include "engine/render/text/LineBreaking.hpp"

#include <algorithm>

namespace engine {
namespace {

using LineFits = std::function<bool(const std::string&)>;

std::size_t endOfCharacter(std::string_view text, std::size_t start) {
    std::size_t end = start + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) ++end;
    return end;
}

std::size_t endOfWord(std::string_view text, std::size_t start) {
    return std::min(text.find(' ', text.find_first_not_of(' ', start)), text.size());
}

/// Up to and with the next slash of the word at `start`, or to the end of that word if it has none.
std::size_t endOfFolder(std::string_view text, std::size_t start) {
    const std::size_t word = endOfWord(text, start);
    return std::min(text.substr(0, word).find('/', start), word - 1) + 1;
}

/// How far the text fits when it may be cut only where `nextCut` leads.
std::size_t longestFit(std::string_view text, const LineFits& fits, auto nextCut) {
    std::size_t length = 0;
    while (length < text.size() && fits(std::string(text.substr(0, nextCut(text, length))))) {
        length = nextCut(text, length);
    }
    return length;
}

void breakParagraph(std::string_view text, const LineFits& fits, std::vector<std::string>& lines) {
    do {
        std::size_t length = text.empty() || fits(std::string(text)) ? text.size() : longestFit(text, fits, endOfWord);
        // A word too long for a line of its own, such as a path, is best read when it is cut after a slash.
        if (length == 0 && !text.empty()) length = longestFit(text, fits, endOfFolder);
        if (length == 0 && !text.empty()) {
            length = std::max(longestFit(text, fits, endOfCharacter), endOfCharacter(text, 0));
        }
        lines.emplace_back(text.substr(0, length));
        text.remove_prefix(std::min(text.find_first_not_of(' ', length), text.size()));
    } while (!text.empty());
}

}  // namespace

std::vector<std::string> breakLines(std::string_view text, const LineFits& fits) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        breakParagraph(text.substr(start, end - start), fits, lines);
        start = end + 1;
    }
    return lines;
}

}  // namespace engine
