#include "Codes/home/Index.h"

#include <charconv>
#include <memory>

#include "framework/Common.h"
#include "framework/CustomEvent.h"
#include "framework/Elements.h"
#include "framework/FoundElements.h"
#include "framework/MenuBase.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/TextField.h"
#include "runtime/timeline/Clip.h"

namespace tadpole {

namespace {

// The number after a fixed-length prefix of an element's name ("btn7" -> 7); -1 if none.
int numberAfter(const std::string& name, std::size_t prefixLength) {
    if (name.size() <= prefixLength) return -1;
    int n = -1;
    const char* first = name.data() + prefixLength;
    const char* last = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(first, last, n);
    return ec == std::errc() && ptr == last ? n : -1;
}

}  // namespace

namespace {

constexpr int kPages = 2;
constexpr int kDecorations = 14;

// The page art's frame for a page (0 or 1).
int pageFrame(int page) { return page * Index::crtVolume * 10 + Index::crtVolume; }

std::string pageText(int page) { return "btnPage" + std::to_string(page) + "/txt"; }

}  // namespace

ElementNeeds Index::elements() {
    ElementNeeds needs;
    needs.add(ElementRun{.prefix = "btn", .count = totalLes / 2});
    needs.add(ElementRun{.prefix = "btnPage", .count = kPages});
    for (int p = 0; p < kPages; ++p) needs.addText(pageText(p));
    needs.add("mcMenu", pageFrame(kPages - 1));
    needs.add("lesContainer");  // the menus are loaded into it
    for (int i = 0; i < kDecorations; ++i)
        needs.addOptional("mc" + std::to_string(i), ElementKind::Any);
    needs.addOptional("btnExit");
    for (const char* name : {"mcLogo", "mcIntro1", "mcIntro2"})
        needs.addOptional(name, ElementKind::Any);
    if (!isV1) {
        needs.addOptional("mcIntro2/btn", ElementKind::Any);
        needs.addOptional("mcIntro2/mcCloud/mc/txt", ElementKind::Text);
    }
    return needs;
}

Index::Index() : common(Common::getInstance()) {}

void Index::constructed() {
    startUp_.arm(*this, [this] { startUp(); });
}

void Index::startUp() {
    rt::runtime().setFullScreen(true);
    lesDir = "Volume" + std::to_string(crtVolume) + "/lession";
    std::string content = lesDir;
    content.erase(content.find("lession"), std::string("lession").size());
    common.contentDir = content;
    const FoundElements found(*this, elements());
    found.report(*this);
    found.noteLeftOut(*this);
    mcMenu = found.clip("mcMenu");
    if (mcMenu) mcMenu->gotoAndStop(pageFrame(0));
    InitControls(found);
    InitEvents();
    ShowIntro();
    SetLogo(false);
}

void Index::InitControls(const FoundElements& found) {
    halfCount = totalLes / 2;
    lesContainer = found.clip("lesContainer");
    for (int i = 0; i < halfCount; ++i) {
        auto btn = found.clip("btn" + std::to_string(i));
        btnLes.push_back(btn);
        if (!btn) continue;
        btn->addEventListener(rt::events::Click,
                              [this](rt::Event& e) { OnLessonClick(e.currentTarget()->name()); });
        GlowWhileHovered(*btn);
    }
    for (int i = 0; i < kPages; ++i) {
        auto page = found.clip("btnPage" + std::to_string(i));
        btnPages.push_back(page);
        if (!page) continue;
        if (auto txt = found.text(pageText(i)))
            txt->setText(std::to_string(crtVolume) + "-" + std::to_string(i + 1));
        page->addEventListener(rt::events::Click,
                               [this](rt::Event& e) { OnPageClick(e.currentTarget()->name()); });
        GlowWhileHovered(*page);
    }
    for (int i = 0; i < kDecorations; ++i) mcs.push_back(found.element("mc" + std::to_string(i)));
    ShowMcs();
    if (auto exit = found.clip("btnExit"))
        exit->addEventListener(rt::events::Click, [](rt::Event&) { rt::runtime().quit(); });
    mcLogo = found.element("mcLogo");
    mcIntro1 = found.element("mcIntro1");
    mcIntro2 = found.element("mcIntro2");
    if (!isV1) {
        if (auto close = found.element("mcIntro2/btn"))
            close->addEventListener(rt::events::Click, [this](rt::Event&) {
                if (mcIntro2) mcIntro2->setVisible(false);
            });
        if (auto txt = found.text("mcIntro2/mcCloud/mc/txt"))
            txt->setText(std::to_string(crtVolume));
    }
}

void Index::InitEvents() {
    addEventListener(CustomEvent::ReturnToHome, [this](rt::Event&) {
        CloseLesson();
        SetLogo(false);
    });
    addEventListener(CustomEvent::ShowLogo, [this](rt::Event&) { SetLogo(true); });
    addEventListener(CustomEvent::HideLogo, [this](rt::Event&) { SetLogo(false); });
}

// A button answers the pointer over it, so a child sees what can be pressed.
void Index::GlowWhileHovered(rt::DisplayObject& button) {
    rt::DisplayObject* b = &button;
    button.addEventListener(rt::events::Move, [b](rt::Event&) {
        if (!b->glow())
            b->setGlow(rt::Glow{.color = 0xFFF6A0, .alpha = 0.9, .blurX = 14, .blurY = 14});
    });
    button.addEventListener(rt::events::Out, [b](rt::Event&) { b->setGlow(std::nullopt); });
}

void Index::ShowIntro() {
    if (isV1) {
        if (mcIntro1) mcIntro1->setVisible(true);
        if (mcIntro2) mcIntro2->setVisible(false);
        std::weak_ptr<rt::DisplayObject> intro = mcIntro1;
        rt::runtime().clock.setTimeout(
            1000,
            [intro] {
                auto i = intro.lock();
                if (!i) return;
                i->setVisible(false);
                // Never shown again: looping on unseen would keep a still home
                // screen ticking.
                if (auto clip = std::dynamic_pointer_cast<rt::Clip>(i)) clip->stop();
            },
            weak_from_this());
    } else {
        if (mcIntro1) mcIntro1->setVisible(false);
        if (mcIntro2) mcIntro2->setVisible(true);
    }
}

void Index::OnLessonClick(const std::string& buttonName) {
    const int k = numberAfter(buttonName, 3);
    if (k < 0) return;
    const int lesson = k + halfCount * crtPage + 1;
    if (lesson > totalLes) return;
    LoadMenu(lesson);
}

void Index::LoadMenu(int lesson) {
    // A menu with nowhere to show would still play its intro and ask for the
    // logo over the home screen; the missing container is in the trace.
    if (!lesContainer) return;
    const std::string n = std::to_string(lesson);
    ldMenu = common.LoadSwf(lesDir + n + "/caidan" + Common::movieExt, lesContainer.get(),
                            [this](rt::ClipPtr root) {
                                // A page button pressed while the menu was on its way
                                // has pointed mainDir at lesson 1; the menu that shows
                                // serves the lesson clicked last.
                                common.mainDir = menuDir;
                                // The controller lives exactly as long as the menu
                                // movie. Without a container it still wires btnBack,
                                // so the lesson can be closed.
                                auto menu = std::make_shared<MenuBase>();
                                menu->InitGame(root.get());
                                SetLogo(true);
                            });
    menuDir = lesDir + n + "/";
    common.mainDir = menuDir;
}

void Index::OnPageClick(const std::string& buttonName) {
    const int p = numberAfter(buttonName, 7);
    if (p < 0) return;
    crtPage = p;
    if (mcMenu) mcMenu->gotoAndStop(pageFrame(p));
    common.mainDir = lesDir + "1/";
    common.PlayDJ();
    ShowMcs();
}

void Index::ShowMcs() {
    for (int i = 0; i < static_cast<int>(mcs.size()); ++i)
        if (mcs[static_cast<std::size_t>(i)])
            mcs[static_cast<std::size_t>(i)]->setVisible(i < halfCount);
}

void Index::CloseLesson() {
    // Without a menu ever loaded there is nothing to unload; an empty slot would
    // make UnloadSwf fall back on the last activity screen.
    if (ldMenu) common.UnloadSwf(ldMenu);
    if (lesContainer) common.ClearMcChildren(lesContainer.get());
    common.PlayDJ();
}

void Index::SetLogo(bool visible) {
    if (mcLogo) mcLogo->setVisible(visible);
}

}  // namespace tadpole
