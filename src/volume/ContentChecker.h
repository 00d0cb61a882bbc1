#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace tadpole {

// One thing wrong with a content volume, as an author reads it, in the form
// the player's trace uses too (rt::ContentMessage): "FILE:LINE: POINTER: WHAT",
// the pointer left out where there is none, a column after the line where
// there is one.
struct Finding {
    std::string file;  // relative to the content root
    int line = 1;
    std::string pointer;
    std::string what;
    int column = 0;
    std::string text() const;
};

// Reads every movie of a volume without playing it and reports what the
// player would trip over: movies that do not parse, classes that do not exist
// or do not fit the movie, the elements and frames each screen looks up (its
// standard buttons from the lesson index, its row's elements, from the same
// declarations the screens use), answer keys of the wrong form or that can
// never be met, params keys the screen never reads, next and previous buttons
// and menu entries leading to screens the lesson lacks, lesson buttons of the
// launcher opening lessons without a menu, duplicate element names, missing
// or undecodable art and sounds, the feedback movies, and paths that leave
// the content root. Each line leads to the value at fault (a missing element
// to the placement whose name is a slip of it), says what the child then
// meets, and ends with the name meant where one is near.
class ContentChecker {
  public:
    explicit ContentChecker(std::filesystem::path root);
    std::vector<Finding> run();

  private:
    std::filesystem::path root_;
};

}  // namespace tadpole
