/*
 * Paints elements by moving them to a frame and judges them by the frame they show. InitGame finds
 * both element lists, adds the click handlers and ends with Restart; palette clicks set the
 * current colour, and paint clicks apply it. The Check variants share Judge and differ only in how
 * a key entry is compared with a frame.
 */
#include "framework/Games/Print_Jump.h"

#include <algorithm>
#include <optional>

#include "framework/Elements.h"
#include "framework/FoundElements.h"

namespace tadpole {

// The handlers capture this, so they must be gone before the object is; the weak pointers skip
// elements that have already been destroyed.
Print_Jump::~Print_Jump() {
    for (auto& [element, token] : listeners)
        if (auto e = element.lock()) e->removeEventListener(token);
}

ElementNeeds Print_Jump::elements(const std::string& btnName, int btnCount, int colorCount,
                                  const std::string& colorName) {
    ElementNeeds needs;
    // One frame more than there are colours, for the unpainted look: 3 colours need 4 frames.
    needs.add(ElementRun{.prefix = btnName, .count = std::max(btnCount, 0)},
              std::max(colorCount, 0) + 1);
    needs.add(ElementRun{.prefix = colorName, .count = std::max(colorCount, 0)}, 2);
    return needs;
}

void Print_Jump::InitGame(const std::string& btnName, int btnCount, int colorCount,
                          std::vector<int> key, rt::Clip* c, const std::string& prefix) {
    ans = std::move(key);
    container = c;
    colorName = prefix;
    btns.assign(static_cast<std::size_t>(std::max(btnCount, 0)), nullptr);
    btnColors.assign(static_cast<std::size_t>(std::max(colorCount, 0)), nullptr);
    // Stays empty without a container, so both loops below are skipped and the lists keep their
    // nulls.
    std::optional<FoundElements> found;
    if (container) {
        found.emplace(*container, elements(btnName, btnCount, colorCount, colorName));
        found->report(*container);
    }
    for (std::size_t i = 0; found && i < btns.size(); ++i) {
        auto btn = found->clip(btnName + std::to_string(i));
        if (!btn) continue;
        rt::Clip* self = btn.get();
        listeners.emplace_back(
            btn, btn->addEventListener(rt::events::Click,
                                       [this, self](rt::Event&) { OnPaintClick(*self); }));
        btns[i] = std::move(btn);
    }
    for (std::size_t j = 0; found && j < btnColors.size(); ++j) {
        auto palette = found->clip(colorName + std::to_string(j));
        if (!palette) continue;
        rt::Clip* self = palette.get();
        listeners.emplace_back(
            palette, palette->addEventListener(
                         rt::events::Click, [this, self](rt::Event&) { OnPaletteClick(*self); }));
        btnColors[j] = std::move(palette);
    }
    // A virtual call, so a subclass's Restart runs here and any state it reads must be set before
    // InitGame.
    Restart();
}

void Print_Jump::OnPaletteClick(const rt::Clip& palette) {
    // Read at click time from the element's own name, as the content names it.
    const int colour = numberAfter(palette.name(), colorName);
    if (colour < 0) {
        contentProblem(palette, "palette element " + palette.name() + " names no colour");
        return;
    }
    OnColourClick(colour);
}

void Print_Jump::OnColourClick(int colour) {
    crtColor = colour;
    Highlight();
}

// Colour 0 lands on frame 2, since frame 1 is the unpainted one; colour 2 lands on frame 4.
void Print_Jump::OnPaintClick(rt::Clip& btn) { btn.gotoAndStop(crtColor + 2); }

void Print_Jump::Highlight() {
    for (std::size_t j = 0; j < btnColors.size(); ++j)
        if (btnColors[j]) btnColors[j]->gotoAndStop(static_cast<int>(j) == crtColor ? 2 : 1);
}

void Print_Jump::Restart() {
    // Colour 0 counts as chosen after a restart, so a paint click works before any palette click.
    crtColor = 0;
    Highlight();
    for (auto& btn : btns)
        if (btn) btn->gotoAndStop(1);
}

template <class Fn>
bool Print_Jump::Judge(Fn entryHolds) const {
    for (std::size_t i = 0; i < btns.size(); ++i) {
        // A key that is too short fails, while surplus entries are ignored. With no paint elements
        // the result is true.
        if (i >= ans.size() || !btns[i]) return false;
        if (!entryHolds(ans[i], btns[i]->currentFrame())) return false;
    }
    return true;
}

bool Print_Jump::Check() {
    // Entries are frame numbers, not colours: an element that must have colour 1 needs entry 3,
    // and entry 1 demands it stay unpainted.
    return Judge([](int entry, int frame) { return frame == entry; });
}

bool Print_Jump::Check(std::vector<int> newAns) {
    // The new key replaces the stored one, so later checks without an argument use it too.
    ans = std::move(newAns);
    return Check();
}

bool Print_Jump::CheckV2() const {
    // Here -2 accepts any colour: frames 2 and up pass, the unpainted frame 1 fails.
    return Judge([](int entry, int frame) { return entry == -2 ? frame != 1 : frame == entry; });
}

}  // namespace tadpole
