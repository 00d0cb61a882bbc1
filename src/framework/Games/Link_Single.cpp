#include "framework/Games/Link_Single.h"

#include "framework/Elements.h"

namespace tadpole {

namespace {

const char* const kIndex = "index";
const char* const kLink = "link";
const char* const kLine = "line";

std::shared_ptr<rt::Shape> lineOf(const rt::DisplayObject& btn) {
    return std::dynamic_pointer_cast<rt::Shape>(btn.prop(kLine).asObject());
}

}  // namespace

Link_Single::~Link_Single() {
    for (auto& [element, token] : listeners)
        if (auto e = element.lock()) e->removeEventListener(token);
}

void Link_Single::Init(const std::string& name, std::vector<int> ans, rt::Clip* c) {
    btnName = name;
    ansArray = std::move(ans);
    container = c;
    btns.assign(ansArray.size(), nullptr);
    for (std::size_t i = 0; container && i < ansArray.size(); ++i) {
        auto btn = findElement(*container, btnName + std::to_string(i));
        if (!btn) continue;
        btn->setProp(kIndex, static_cast<int>(i));
        rt::DisplayObject* self = btn.get();
        listeners.emplace_back(
            btn,
            btn->addEventListener(rt::events::Click, [this, self](rt::Event&) { OnClick(*self); }));
        btns[i] = std::move(btn);
    }
    InitState();
}

void Link_Single::OnClick(rt::DisplayObject& btn) {
    const rt::Value& indexValue = btn.prop(kIndex);
    const int e = indexValue.asInt();
    if (!indexValue.isNumber() || e < 0 || e >= static_cast<int>(btns.size())) return;

    if (crtBtn == -1) {
        // Starting from an element breaks its own pair only: the old partner
        // keeps its record (and the name of a line no longer shown).
        btn.setProp(kLink, rt::Value());
        if (!btn.prop(kLine).isNull()) {
            drawLine.DelLine(lineOf(btn));
            btn.setProp(kLine, rt::Value());
        }
        crtBtn = e;
        drawLine.StartDraw();
        return;
    }

    const int s = crtBtn;
    drawLine.StopLine();
    if (e == s) {
        drawLine.ClearLastLine();
        crtBtn = -1;
        return;
    }
    rt::DisplayObject* start = btns[static_cast<std::size_t>(s)].get();
    if (start) start->setProp(kLink, e);
    if (!btn.prop(kLine).isNull()) drawLine.DelLine(lineOf(btn));
    btn.setProp(kLink, s);
    const rt::Value newLine(rt::DisplayObjectPtr(drawLine.GetCrtLine()));
    if (start) start->setProp(kLine, newLine);
    btn.setProp(kLine, newLine);
    crtBtn = -1;
}

void Link_Single::InitState() {
    crtBtn = -1;
    for (auto& btn : btns) {
        if (!btn) continue;
        btn->setProp(kLink, rt::Value());
        btn->setProp(kLine, rt::Value());
    }
    UnableGame();
    drawLine.InitLine(3, 0xFF0000, container);
}

bool Link_Single::Check() const {
    for (std::size_t i = 0; i < ansArray.size(); ++i) {
        if (ansArray[i] < 0) continue;
        const auto& btn = btns[i];
        if (!btn) return false;
        const rt::Value& link = btn->prop(kLink);
        if (!link.isNumber() || link.asInt() != ansArray[i]) return false;
    }
    return true;
}

void Link_Single::UnableGame() {
    drawLine.StopLine();
    drawLine.ClearLines();
}

}  // namespace tadpole
