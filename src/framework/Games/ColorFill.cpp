/*
 * Lets a player choose a palette colour and paint regions with it, then judges the result by
 * colour index. Init finds the elements and wires their clicks; a palette click sets the current
 * colour and index, and a region click copies both onto the region through Paint. The index kept
 * in the region's `ans` property is what Judge later reads, so the tint itself is never compared.
 * Derived painters decide through EntryHolds which index satisfies a key entry.
 */
#include "framework/Games/ColorFill.h"

#include <algorithm>

#include "framework/Elements.h"
#include "framework/FoundElements.h"

namespace tadpole {

namespace {
const char* const kAns = "ans";
const char* const kPalettePrefix = "btnC";
}  // namespace

ElementNeeds ColorFill::elements(const std::string& btnName, int btnCount, std::size_t colours) {
    ElementNeeds needs;
    needs.add(ElementRun{.prefix = btnName, .count = std::max(btnCount, 0)}, ElementKind::Any);
    needs.add(ElementRun{.prefix = kPalettePrefix, .count = static_cast<int>(colours)}, 2);
    return needs;
}

void ColorFill::Init(const std::string& name, int btnCount,
                     std::vector<std::uint32_t> paletteColours, std::optional<std::vector<int>> key,
                     rt::Clip* c, std::uint32_t unpaintedTint) {
    btnName = name;
    container = c;
    colors = std::move(paletteColours);
    // Keeps the low 24 bits, so 0xFF00FF00 becomes 0x00FF00.
    defaultColor = unpaintedTint & 0xFFFFFF;
    const std::size_t n = static_cast<std::size_t>(std::max(btnCount, 0));
    // Only an absent key is filled with noDemand entries. A key that is present but empty stays
    // empty, and fails as soon as there is a region to judge.
    ans = key ? std::move(*key) : std::vector<int>(n, noDemand);
    // Slots are made first and filled by index, so a missing region leaves a null and the later
    // ones still line up with their key entries.
    btns.assign(n, nullptr);
    btnColorArray.assign(colors.size(), nullptr);
    std::optional<FoundElements> found;
    if (container) {
        found.emplace(*container, elements(btnName, btnCount, colors.size()));
        found->report(*container);
    }
    for (std::size_t i = 0; found && i < n; ++i) {
        auto region = found->element(btnName + std::to_string(i));
        if (!region) continue;
        rt::DisplayObject* self = region.get();
        listeners.add(region, rt::events::Click,
                      [this, self](rt::Event&) { OnRegionClick(*self); });
        btns[i] = std::move(region);
    }
    for (std::size_t k = 0; found && k < colors.size(); ++k) {
        auto palette = found->clip(kPalettePrefix + std::to_string(k));
        if (!palette) continue;
        rt::Clip* self = palette.get();
        listeners.add(palette, rt::events::Click,
                      [this, self](rt::Event&) { OnPaletteClick(*self); });
        btnColorArray[k] = std::move(palette);
    }
    if (container && colors.empty())
        contentProblem(*container, std::string(className) + " " + btnName + ": no palette colours");
    CheckKey(ans);
    // Gives each found region its unpainted mark, which Judge relies on before the first click.
    Restart();
}

void ColorFill::Paint(rt::DisplayObject& region, std::uint32_t colour, int index) {
    // A solid colour at full opacity: the region's own pixel transparency stays.
    region.setTint(colour & 0xFFFFFF);
    region.setAlpha(1);
    region.setProp(kAns, index);
}

void ColorFill::OnPaletteClick(const rt::Clip& palette) {
    const int k = numberAfter(palette.name(), kPalettePrefix);
    if (k < 0 || k >= static_cast<int>(colors.size())) {
        contentProblem(palette, "palette element " + palette.name() + " names no colour of the " +
                                    std::to_string(colors.size()) + " given");
        return;
    }
    crtColorIndex = k;
    currentColor = colors[static_cast<std::size_t>(k)];
    // Resets the others as well, so just the chosen element shows frame 2.
    for (std::size_t j = 0; j < btnColorArray.size(); ++j)
        if (btnColorArray[j]) btnColorArray[j]->gotoAndStop(static_cast<int>(j) == k ? 2 : 1);
}

void ColorFill::OnRegionClick(rt::DisplayObject& region) {
    Paint(region, currentColor, crtColorIndex);
}

void ColorFill::Restart() {
    for (auto& region : btns)
        if (region) Paint(*region, defaultColor, unpainted);
    for (auto& palette : btnColorArray)
        if (palette) palette->gotoAndStop(1);
    // Colour 0 starts out chosen, so a region can be painted before any palette click.
    if (!btnColorArray.empty() && btnColorArray[0]) btnColorArray[0]->gotoAndStop(2);
    crtColorIndex = 0;
    currentColor = colors.empty() ? defaultColor : colors[0];
}

std::string ColorFill::EntryProblem(int entry) const {
    // The cast keeps the comparison signed; against an unsigned size, -1 would count as huge and
    // be reported. Negative entries pass here, leaving room for a painter's own marks. With 3
    // colours, entry 3 is reported with the range 0..2.
    if (entry >= static_cast<int>(colors.size()))
        return "no palette colour " + std::to_string(entry) + " (0.." +
               std::to_string(static_cast<int>(colors.size()) - 1) + ")";
    return "";
}

void ColorFill::CheckKey(const std::vector<int>& key) const {
    if (!container) return;
    const std::string what = std::string(className) + " " + btnName + ": answer key ";
    if (key.size() != btns.size()) {
        contentProblem(*container, what + "has " + std::to_string(key.size()) + " entries for " +
                                       std::to_string(btns.size()) + " regions");
        return;
    }
    for (std::size_t i = 0; i < key.size(); ++i)
        if (std::string why = EntryProblem(key[i]); !why.empty()) {
            contentProblem(*container, what + "entry " + std::to_string(i) + " is " +
                                           std::to_string(key[i]) + ": " + why);
            return;
        }
}

bool ColorFill::Judge(const std::vector<int>& key) const {
    // Walks the regions, not the key: with 3 regions, a key of 2 entries fails at i = 2 at the
    // latest, while a fourth entry would be ignored.
    for (std::size_t i = 0; i < btns.size(); ++i) {
        if (i >= key.size()) return false;
        // A missing region counts as unpainted, so it can still satisfy an entry that accepts that
        // mark.
        const int painted = btns[i] ? btns[i]->prop(kAns).asInt() : unpainted;
        if (!EntryHolds(key[i], painted)) return false;
    }
    return true;
}

}  // namespace tadpole
