#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Codes/lessons/GameTask.h"
#include "Codes/lessons/KeyReader.h"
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

// Free drag with counting areas (Drag_Free_NoCopy_CountArea and its V2):
// pictures go where they are dropped; key entry i is how many pictures area i
// must hold.
struct DragFreeNoCopyCountArea {
    std::string prefix = "btn";
    int count = 0;
    std::string areaPrefix = "area";
    int areaCount = 0;
    std::string key = "answer";
};
struct DragFreeNoCopyCountAreaV2 : DragFreeNoCopyCountArea {};

MechanicUse use(const DragFreeNoCopyCountArea& o);
MechanicUse use(const DragFreeNoCopyCountAreaV2& o);

// Toggle selection judged by how many pictures show the toggled frame
// (Click_Switch_CountV2); two can split one row by their runs. `key` names an
// integer: the count required.
struct ClickSwitchCountV2 {
    ElementRun pictures = {.prefix = "btn"};
    int defaultFrame = 1;
    int jumpFrame = 2;
    std::string picker = "color0";
    std::string key = "answer";
};

// Drag to classify (Drag_ClassifyV3): key entry i is the area picture i must
// lie in, -2 for none. `alternatives` names a params field of further keys of
// the same form, any of which is right too ("" for none).
struct DragClassifyV3 {
    std::string prefix = "btn";
    int count = 0;
    std::string areaPrefix = "area";
    int areaCount = 0;
    std::string key = "answer";
    std::string alternatives = "";
};

// Drag into slots (Drag_FillV3) judged by lists given at check time: `lists`
// names one list of piece indices per slot; one listed piece must sit on the
// slot, an empty list means nothing may. `key` is the start-up key of one
// entry per slot, which sets the slots and is not judged.
struct DragFillV3 {
    std::string prefix = "btn";
    int count = 0;
    std::string areaPrefix = "area";
    int areaCount = 0;
    std::string key = "answer";
    std::string lists = "lists";
};

MechanicUse use(const ClickSwitchCountV2& o);
MechanicUse use(const DragClassifyV3& o);
MechanicUse use(const DragFillV3& o);
// Colour fill (Print_Color2), slot dragging (Drag_Fill, Drag_Fill2) and typed
// slots (Drag_FillInClassifyOrder).

// Colour fill from the palette btnC0 …, colours in palette order: key entry k =
// colour k, -1 any colour, -2 left uncoloured.
struct PrintColor2 {
    std::string prefix = "btnA";
    int count = 0;
    std::vector<std::uint32_t> colours = {};
    std::uint32_t unpainted = 0xFFFFFF;
    std::string key = "answer";
};

// Drag pieces into slots: key of the piece each slot must hold, negative =
// unjudged. `count` pieces; the slot count is the run's.
struct DragFill {
    std::string prefix = "btn";
    int count = 0;
    ElementRun areas = {};  // rows write it: most use `area0` …
    std::string key = "answer";
};

// Drag_Fill judged by lists given at check time: one list per slot, one of whose
// pieces must sit on it; an empty list leaves the slot unjudged, and pieces named
// in no list never change the verdict.
struct DragFill2Lists {
    std::string prefix = "btn";
    int count = 0;
    ElementRun areas = {};  // rows write it: most use `area0` …
    std::string key = "lists";
};

// Typed slots: each piece has a type (`types`), each slot asks for a type
// (`key`, negative = unjudged); pieces of one type are interchangeable.
struct DragFillInClassifyOrder {
    std::string prefix = "btn";
    int count = 0;
    ElementRun areas = {};  // rows write it: most use `area0` …
    std::string types = "types";
    std::string key = "answer";
};

MechanicUse use(const PrintColor2& o);
MechanicUse use(const DragFill& o);
MechanicUse use(const DragFill2Lists& o);
MechanicUse use(const DragFillInClassifyOrder& o);

// The drawing board (set 14 game3): nothing to judge, restart clears it.
struct FreeDrawing {};
MechanicUse use(const FreeDrawing& o);

}  // namespace tadpole

namespace tadpole {

// Colour fill without a key, slot arrangements as alternatives, rival toggles,
// multiple linking.
// Colour fill with palette btnC0 ... (one per colour) and no key: the screen
// judges what was painted (column counts).
struct PrintColor {
    std::string prefix = "btn";
    int count = 0;
    std::vector<std::uint32_t> colours = {};
    std::uint32_t tint = 0xFFFFFF;  // how an unpainted region looks
};

// Slots judged against arrangements: the key holds one or more alternatives,
// each a list of piece indices per slot (one listed piece must sit on the slot;
// an empty list: the slot stays empty). Any one alternative holding is right.
struct DragFillAlternatives {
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

// Lines from one element to several, behind the picker: key of one partner
// list per element; [-2] = no line at all, [] = not judged.
struct LinkMultiV3 {
    std::string prefix = "btn";
    int count = 0;
    std::string picker = "color0";
    std::string key = "answer";
};

MechanicUse use(const PrintColor& o);
MechanicUse use(const DragFillAlternatives& o);
MechanicUse use(const RivalToggles& o);
MechanicUse use(const LinkMultiV3& o);

}  // namespace tadpole

// --- Practice screens -------------------------------------------------------

namespace tadpole {

// Number cards written with `labels` (a params field of `cards` texts); key
// entry i is the label that must lie in box i.
struct DragFillNum {
    std::string prefix = "btn";
    std::string boxes = "area";
    int cards = 0;
    int boxCount = 0;
    std::string labels = "labels";
    std::string key = "answer";
};

MechanicUse use(const DragFillNum& o);

}  // namespace tadpole
