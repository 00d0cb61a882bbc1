/*
 * Makes draggable copies of panel pictures, up to a limit for each source. InitGame finds the
 * elements, records each source's start state and connects the listeners, then calls Restart. A
 * press on a source creates a copy in the host layer and hands it to the hold, which moves it with
 * the pointer; the drop makes it the current copy, the one the rotate button turns. btns, texts
 * and counts share the source's number as index, and Restart undoes everything the presses built
 * up.
 */
#include "framework/Games/Drag_Free_CopyInHost.h"

#include "framework/Common.h"
#include "framework/Elements.h"
#include "framework/FoundElements.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/TextField.h"
#include "runtime/input/Stage.h"

namespace tadpole {

namespace {

const char* const kPos = "pos";
const char* const kScaleValue = "scaleValue";
const char* const kOriScaleX = "oriScaleX";
const char* const kOriScaleY = "oriScaleY";

const char* const kHost = "host";
const char* const kPanel = "panelHost";
const char* const kText = "txt";

// Sources are looked up inside the panel: name "btn" and index 2 give "panelHost/btn2".
std::string sourcePath(const std::string& btnName, std::size_t i) {
    return std::string(kPanel) + "/" + btnName + std::to_string(i);
}

}  // namespace

// Both callbacks capture this object, so it must stay at the same address while the hold can call
// them.
Drag_Free_CopyInHost::Drag_Free_CopyInHost() {
    hold.onPress([this](const rt::DisplayObjectPtr& copy) {
        if (isSetTop) Common::getInstance().SetTop(copy.get());
    });
    hold.onDrop([this](const rt::DisplayObjectPtr& copy) {
        crtBtn = std::dynamic_pointer_cast<rt::Clip>(copy);
    });
}

ElementNeeds Drag_Free_CopyInHost::elements(int btnCount, const std::string& btnName,
                                            std::size_t labelled) {
    ElementNeeds needs;
    needs.add(kHost);
    needs.add(kPanel);
    // A negative count is treated as no sources.
    const std::size_t n = static_cast<std::size_t>(std::max(btnCount, 0));
    for (std::size_t i = 0; i < n; ++i) needs.add(sourcePath(btnName, i));
    // A copy carries its source's label; only a labelled source must have one.
    for (std::size_t i = 0; i < n; ++i) {
        const std::string text = sourcePath(btnName, i) + "/" + kText;
        if (i < labelled)
            needs.addText(text);
        else
            needs.addOptional(text, ElementKind::Text);
    }
    needs.addOptional("btnRotate", ElementKind::Any);
    return needs;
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
    texts.assign(n, nullptr);
    counts.assign(n, 0);
    // Without a container the lists keep their length but hold only nulls, and nothing is
    // connected.
    if (!container) return;

    // The list always ends up with two entries, which the indexing below needs: {0.5} becomes
    // {0.5, 1}, and a third entry is cut off.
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

    const FoundElements found(*container, elements(btnCount, btnName, txts.size()));
    found.report(*container);
    host = found.clip(kHost);
    for (std::size_t i = 0; i < n; ++i) {
        auto source = found.clip(sourcePath(btnName, i));
        if (!source) continue;
        // Place and scale are recorded here because the Restart at the end, and each later one,
        // reads them back.
        source->setProp(kPos, rt::Point{source->x(), source->y()});
        source->setProp(kOriScaleX, source->scaleX());
        source->setProp(kOriScaleY, source->scaleY());
        texts[i] = found.text(sourcePath(btnName, i) + "/" + kText);
        // A source counts as labelled only when it has both a label and a text field; with a label
        // but no field it takes the second scale.
        const bool labelled = i < txts.size() && texts[i];
        if (labelled) texts[i]->setText(txts[i]);
        source->setProp(kScaleValue, scales[labelled ? 0 : 1]);
        rt::Clip* s = source.get();
        // The listener keeps a plain pointer; btns holds the source that it points to.
        listeners.add(source, rt::events::Press, [this, s](rt::Event&) { OnSourcePress(*s); });
        btns[i] = std::move(source);
    }
    if (auto rotate = found.element("btnRotate"))
        listeners.add(rotate, rt::events::Click, [this](rt::Event&) { OnRotate(); });
    Restart();
}

// Finds the source's index from its name, then makes, places and registers one copy and starts
// dragging it within the same press.
void Drag_Free_CopyInHost::OnSourcePress(rt::Clip& source) {
    const int i = numberAfter(source.name(), btnName);
    if (i < 0 || i >= static_cast<int>(btns.size())) {
        contentProblem(source, "source " + source.name() + " has no number of " + btnName);
        return;
    }
    const std::size_t k = static_cast<std::size_t>(i);
    // A source beyond the end of the limits gets 0, so the next test refuses it.
    const int limit = k < limits.size() ? limits[k] : 0;
    if (counts[k] >= limit || !host) return;

    // A new instance of the source's kind, not a snapshot of how it looks now.
    auto copy = Common::getInstance().CopyItem(&source, "", host.get());
    if (!copy) return;
    const double scale = source.prop(kScaleValue).asNumber();
    copy->setScaleX(scale);
    copy->setScaleY(scale);
    // The pointer is in stage coordinates, while the copy's position is relative to the host, so
    // it is converted first.
    const rt::Point at = host->globalToLocal(rt::runtime().stage->pointer());
    copy->setPosition(at.x, at.y);
    // The copy is the code's own instance of the source's symbol: its txt is
    // the source's, not an element of the screen.
    if (const auto& text = texts[k])
        if (auto to = copy->childAs<rt::TextField>(kText)) to->setText(text->text());
    // A strong pointer in the listener would keep the copy alive for as long as the listener
    // exists.
    std::weak_ptr<rt::Clip> weak = copy;
    hold.add(copy);
    copyListeners.add(copy, rt::events::Release, [this, weak](rt::Event&) {
        if (auto c = weak.lock()) OnCopyRelease(c);
    });
    addedBtns.push_back(copy);
    // With a limit of 2, the first press leaves the count at 1 and the source visible; the second
    // reaches 2 and hides it.
    if (++counts[k] == limit) btns[k]->setVisible(false);
    // Comes last, once the copy is placed, known to the hold and counted.
    hold.pickUp(copy, /*centred=*/true);
}

void Drag_Free_CopyInHost::OnCopyRelease(const rt::ClipPtr& copy) {
    // While a copy is held, the stage's release ends the hold and makes the
    // held copy current, whatever lies under the pointer.
    if (hold.holding()) return;
    crtBtn = copy;
}

// Does nothing until a copy has become current, or after Restart. Steps add up: with a step of 90,
// two clicks turn an upright copy by 180 degrees.
void Drag_Free_CopyInHost::OnRotate() {
    if (auto copy = crtBtn.lock()) copy->setRotation(copy->rotation() + perRotateValue);
}

// Lets go of the copies before removing them: the hold and the current copy are cleared first,
// then the sources are reset, and only then are the listeners, the host's children and the list of
// copies dropped.
void Drag_Free_CopyInHost::Restart() {
    hold.clear();
    crtBtn.reset();
    for (std::size_t i = 0; i < btns.size(); ++i) {
        // Resetting the count gives the source its full limit again, even for an entry whose
        // source was not found.
        counts[i] = 0;
        const auto& source = btns[i];
        if (!source) continue;
        source->setScaleX(source->prop(kOriScaleX).asNumber());
        source->setScaleY(source->prop(kOriScaleY).asNumber());
        const rt::Point pos = source->prop(kPos).asPoint();
        source->setPosition(pos.x, pos.y);
        // Rotation is not among the recorded values; a source is set upright whatever turn it had
        // when InitGame ran.
        source->setRotation(0);
        // Brings back a source that was hidden on reaching its limit.
        source->setVisible(true);
    }
    copyListeners.clear();
    if (host) Common::getInstance().ClearMcChildren(host.get());
    // This list holds strong pointers, so removed copies would stay in memory, and be returned by
    // AddedBtns, if it were not emptied.
    addedBtns.clear();
}

}  // namespace tadpole
