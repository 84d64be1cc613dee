#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qb {

/// One element of a signal's path. A number stands for its decimal text.
struct SignalName {
    SignalName(std::convertible_to<std::string_view> auto const& name) : text(std::string_view(name)) {}
    SignalName(std::integral auto number) : text(std::to_string(number)) {}

    std::string text;
};

using SignalPath = std::vector<std::string>;

/// A path of names, typed by what its notifications carry and by what its listeners may answer:
///
///     inline const Signal<> kPauseGame{"kPauseGame"};
///     inline const Signal<CreditsChange> kCreditsChanged{"QBCredits", "creditsChanged"};
///
/// Signals with equal paths are the same signal.
template <class PayloadType = void, class ResultType = void>
struct Signal {
    using Payload = PayloadType;
    using Result = ResultType;

    Signal() = default;
    Signal(std::initializer_list<SignalName> names) {
        for (const auto& name : names) path.push_back(name.text);
    }

    /// The signal of a path that is only known at run time.
    static Signal at(const SignalPath& path) {
        Signal signal;
        signal.path = path;
        return signal;
    }

    /// The signal one level further down: `kCreditsChanged / "coins"`.
    Signal operator/(SignalName name) const {
        Signal deeper = *this;
        deeper.path.push_back(std::move(name.text));
        return deeper;
    }

    /// False for a default-constructed signal, which names nothing.
    explicit operator bool() const { return !path.empty(); }
    bool operator==(const Signal&) const = default;

    SignalPath path;
};

}  // namespace qb
