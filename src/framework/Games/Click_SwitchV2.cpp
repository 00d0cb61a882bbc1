/*
 * Compares the current frame of each toggled picture with an answer key. Init stores the key, sets
 * the pictures up through the base class and resets them; both Check overloads end in Judge.
 * KeyIsSound only reports content problems, and its result never changes the verdict.
 */
#include "framework/Games/Click_SwitchV2.h"

#include "framework/Elements.h"

namespace tadpole {

void Click_SwitchV2::Init(int defaultFrame, int jumpFrame, std::vector<int> key, int btnCount,
                          rt::Clip* c, const rt::DisplayObjectPtr& colourPicker,
                          const std::string& btnName) {
    ans = std::move(key);
    InitPictures(btnName, 0, btnCount, defaultFrame, jumpFrame, c, colourPicker);
    // Must follow InitPictures, since the test reads the container, the pictures and the two frame
    // numbers.
    KeyIsSound(ans);
    Restart();
}

bool Click_SwitchV2::KeyIsSound(const std::vector<int>& key) const {
    if (!container) return false;
    // Only a longer key is a problem; a shorter one is allowed.
    if (key.size() > btns.size()) {
        contentProblem(*container, "answer key has " + std::to_string(key.size()) +
                                       " entries for " + std::to_string(btns.size()) + " pictures");
        return false;
    }
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (key[i] == btnDefaultFrame || key[i] == btnJumpFrame) continue;
        contentProblem(*container, "answer key entry " + std::to_string(i) + " is " +
                                       std::to_string(key[i]) + ", pictures show only frames " +
                                       std::to_string(btnDefaultFrame) + " and " +
                                       std::to_string(btnJumpFrame));
        return false;
    }
    return true;
}

bool Click_SwitchV2::Judge(const std::vector<int>& key) const {
    for (std::size_t i = 0; i < key.size(); ++i) {
        // Five entries for four pictures fail at i = 4 at the latest, and a missing picture fails
        // its own entry. An empty key passes.
        if (i >= btns.size() || !btns[i]) return false;
        if (btns[i]->currentFrame() != key[i]) return false;
    }
    return true;
}

bool Click_SwitchV2::Check() const { return Judge(ans); }

bool Click_SwitchV2::Check(const std::vector<int>& key) const {
    KeyIsSound(key);
    return Judge(key);
}

}  // namespace tadpole
