#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "qbkitlibrary/core/NotificationListener.hpp"
#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/core/Signal.hpp"

namespace qb {

/// Sent just before a full-screen advertisement or view takes over the screen.
inline const Signal<> kQBWillBlockUI{"kQBWillBlockUI"};

/// Carries signals between modules that do not know each other.
///
/// A notification reaches the listeners of every prefix of its path, shortest prefix first and, on one node, newest
/// first until a removal reorders them. Listeners may register, deregister and notify while being notified.
class QBNotification : public Owner {
public:
    QBNotification();

    /// Adds a listener that lapses with its observer and runs under `safeCall`.
    template <class Payload, class Result, class Function>
    NotificationListener registerListener(const Signal<Payload, Result>& signal, const Owner& observer,
                                          Function function) {
        return add({signal, std::move(function)}, &observer);
    }

    /// Adds a plain listener: it stays until it is deregistered, and what it throws leaves `notify`.
    template <class Payload, class Result, class Function>
    NotificationListener registerListener(const Signal<Payload, Result>& signal, Function function) {
        return add({signal, std::move(function)}, nullptr);
    }

    /// Adds every listener of the definition, bound to the observer.
    void registerListeners(const ListenerDefinition& definition, const Owner& observer);
    /// Adds every listener of the definition as a plain one.
    void registerListeners(const ListenerDefinition& definition);

    /// Removes everything that the observer registered on exactly this signal.
    template <class Payload, class Result>
    void deregister(const Signal<Payload, Result>& signal, const Owner& observer) {
        remove(signal.path, nullptr, &observer);
    }

    /// Removes one of the observer's listeners, however often it was registered.
    void deregister(const NotificationListener& listener, const Owner& observer);
    /// Removes a plain listener, however often it was registered.
    void deregister(const NotificationListener& listener);
    /// Removes the observer's listeners of the definition.
    void deregisterListeners(const ListenerDefinition& definition, const Owner& observer);
    /// Removes the plain listeners of the definition.
    void deregisterListeners(const ListenerDefinition& definition);

    /// Removes every listener on and below the top-level name.
    void deregisterAll(const std::string& name);
    /// The older form of `deregisterAll`; it warns in debug builds.
    void deregister(const std::string& name);

    /// Sends a signal without a payload; gives the listeners' answers in call order when the signal has a result.
    template <class Result>
    auto notify(const Signal<void, Result>& signal) {
        return send<Result>(signal.path, static_cast<const void*>(nullptr));
    }

    /// Sends a signal with its payload; gives the listeners' answers in call order when the signal has a result.
    template <class Payload, class Result>
    auto notify(const Signal<Payload, Result>& signal, const std::type_identity_t<Payload>& payload) {
        return send<Result>(signal.path, &payload);
    }

    /// A function that sends the signal through this centre, with the payload that it is called with.
    template <class Payload, class Result>
    auto signal(Signal<Payload, Result> signal) {
        return [this, signal = std::move(signal)](const auto&... payload) { return this->notify(signal, payload...); };
    }

    /// Whether the tree holds no listener at all.
    bool empty() const;

private:
    struct Node;

    template <class Result>
    auto send(const SignalPath& path, const auto* payload) {
        if constexpr (std::is_void_v<Result>) {
            dispatch(path, {payload, static_cast<void*>(nullptr)});
        } else {
            std::vector<Result> results;
            dispatch(path, {payload, &results});
            return results;
        }
    }

    NotificationListener add(NotificationListener listener, const Owner* observer);
    void remove(const SignalPath& path, const NotificationListener::Handler* handler, const Owner* observer);
    void dispatch(SignalPath path, const NotificationMessage& message);

    std::shared_ptr<Node> root_;
};

/// The application's own centre.
inline QBNotification& notifications() { return require<QBNotification>(); }

}  // namespace qb
