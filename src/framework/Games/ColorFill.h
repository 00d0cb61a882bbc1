#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/ElementNeeds.h"
#include "framework/Games/Listeners.h"
#include "runtime/timeline/Clip.h"

namespace tadpole {

// What the colour-fill painters share: regions btnName + "0" ... tinted solid
// with the colour of the palette element btnC<k> last chosen, each region's
// `ans` naming that colour's index (or the painter's unpainted mark). The two
// painters differ only in that mark and in how a key entry is judged.
class ColorFill {
  public:
    virtual ~ColorFill() = default;
    ColorFill(const ColorFill&) = delete;
    ColorFill& operator=(const ColorFill&) = delete;

    // A null key judges nothing: every entry the painter's "no demand" value.
    void Init(const std::string& btnName, int btnCount, std::vector<std::uint32_t> colors,
              std::optional<std::vector<int>> ans, rt::Clip* container,
              std::uint32_t defaultColor = 0xFFFFFF);
    void Restart();
    // The regions btnName + 0 ... and one palette element btnC<k> per colour,
    // showing frame 2 while chosen.
    static ElementNeeds elements(const std::string& btnName, int btnCount, std::size_t colours);

    // Regions missing from the content stay null here and judge as uncoloured.
    const std::vector<rt::DisplayObjectPtr>& Btns() const { return btns; }
    const std::vector<rt::ClipPtr>& BtnColorArray() const { return btnColorArray; }
    const std::vector<std::uint32_t>& Colors() const { return colors; }
    std::uint32_t CurrentColor() const { return currentColor; }
    int CrtColorIndex() const { return crtColorIndex; }
    std::uint32_t DefaultColor() const { return defaultColor; }
    const std::vector<int>& Ans() const { return ans; }

  protected:
    ColorFill(const char* name, int unpaintedMark, int noDemandEntry)
        : className(name), unpainted(unpaintedMark), noDemand(noDemandEntry) {}

    bool Judge(const std::vector<int>& key) const;
    // Whether a region whose `ans` is `painted` satisfies a key entry.
    virtual bool EntryHolds(int entry, int painted) const = 0;
    // Why an entry can never be satisfied, or "".
    virtual std::string EntryProblem(int entry) const;
    // One trace line for the first thing wrong with a key.
    void CheckKey(const std::vector<int>& key) const;

  private:
    void OnPaletteClick(const rt::Clip& palette);
    void OnRegionClick(rt::DisplayObject& region);
    void Paint(rt::DisplayObject& region, std::uint32_t colour, int index);

    const char* className;
    const int unpainted;
    const int noDemand;
    std::string btnName;
    std::vector<rt::DisplayObjectPtr> btns;
    std::vector<rt::ClipPtr> btnColorArray;
    std::vector<std::uint32_t> colors;
    std::uint32_t currentColor = 0;
    int crtColorIndex = 0;
    std::uint32_t defaultColor = 0xFFFFFF;
    std::vector<int> ans;
    rt::Clip* container = nullptr;
    Listeners listeners;
};

}  // namespace tadpole
