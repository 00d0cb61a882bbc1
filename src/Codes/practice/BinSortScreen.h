#pragma once
#include <optional>
#include <vector>

#include "Codes/practice/ItemDropScreen.h"

namespace tadpole {

// A practice screen where items `a1` … are dragged into bins `b1` … . What a
// drop does and what is judged is the row's rule:
//   sorted:  an item dropped on a bin is hidden and entered in the first bin
//            it touches; each bin must hold exactly the items its key list names;
//   shrunk:  every drop shrinks the item to 0.4; each bin must touch as many
//            items as its count;
//   counted: each bin must touch as many items as its count, whichever they are.
// Keys in params.answer: lists of item numbers per bin ([[1, 4], [2, 5], [3, 6]]),
// or one count per bin ([4, 3, 3]).
class BinSortScreen : public ItemDropScreen {
  public:
    enum class Rule { Sorted, Shrunk, Counted };
    struct Options {
        int items = 0;
        int bins = 0;
        Rule rule = Rule::Counted;
    };

    // What InitGame looks up: items `a1` … and bins `b1` … .
    static ElementNeeds elements(const Options& options) {
        return ItemDropScreen::elements(countsOf(options));
    }

    BinSortScreen(PracticeBinding binding, Options options)
        : ItemDropScreen(std::move(binding), countsOf(options)), options_(options) {}

  protected:
    void InitGame() override;
    void Restart() override;
    std::optional<bool> Judge() override;

  private:
    static Counts countsOf(const Options& o) { return {.items = o.items, .targets = o.bins}; }
    void Dropped(std::size_t item) override;
    bool Touch(const rt::ClipPtr& item, const rt::ClipPtr& bin) const;
    bool ReadKey();

    Options options_;
    std::vector<std::vector<int>> binLists_;  // sorted rule: item numbers entered per bin
    std::optional<std::vector<std::vector<int>>> lists_;  // the key, sorted rule
    std::optional<std::vector<int>> counts_;              // the key, counting rules
};

}  // namespace tadpole
