#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {

// Decoded samples of one sound, ready for the mixer.
using Pcm = std::vector<std::int16_t>;
using PcmPtr = std::shared_ptr<const Pcm>;

// Short sounds kept decoded, by file, holding at most `budget` bytes of
// samples; the least recently played go first. A sound still playing keeps
// its samples alive after it has been dropped here.
class SoundCache {
  public:
    explicit SoundCache(std::size_t budget) : budget_(budget) {}
    // The samples of `file`, which become the most recently played; or null.
    PcmPtr find(const std::string& file);
    // A sound larger than the whole budget is not kept.
    void keep(const std::string& file, PcmPtr samples);
    std::size_t bytes() const { return bytes_; }
    std::size_t budget() const { return budget_; }

  private:
    struct Entry {
        std::string file;
        PcmPtr samples;
    };
    static std::size_t sizeOf(const PcmPtr& p) { return p->size() * sizeof(std::int16_t); }
    void drop(std::list<Entry>::iterator it);

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::list<Entry> entries_;  // most recently played first
    std::map<std::string, std::list<Entry>::iterator> byFile_;
};

}  // namespace rt
