#include "framework/Games/Drag_Free_CopyInHost.h"

#include "framework/Common.h"
#include "framework/Elements.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/TextField.h"
#include "runtime/input/Stage.h"

namespace tadpole {

namespace {

const char* const kPos = "pos";
const char* const kScaleValue = "scaleValue";
const char* const kOriScaleX = "oriScaleX";
const char* const kOriScaleY = "oriScaleY";

std::shared_ptr<rt::TextField> textOf(const rt::Clip& clip) {
    return clip.childAs<rt::TextField>("txt");
}

}  // namespace

Drag_Free_CopyInHost::Drag_Free_CopyInHost() {
    hold.onPress([this](const rt::DisplayObjectPtr& copy) {
        if (isSetTop) Common::getInstance().SetTop(copy.get());
    });
    hold.onDrop([this](const rt::DisplayObjectPtr& copy) {
        crtBtn = std::dynamic_pointer_cast<rt::Clip>(copy);
    });
}

void Drag_Free_CopyInHost::InitGame(int btnCount, const std::string& name,
                                    std::vector<int> limitList, rt::Clip* c,
                                    std::vector<double> scaleList, double rotateStep,
                                    std::vector<std::string> labels, bool setTop) {
    container = c;
    btnName = name;
    limits = std::move(limitList);
    perRotateValue = rotateStep;
    txts = std::move(labels);
    isSetTop = setTop;
    const std::size_t n = static_cast<std::size_t>(std::max(btnCount, 0));
    btns.assign(n, nullptr);
    counts.assign(n, 0);
    if (!container) return;

    if (scaleList.empty()) scaleList = {1, 1};
    if (scaleList.size() != 2) {
        contentProblem(*container, "Drag_Free_CopyInHost: scales need 2 entries, got " +
                                       std::to_string(scaleList.size()));
        scaleList.resize(2, 1);
    }
    scales = std::move(scaleList);
    if (limits.size() < n)
        contentProblem(*container, "Drag_Free_CopyInHost: " + std::to_string(limits.size()) +
                                       " limits for " + std::to_string(n) +
                                       " sources; the others yield no copy");

    host = std::dynamic_pointer_cast<rt::Container>(findElement(*container, "host"));
    auto panel = findClip(*container, "panelHost");
    for (std::size_t i = 0; panel && i < n; ++i) {
        auto source = findClip(*panel, btnName + std::to_string(i));
        if (!source) continue;
        source->setProp(kPos, rt::Point{source->x(), source->y()});
        source->setProp(kOriScaleX, source->scaleX());
        source->setProp(kOriScaleY, source->scaleY());
        bool labelled = false;
        if (i < txts.size()) {
            if (auto txt = textOf(*source)) {
                txt->setText(txts[i]);
                labelled = true;
            } else {
                contentProblem(*source, "source " + source->name() + " has no txt for its label");
            }
        }
        source->setProp(kScaleValue, scales[labelled ? 0 : 1]);
        rt::Clip* s = source.get();
        listeners.add(source, rt::events::Press, [this, s](rt::Event&) { OnSourcePress(*s); });
        btns[i] = std::move(source);
    }
    if (auto rotate = container->childByName("btnRotate"))
        listeners.add(rotate, rt::events::Click, [this](rt::Event&) { OnRotate(); });
    Restart();
}

void Drag_Free_CopyInHost::OnSourcePress(rt::Clip& source) {
    const int i = numberAfter(source.name(), btnName);
    if (i < 0 || i >= static_cast<int>(btns.size())) {
        contentProblem(source, "source " + source.name() + " has no number of " + btnName);
        return;
    }
    const std::size_t k = static_cast<std::size_t>(i);
    const int limit = k < limits.size() ? limits[k] : 0;
    if (counts[k] >= limit || !host) return;

    // A new instance of the source's kind, not a snapshot of how it looks now.
    auto copy = Common::getInstance().CopyItem(&source, "", host.get());
    if (!copy) return;
    const double scale = source.prop(kScaleValue).asNumber();
    copy->setScaleX(scale);
    copy->setScaleY(scale);
    const rt::Point at = host->globalToLocal(rt::runtime().stage->pointer());
    copy->setPosition(at.x, at.y);
    if (auto text = textOf(source))
        if (auto to = textOf(*copy)) to->setText(text->text());
    std::weak_ptr<rt::Clip> weak = copy;
    hold.add(copy);
    copyListeners.add(copy, rt::events::Release, [this, weak](rt::Event&) {
        if (auto c = weak.lock()) OnCopyRelease(c);
    });
    addedBtns.push_back(copy);
    if (++counts[k] == limit) btns[k]->setVisible(false);
    hold.pickUp(copy, /*centred=*/true);
}

void Drag_Free_CopyInHost::OnCopyRelease(const rt::ClipPtr& copy) {
    // While a copy is held, the stage's release ends the hold and makes the
    // held copy current, whatever lies under the pointer.
    if (hold.holding()) return;
    crtBtn = copy;
}

void Drag_Free_CopyInHost::OnRotate() {
    if (auto copy = crtBtn.lock()) copy->setRotation(copy->rotation() + perRotateValue);
}

void Drag_Free_CopyInHost::Restart() {
    hold.clear();
    crtBtn.reset();
    for (std::size_t i = 0; i < btns.size(); ++i) {
        counts[i] = 0;
        const auto& source = btns[i];
        if (!source) continue;
        source->setScaleX(source->prop(kOriScaleX).asNumber());
        source->setScaleY(source->prop(kOriScaleY).asNumber());
        const rt::Point pos = source->prop(kPos).asPoint();
        source->setPosition(pos.x, pos.y);
        source->setRotation(0);
        source->setVisible(true);
    }
    copyListeners.clear();
    if (host) Common::getInstance().ClearMcChildren(host.get());
    addedBtns.clear();
}

}  // namespace tadpole
