#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace replay {

/// A line that is wrong or whose command failed; the message begins with the line's place.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a coordinate is counted from: the content's own origin, or an edge of what the screen shows of it, which
/// moves with the screen's shape.
enum class Edge { content, left, right, top, bottom };

/// One command of a script, checked against what its verb takes.
struct Line {
    std::string place;  ///< The file and the line's number.
    std::string verb;
    std::vector<double> numbers;
    std::vector<Edge> edges;  ///< One for each number: what it is counted from.
    std::string text;         ///< What follows the numbers.
    std::vector<Line> body;   ///< The lines of a `repeat`.
};

using Script = std::vector<Line>;

/// Reads a script, with the files that it includes. Throws at the first bad line, before anything is played.
Script readScript(const std::filesystem::path& path);

}  // namespace replay
