#pragma once
#include <optional>
#include <vector>

#include "Codes/practice/ItemDropScreen.h"

namespace tadpole {

// A practice screen where items `a1` … `a<N>` are dragged onto invisible
// targets `b1` … `b<N>` and snap onto the targets they touch. Item and target
// kinds are their symbols' classes (`mc1`, `mc2`, …). Right when every item
// sits on a target of its own kind and touches none of another kind.
class ShapeMatchScreen : public ItemDropScreen {
  public:
    enum class Touch {
        Boxes,      // the bounding boxes of item and target meet
        HoldsPoint  // the item's bounding box holds the target's position
    };
    struct Options {
        int count = 0;
        Touch touch = Touch::Boxes;
    };

    // What InitGame looks up: items `a1` … and as many targets `b1` … .
    static ElementNeeds elements(const Options& options) {
        return ItemDropScreen::elements(countsOf(options));
    }

    ShapeMatchScreen(PracticeBinding binding, Options options)
        : ItemDropScreen(std::move(binding), countsOf(options)), options_(options) {}

  protected:
    void InitGame() override;
    std::optional<bool> Judge() override;

  private:
    static Counts countsOf(const Options& o) {
        return {.items = o.count, .targets = o.count, .targetsCatchByBox = o.touch == Touch::Boxes};
    }
    void Dropped(std::size_t item) override;
    bool Touches(const rt::ClipPtr& item, const rt::ClipPtr& target) const;
    static int KindOf(const rt::Clip& element);

    Options options_;
};

}  // namespace tadpole
