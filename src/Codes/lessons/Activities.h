#pragma once
#include <string>
#include <vector>

namespace tadpole {

// Where a row of the screen tables lives: its lesson set and the screen kind
// it is for ("game3", "baobao").
struct RowAddress {
    int set = 0;
    std::string kind;
    bool operator==(const RowAddress&) const = default;
};

// What the child does on a screen, under a short name an author picks a row
// by: "borrow": "link-pairs" plays the activity's first row. The rows are
// every game and practice row that does it; the example is a params object
// (JSON) the first row accepts, and the picture shows the first row in the
// demo volume (a file of docs/screens/).
struct Activity {
    std::string name;
    std::string does;
    std::vector<RowAddress> rows;
    std::string example;
    std::string picture;
};

class Activities {
  public:
    static const std::vector<Activity>& all();
    static const Activity* named(const std::string& name);
    static std::vector<std::string> names();
};

}  // namespace tadpole
