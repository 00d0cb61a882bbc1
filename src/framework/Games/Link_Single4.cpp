/*
 * Adds a colour gate to pair linking and judges a key that can also demand no partner. Init shuts
 * the gate and then runs the base Init, whose virtual CheckKey call lands in the stricter version
 * here.
 */
#include "framework/Games/Link_Single4.h"

namespace tadpole {

void Link_Single4::Init(const std::string& name, std::vector<int> ans, rt::Clip* c,
                        const rt::DisplayObjectPtr& colourPicker) {
    InstallGate("Link_Single4", name, c, colourPicker);
    Link_Single::Init(name, std::move(ans), c);
}

bool Link_Single4::Check() const {
    for (std::size_t i = 0; i < ansArray.size(); ++i) {
        const int entry = ansArray[i];
        if (entry == -1) continue;
        const int partner = PartnerOf(i);
        // Entry -2 passes only without a partner; with partner 1 it falls through to the next test
        // and fails, as 1 differs from -2.
        if (entry == -2 && partner == -1) continue;
        if (partner == -1 || partner != entry) return false;
    }
    return true;
}

void Link_Single4::CheckKey() const {
    const int n = static_cast<int>(ansArray.size());
    for (int i = 0; i < n; ++i) {
        const int entry = ansArray[static_cast<std::size_t>(i)];
        const std::string at = "entry " + std::to_string(i) + " is " + std::to_string(entry);
        // This range test must come first, because entry is used as an index below.
        if (entry < -2 || entry >= n) {
            KeyProblem("Link_Single4",
                       at + ", not an element index 0.." + std::to_string(n - 1) + ", -1 or -2");
            return;
        }
        // A pair is judged from both ends, so both entries must name it.
        if (entry >= 0) {
            const int back = ansArray[static_cast<std::size_t>(entry)];
            // Keys {1, 0} and {1, -1} are accepted, as -1 leaves that end unjudged; {1, -2} is
            // reported, since element 1 cannot be both paired and unpaired.
            if (back != i && back != -1) {
                KeyProblem("Link_Single4", at + " but entry " + std::to_string(entry) + " is " +
                                               std::to_string(back));
                return;
            }
        }
    }
}

}  // namespace tadpole
