#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "qbkitlibrary/core/Signal.hpp"

namespace qb {

/// A notification on its way through the tree, where it may meet the listeners of differently typed signals.
class NotificationMessage {
public:
    template <class Payload, class Result>
    NotificationMessage(const Payload* payload, Result* results)
        : payloadType_(typeid(Payload)), resultsType_(typeid(Result)), payload_(payload), results_(results) {}

    /// The payload, when it is of that type.
    template <class Payload>
    const Payload* payload() const {
        return payloadType_ == typeid(Payload) ? static_cast<const Payload*>(payload_) : nullptr;
    }

    /// Adds a listener's answer, when it gave one and the sender collects that type.
    template <class Result>
    void answer(std::optional<Result> result) const {
        if (!result || resultsType_ != typeid(std::vector<Result>)) return;
        static_cast<std::vector<Result>*>(results_)->push_back(std::move(*result));
    }

private:
    const std::type_info& payloadType_;
    const std::type_info& resultsType_;
    const void* payload_;
    void* results_;
};

/// A function tied to a signal. Copies are the same listener, so a copy deregisters it.
///
/// A function without parameters hears every notification that passes its node; one that takes the signal's payload
/// hears those that carry that type. It may return the signal's result, an optional one, or nothing.
class NotificationListener {
public:
    using Handler = std::function<void(const NotificationMessage&)>;

    NotificationListener() = default;

    template <class Payload, class Result, class Function>
    NotificationListener(const Signal<Payload, Result>& signal, Function function)
        : path_(signal.path),
          handler_(std::make_shared<const Handler>(
              [function = std::move(function)](const NotificationMessage& message) mutable {
                  if constexpr (std::is_invocable_v<Function&>) {
                      deliver<Result>(message, function);
                  } else if (const auto* payload = message.payload<Payload>()) {
                      deliver<Result>(message, function, *payload);
                  }
              })) {}

    const SignalPath& path() const { return path_; }
    const std::shared_ptr<const Handler>& handler() const { return handler_; }

private:
    template <class Result>
    static void deliver([[maybe_unused]] const NotificationMessage& message, auto& function, const auto&... payload) {
        if constexpr (std::is_void_v<Result> || std::is_void_v<decltype(function(payload...))>) {
            function(payload...);
        } else {
            message.answer<Result>(function(payload...));
        }
    }

    SignalPath path_;
    std::shared_ptr<const Handler> handler_;
};

/// Listeners that are registered and deregistered together.
using ListenerDefinition = std::vector<NotificationListener>;

}  // namespace qb
