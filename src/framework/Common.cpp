#include "framework/Common.h"

#include <stdexcept>

#include "framework/CustomEvent.h"
#include "framework/Elements.h"
#include "framework/MsgEvent.h"
#include "runtime/core/Runtime.h"
#include "runtime/loader/Movie.h"

namespace tadpole {

namespace {

// The instance in force, however it was made, and the one getInstance made
// (owned here). A raw pointer on purpose: it is never destroyed at exit, so
// nothing runs after the runtime has gone.
Common* live = nullptr;
Common* owned = nullptr;

rt::Trace& trace() { return rt::runtime().trace; }

// Whether a movie can be read and parsed; when not, the trace says why. The
// parse is kept, so the load that follows costs nothing more.
bool loadable(const std::string& path) {
    auto& r = rt::runtime();
    const auto normalised = rt::ContentRoot::normalise(path);
    if (!normalised) {
        r.content.resolve(path, r.trace);
        return false;
    }
    return r.loader.parsed(*normalised) != nullptr;
}

// A shared pointer to an object of the tree (null for one not held by one).
rt::DisplayObjectPtr sharedOf(rt::DisplayObject* object) {
    return object ? object->weak_from_this().lock() : nullptr;
}

}  // namespace

Common::Common() {
    if (live) throw std::logic_error("can only be instantiated once");
    live = this;
    InitCheerOrFail();
}

Common::~Common() {
    if (live == this) live = nullptr;
    if (owned == this) owned = nullptr;
}

Common& Common::getInstance() {
    if (!live) owned = new Common();
    return *live;
}

void Common::destroyInstance() {
    Common* doomed = owned;
    owned = nullptr;
    delete doomed;
}

void Common::InitCheerOrFail() {
    duiNames.clear();
    cuoNames.clear();
    for (int i = 0; i < duiCount; ++i)
        duiNames.push_back(std::string(duiDir) + "dui" + std::to_string(i + 1) + movieExt);
    for (int i = 0; i < cuoCount; ++i)
        cuoNames.push_back(std::string(cuoDir) + "cuo" + std::to_string(i + 1) + movieExt);
}

// ---- Sound on the shared channel ----

void Common::StopChannel() {
    if (channel) channel->stop();
}

rt::SoundChannelPtr Common::PlaySd(bool play, const std::string& folder, const std::string& label,
                                   const std::string& kind) {
    StopChannel();
    if (!play || folder.empty() || label.empty() || kind.empty()) return nullptr;
    const std::string path = mainDir + SoundFile(folder, label, kind);
    trace().note(path);
    channel = rt::runtime().sound.play(path);
    return channel;
}

std::string Common::SoundFile(const std::string& folder, const std::string& label,
                              const std::string& kind) {
    return folder + label + "_" + kind + ".mp3";
}

rt::SoundChannelPtr Common::PlayTitle(bool play, const std::string& label) {
    return PlaySd(play, sdSharedDir, label, "Title");
}

rt::SoundChannelPtr Common::PlayIntro(bool play, const std::string& label) {
    return PlaySd(play, sdIntroDir, label, "Intro");
}

void Common::PlayDJ() { PlaySd(true, sdSharedDir, "Sd", "DJ"); }

void Common::PlayGameSd(bool play, const std::string& label, int n) {
    PlaySd(play, sdIntroDir, label, "Sd" + std::to_string(n));
}

void Common::PlayMuBiao(bool play, const std::string&) {
    StopChannel();
    const std::string path = mainDir + sdSharedDir + "Sd_Mubiao.mp3";
    trace().note(path);
    channel = rt::runtime().sound.play(path);
    // The second part follows only a first part that played out: a stopped
    // channel never reports an end, so any cut leaves it out.
    Common* self = this;
    channel->onEnd([self, play] {
        if (live != self) return;
        auto ending = self->channel;  // stays alive while its own end is reported
        self->PlaySd(play, sdIntroDir, lbCaidan, "Mubiao");
    });
}

rt::SoundChannelPtr Common::InitSound(const std::string& path) {
    // Only checks that the file can be found; nothing plays until asked.
    rt::runtime().content.resolve(path, trace());
    return std::make_shared<rt::SoundChannel>();
}

// ---- Feedback ----

void Common::ShowCheer(bool isCheer, rt::Container* container, rt::Clip* button) {
    loadCheerOrFail(isCheer, container, button);
}

void Common::loadCheerOrFail(bool isCheer, rt::Container* container, rt::Clip* button) {
    SetMcEnable(button, false);

    const double r = rt::runtime().random.next();
    const auto& names = isCheer ? duiNames : cuoNames;
    const int count = static_cast<int>(names.size());
    const int index = std::clamp(static_cast<int>(r * count), 0, count - 1);
    std::string path = names[static_cast<std::size_t>(index)];
    if (!contentDir.empty()) {
        const auto up = path.find("../");
        if (up != std::string::npos) path.erase(up, 3);
    }

    const std::string full = contentDir + path;
    trace().note(full);
    // A feedback movie that cannot be loaded would never reach its last frame
    // and so never unlock the button: nothing is loaded and the button answers
    // again at once (the reason is already in the trace).
    if (!loadable(full)) {
        if (button) SetMcEnable(button, true);
        return;
    }
    rt::runtime().feedbackShown = isCheer ? "cheer" : "fail";

    std::weak_ptr<rt::DisplayObject> weakButton = sharedOf(button);
    std::weak_ptr<rt::DisplayObject> weakContainer = sharedOf(container);
    auto slotHolder = std::make_shared<std::weak_ptr<rt::LoadingSlot>>();

    auto completion = [weakButton, weakContainer, slotHolder](const rt::ClipPtr& root) {
        if (!root) return;
        auto token = std::make_shared<rt::ListenerToken>();
        rt::Clip* movieRoot = root.get();
        // Captures nothing that owns the movie, so a screen taken away while its
        // feedback plays releases both.
        *token = root->addEventListener(
            rt::events::EnterFrame,
            [movieRoot, token, weakButton, weakContainer, slotHolder](rt::Event&) {
                if (movieRoot->currentFrame() != movieRoot->totalFrames()) return;
                movieRoot->removeEventListener(*token);
                auto slot = slotHolder->lock();
                auto owner = std::dynamic_pointer_cast<rt::Container>(weakContainer.lock());
                if (slot && owner && slot->parent() == owner.get()) owner->removeChild(slot);
                if (slot) slot->unload();
                auto locked = weakButton.lock();
                if (locked && live) live->SetMcEnable(locked.get(), true);
            });
    };
    auto slot = load(full, container, completion, false);
    // The feedback lies over the whole screen; only the check button is locked,
    // so the rest of the screen (restart, return) answers while it plays.
    SetMcEnable(slot.get(), false);
    *slotHolder = slot;
}

// ---- Loading ----

rt::LoadingSlotPtr Common::LoadSwf(const std::string& path, rt::Container* container,
                                   std::function<void(rt::ClipPtr)> completion) {
    trace().note(path);
    return load(path, container, std::move(completion), true);
}

rt::LoadingSlotPtr Common::load(const std::string& path, rt::Container* container,
                                std::function<void(rt::ClipPtr)> completion, bool keepsSlot) {
    // The slot is held until its movie arrives, even when its container lets it
    // go before (the host area emptied by an earlier arrival): every load
    // started completes once.
    auto pending = std::make_shared<rt::LoadingSlotPtr>();
    Common* self = this;
    auto slot = rt::runtime().loader.load(
        path, [self, pending, keepsSlot, completion = std::move(completion)](rt::ClipPtr root) {
            const rt::LoadingSlotPtr arrived = std::move(*pending);
            if (!completion || live != self) return;
            if (keepsSlot) self->tmpLoader = arrived;
            completion(std::move(root));
        });
    *pending = slot;
    if (container)
        container->addChild(slot);
    else
        trace().fault(path + ": loaded into no container");
    return slot;
}

void Common::UnloadSwf(rt::LoadingSlotPtr slot) {
    if (!slot) slot = tmpLoader;
    StopChannel();
    if (slot) slot->unload();
}

// ---- Navigation requests ----

void Common::Back(rt::DisplayObject* clip) {
    if (!clip) return;
    rt::Event e(CustomEvent::ReturnToIndexEvent, true);
    clip->dispatchEvent(e);
}

void Common::LoadGameOrTanmi(const std::string& url, rt::DisplayObject* clip) {
    if (!clip) return;
    MsgEvent e(CustomEvent::LoadSwf, nlohmann::json{{"url", url}}, true);
    clip->dispatchEvent(e);
}

// ---- Helpers on elements ----

void Common::SetMcEnable(rt::DisplayObject* clip, bool enabled) {
    if (!clip) {
        trace().fault("mc in setmcenable is null");
        return;
    }
    clip->setMouseEnabled(enabled);
    if (auto* c = dynamic_cast<rt::Container*>(clip)) c->setMouseChildren(enabled);
}

void Common::SetArrayEnable(const std::vector<rt::DisplayObjectPtr>& clips, bool enabled) {
    for (const auto& c : clips) SetMcEnable(c.get(), enabled);
}

void Common::SetTop(rt::DisplayObject* clip) {
    if (!clip || !clip->parent()) return;
    rt::Container* parent = clip->parent();
    parent->setChildIndex(sharedOf(clip), parent->numChildren() - 1);
}

void Common::ClearMcChildren(rt::Container* clip) {
    if (clip) clip->removeAllChildren();
}

std::string Common::GetItemClass(const rt::DisplayObject& object) const {
    return object.className();
}

rt::ClipPtr Common::CopyItemOri(rt::DisplayObject* source, const std::string& name,
                                rt::Container* target) {
    if (!source || !target) {
        const std::string what =
            "CopyItem: no " + std::string(source ? "target" : "source") + " for " + name;
        // The movie of whichever end is there names the file at fault.
        if (const rt::DisplayObject* known = source ? source : target)
            contentProblem(*known, what);
        else
            trace().fault(what);
        return nullptr;
    }
    rt::ClipPtr copy;
    if (source->movie()) copy = source->movie()->newInstanceOfClass(GetItemClass(*source));
    if (!copy) copy = std::make_shared<rt::Clip>();
    target->addChild(copy);
    copy->setName(name);
    copy->setPosition(source->x(), source->y());
    return copy;
}

rt::ClipPtr Common::CopyItem(rt::DisplayObject* source, const std::string& name,
                             rt::Container* target) {
    auto copy = CopyItemOri(source, name, target);
    if (copy && target->numChildren() > 1) target->setChildIndex(copy, target->numChildren() - 2);
    return copy;
}

void Common::SetMcsFrame(const std::vector<rt::ClipPtr>& clips, int frame) {
    for (const auto& c : clips)
        if (c) c->gotoAndStop(frame);
}

void Common::ResetBtnPos(const std::vector<rt::DisplayObjectPtr>& clips) {
    for (const auto& c : clips) {
        if (!c) continue;
        const rt::Value& pos = c->prop("pos");
        if (!pos.isPoint()) {
            contentProblem(*c, "element " + c->name() + " has no remembered position");
            continue;
        }
        c->setPosition(pos.asPoint().x, pos.asPoint().y);
    }
}

void Common::creatFilter(rt::DisplayObject* clip) {
    if (clip) clip->setGlow(rt::Glow{0xFF0000, 1, 20, 20, 2, 1, false, false});
}

void Common::removFilter(rt::DisplayObject* clip) {
    if (clip) clip->clearEffects();
}

void Common::SetColor(rt::DisplayObject* clip, std::uint32_t colour) {
    if (clip) clip->setTint(colour & 0xFFFFFF);
}

}  // namespace tadpole
