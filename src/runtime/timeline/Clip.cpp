#include "runtime/timeline/Clip.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "runtime/audio/Audio.h"
#include "runtime/core/Runtime.h"

namespace rt {

namespace {

bool sameTransform(const TransformData& a, const TransformData& b) {
    return a.x == b.x && a.y == b.y && a.scaleX == b.scaleX && a.scaleY == b.scaleY &&
           a.rotation == b.rotation && a.alpha == b.alpha && a.visible == b.visible;
}

TransformData lerp(const TransformData& a, const TransformData& b, double t) {
    auto mix = [t](double u, double v) { return u + (v - u) * t; };
    return {mix(a.x, b.x),
            mix(a.y, b.y),
            mix(a.scaleX, b.scaleX),
            mix(a.scaleY, b.scaleY),
            mix(a.rotation, b.rotation),
            mix(a.alpha, b.alpha),
            a.visible};
}

// The placement's transform on a frame of its span: the last key at or before
// the frame, or on the way to a tween key after it.
TransformData transformAt(const Placement& p, int frame) {
    TransformData at = p.transform;
    int atFrame = p.from;
    for (const TransformKey& k : p.keys) {
        if (k.frame <= frame) {
            at = k.transform;
            atFrame = k.frame;
            continue;
        }
        if (k.tween && k.frame > atFrame)
            return lerp(at, k.transform,
                        static_cast<double>(frame - atFrame) / (k.frame - atFrame));
        break;
    }
    return at;
}

bool sameText(const TextData& a, const TextData& b) {
    return a.text == b.text && a.font == b.font && a.size == b.size && a.color == b.color &&
           a.align == b.align && a.width == b.width && a.height == b.height;
}

// A following placement continues the instance when it places the same thing
// under the same name (a text has no ref: its content is what it places).
bool continues(const Placement& a, const Placement& b) {
    if (&a == &b) return true;
    if (a.kind != b.kind || a.ref != b.ref || a.name != b.name) return false;
    return a.kind != Placement::Kind::Text || sameText(a.text, b.text);
}

// Gotos from frame actions nest; content that keeps going to another frame
// whose actions go on again would otherwise exhaust the stack.
constexpr int kMaxNestedEntries = 32;

std::string clipLabel(const Clip& c) {
    if (!c.name().empty()) return c.name();
    if (!c.symbolId().empty()) return c.symbolId();
    if (!c.className().empty()) return c.className();
    return "(unnamed clip)";
}

}  // namespace

void applyTransform(DisplayObject& o, const TransformData& t) {
    o.setPosition(t.x, t.y);
    o.setScaleX(t.scaleX);
    o.setScaleY(t.scaleY);
    o.setRotation(t.rotation);
    o.setAlpha(t.alpha);
    o.setVisible(t.visible);
}

Clip::Clip() = default;
Clip::~Clip() {
    if (auto list = playingList_.lock()) list->remove(this);
}

int Clip::totalFrames() const { return timeline_ ? std::max(1, timeline_->totalFrames) : 1; }

std::string Clip::currentLabel() const {
    if (!timeline_) return "";
    // The first label of the latest labelled frame not after the playhead.
    std::string label;
    int at = 0;
    for (auto& [name, frame] : timeline_->labels)
        if (frame <= currentFrame_ && frame > at) label = name, at = frame;
    return label;
}

std::string Clip::currentFrameLabel() const {
    if (!timeline_) return "";
    for (auto& [name, frame] : timeline_->labels)
        if (frame == currentFrame_) return name;
    return "";
}

int Clip::frameOfLabel(const std::string& label) const {
    if (!timeline_) return 0;
    for (auto& [name, frame] : timeline_->labels)
        if (name == label) return frame;
    return 0;
}

void Clip::play() {
    if (silenced()) return;
    playing_ = true;
    listAsPlaying();
}

bool Clip::movesOnTick() const { return playing_ && totalFrames() > 1 && !silenced(); }

void Clip::listAsPlaying() {
    if (!movesOnTick() || !playingList_.expired()) return;
    const auto& list = runtime().playingClips;
    playingList_ = list;
    list->add(this);
}

void Clip::stop() { playing_ = false; }

void Clip::gotoAndStop(int frame) { goTo(frame, false); }
void Clip::gotoAndPlay(int frame) { goTo(frame, true); }

void Clip::gotoAndStop(const std::string& label) {
    if (silenced()) return;
    if (int f = frameOfLabel(label)) return goTo(f, false);
    std::string where = origin() ? origin()->path() + ": " : "";
    runtime().trace.content(where + "unknown frame label " + label + " in " + clipLabel(*this));
}

void Clip::gotoAndPlay(const std::string& label) {
    if (silenced()) return;
    if (int f = frameOfLabel(label)) return goTo(f, true);
    std::string where = origin() ? origin()->path() + ": " : "";
    runtime().trace.content(where + "unknown frame label " + label + " in " + clipLabel(*this));
}

void Clip::nextFrame() { goTo(currentFrame_ + 1, false); }
void Clip::prevFrame() { goTo(currentFrame_ - 1, false); }

void Clip::addFrameScript(int frame, std::function<void()> fn) {
    if (fn)
        scripts_[frame] = std::move(fn);
    else
        scripts_.erase(frame);
}

void Clip::advance() {
    if (silenced() || !playing_) return;
    // A one-frame timeline has nowhere to go: its frame is not entered again.
    if (totalFrames() == 1) return;
    playheadTo(currentFrame_ >= totalFrames() ? 1 : currentFrame_ + 1);
}

void Clip::attachTimeline(const TimelineData* timeline, std::shared_ptr<Movie> movie) {
    timeline_ = timeline;
    setMovie(std::move(movie));
    currentFrame_ = 1;
    showFrame(1);
    listAsPlaying();
}

void Clip::enterFirstFrame() {
    if (silenced()) return;
    runActions(currentFrame_);
}

void Clip::makeInert() {
    playing_ = false;
    scripts_.clear();
    Container::makeInert();
}

void Clip::goTo(int frame, bool play) {
    if (silenced()) return;
    frame = std::clamp(frame, 1, totalFrames());
    playing_ = play;
    listAsPlaying();
    ++playheadMoves_;
    // Going to the frame the clip is on changes only whether it plays.
    if (frame == currentFrame_) return;
    playheadTo(frame);
}

void Clip::playheadTo(int frame) {
    // An action may drop the last reference to this clip (its screen unloaded).
    auto self = weak_from_this().lock();
    const auto serial = ++gotoSerial_;
    // The frame number itself is not drawn: what the frame places or moves
    // says for itself whether a pixel changes.
    currentFrame_ = frame;
    showFrame(frame);
    // Something placed on the frame may already have moved the playhead on.
    if (serial != gotoSerial_ || silenced()) return;
    if (entering_ >= kMaxNestedEntries) {
        playing_ = false;
        std::string where = origin() ? origin()->path() + ": " : "";
        runtime().trace.content(where + "frame actions of " + clipLabel(*this) +
                                " go to one another without end; stopped on frame " +
                                std::to_string(frame));
        return;
    }
    ++entering_;
    runActions(frame);
    --entering_;
}

void Clip::runActions(int frame) {
    auto self = weak_from_this().lock();
    const auto serial = gotoSerial_;
    auto moved = [&] { return serial != gotoSerial_ || silenced(); };
    if (timeline_) {
        auto it = timeline_->actions.find(frame);
        if (it != timeline_->actions.end()) {
            for (const Action& a : it->second) {
                runAction(a);
                if (moved()) return;
            }
        }
    }
    auto script = scripts_.find(frame);
    if (script != scripts_.end()) {
        auto fn = script->second;  // the script may replace itself
        fn();
    }
}

void Clip::runAction(const Action& a) {
    switch (a.kind) {
        case Action::Kind::Stop:
            stop();
            break;
        case Action::Kind::Play:
            play();
            break;
        case Action::Kind::GotoAndStop:
            if (a.frame > 0)
                gotoAndStop(a.frame);
            else
                gotoAndStop(a.text);
            break;
        case Action::Kind::GotoAndPlay:
            if (a.frame > 0)
                gotoAndPlay(a.frame);
            else
                gotoAndPlay(a.text);
            break;
        case Action::Kind::PlaySound:
            if (origin()) origin()->playSound(a.text);
            break;
        case Action::Kind::StopAllSounds:
            runtime().sound.stopAll();
            break;
        case Action::Kind::Trace:
            runtime().trace.note(a.text);  // the content's own trace action
            break;
        case Action::Kind::ParentGotoAndStop:
            if (auto* holder = dynamic_cast<Clip*>(parent()))
                holder->gotoAndStop(a.frame);
            else
                runtime().trace.content((origin() ? origin()->path() + ": " : std::string()) +
                                        "parentGotoAndStop on a clip that no clip holds");
            break;
    }
}

std::vector<int> Clip::insertionIndices(const std::vector<int>& depths) const {
    // Timeline children go in depth order among themselves and below anything
    // code added on top of them: below the lowest-placed timeline child of a
    // greater depth, else above the highest-placed one. New children come in
    // rising depth, so one pass over the kept ones answers for all of them,
    // whatever their number.
    std::unordered_map<const DisplayObject*, int> indexOf;
    indexOf.reserve(children().size());
    for (std::size_t i = 0; i < children().size(); ++i)
        indexOf.emplace(children()[i].get(), static_cast<int>(i));
    std::vector<std::pair<int, int>> kept;  // depth, index, in rising depth
    for (const auto& [d, placed] : placed_) {
        const auto o = placed.object.lock();
        if (o && o->parent() == this) kept.emplace_back(d, indexOf.at(o.get()));
    }
    constexpr int kNone = std::numeric_limits<int>::max();
    std::vector<int> lowestFrom(kept.size() + 1, kNone);
    int highest = -1;
    for (std::size_t k = kept.size(); k-- > 0;) {
        lowestFrom[k] = std::min(kept[k].second, lowestFrom[k + 1]);
        highest = std::max(highest, kept[k].second);
    }
    std::vector<int> out;
    out.reserve(depths.size());
    std::size_t k = 0;
    for (const int depth : depths) {
        while (k < kept.size() && kept[k].first <= depth) ++k;
        out.push_back(lowestFrom[k] != kNone ? lowestFrom[k] : highest + 1);
    }
    return out;
}

void Clip::showFrame(int frame) {
    if (!timeline_) return;
    auto mv = origin();
    const auto serial = gotoSerial_;
    auto interrupted = [&] { return serial != gotoSerial_ || silenced(); };

    std::map<int, const Placement*> wanted;
    for (auto& p : timeline_->placements)
        if (p.from <= frame && frame <= p.to) wanted.emplace(p.depth, &p);

    std::vector<DisplayObjectPtr> leaving;
    for (auto it = placed_.begin(); it != placed_.end();) {
        auto w = wanted.find(it->first);
        if (w != wanted.end() && continues(*it->second.placement, *w->second)) {
            ++it;
            continue;
        }
        if (auto o = it->second.object.lock(); o && o->parent() == this) leaving.push_back(o);
        it = placed_.erase(it);
    }
    removeChildren(leaving);
    if (interrupted()) return;

    struct Made {
        int depth;
        const Placement* placement;
        DisplayObjectPtr object;
        TransformData shown;
    };
    std::vector<Made> made;
    for (auto& [depth, p] : wanted) {
        auto kept = placed_.find(depth);
        const TransformData t = transformAt(*p, frame);
        if (kept != placed_.end()) {
            // Kept instances keep what code set on them; the timeline only
            // moves them when its own values change.
            Placed& entry = kept->second;
            const bool newPlacement = entry.placement != p;
            if (newPlacement || !sameTransform(t, entry.shown)) {
                auto o = entry.object.lock();
                if (o && o->parent() == this) applyTransform(*o, t);
            }
            entry.placement = p;
            entry.shown = t;
            continue;
        }
        if (!mv) continue;
        DisplayObjectPtr o = mv->instantiate(*p);
        if (interrupted()) return;
        if (!o) continue;
        if (!sameTransform(t, p->transform)) applyTransform(*o, t);
        made.push_back({depth, p, std::move(o), t});
    }
    // All of a frame's new children go in at once: one at a time costs a
    // pass over the children for each, and a timeline may place thousands.
    std::vector<ClipPtr> fresh;
    if (!made.empty()) {
        std::vector<int> depths;
        depths.reserve(made.size());
        for (const Made& m : made) depths.push_back(m.depth);
        const std::vector<int> at = insertionIndices(depths);
        std::vector<std::pair<int, DisplayObjectPtr>> added;
        added.reserve(made.size());
        for (std::size_t i = 0; i < made.size(); ++i) {
            Made& m = made[i];
            placed_[m.depth] = Placed{m.placement, m.object, m.shown};
            if (auto c = std::dynamic_pointer_cast<Clip>(m.object)) fresh.push_back(std::move(c));
            added.emplace_back(at[i], std::move(m.object));
        }
        insertChildren(std::move(added));
        if (interrupted()) return;
    }
    for (auto& c : fresh) {
        c->enterFirstFrame();
        if (interrupted()) return;
    }
}

}  // namespace rt
