#pragma once
#include <string>
#include <vector>

#include "framework/ElementNeeds.h"

namespace tadpole {

// How a screen wires `btnIntro`: the intro narration on and off, the silence
// toggle (stops every sound, never speaks), or not at all.
enum class IntroWiring { Narration, Silence, None };

// One kind of activity screen, as the menu, the screens and the checker see it.
struct ScreenKind {
    std::string movie;      // the movie and class name: "tanmi1"
    std::string role;       // "exploration"
    std::string label;      // crtLes: "TanMi1"
    std::string menuEntry;  // the menu entry that opens it ("a2"), "" for none
    std::string title;      // title sound in the shared sound folder, "" for none
    std::string intro;      // intro sound in the lesson's Sounds/ folder
    bool logoShown = false;
};

// The standard buttons of one lesson set's screen class.
struct StandardButtons {
    bool restart = true;
    bool check = true;  // btnCheck wired to the screen's check
    IntroWiring intro = IntroWiring::Narration;
    std::string prev;  // url labels ("Game3"), "" where there is none
    std::string next;
    // Buttons the content carries that the screen leaves without behaviour.
    std::vector<std::string> inert;
    // btnCheck is wired, but to a check that never judges (nor shows anything).
    bool idleCheck = false;

    // Every standard button the screen wires, so the content must carry:
    // btnIntro, btnReturn, btnRestart, btnCheck, btnPrev, btnNext.
    std::vector<std::string> names() const;
    // The same as elements a screen declares; btnIntro with the frame 2 it
    // shows while the instruction plays (or while silenced).
    ElementNeeds needs() const;
};

// The index of the volume: the screen kinds, the standard buttons of every
// lesson set's class of each kind, the game chain, and which kinds each
// lesson set has a class of its own for. The screens wire their buttons from
// it, the checker asks for the elements it names and the walk test expects
// what it says.
class LessonIndex {
  public:
    static const std::vector<ScreenKind>& kinds();
    static const ScreenKind* kind(const std::string& movie);
    // Whether lesson set `set` has a class of its own for the kind; false
    // where its lesson plays another set's class.
    static bool hasClass(int set, const std::string& movie);
    // The kinds set `set` has classes for, in the order of kinds().
    static std::vector<std::string> classesOf(int set);
    // The buttons of set `set`'s class of the kind; for a set without one,
    // those every set's class of the kind shares.
    static StandardButtons buttons(int set, const std::string& movie);
    // The last game of the set's chain: 4, or the highest game it has a
    // class for; 0 for an unknown set.
    static int lastGame(int set);
};

std::string gameMovie(int kind);  // "game3"
std::string gameLabel(int kind);  // "Game3"

}  // namespace tadpole
