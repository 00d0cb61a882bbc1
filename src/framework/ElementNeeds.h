#pragma once
#include <string>
#include <vector>

#include "runtime/display/Container.h"

namespace tadpole {

// A run of numbered elements: prefix + first ... prefix + (first + count - 1).
struct ElementRun {
    std::string prefix;
    int first = 0;
    int count = 0;
    std::string name(int i) const { return prefix + std::to_string(first + i); }
};

// What a found element must be: a clip (a placed symbol), a text field, or
// anything placed (a clip or a picture).
enum class ElementKind { Clip, Text, Any };

// An element a screen finds by name ("mc/b1" for one inside a clip), with how
// many frames its content must carry for the screen to show every state (a
// paint region one per colour), the frame label it judges by, if any (""
// for none), what it must be, and whether pieces are dropped onto it (a slot,
// region, box or target: its drawn box catches them, so it must draw
// something). An optional element may be left out: the screen works without it.
struct ElementNeed {
    std::string name;
    int frames = 1;
    std::string label = {};
    ElementKind kind = ElementKind::Clip;
    bool optional = false;
    bool catchesDrops = false;
    bool operator==(const ElementNeed&) const = default;
};

// The elements one screen needs, each named once: a name asked for twice (a
// picker shared by two mechanics) keeps the larger frame count, a label, the
// stricter kind, and is optional only when every asker leaves it so. Sounds
// embedded in the movie are declared the same way, by name.
class ElementNeeds {
  public:
    void add(const std::string& name, int frames = 1, const std::string& label = "");
    void add(const ElementRun& run, int frames = 1, const std::string& label = "");
    void add(const std::string& name, ElementKind kind) {
        add(ElementNeed{.name = name, .kind = kind});
    }
    void add(const ElementRun& run, ElementKind kind);
    void add(const ElementNeed& need);
    void add(const ElementNeeds& other);
    void addText(const std::string& name) {
        add(ElementNeed{.name = name, .kind = ElementKind::Text});
    }
    void addOptional(const std::string& name, ElementKind kind = ElementKind::Clip) {
        add(ElementNeed{.name = name, .kind = kind, .optional = true});
    }
    // Places pieces are dropped on, one frame each.
    void addDropPlaces(const ElementRun& run, ElementKind kind = ElementKind::Clip);
    void addSound(const std::string& name);
    const std::vector<ElementNeed>& list() const { return needs_; }
    const std::vector<std::string>& sounds() const { return sounds_; }

  private:
    std::vector<ElementNeed> needs_;
    std::vector<std::string> sounds_;
};

}  // namespace tadpole
