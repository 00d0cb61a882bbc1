#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace tadpole {

// Reads answer keys from a movie's params, each form once, and keeps the first
// thing wrong as a line naming the JSON pointer of the bad value
// ("/params/answer/3 is 6, not a frame 1..5"). Reads after a problem return
// nothing, so one screen gives one line.
class KeyReader {
  public:
    explicit KeyReader(const nlohmann::json& params) : params_(params) {}

    // "/params/answer", "/params/answer/3", "/params/answer/3/1".
    static std::string pointer(const std::string& field);
    static std::string pointer(const std::string& field, std::size_t i);
    static std::string pointer(const std::string& field, std::size_t i, std::size_t j);

    // Exactly n integers.
    std::optional<std::vector<int>> ints(const std::string& field, std::size_t n);
    // Exactly n lists of integers, each of any length.
    std::optional<std::vector<std::vector<int>>> intLists(const std::string& field, std::size_t n);
    // One or more keys of n integers each, any of which the child may meet.
    std::optional<std::vector<std::vector<int>>> alternatives(const std::string& field,
                                                              std::size_t n);
    // Exactly n texts; a number counts as its text (4 and "4" alike).
    std::optional<std::vector<std::string>> texts(const std::string& field, std::size_t n);
    // One integer of at least `least`.
    std::optional<int> count(const std::string& field, int least = 0);

    // Records a problem found by a mechanic's own check; the first one stays.
    void fail(const std::string& what);
    // The params fields asked for so far, each once, a problem or not: what
    // the screen reads, so a checker can name a field it does not. A key form
    // of a mechanic's own reports its field with asks().
    void asks(const std::string& field);
    const std::vector<std::string>& fieldsAsked() const { return asked_; }
    bool ok() const { return problem_.empty(); }
    // For a key form of a mechanic's own, read with pointer() and fail().
    const nlohmann::json& params() const { return params_; }
    const std::string& problem() const { return problem_; }

  private:
    const nlohmann::json* field(const std::string& name, const std::string& form);
    const nlohmann::json* array(const std::string& name, std::size_t n, const std::string& form);
    std::optional<int> integer(const nlohmann::json& value, const std::string& where);

    const nlohmann::json& params_;
    std::string problem_;
    std::vector<std::string> asked_;
};

// Key checks shared by the mechanics: each fails the reader on the first bad
// entry and says whether the key is sound.
bool entriesWithin(KeyReader& keys, const std::string& field, const std::vector<int>& key,
                   int lowest, int highest, const std::string& what);
// Entries 0..highest name what the slot asks for; any negative entry leaves
// its slot unjudged.
bool indicesOrUnjudged(KeyReader& keys, const std::string& field, const std::vector<int>& key,
                       int highest, const std::string& what);
bool entriesOneOf(KeyReader& keys, const std::string& field, const std::vector<int>& key,
                  const std::vector<int>& allowed, const std::string& what);
// Partner indices: entry i names the element i pairs with. An entry may not name
// the element itself and a pair must name each other; entries below 0 mean
// "not judged" down to `lowestSpecial`, and -2 "no partner" where `unpaired`.
bool partnersSound(KeyReader& keys, const std::string& field, const std::vector<int>& key,
                   int lowestSpecial, bool unpaired);

// Keys that can never be met, where a piece sits on one slot at a time:
// - lists: slot i must hold one of the pieces lists[i] names (an empty list
//   asks nothing); unmeetable when the slots cannot all get a piece at once;
// - types: slot i asks for a piece of type key[i] (below 0: any); unmeetable
//   when more slots ask for a type than pieces have it;
// - labels: box i must hold a card labelled key[i]; unmeetable for a label no
//   card carries (the empty text is met by a box that holds no card).
bool listsMeetable(KeyReader& keys, const std::string& field,
                   const std::vector<std::vector<int>>& lists);
bool typesSuffice(KeyReader& keys, const std::string& field, const std::vector<int>& key,
                  const std::vector<int>& types);
bool labelsCarried(KeyReader& keys, const std::string& field, const std::vector<std::string>& key,
                   const std::vector<std::string>& labels);

}  // namespace tadpole
