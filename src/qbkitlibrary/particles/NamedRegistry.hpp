#pragma once

#include <map>
#include <string>

#include "engine/base/Owner.hpp"

namespace qb {

/// Objects by name, in the order of their creation.
template <class T>
class NamedRegistry {
public:
    /// The object of that name, or null.
    engine::Ref<T> find(const std::string& name) const {
        const auto found = serials_.find(name);
        return found == serials_.end() ? nullptr : objects_.at(found->second);
    }
    /// Adds an object under a name that is not in use.
    void add(const std::string& name, engine::Ref<T> object) {
        serials_.emplace(name, ++lastSerial_);
        objects_.emplace(lastSerial_, std::move(object));
    }
    /// Takes the object of that name out and hands it over; null if there is none.
    engine::Ref<T> take(const std::string& name) {
        const auto entry = serials_.extract(name);
        return entry ? std::move(objects_.extract(entry.mapped()).mapped()) : nullptr;
    }
    std::size_t size() const { return objects_.size(); }

    /// Visits each object once, oldest first. `visit` may add and take any of them.
    template <class Visit>
    void forEach(Visit visit) const {
        for (auto next = objects_.begin(); next != objects_.end();) {
            const auto [serial, object] = *next;
            visit(*object);
            next = objects_.upper_bound(serial);
        }
    }

private:
    std::map<std::string, std::size_t> serials_;
    std::map<std::size_t, engine::Ref<T>> objects_;
    std::size_t lastSerial_ = 0;
};

}  // namespace qb
