#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

namespace qb {

namespace QBUtil {

/// Prints the error and shows it in the "Recoverable error" alert.
void showRecoverableError(const std::string& errorMessage, const std::string& stackTrace = "");

/// Raises the unhandled-error event for an error that `safeCall` caught; debug builds also show the alert.
void reportSafeCallFailure(const std::exception& error);

}  // namespace QBUtil

/// Calls the function; an error is reported and goes no further. Gives the result as an optional or, for a function
/// without one, whether the call succeeded.
template <class Function, class... Args>
auto safeCall(Function&& function, Args&&... args) {
    using Result = std::remove_cvref_t<std::invoke_result_t<Function, Args...>>;
    using Outcome = std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>>;
    try {
        if constexpr (std::is_void_v<Result>) {
            std::invoke(std::forward<Function>(function), std::forward<Args>(args)...);
            return true;
        } else {
            return Outcome(std::invoke(std::forward<Function>(function), std::forward<Args>(args)...));
        }
    } catch (const std::exception& error) {
        QBUtil::reportSafeCallFailure(error);
        return Outcome{};
    }
}

}  // namespace qb
