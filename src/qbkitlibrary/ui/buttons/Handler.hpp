#pragma once

#include <concepts>
#include <functional>
#include <utility>

namespace qb {

/// What a control calls: a function of these arguments, one that takes none, or nothing at all.
template <class... Args>
class Handler {
public:
    Handler() = default;
    template <class Function>
    requires(!std::same_as<Function, Handler> && (std::invocable<Function, Args...> || std::invocable<Function>))
        Handler(Function function) {
        if constexpr (std::invocable<Function, Args...>) {
            function_ = std::move(function);
        } else if (std::function<void()> plain = std::move(function)) {
            function_ = [plain](Args...) { plain(); };
        }
    }

    explicit operator bool() const { return static_cast<bool>(function_); }

    /// Calls a copy, so that the function may replace the handler that holds it.
    void operator()(Args... args) const {
        if (const auto function = function_) function(args...);
    }

private:
    std::function<void(Args...)> function_;
};

}  // namespace qb
