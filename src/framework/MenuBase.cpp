#include "framework/MenuBase.h"

#include "framework/Common.h"
#include "framework/CustomEvent.h"
#include "framework/Elements.h"
#include "framework/MsgEvent.h"
#include "runtime/host/Runtime.h"

namespace tadpole {

namespace {

void raise(rt::DisplayObject* on, const char* type) {
    rt::Event e(type, true);
    on->dispatchEvent(e);
}

}  // namespace

rt::Container* MenuBase::menuRoot() const { return container ? container->parent() : nullptr; }

void MenuBase::InitGame(const rt::ClipPtr& menuContainer) {
    container = menuContainer;
    rt::Container* root = menuRoot();
    if (!root) {
        rt::runtime().trace.write(std::string("lesson menu: ") +
                                  (container ? "container is not inside the menu movie"
                                             : "the menu movie has no element container"));
        return;
    }
    // The controller lives exactly as long as the menu movie it drives.
    if (auto self = weak_from_this().lock()) root->retain(self);

    crtLes = Common::lbCaidan;

    btns.clear();
    for (int i = 0; i < static_cast<int>(paths.size()); ++i) {
        std::string name = "a";  // built in steps: GCC 12 misreports "a" + to_string at -O2
        name += std::to_string(i + 1);
        auto entry = findClip(*root, name);
        btns.push_back(entry);
        if (!entry) continue;
        entry->setProp("path", paths[static_cast<std::size_t>(i)]);
        entry->setProp("index", i);
        rt::Clip* e = entry.get();
        entry->addEventListener(rt::events::Click, [this, e](rt::Event&) {
            const std::string path = common.mainDir + e->prop("path").asText();
            rt::runtime().trace.write(path);
            LoadScreen(path);
            const int index = e->prop("index").asInt();
            raise(menuRoot(),
                  index == 0 || index == 1 ? CustomEvent::ShowLogo : CustomEvent::HideLogo);
        });
    }

    container->setVisible(false);

    root->addEventListener(CustomEvent::ReturnToIndexEvent, [this](rt::Event&) {
        common.UnloadSwf();
        rt::runtime().sound.stopAll();
        PlayDJ();
        container->setVisible(false);
        raise(menuRoot(), CustomEvent::ShowLogo);
    });
    root->addEventListener(CustomEvent::LoadSwf, [this](rt::Event& e) {
        auto* msg = dynamic_cast<MsgEvent*>(&e);
        const auto* url = msg && msg->param().is_object() && msg->param().contains("url")
                              ? msg->param()["url"].get_ptr<const std::string*>()
                              : nullptr;
        if (!url) {
            rt::runtime().trace.write("lesson menu: LoadSwf request without a url");
            return;
        }
        rt::runtime().sound.stopAll();
        LoadScreen(common.mainDir + *url);
        raise(menuRoot(), CustomEvent::HideLogo);
        if (url->find("tanmi1") != std::string::npos) raise(menuRoot(), CustomEvent::ShowLogo);
    });

    if (auto back = findElement(*root, "btnBack"))
        back->addEventListener(rt::events::Click, [this](rt::Event&) {
            raise(menuRoot(), CustomEvent::ReturnToHome);
        });
    if (auto goal = findElement(*root, "mubiao"))
        goal->addEventListener(rt::events::Click, [this](rt::Event&) { common.PlayMuBiao(true); });

    PlayIntro(true, crtLes);
}

void MenuBase::LoadScreen(const std::string& path) {
    auto host = std::dynamic_pointer_cast<rt::Container>(findElement(*container, "host"));
    if (!host) return;
    // The load may complete after the menu movie has gone; then nothing is left to show.
    std::weak_ptr<rt::DisplayObject> weakSelf = weak_from_this();
    std::weak_ptr<rt::Container> weakHost = host;
    common.LoadSwf(path + Common::movieExt, host.get(), [weakSelf, weakHost](rt::ClipPtr screen) {
        auto self = std::static_pointer_cast<MenuBase>(weakSelf.lock());
        auto area = weakHost.lock();
        if (!self || !area || !screen) return;
        self->container->setVisible(true);
        self->common.ClearMcChildren(area.get());
        area->addChild(screen);
    });
}

}  // namespace tadpole
