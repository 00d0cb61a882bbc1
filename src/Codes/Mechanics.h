#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Codes/GameTask.h"
#include "Codes/KeyReader.h"
#include "framework/ElementNeeds.h"

namespace rt {
class Clip;
}

namespace tadpole {

// One mechanic of a variant row, made from that mechanic's typed options by
// `use(...)` below. Everything a mechanic brings lives in its adapter in
// Mechanics.cpp: the elements it needs, how its key is read and checked, and
// how it is created on the screen.
struct MechanicUse {
    std::string name;  // the mechanic's class, for trace lines and docs
    ElementNeeds elements;
    // Creates the mechanic on its screen with the key read at binding.
    using Maker = std::function<std::unique_ptr<GameTask>(rt::Clip& screen)>;
    // Reads and checks the mechanic's key; an empty maker when the reader
    // holds a problem.
    std::function<Maker(KeyReader& keys)> prepare;
};

// The options of each mechanic, named as rows write them. `key` is the params
// field the answer key is read from.

// Pairs by clicking or dragging: key of partner indices, negative = not judged.
struct LinkSingle {
    std::string prefix = "btn";
    int count = 0;
    std::string key = "answer";
};

// As LinkSingle, opened by the picker; -1 not judged, -2 left unpaired.
struct LinkSingle4 {
    std::string prefix = "btn";
    int count = 0;
    std::string picker = "color0";
    std::string key = "answer";
};

// Paint by frames: key of the frame each element must show, 1 = unpainted,
// k + 2 = palette colour k.
struct PrintJump {
    std::string prefix = "btn";
    int count = 0;
    ElementRun palette = {};  // rows write it: most use `color0` …
    std::string key = "answer";
};

struct PrintJumpV3 {
    std::string prefix = "btn";
    int count = 0;
    ElementRun palette = {};
    bool paintAtStart = true;
    std::string key = "answer";
};

// Toggle pictures between two frames once the picker was clicked: key of the
// frame each picture must show.
struct ClickSwitchV2 {
    std::string prefix = "btn";
    int count = 0;
    int defaultFrame = 1;
    int jumpFrame = 2;
    std::string picker = "color0";
    std::string key = "answer";
};

// A mover steps along stones, each step revealing its path piece; no key: the
// mover must reach the last stone.
struct ClickGuoHe {
    ElementRun stones;
    ElementRun pieces;
    std::string mover;
};

// Dots joined in order reveal their segments once the picker was clicked; no
// key: every segment must show.
struct ClickShowPicV2 {
    ElementRun dots;
    ElementRun segments;
    std::string picker = "color0";
};

MechanicUse use(const LinkSingle& o);
MechanicUse use(const LinkSingle4& o);
MechanicUse use(const PrintJump& o);
MechanicUse use(const PrintJumpV3& o);
MechanicUse use(const ClickSwitchV2& o);
MechanicUse use(const ClickGuoHe& o);
MechanicUse use(const ClickShowPicV2& o);

// Lesson sets 3-7 (g1): Print_Color, Print_Color2, Drag_FillV3, rival Click_SwitchV2,
// Drag_Free_NoCopy_CountAreaV2, Link_MultiV3.

// Colour fill with palette btnC0 ... (one per colour) and no key: the screen
// judges what was painted (column counts).
struct PrintColor {
    std::string prefix = "btn";
    int count = 0;
    std::vector<std::uint32_t> colours = {};
    std::uint32_t tint = 0xFFFFFF;  // how an unpainted region looks
};

// Colour fill judged by its key: colour index per region, -1 any colour,
// -2 left unpainted.
struct PrintColor2 {
    std::string prefix = "btnA";
    int count = 0;
    std::vector<std::uint32_t> colours = {};
    std::uint32_t tint = 0xFFFFFF;
    std::string key = "answer";
};

// Slots judged against arrangements: the key holds one or more alternatives,
// each a list of piece indices per slot (one listed piece must sit on the slot;
// an empty list: the slot stays empty). Any one alternative holding is right.
struct DragFillV3 {
    std::string prefix = "btn";
    std::string areaPrefix = "area";
    int count = 0;  // pieces
    int areas = 0;
    std::string key = "answer";
};

// A toggle group that a rival group's picker disarms: after a click on
// `rival`, only the rival group answers until this group's picker is clicked.
struct RivalToggles {
    ClickSwitchV2 toggles;
    std::string rival;
};

// Free drag counted per area: key of how many pieces lie in each area.
struct DragFreeCountAreaV2 {
    std::string prefix = "btn";
    std::string areaPrefix = "area";
    int count = 0;
    int areas = 0;
    std::string key = "answer";
};

// Lines from one element to several, behind the picker: key of one partner
// list per element; [-2] = no line at all, [] = not judged.
struct LinkMultiV3 {
    std::string prefix = "btn";
    int count = 0;
    std::string picker = "color0";
    std::string key = "answer";
};

MechanicUse use(const PrintColor& o);
MechanicUse use(const PrintColor2& o);
MechanicUse use(const DragFillV3& o);
MechanicUse use(const RivalToggles& o);
MechanicUse use(const DragFreeCountAreaV2& o);
MechanicUse use(const LinkMultiV3& o);

}  // namespace tadpole
