#pragma once
#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

namespace rt {

// Keeps the most recently used values within a byte budget. A value pushed out
// while something still uses it is found again through a weak index, so it is
// never made twice while it is alive.
template <class V>
class BoundedCache {
  public:
    explicit BoundedCache(std::size_t budget) : budget_(budget) {}

    std::shared_ptr<V> find(const std::string& key) {
        if (auto it = kept_.find(key); it != kept_.end()) {
            recent_.splice(recent_.begin(), recent_, it->second);
            return it->second->value;
        }
        auto w = alive_.find(key);
        if (w == alive_.end()) return nullptr;
        auto value = w->second.lock();
        if (!value) alive_.erase(w);
        return value;
    }

    // `bytes` is what keeping the value costs, as near as the caller can tell.
    void put(const std::string& key, std::shared_ptr<V> value, std::size_t bytes) {
        if (!value) return;
        if (auto it = kept_.find(key); it != kept_.end()) {
            bytes_ -= it->second->bytes;
            recent_.erase(it->second);
        }
        recent_.push_front(Entry{key, value, bytes});
        kept_[key] = recent_.begin();
        alive_[key] = value;
        bytes_ += bytes;
        // The newest value stays even when it alone is over the budget.
        while (bytes_ > budget_ && recent_.size() > 1) {
            Entry& oldest = recent_.back();
            bytes_ -= oldest.bytes;
            kept_.erase(oldest.key);
            recent_.pop_back();
        }
        if (alive_.size() > 2 * kept_.size() + 64)
            std::erase_if(alive_, [](const auto& e) { return e.second.expired(); });
    }

    void clear() {
        recent_.clear();
        kept_.clear();
        alive_.clear();
        bytes_ = 0;
    }
    std::size_t bytes() const { return bytes_; }
    std::size_t budget() const { return budget_; }

  private:
    struct Entry {
        std::string key;
        std::shared_ptr<V> value;
        std::size_t bytes;
    };
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::list<Entry> recent_;  // most recent first
    std::unordered_map<std::string, typename std::list<Entry>::iterator> kept_;
    std::unordered_map<std::string, std::weak_ptr<V>> alive_;
};

}  // namespace rt
