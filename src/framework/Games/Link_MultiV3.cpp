/*
 * Keeps a growing list of partners on each element and judges those lists against a key of allowed
 * partners. Init installs the gate, takes the key and lets the base class find one element per key
 * entry; after that each finished line reaches Join, which records it on both ends. Check only
 * reads the lists, so it can be called at any time after Init.
 */
#include "framework/Games/Link_MultiV3.h"

#include <algorithm>

namespace tadpole {

namespace {

const char* const kLink = "link";
const char* const kLine = "line";

// Works on a copy of the list and stores it back. ClearRecord has put an empty list there
// beforehand, so there is one to append to.
void appendLink(rt::DisplayObject& btn, int partner) {
    rt::Value links = btn.prop(kLink);
    links.mutableList().emplace_back(partner);
    btn.setProp(kLink, std::move(links));
}

}  // namespace

void Link_MultiV3::Init(const std::string& name, std::vector<std::vector<int>> ans, rt::Clip* c,
                        const rt::DisplayObjectPtr& colourPicker) {
    InstallGate("Link_MultiV3", name, c, colourPicker);
    ansArray = std::move(ans);
    InitElements(name, ansArray.size(), c);
    CheckKey();
}

void Link_MultiV3::CheckKey() const {
    const int n = static_cast<int>(ansArray.size());
    for (std::size_t i = 0; i < ansArray.size(); ++i) {
        const auto& entry = ansArray[i];
        // -2 counts only in first place; further on it is reported as out of range. Only the first
        // bad value is reported.
        if (!entry.empty() && entry.front() == -2) continue;
        for (std::size_t k = 0; k < entry.size(); ++k)
            if (entry[k] < 0 || entry[k] >= n) {
                KeyProblem("Link_MultiV3", "entry " + std::to_string(i) + "/" + std::to_string(k) +
                                               " is " + std::to_string(entry[k]) +
                                               ", not an element index 0.." +
                                               std::to_string(n - 1));
                return;
            }
    }
}

void Link_MultiV3::Join(rt::DisplayObject& start, int s, rt::DisplayObject& btn, int e) {
    appendLink(start, e);
    appendLink(btn, s);
}

void Link_MultiV3::ClearRecord(rt::DisplayObject& btn) {
    btn.setProp(kLink, rt::Value::List{});
    btn.setProp(kLine, rt::Value());
}

// With entry {1, 2}, links [1] and [1, 1] pass, while [] and [1, 3] fail. A missing element counts
// as having no links, so it passes -2 and fails a list of partners.
bool Link_MultiV3::Check() const {
    static const rt::Value::List kNone;
    for (std::size_t i = 0; i < ansArray.size(); ++i) {
        const auto& entry = ansArray[i];
        if (entry.empty()) continue;
        const auto& btn = Btns()[i];
        const rt::Value::List& links = btn ? btn->prop(kLink).asList() : kNone;
        if (entry.front() == -2) {
            if (!links.empty()) return false;
            continue;
        }
        if (links.empty()) return false;
        for (const rt::Value& l : links)
            if (std::find(entry.begin(), entry.end(), l.asInt()) == entry.end()) return false;
    }
    return true;
}

}  // namespace tadpole
