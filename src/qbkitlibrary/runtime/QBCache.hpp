#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace qb {

inline constexpr std::size_t kDefaultCacheSize = 10;

/// A bounded pool of finished objects, handed out again oldest first. `Object` is a handle, such as `Ref<Image>`.
template <class Object>
class ObjectCache {
public:
    using Cleanup = std::function<void(const Object&)>;

    explicit ObjectCache(std::size_t size = kDefaultCacheSize) : size_(size) {}

    /// The capacity.
    std::size_t size() const { return size_; }
    /// The pooled objects, oldest first.
    const std::deque<Object>& objects() const { return objects_; }

    /// Pools the object, once; false when there is no room for it.
    bool addObjectToCache(Object object) {
        if (std::ranges::find(objects_, object) != objects_.end()) return true;
        if (objects_.size() >= size_) return false;
        objects_.push_back(std::move(object));
        return true;
    }

    /// Takes the oldest object out.
    std::optional<Object> getObjectFromCache() {
        if (objects_.empty()) return std::nullopt;
        Object oldest = std::move(objects_.front());
        objects_.pop_front();
        return oldest;
    }

    /// Empties the pool, handing every object to the callback, oldest first.
    void cleanupCache(const Cleanup& callback = {}) {
        for (const Object& object : std::exchange(objects_, {})) {
            if (callback) callback(object);
        }
    }

private:
    std::size_t size_;
    std::deque<Object> objects_;
};

/// One pool per id; a base or a member of the pools' owner.
template <class Object, class Id = std::string>
class QBCache {
public:
    using Pool = ObjectCache<Object>;

    /// A new, empty pool in place of any other of that id.
    Pool& addCacheForId(const Id& id, std::size_t size = kDefaultCacheSize) { return caches_[id] = Pool(size); }
    /// The pool of that id, made on demand.
    Pool& getCacheForId(const Id& id) { return caches_[id]; }

    /// Pools the object under the id; false when there is no room for it.
    bool addObjectToCacheId(const Id& id, Object object) { return caches_[id].addObjectToCache(std::move(object)); }
    /// Takes the oldest object of that id out.
    std::optional<Object> getObjectFromCacheId(const Id& id) { return caches_[id].getObjectFromCache(); }

    /// Empties the pool of that id, if there is one.
    void cleanupCacheId(const Id& id, const typename Pool::Cleanup& callback = {}) {
        if (const auto pool = caches_.find(id); pool != caches_.end()) pool->second.cleanupCache(callback);
    }

    /// Empties every pool.
    void cleanupAllCaches(const typename Pool::Cleanup& callback = {}) {
        for (auto& [id, pool] : caches_) pool.cleanupCache(callback);
    }

private:
    std::map<Id, Pool> caches_;
};

}  // namespace qb
