#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

/// What a program did when started as a child of the benchmark.
struct ChildRun {
    /// From starting the program to the line "first picture" on its standard output, or to its end if it wrote none.
    using Duration = std::chrono::duration<double, std::milli>;
    Duration untilFirstPicture{};
    double peakMegabytes = 0;  ///< Its largest resident set.
    bool hasSucceeded = false;
};

/// Runs a program to its end, with SDL told to draw into windows that are not shown.
ChildRun runChild(const std::vector<std::string>& arguments);

/// The folder that holds this benchmark, and the game and the floor beside it.
std::filesystem::path programsFolder();

}  // namespace bench
