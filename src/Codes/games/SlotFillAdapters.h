#pragma once
#include <string>

#include "Codes/games/MechanicUse.h"

namespace tadpole {

// Filling slots: a piece dropped on a slot snaps onto it, and the check asks
// which piece each slot holds. The options are named after the mechanic they
// build and, where one mechanic is judged several ways, after the rule
// (`…ByLists`, `…ByArrangements`). `key` names the params field the answer key
// is read from.

// Drag_Fill judged by its key: the piece each slot must hold, negative =
// unjudged. `count` pieces; the slot count is the run's.
struct DragFill {
    std::string prefix = "btn";
    int count = 0;
    ElementRun areas = {};  // rows write it: most use `area0` …
    std::string key = "answer";
};

// Drag_Fill2 judged by lists given at check time (Check2): one list per slot,
// one of whose pieces must sit on it; an empty list leaves the slot unjudged,
// and pieces named in no list never change the verdict.
struct DragFill2ByLists {
    std::string prefix = "btn";
    int count = 0;
    ElementRun areas = {};  // rows write it: most use `area0` …
    std::string key = "lists";
};

// Drag_FillV3 judged by lists given at check time (Check3): `lists` names one
// list of piece indices per slot; one listed piece must sit on the slot, an
// empty list means nothing may. `key` is the start-up key of one entry per
// slot, which sets the slots and is not judged.
struct DragFillV3ByLists {
    std::string prefix = "btn";
    int count = 0;
    std::string areaPrefix = "area";
    int areaCount = 0;
    std::string key = "answer";
    std::string lists = "lists";
};

// Drag_FillV3 judged against arrangements: the key holds one or more, each a
// list of piece indices per slot (one listed piece must sit on the slot; an
// empty list: the slot stays empty). Any one arrangement holding is right.
struct DragFillV3ByArrangements {
    std::string prefix = "btn";
    int count = 0;  // pieces
    std::string areaPrefix = "area";
    int areaCount = 0;
    std::string key = "answer";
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

MechanicUse use(const DragFill& o);
MechanicUse use(const DragFill2ByLists& o);
MechanicUse use(const DragFillV3ByLists& o);
MechanicUse use(const DragFillV3ByArrangements& o);
MechanicUse use(const DragFillInClassifyOrder& o);
MechanicUse use(const DragFillNum& o);

}  // namespace tadpole
