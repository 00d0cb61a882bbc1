/*
 * Lets pictures be dragged into regions and judges where their origins lie. InitGame finds the
 * elements, records each picture's start and resets the board; DragHold then reports each release
 * to OnDrop, which may snap the picture to a region. Positions are compared in stage coordinates,
 * so pictures and regions may have different parents. Check and its keyed overload both end in
 * Judge.
 */
#include "framework/Games/Drag_ClassifyV3.h"

#include "framework/Common.h"
#include "framework/Elements.h"
#include "framework/FoundElements.h"

namespace tadpole {

namespace {

// An element's origin on the stage: where its own (0, 0) is drawn.
rt::Point originOnStage(const rt::DisplayObject& e) { return e.localToGlobal({0, 0}); }

}  // namespace

Drag_ClassifyV3::Drag_ClassifyV3() {
    hold.onPress([](const rt::DisplayObjectPtr& btn) { Common::getInstance().SetTop(btn.get()); });
    hold.onDrop([this](const rt::DisplayObjectPtr& btn) { OnDrop(btn); });
}

ElementNeeds Drag_ClassifyV3::elements(const std::string& btnName, int btnCount,
                                       const std::string& areaName, int areaCount) {
    ElementNeeds needs;
    needs.add(ElementRun{.prefix = btnName, .count = btnCount}, ElementKind::Any);
    needs.addDropPlaces(ElementRun{.prefix = areaName, .count = areaCount}, ElementKind::Any);
    // Only some screens carry a rotate button.
    needs.addOptional("btnRotate", ElementKind::Any);
    return needs;
}

void Drag_ClassifyV3::InitGame(const std::string& btnName, const std::string& areaName,
                               int areaCount, std::vector<int> key, rt::Clip* c, bool autoPos,
                               std::optional<rt::Point>, double rotateStep) {
    hold.clear();
    listeners.clear();
    ans = std::move(key);
    container = c;
    isAutoPos = autoPos;
    perRotateValue = rotateStep;
    // The key's length sets how many pictures are looked up: {1, -2, 0} asks for suffixes 0, 1 and
    // 2.
    btns.assign(ans.size(), nullptr);
    areas.assign(static_cast<std::size_t>(std::max(areaCount, 0)), nullptr);
    if (!container) return;
    const FoundElements found(*container, elements(btnName, static_cast<int>(btns.size()), areaName,
                                                   static_cast<int>(areas.size())));
    found.report(*container);
    for (std::size_t j = 0; j < areas.size(); ++j)
        areas[j] = found.element(areaName + std::to_string(j));
    for (std::size_t i = 0; i < btns.size(); ++i) {
        auto btn = found.element(btnName + std::to_string(i));
        if (!btn) continue;
        // Stored before the Restart below, which moves the picture to whatever `pos` holds.
        btn->setProp("pos", rt::Point{btn->x(), btn->y()});
        hold.add(btn);
        btns[i] = std::move(btn);
    }
    listeners.add(found.element("btnRotate"), rt::events::Click,
                  [this](rt::Event&) { OnRotate(); });
    KeyIsSound(ans);
    Restart();
}

void Drag_ClassifyV3::OnDrop(const rt::DisplayObjectPtr& btn) {
    // Set on release and not on press, so a rotate click during a drag would still turn the
    // picture dropped before.
    crtBtn = btn;
    if (isAutoPos) SnapToRegion(*btn);
}

void Drag_ClassifyV3::SnapToRegion(rt::DisplayObject& btn) const {
    const rt::Point origin = originOnStage(btn);
    // The first region hit wins, so where two overlap the lower index takes the picture. A picture
    // outside all of them stays where it was dropped.
    for (const auto& area : areas) {
        if (!area || !area->hitTestPoint(origin.x, origin.y)) continue;
        // The region's origin in the picture's own parent, which is usually the
        // region's parent too.
        rt::Point to = originOnStage(*area);
        // setPosition works in the parent's space, so the stage point is converted first; without
        // a parent it is used as it is.
        if (btn.parent()) to = btn.parent()->globalToLocal(to);
        btn.setPosition(to.x, to.y);
        return;
    }
}

void Drag_ClassifyV3::OnRotate() {
    // Steps add up: at the default of -1, three clicks turn an upright picture to -3 degrees.
    // Nothing happens before the first drop or after a Restart.
    if (auto btn = crtBtn.lock()) btn->setRotation(btn->rotation() + perRotateValue);
}

void Drag_ClassifyV3::Restart() {
    // Comes first so that a picture still held does not go on following the pointer after its
    // reset. No drop hook runs, so crtBtn stays empty.
    hold.end();
    crtBtn.reset();
    for (auto& btn : btns) {
        if (!btn) continue;
        const rt::Point start = btn->prop("pos").asPoint();
        btn->setScaleX(1);
        btn->setScaleY(1);
        btn->setRotation(0);
        btn->setPosition(start.x, start.y);
    }
}

bool Drag_ClassifyV3::KeyIsSound(const std::vector<int>& key) const {
    if (!container) return false;
    if (key.size() != btns.size()) {
        contentProblem(*container, "answer key has " + std::to_string(key.size()) +
                                       " entries for " + std::to_string(btns.size()) + " pictures");
        return false;
    }
    for (std::size_t i = 0; i < key.size(); ++i) {
        // With 3 regions the valid entries are -2, 0, 1 and 2; -1 is reported.
        if (key[i] == noRegion || (key[i] >= 0 && key[i] < static_cast<int>(areas.size())))
            continue;
        contentProblem(*container, "answer key entry " + std::to_string(i) + " is " +
                                       std::to_string(key[i]) + ", neither -2 nor a region 0 to " +
                                       std::to_string(static_cast<int>(areas.size()) - 1));
        return false;
    }
    return true;
}

bool Drag_ClassifyV3::Judge(const std::vector<int>& key) const {
    if (key.size() != btns.size()) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        // A missing picture fails the whole check, even where its entry is -2.
        if (!btns[i]) return false;
        const rt::Point origin = originOnStage(*btns[i]);
        auto inside = [&](const rt::DisplayObjectPtr& area) {
            // The last argument asks for the drawn shape instead of the bounding box. A missing
            // region contains nothing.
            return area && area->hitTestPoint(origin.x, origin.y, true);
        };
        // The picture must lie outside every region, not merely outside some expected one.
        if (key[i] == noRegion) {
            for (const auto& area : areas)
                if (inside(area)) return false;
            continue;
        }
        // Guards the index below, since an unsound key is only traced and still reaches this
        // point.
        if (key[i] < 0 || key[i] >= static_cast<int>(areas.size())) return false;
        if (!inside(areas[static_cast<std::size_t>(key[i])])) return false;
    }
    return true;
}

bool Drag_ClassifyV3::Check() const { return Judge(ans); }

bool Drag_ClassifyV3::Check(const std::vector<int>& key) const {
    // Called for its trace line alone; Judge makes its own length and range tests.
    KeyIsSound(key);
    return Judge(key);
}

}  // namespace tadpole
