/*
 * Turns presses, releases and clicks on the numbered elements into links between two of them. The
 * three handlers lead into Step, which starts a line while crtBtn is -1 and otherwise finishes it
 * and hands both ends to the derived Join. crtBtn carries the starting index from one event to the
 * next, and clickDoneByPress keeps a press and its own click from counting as two steps. A derived
 * Init has to call InitElements first, because that fills btns and attaches the handlers.
 */
#include "framework/Games/LinkBase.h"

#include <optional>

#include "framework/Elements.h"
#include "framework/FoundElements.h"
#include "runtime/core/Runtime.h"
#include "runtime/input/Stage.h"

namespace tadpole {

namespace {
const char* const kIndex = "index";
}  // namespace

// The name comes in as a parameter because btnName is set only later, by InitElements. InitState
// leaves the gate alone, so a restart does not shut it again.
void LinkBase::InstallGate(const std::string& className, const std::string& name, rt::Clip* c,
                           const rt::DisplayObjectPtr& picker) {
    gate.Install(picker, c, className + " " + name, "linking");
}

ElementNeeds LinkBase::elements(const std::string& name, std::size_t n) {
    ElementNeeds needs;
    needs.add(ElementRun{.prefix = name, .count = static_cast<int>(n)}, ElementKind::Any);
    return needs;
}

void LinkBase::InitElements(const std::string& name, std::size_t n, rt::Clip* c) {
    btnName = name;
    container = c;
    btns.assign(n, nullptr);
    std::optional<FoundElements> found;
    if (container) {
        found.emplace(*container, elements(btnName, n));
        found->report(*container);
    }
    // Without a container `found` stays empty, the loop is skipped and btns keeps its n nulls.
    for (std::size_t i = 0; found && i < n; ++i) {
        auto btn = found->element(btnName + std::to_string(i));
        if (!btn) continue;
        btn->setProp(kIndex, static_cast<int>(i));
        rt::DisplayObject* self = btn.get();
        listeners.add(btn, rt::events::Press, [this, self](rt::Event&) { OnPress(*self); });
        listeners.add(btn, rt::events::Click, [this, self](rt::Event&) { OnClick(*self); });
        btns[i] = std::move(btn);
    }
    InitState();
}

void LinkBase::KeyProblem(const std::string& className, const std::string& what) const {
    if (container) contentProblem(*container, className + " " + btnName + ": answer key " + what);
}

int LinkBase::IndexOf(const rt::DisplayObject& btn) const {
    const rt::Value& v = btn.prop(kIndex);
    const int e = v.asInt();
    if (!v.isNumber() || e < 0 || e >= static_cast<int>(btns.size())) return -1;
    // The number alone is not enough: an object that carries a valid index but is not the one
    // stored in that slot gives -1.
    return btns[static_cast<std::size_t>(e)].get() == &btn ? e : -1;
}

int LinkBase::ElementUnderPointer() const {
    auto stage = rt::runtime().stage;
    if (!stage) return -1;
    auto target = stage->pointerTarget(stage->pointer());
    // A hit on something nested in an element climbs through its parents to that element; reaching
    // the container first gives -1.
    for (rt::DisplayObject* o = target.get(); o && o != container; o = o->parent())
        if (const int i = IndexOf(*o); i >= 0) return i;
    return -1;
}

void LinkBase::OnPress(rt::DisplayObject& btn) {
    clickDoneByPress = false;
    // A shut gate answers the press; the click that follows only finds it shut.
    if (!gate.Admits()) return;
    // While a line is in progress the click steps finish it, as before.
    if (crtBtn != -1 || (container && container->inert())) return;
    Step(btn);
    if (crtBtn == -1) return;
    clickDoneByPress = true;
    releaseWatch.arm([this] { OnRelease(); });
}

void LinkBase::OnRelease() {
    if (crtBtn == -1 || (container && container->inert())) {
        clickDoneByPress = false;
        return;
    }
    // Press on 0 and release over 2: Step(2) joins 0 and 2 here. Released over 0 instead, the flag
    // stays set, OnClick swallows that click, and a later click on 2 finishes the line.
    const int over = ElementUnderPointer();
    // Over the element pressed: the click that follows is the press's own.
    if (over == crtBtn) return;
    clickDoneByPress = false;
    // Over nothing the line keeps following, as after a first click.
    if (over >= 0) Step(*btns[static_cast<std::size_t>(over)]);
}

void LinkBase::OnClick(rt::DisplayObject& btn) {
    if (clickDoneByPress) {
        clickDoneByPress = false;
        return;
    }
    Step(btn);
}

void LinkBase::Step(rt::DisplayObject& btn) {
    if (!gate.IsOpen()) return;
    const int e = IndexOf(btn);
    if (e < 0) return;
    if (crtBtn == -1) {
        BeginAt(btn);
        crtBtn = e;
        drawLine.StartDraw();
        return;
    }
    const int s = crtBtn;
    // The line is stopped and crtBtn reset before Join, so Join works on a finished line and the
    // next Step starts a new one. Ending on the starting element drops the line, but what BeginAt
    // changed stays changed.
    drawLine.StopLine();
    crtBtn = -1;
    if (e == s) {
        drawLine.ClearLastLine();
        return;
    }
    Join(*btns[static_cast<std::size_t>(s)], s, btn, e);
}

void LinkBase::InitState() {
    crtBtn = -1;
    for (auto& btn : btns)
        if (btn) ClearRecord(*btn);
    // Old lines are cleared before InitLine, while the drawer still lists them.
    UnableGame();
    drawLine.InitLine(3, 0xFF0000, container);
}

void LinkBase::UnableGame() {
    releaseWatch.disarm();
    drawLine.StopLine();
    drawLine.ClearLines();
}

}  // namespace tadpole
