#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace packer {

/// A fault in the art or in writing its output, worded for the artist.
class Error : public std::runtime_error {
public:
    template <typename... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Runs `work`, and puts the frame's name in front of whatever goes wrong.
template <typename Work>
auto inFrame(std::string_view name, Work&& work) {
    try {
        return work();
    } catch (const Error& error) {
        throw Error("frame \"{}\": {}", name, error.what());
    }
}

}  // namespace packer
