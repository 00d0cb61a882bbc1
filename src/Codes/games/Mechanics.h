#pragma once
// Every mechanic a row can use, by family: each family's header holds its
// options (named as rows write them) and `use(options)`, its .cpp the adapters.
#include "Codes/games/AreaDragAdapters.h"  // counting areas, classifying
#include "Codes/games/DrawingAdapters.h"   // the drawing board
#include "Codes/games/LinkingAdapters.h"   // pairs, pairs behind a picker, several partners
#include "Codes/games/MechanicUse.h"
#include "Codes/games/PaintingAdapters.h"  // paint by frames, colour fill
#include "Codes/games/RevealAdapters.h"    // crossing the river, joining dots
#include "Codes/games/SlotFillAdapters.h"  // pieces into slots, typed slots, number cards
#include "Codes/games/ToggleAdapters.h"    // toggles, rival toggles, counted toggles
