#include "Codes/AccessGuide.h"

#include <algorithm>
#include <cctype>

#include "Codes/SystemPointer.h"
#include "Codes/games/GameScreen.h"
#include "Codes/games/Variants.h"
#include "Codes/home/Index.h"
#include "Codes/practice/PracticeScreen.h"
#include "runtime/access/Access.h"
#include "runtime/input/Stage.h"
#include "runtime/loader/Movie.h"

namespace tadpole {

namespace {

// The prefix of a numbered element's name ("area" of "area12").
std::string prefixOf(const std::string& name) {
    auto end = name.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
    return name.substr(0, end);
}

template <class T>
const T* enclosing(const rt::DisplayObject& o) {
    for (const rt::DisplayObject* at = &o; at; at = at->parent())
        if (auto* t = dynamic_cast<const T*>(at)) return t;
    return nullptr;
}

rt::DisplayObjectPtr findNamed(const rt::Container& in, const std::string& name) {
    for (const auto& child : in.children()) {
        if (child->name() == name) return child;
        if (auto* c = dynamic_cast<const rt::Container*>(child.get()))
            if (auto found = findNamed(*c, name)) return found;
    }
    return nullptr;
}

// A declared name: "mc/b1" inside a clip, else the first of the name at any depth.
rt::DisplayObjectPtr findPath(const rt::Container& screen, const std::string& path) {
    const auto slash = path.find('/');
    if (slash == std::string::npos) return findNamed(screen, path);
    auto first =
        std::dynamic_pointer_cast<rt::Container>(screen.childByName(path.substr(0, slash)));
    return first ? findPath(*first, path.substr(slash + 1)) : nullptr;
}

bool listened(const rt::DisplayObject& o) {
    return o.hasEventListener(rt::events::Press) || o.hasEventListener(rt::events::Release) ||
           o.hasEventListener(rt::events::Click);
}

// Whether `o` is the piece held, inside it, or inside what reacts to a tap: a
// card's label or a picker's look is no place to drop a piece on.
bool partOfPieceOrTapped(const rt::DisplayObject& o, const rt::DisplayObject& held,
                         const rt::Container& screen) {
    for (const rt::DisplayObject* at = &o; at && at != &screen; at = at->parent())
        if (at == &held || listened(*at)) return true;
    return false;
}

void gameScreensIn(const rt::DisplayObjectPtr& o, std::vector<const GameScreen*>& out) {
    if (!o->visible()) return;
    if (auto* g = dynamic_cast<const GameScreen*>(o.get())) out.push_back(g);
    if (auto* c = dynamic_cast<const rt::Container*>(o.get()))
        for (const auto& child : c->children()) gameScreensIn(child, out);
}

}  // namespace

bool LessonAccessGuide::screenButton(const rt::DisplayObject& target) const {
    // Every standard button a screen can wire, the menu's and the home screen's.
    StandardButtons all;
    all.prev = all.next = "-";
    auto names = all.names();
    for (const char* more : {"btnBack", "mubiao", "btnExit"}) names.push_back(more);
    return std::find(names.begin(), names.end(), target.name()) != names.end();
}

std::vector<rt::DisplayObjectPtr> LessonAccessGuide::dropPlaces(
    const rt::DisplayObject& held) const {
    // What each part of the screen declares it finds by name: a game row's
    // mechanics, a practice row's mechanics and its own screen's elements.
    const rt::Container* screen = nullptr;
    std::vector<const ElementNeeds*> declared;
    if (const auto* game = enclosing<GameScreen>(held); game && game->variant()) {
        screen = game;
        for (const auto& m : game->variant()->mechanics) declared.push_back(&m.elements);
    } else if (const auto* practice = enclosing<PracticeScreen>(held);
               practice && practice->row()) {
        screen = practice;
        for (const auto& m : practice->row()->mechanics) declared.push_back(&m.elements);
        declared.push_back(&practice->row()->screen.elements);
    }
    std::vector<rt::DisplayObjectPtr> places;
    if (!screen || held.name().empty()) return places;
    const std::string piecePrefix = prefixOf(held.name());
    for (const ElementNeeds* needs : declared) {
        const auto& list = needs->list();
        const bool owns = std::any_of(list.begin(), list.end(),
                                      [&](const ElementNeed& n) { return n.name == held.name(); });
        if (!owns) continue;
        // What the declaration takes besides its pieces and what reacts to a
        // tap (pickers, buttons): the places the pieces go.
        for (const auto& n : list) {
            if (prefixOf(n.name) == piecePrefix || n.kind == ElementKind::Text) continue;
            auto place = findPath(*screen, n.name);
            if (place && !partOfPieceOrTapped(*place, held, *screen)) places.push_back(place);
        }
        break;
    }
    return places;
}

rt::Rect LessonAccessGuide::sceneOf(const rt::DisplayObject& held) const {
    // The screen the piece is on, within the stage.
    const rt::DisplayObject* screen = &held;
    for (const rt::DisplayObject* at = &held; at; at = at->parent())
        if (at->movie() && at->movie()->root().get() == at) {
            screen = at;
            break;
        }
    const rt::Rect stage = rt::AccessGuide::sceneOf(held);
    const rt::Rect b = screen->stageBounds();
    const double l = std::max(b.x, stage.x), t = std::max(b.y, stage.y);
    const double r = std::min(b.x + b.width, stage.x + stage.width);
    const double bottom = std::min(b.y + b.height, stage.y + stage.height);
    if (r <= l || bottom <= t) return stage;
    return {l, t, r - l, bottom - t};
}

std::vector<rt::DisplayObjectPtr> LessonAccessGuide::surfaces(rt::Stage& stage) const {
    std::vector<const GameScreen*> screens;
    for (const auto& child : stage.children()) gameScreensIn(child, screens);
    std::vector<rt::DisplayObjectPtr> out;
    for (const GameScreen* g : screens) {
        const GameVariant* row = g->variant();
        if (!row || !g->playable()) continue;
        for (const auto& m : row->mechanics)
            if (m.name == "DrawingBoard")
                // The board has moved into the layer its strokes are drawn in.
                if (auto board = findNamed(*g, "mcBoard")) out.push_back(board);
    }
    return out;
}

bool LessonAccessGuide::quits(const rt::DisplayObject& target) const {
    return target.name() == "btnExit" && enclosing<Index>(target) != nullptr;
}

void guideAccess(rt::Runtime& rt) {
    if (rt.access) rt.access->setGuide(std::make_shared<LessonAccessGuide>());
}

void prepareStage(rt::Runtime& rt) {
    followPointerAnnouncements(rt);
    guideAccess(rt);
}

}  // namespace tadpole
