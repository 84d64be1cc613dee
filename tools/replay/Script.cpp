/*
 * Turns a script file into a tree of checked lines. For each line, readBlock cuts off the comment
 * and takes the verb, and readLine looks the verb up and has readArguments parse the rest. A
 * repeat calls readBlock again on the same open file, so its body begins at the next line; an
 * include starts a new reader and adds its lines to the current block. Whatever does not fit ends
 * in a ScriptError.
 */
#include "replay/Script.hpp"

#include <charconv>
#include <cmath>
#include <fstream>
#include <span>
#include <sstream>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "replay/Commands.hpp"

namespace replay {
namespace {

// The first file has depth 0, and a file at depth 16 may include no more. This also stops a file
// that includes itself.
constexpr int deepestInclude = 16;
constexpr double largestNumber = 1e9;

[[noreturn]] void refuse(const Line& line, std::string_view reason) {
    throw ScriptError(fmt::format("{}: {}", line.place, reason));
}

/// The edge that a coordinate word begins with, which it takes off the word: "left" or "right" for an X, "top" or
/// "bottom" for a Y.
Edge takeEdge(std::string_view& word, bool isX) {
    constexpr std::pair<std::string_view, Edge> horizontal[] = {{"left", Edge::left}, {"right", Edge::right}};
    constexpr std::pair<std::string_view, Edge> vertical[] = {{"top", Edge::top}, {"bottom", Edge::bottom}};
    // "right-20" gives the right edge and "-20"; "left+15" gives "15", since from_chars takes no
    // plus sign. "top" as an X matches nothing here and is later refused as a number.
    for (const auto& [name, edge] : isX ? std::span(horizontal) : std::span(vertical)) {
        if (word.starts_with(name)) {
            word.remove_prefix(name.size());
            if (word.empty())
                word = "0";  // the edge itself
            else if (word.starts_with('+'))
                word.remove_prefix(1);
            return edge;
        }
    }
    return Edge::content;
}

/// Takes the verb's numbers and text from the rest of its line.
void readArguments(Line& line, std::istream& words, const Command& command) {
    const auto usage = [&] {
        return fmt::format("'{}' takes {} number(s){}", line.verb, command.numbers,
                           command.takesText ? " and a text" : "");
    };
    for (int i = 0; i < command.numbers; ++i) {
        std::string text;
        // With no word left the text stays empty, which from_chars reports as an error.
        words >> text;
        std::string_view word = text;
        const Edge edge = i < command.coordinates ? takeEdge(word, i % 2 == 0) : Edge::content;
        double number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word has to be a number. The negated comparison also refuses NaN, which
        // from_chars accepts.
        if (error != std::errc() || end != word.data() + word.size() || !(std::abs(number) <= largestNumber)) {
            refuse(line, usage());
        }
        line.numbers.push_back(number);
        line.edges.push_back(edge);
    }
    std::getline(words >> std::ws, line.text);
    // For a text of nothing but blanks the search gives npos, and npos + 1 is 0, so all of it
    // goes. The '\r' comes from files with Windows line ends.
    line.text.erase(line.text.find_last_not_of(" \t\r") + 1);
    // Refuses both a missing text and leftover words after a verb that takes none.
    if (line.text.empty() == command.takesText) refuse(line, usage());
}

class ScriptReader {
public:
    ScriptReader(std::filesystem::path path, int depth) : path_(std::move(path)), file_(path_), depth_(depth) {
        // On some systems a directory opens as a stream without an error, hence the second test.
        if (!file_ || is_directory(path_)) throw ScriptError(fmt::format("cannot read {}", path_.string()));
    }

    /// Reads up to the `end` of the block that `opener` began, or without one to the end of the file.
    Script readBlock(const Line* opener) {
        Script block;
        for (std::string text; std::getline(file_, text);) {
            Line line{.place = fmt::format("{}:{}", path_.string(), ++lineNumber_)};
            std::istringstream words(text.substr(0, text.find('#')));
            if (!(words >> line.verb)) continue;
            // Outside a block, "end" goes on to readLine like any other verb.
            if (line.verb == "end" && opener) return block;
            readLine(std::move(line), words, block);
        }
        if (opener) refuse(*opener, "this 'repeat' has no 'end'");
        return block;
    }

private:
    void readLine(Line line, std::istream& words, Script& block) {
        if (line.verb == "include") {
            readArguments(line, words, {.numbers = 0, .takesText = true});
            const auto included = path_.parent_path() / line.text;
            if (depth_ == deepestInclude || !is_regular_file(included)) refuse(line, "cannot include " + line.text);
            // The included file is read without an opener, so an "end" in it cannot close a repeat
            // of this file. Its lines keep their own places for error messages.
            for (Line& inner : ScriptReader(included, depth_ + 1).readBlock(nullptr)) block.push_back(std::move(inner));
            return;
        }
        const Command* command = findCommand(line.verb);
        if (!command) refuse(line, fmt::format("unknown command '{}'", line.verb));
        readArguments(line, words, *command);
        if (line.verb == "repeat") line.body = readBlock(&line);
        block.push_back(std::move(line));
    }

    // Has to stay declared before file_, which is opened from it.
    std::filesystem::path path_;
    std::ifstream file_;
    int depth_;
    // Kept in the reader, so that nested blocks go on with the same count.
    int lineNumber_ = 0;
};

}  // namespace

Script readScript(const std::filesystem::path& path) { return ScriptReader(path, 0).readBlock(nullptr); }

}  // namespace replay
