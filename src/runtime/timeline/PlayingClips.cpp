/*
 * Holds bare pointers to clips and prunes the ones that no longer move while answering a query.
 */
#include "runtime/timeline/PlayingClips.h"

#include <algorithm>

#include "runtime/timeline/Clip.h"

namespace rt {

void PlayingClips::add(Clip* clip) { clips_.push_back(clip); }

void PlayingClips::remove(Clip* clip) { std::erase(clips_, clip); }

bool PlayingClips::any(const std::function<bool(const Clip&)>& counts) {
    bool found = false;
    // The scan goes on after a match, so that stopped clips are still dropped.
    std::erase_if(clips_, [&](Clip* c) {
        if (!c->movesOnTick()) {
            // With its link cleared, the clip can list itself again on its next play.
            c->playingList_.reset();
            return true;
        }
        if (!found && counts(*c)) found = true;
        return false;
    });
    return found;
}

}  // namespace rt
