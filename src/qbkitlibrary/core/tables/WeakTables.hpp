#pragma once

#include <map>
#include <memory>
#include <utility>

namespace qb {

/// A map that does not keep its values alive: an entry vanishes with its value.
template <class Key, class Value>
class WeakTable {
public:
    /// The value under the key, or null.
    std::shared_ptr<Value> find(const Key& key) const {
        const auto entry = entries_.find(key);
        return entry == entries_.end() ? nullptr : entry->second.lock();
    }

    /// Puts the value under the key; null erases the entry.
    void set(const Key& key, const std::shared_ptr<Value>& value) {
        entries_[key] = value;
        std::erase_if(entries_, [](const auto& entry) { return entry.second.expired(); });
    }

private:
    std::map<Key, std::weak_ptr<Value>> entries_;
};

/// A map that does not keep its keys alive: an entry vanishes with its key.
template <class Key, class Value>
class WeakDictionary {
public:
    /// The value under the key, or null.
    const Value* find(const std::shared_ptr<Key>& key) const {
        const auto entry = entries_.find(key);
        return entry == entries_.end() ? nullptr : &entry->second;
    }

    /// Puts the value under the key.
    void set(const std::shared_ptr<Key>& key, Value value) {
        dropVanished();
        entries_.insert_or_assign(key, std::move(value));
    }

    /// Forgets the key.
    void erase(const std::shared_ptr<Key>& key) { entries_.erase(key); }

    /// The number of keys that still exist.
    std::size_t size() {
        dropVanished();
        return entries_.size();
    }

private:
    void dropVanished() {
        std::erase_if(entries_, [](const auto& entry) { return entry.first.expired(); });
    }

    std::map<std::weak_ptr<Key>, Value, std::owner_less<>> entries_;
};

}  // namespace qb
