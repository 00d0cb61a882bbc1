/*
 * Works out where the player stands in the volume from the live display tree and picks the one
 * button to click next towards a target screen. No position is stored: each query walks from the
 * stage to the home root, then to the menu in lesContainer, then to the host area inside the menu,
 * and a missing link ends the walk with null. The queries test the innermost level first, so an
 * activity hides the menu and the menu hides the home screen. nextStep gives one step and not a
 * route, so a caller clicks it, lets the screen change and asks again.
 */
#include "volume/VolumeNavigator.h"

#include "Codes/home/Index.h"
#include "runtime/core/ContentRoot.h"
#include "runtime/input/Stage.h"
#include "runtime/loader/Movie.h"
#include "volume/VolumeScreens.h"

namespace tadpole {

namespace {

// Names looked up on an activity screen; one the screen lacks is skipped, not reported.
const char* const kStandardButtons[] = {"btnReturn",  "btnNext",  "btnPrev",
                                        "btnRestart", "btnCheck", "btnIntro"};

// The topmost slot in `in` whose movie has arrived.
rt::LoadingSlotPtr arrivedSlot(const rt::DisplayObjectPtr& in) {
    auto* c = dynamic_cast<rt::Container*>(in.get());
    if (!c) return nullptr;
    // Later children lie on top, hence the walk from the back; a slot still loading has no content
    // and is passed over.
    for (auto it = c->children().rbegin(); it != c->children().rend(); ++it)
        if (auto slot = std::dynamic_pointer_cast<rt::LoadingSlot>(*it); slot && slot->content())
            return slot;
    return nullptr;
}

// A path that cannot be normalised is returned as the slot holds it.
std::string pathOf(const rt::LoadingSlot& slot) {
    return rt::ContentRoot::normalise(slot.path()).value_or(slot.path());
}

// Built in steps: GCC 12 misreports "a" + to_string at -O2.
std::string numbered(const char* prefix, int n) {
    std::string name = prefix;
    name += std::to_string(n);
    return name;
}

// Visibility is a flag per object, so one hidden ancestor is enough to hide `o`.
bool shownOnStage(const rt::DisplayObject& o) {
    for (const rt::DisplayObject* p = &o; p; p = p->parent())
        if (!p->visible()) return false;
    return true;
}

}  // namespace

VolumeNavigator::VolumeNavigator(rt::Harness& harness, std::string launcher)
    : h_(harness), launcher_(std::move(launcher)) {}

// The home screen is recognised by the type of its root, not by a name or path.
rt::ClipPtr VolumeNavigator::homeRoot() const {
    if (!h_.runtime().stage) return nullptr;
    for (const auto& child : h_.runtime().stage->children())
        if (auto slot = std::dynamic_pointer_cast<rt::LoadingSlot>(child))
            if (auto root = slot->content(); dynamic_cast<Index*>(root.get())) return root;
    return nullptr;
}

rt::LoadingSlotPtr VolumeNavigator::menuSlot() const {
    auto home = homeRoot();
    return home ? arrivedSlot(home->childByName("lesContainer")) : nullptr;
}

rt::ContainerPtr VolumeNavigator::hostArea() const {
    auto menu = menuSlot();
    auto container = menu ? menu->content()->childAs<rt::Container>("container") : nullptr;
    return container ? container->childAs<rt::Container>("host") : nullptr;
}

std::vector<rt::ClipPtr> VolumeNavigator::screensInHost() const {
    // An arriving screen leaves its loading slot for the host area itself.
    std::vector<rt::ClipPtr> screens;
    if (auto host = hostArea())
        for (const auto& child : host->children())
            if (auto root = std::dynamic_pointer_cast<rt::Clip>(child); root && root->movie())
                screens.push_back(root);
    return screens;
}

rt::ClipPtr VolumeNavigator::activity() const {
    auto host = hostArea();
    // Screens may still sit in a hidden host area; they do not count, so shown() falls back to the
    // menu.
    if (!host || !shownOnStage(*host)) return nullptr;
    auto screens = screensInHost();
    return screens.empty() ? nullptr : screens.back();
}

std::string VolumeNavigator::shown() const {
    if (auto screen = activity())
        return rt::ContentRoot::normalise(screen->movie()->path())
            .value_or(screen->movie()->path());
    if (auto menu = menuSlot()) return pathOf(*menu);
    // Also the answer while the home screen has not arrived yet.
    return launcher_;
}

std::vector<rt::DisplayObjectPtr> VolumeNavigator::standardButtons() const {
    std::vector<rt::DisplayObjectPtr> buttons;
    auto add = [&](const rt::ClipPtr& in, const std::string& name) {
        // Null parents and absent children both end here, so the list holds no null.
        if (auto b = in ? in->childByName(name) : nullptr) buttons.push_back(b);
    };
    if (auto screen = activity()) {
        for (const char* name : kStandardButtons) add(screen, name);
    } else if (auto menu = menuSlot()) {
        add(menu->content(), "btnBack");
        for (int i = 1; i <= 4; ++i) add(menu->content(), numbered("a", i));
    } else if (auto home = homeRoot()) {
        // Only half the lessons have a button name: both pages use btn0 upwards.
        for (int i = 0; i < Index::totalLes / 2; ++i) add(home, numbered("btn", i));
        add(home, "btnPage0");
        add(home, "btnPage1");
    }
    return buttons;
}

rt::DisplayObjectPtr VolumeNavigator::nextStep(const std::string& target) const {
    const std::string here = shown();
    // Plain string comparison, so `target` must be spelt as volumeScreens() lists it.
    if (here == target) return nullptr;
    const int lesson = lessonOf(target);
    const auto [chain, number] = chainOf(screenName(target));
    if (auto screen = activity()) {
        const auto [hereChain, hereNumber] = chainOf(screenName(here));
        // Only screens of one numbered chain reach each other directly; any other target goes back
        // through the menu.
        if (lessonOf(here) != lesson || isMenu(target) || hereChain != chain || hereNumber == 0)
            return screen->childByName("btnReturn");
        // From game2 to game4, 2 < 4 gives btnNext; from game4 to game2 it is btnPrev.
        return screen->childByName(hereNumber < number ? "btnNext" : "btnPrev");
    }
    if (auto menu = menuSlot()) {
        const auto& root = menu->content();
        // The launcher as target has lesson 0, so it leaves the menu here too.
        if (lessonOf(here) != lesson) return root->childByName("btnBack");
        // The entry that opens the screen, or the head of its chain.
        for (int i = 1; i <= 4; ++i) {
            auto entry = root->childByName(numbered("a", i));
            if (entry && chainOf(entry->prop("path").asText()).first == chain) return entry;
        }
        // Null here means that no entry shares the target's chain.
        return nullptr;
    }
    auto home = homeRoot();
    if (!home || lesson == 0) return nullptr;
    const int perPage = Index::totalLes / 2;
    // With totalLes 20 a page holds 10: lesson 13 gives page 12 / 10 = 1 and button 12 % 10 = 2.
    const int page = (lesson - 1) / perPage;
    auto* index = dynamic_cast<Index*>(home.get());
    // The page has to turn first, since btn2 stands for another lesson on the other page.
    if (index->currentPage() != page) return home->childByName(numbered("btnPage", page));
    return home->childByName(numbered("btn", (lesson - 1) % perPage));
}

}  // namespace tadpole
