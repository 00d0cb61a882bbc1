/*
 * Connects a lesson's menu movie to the screens it opens. InitGame finds the movie's elements,
 * gives the entries their screen paths and wires the clicks and the requests that reach the root.
 * An entry click and a LoadSwf request both go through LoadScreen, which swaps the new screen into
 * the host area once it has arrived. Going back to the menu unloads the screen, cancels loads
 * still under way and hides the container. Logo changes and the way home leave as bubbling events
 * raised on the root.
 */
#include "framework/MenuBase.h"

#include "framework/Common.h"
#include "framework/CustomEvent.h"
#include "framework/Elements.h"
#include "framework/FoundElements.h"
#include "framework/MsgEvent.h"
#include "runtime/core/Runtime.h"

namespace tadpole {

namespace {

void raise(rt::DisplayObject* on, const char* type) {
    rt::Event e(type, true);
    on->dispatchEvent(e);
}

const char* const kContainer = "container";
const char* const kHost = "container/host";

// Entry i + 1 opens screen i.
std::string entryName(std::size_t i) {
    std::string name = "a";  // built in steps: GCC 12 misreports "a" + to_string at -O2
    name += std::to_string(i + 1);
    return name;
}

}  // namespace

// The order is part of the meaning: position 0 belongs to entry a1, and InitGame shows the logo
// for positions 0 and 1.
const std::vector<std::string>& MenuBase::paths() {
    static const std::vector<std::string> screens = {"qingjing", "tanmi1", "game1", "baobao"};
    return screens;
}

ElementNeeds MenuBase::elements() {
    ElementNeeds needs;
    for (std::size_t i = 0; i < paths().size(); ++i) needs.add(entryName(i));
    needs.add("btnBack", ElementKind::Any);
    needs.add("mubiao", ElementKind::Any);
    needs.add(kContainer);
    needs.add(kHost);
    return needs;
}

void MenuBase::InitGame(rt::Container* menuMovieRoot) {
    root_ = menuMovieRoot;
    if (!root_) {
        rt::runtime().trace.fault("lesson menu: no menu movie to drive");
        return;
    }
    // The controller lives exactly as long as the menu movie it drives.
    if (auto self = weak_from_this().lock()) root_->retain(self);

    crtLes = Common::lbCaidan;

    const FoundElements found(*root_, elements());
    found.report(*root_);
    container = found.clip(kContainer);
    // The host is looked up only inside a found container, so a non-null host_ implies a non-null
    // container; the load callback in LoadScreen relies on this.
    host_ = container ? found.clip(kHost) : nullptr;
    btns.clear();
    for (std::size_t i = 0; i < paths().size(); ++i) {
        auto entry = found.clip(entryName(i));
        // A missing entry is stored as null, which keeps the positions in btns equal to those in
        // paths().
        btns.push_back(entry);
        if (!entry) continue;
        entry->setProp("path", paths()[i]);
        entry->setProp("index", static_cast<int>(i));
        rt::Clip* e = entry.get();
        entry->addEventListener(rt::events::Click, [this, e](rt::Event&) {
            const std::string path = common.mainDir + e->prop("path").asText();
            rt::runtime().trace.note(path);
            LoadScreen(path);
            const int index = e->prop("index").asInt();
            raise(menuRoot(),
                  index == 0 || index == 1 ? CustomEvent::ShowLogo : CustomEvent::HideLogo);
        });
    }

    if (container) container->setVisible(false);

    root_->addEventListener(CustomEvent::ReturnToIndexEvent, [this](rt::Event&) {
        common.UnloadSwf();
        // A screen asked for just before would otherwise pop up over the menu
        // the child has just gone back to.
        CancelPendingScreens();
        // Stopping comes before PlayDJ, since the other order would silence the sound just
        // started.
        rt::runtime().sound.stopAll();
        PlayDJ();
        if (container) container->setVisible(false);
        raise(menuRoot(), CustomEvent::ShowLogo);
    });
    root_->addEventListener(CustomEvent::LoadSwf, [this](rt::Event& e) {
        auto* msg = dynamic_cast<MsgEvent*>(&e);
        // get_ptr gives null when url is not a string, so a wrong type ends in the same report as
        // a missing url.
        const auto* url = msg && msg->param().is_object() && msg->param().contains("url")
                              ? msg->param()["url"].get_ptr<const std::string*>()
                              : nullptr;
        if (!url) {
            const rt::DisplayObject* from = e.target() ? e.target() : menuRoot();
            contentProblem(*from, "LoadSwf request without a url");
            return;
        }
        rt::runtime().sound.stopAll();
        LoadScreen(common.mainDir + *url);
        raise(menuRoot(), CustomEvent::HideLogo);
        // HideLogo has already gone out, so for this screen the later ShowLogo decides, as it does
        // for entry a2.
        if (url->find("tanmi1") != std::string::npos) raise(menuRoot(), CustomEvent::ShowLogo);
    });

    if (auto back = found.element("btnBack"))
        back->addEventListener(rt::events::Click, [this](rt::Event&) {
            raise(menuRoot(), CustomEvent::ReturnToHome);
        });
    if (auto goal = found.element("mubiao"))
        goal->addEventListener(rt::events::Click, [this](rt::Event&) { common.PlayMuBiao(true); });

    PlayIntro(true, crtLes);
}

void MenuBase::LoadScreen(const std::string& path) {
    // Without a container (reported when the menu arrived) there is nowhere to show a screen.
    auto area = host();
    if (!area) return;
    // The load may complete after the menu movie has gone; then nothing is left to show.
    std::weak_ptr<rt::DisplayObject> weakSelf = weak_from_this();
    std::weak_ptr<rt::Container> weakHost = area;
    common.LoadSwf(path + Common::movieExt, area.get(), [weakSelf, weakHost](rt::ClipPtr screen) {
        auto self = std::static_pointer_cast<MenuBase>(weakSelf.lock());
        auto hostArea = weakHost.lock();
        // A load that brings no screen leaves the host area as it was.
        if (!self || !hostArea || !screen) return;
        self->container->setVisible(true);
        // The old screen is cleared only now that its successor is here, so the area does not
        // stand empty during the load.
        self->common.ClearMcChildren(hostArea.get());
        hostArea->addChild(screen);
    });
}

void MenuBase::CancelPendingScreens() {
    auto area = host();
    if (!area) return;
    // Collected first and removed afterwards, because removing a child changes the list being
    // walked. The shared pointers also keep each slot alive through unload and removeChild.
    std::vector<rt::LoadingSlotPtr> pending;
    for (const auto& child : area->children())
        if (auto slot = std::dynamic_pointer_cast<rt::LoadingSlot>(child); slot && !slot->content())
            pending.push_back(slot);
    for (const auto& slot : pending) {
        slot->unload();
        area->removeChild(slot);
    }
}

}  // namespace tadpole
