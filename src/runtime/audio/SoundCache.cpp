/*
 * A recency list, an index by file and a byte total change together here: lookups move entries to
 * the front, inserts evict from the back.
 */
#include "runtime/audio/SoundCache.h"

namespace rt {

PcmPtr SoundCache::find(const std::string& file) {
    auto it = byFile_.find(file);
    if (it == byFile_.end()) return nullptr;
    // Relinks the node without copying, so the iterator held in the index stays valid.
    entries_.splice(entries_.begin(), entries_, it->second);
    return it->second->samples;
}

void SoundCache::drop(std::list<Entry>::iterator it) {
    bytes_ -= sizeOf(it->samples);
    // The key lives in the entry, so the entry goes last.
    byFile_.erase(it->file);
    entries_.erase(it);
}

void SoundCache::keep(const std::string& file, PcmPtr samples) {
    if (!samples) return;
    if (auto it = byFile_.find(file); it != byFile_.end()) drop(it->second);
    const std::size_t size = sizeOf(samples);
    // Also guarantees the eviction loop stops: an emptied list counts 0 bytes, and `size` alone
    // fits.
    if (size > budget_) return;
    while (bytes_ + size > budget_) drop(std::prev(entries_.end()));
    entries_.push_front(Entry{file, std::move(samples)});
    byFile_[file] = entries_.begin();
    bytes_ += size;
}

}  // namespace rt
