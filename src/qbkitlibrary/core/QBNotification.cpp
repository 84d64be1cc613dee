#include "qbkitlibrary/core/QBNotification.hpp"

#include <span>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/SafeCall.hpp"

namespace qb {
namespace {

using NotificationHandler = NotificationListener::Handler;

struct NotificationEntry {
    std::shared_ptr<const NotificationHandler> handler;
    /// Absent for a plain listener.
    std::optional<Weak<const Owner>> observer;

    bool hasLapsed() const { return observer && !*observer; }

    /// A null handler stands for any; a null observer for a plain listener.
    bool matches(const NotificationHandler* wanted, const Owner* owner) const {
        return (!wanted || handler.get() == wanted) && (observer ? owner && observer->get() == owner : !owner);
    }
};

void warnOfOrderDependence(std::string_view problem, const SignalPath& path, std::size_t depth) {
    if (!configQB().debug) return;
    print("QBNotification :: Warning :: notify tried to call a listener {}{}\n{}", problem, depth + 1,
          fmt::to_string(fmt::join(path, " / ")));
}

constexpr std::string_view kMissingListener =
    "that does not exist. This probably means the following signal is order-dependent at index \t";
constexpr std::string_view kRepeatedListener =
    "twice in the same loop. This probably means the following signal is order-dependent at index ";

}  // namespace

/// Nodes and entries are shared with the passes under way, so that a listener may remove either.
struct QBNotification::Node {
    std::vector<std::shared_ptr<const NotificationEntry>> entries;
    std::unordered_map<std::string, std::shared_ptr<Node>> children;

    bool empty() const { return entries.empty() && children.empty(); }

    void removeAt(std::size_t position) {
        std::swap(entries[position], entries.back());
        // Destroyed only once the list is whole again: what it captured may deregister as it goes.
        const auto removed = std::move(entries.back());
        entries.pop_back();
    }

    void remove(std::span<const std::string> path, const NotificationHandler* handler, const Owner* observer) {
        if (path.empty()) return removeHere(handler, observer);
        const auto found = children.find(path.front());
        if (found == children.end()) return;
        const auto child = found->second;
        child->remove(path.subspan(1), handler, observer);
        if (child->empty()) children.erase(path.front());
    }

    void removeHere(const NotificationHandler* handler, const Owner* observer) {
        for (std::size_t position = entries.size(); position-- > 0;) {
            if (position >= entries.size()) continue;
            if (entries[position]->hasLapsed() || entries[position]->matches(handler, observer)) removeAt(position);
        }
    }

    void pass(const NotificationMessage& message, const SignalPath& path, std::size_t depth) {
        std::unordered_set<std::shared_ptr<const void>> called;
        for (std::size_t position = entries.size(); position-- > 0;) {
            if (position >= entries.size()) {
                warnOfOrderDependence(kMissingListener, path, depth);
                continue;
            }
            const auto entry = entries[position];
            // A plain listener is one listener however often it stands in the list; a bound one is one per entry.
            const auto identity = entry->observer ? std::shared_ptr<const void>(entry) : entry->handler;
            if (entry->hasLapsed()) {
                removeAt(position);
            } else if (!called.insert(identity).second) {
                warnOfOrderDependence(kRepeatedListener, path, depth);
            } else if (entry->observer) {
                safeCall(*entry->handler, message);
            } else {
                (*entry->handler)(message);
            }
        }
    }
};

QBNotification::QBNotification() : root_(std::make_shared<Node>()) {}

void QBNotification::registerListeners(const ListenerDefinition& definition, const Owner& observer) {
    for (const auto& listener : definition) add(listener, &observer);
}

void QBNotification::registerListeners(const ListenerDefinition& definition) {
    for (const auto& listener : definition) add(listener, nullptr);
}

void QBNotification::deregister(const NotificationListener& listener, const Owner& observer) {
    remove(listener.path(), listener.handler().get(), &observer);
}

void QBNotification::deregister(const NotificationListener& listener) {
    remove(listener.path(), listener.handler().get(), nullptr);
}

void QBNotification::deregisterListeners(const ListenerDefinition& definition, const Owner& observer) {
    for (const auto& listener : definition) deregister(listener, observer);
}

void QBNotification::deregisterListeners(const ListenerDefinition& definition) {
    for (const auto& listener : definition) deregister(listener);
}

void QBNotification::deregisterAll(const std::string& name) { const auto removed = root_->children.extract(name); }

void QBNotification::deregister(const std::string& name) {
    if (configQB().debug) {
        print("QBNotification :: Warning :: registration or deregistration parameters without a callable method");
        print(
            "QBNotification :: Warning :: You are deregistering all listeners of signal {0} via a call to "
            ":deregister({0}). This is deprecated. Use :deregisterAll({0}) instead.",
            name);
    }
    deregisterAll(name);
}

bool QBNotification::empty() const { return root_->empty(); }

NotificationListener QBNotification::add(NotificationListener listener, const Owner* observer) {
    expect(!listener.path().empty(),
           "QBNotification :: Error :: Trying to register without a signal nor listener definition.");
    Node* node = root_.get();
    for (const std::string& name : listener.path()) {
        auto& child = node->children[name];
        if (!child) child = std::make_shared<Node>();
        node = child.get();
    }
    NotificationEntry entry{.handler = listener.handler()};
    if (observer) entry.observer.emplace(observer);
    node->entries.push_back(std::make_shared<const NotificationEntry>(std::move(entry)));
    return listener;
}

void QBNotification::remove(const SignalPath& path, const NotificationHandler* handler, const Owner* observer) {
    root_->remove(path, handler, observer);
}

void QBNotification::dispatch(SignalPath path, const NotificationMessage& message) {
    expect(!path.empty(), "QBNotification :: Error :: notify needs a signal.");
    auto node = root_;
    for (std::size_t depth = 0; depth < path.size(); ++depth) {
        const auto child = node->children.find(path[depth]);
        if (child == node->children.end()) return;
        node = std::shared_ptr(child->second);
        node->pass(message, path, depth);
    }
}

}  // namespace qb
