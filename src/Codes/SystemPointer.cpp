/*
 * Turns repeated hide and show announcements into single calls to the host. One shared object,
 * held by two stage listeners, keeps the hidden flag and a weak reference to the latest hider.
 * While the pointer is hidden, a frame listener checks that hider and calls show once it is gone.
 */
#include "Codes/SystemPointer.h"

#include <memory>

#include "framework/CustomEvent.h"
#include "runtime/input/Stage.h"
#include "runtime/loader/Movie.h"

namespace tadpole {

namespace {

class SystemPointer : public std::enable_shared_from_this<SystemPointer> {
  public:
    SystemPointer(rt::Runtime& rt, rt::Stage& stage) : rt_(rt), stage_(stage) {}

    // The board announces on every frame its pen follows the pointer: the host
    // hears only the changes.
    void hide(rt::DisplayObject* by) {
        // Updated even when already hidden, so the watch follows the latest announcer; a null one
        // counts as gone at the next frame.
        hider_ = by ? by->weak_from_this() : std::weak_ptr<rt::DisplayObject>();
        if (hidden_) return;
        hidden_ = true;
        rt_.setSystemPointerVisible(false);
        watch_ =
            stage_.addEventListener(rt::events::EnterFrame, [self = weak_from_this()](rt::Event&) {
                auto me = self.lock();
                if (me && me->hiderGone()) me->show();
            });
    }

    void show() {
        // `watch_` holds a live listener only while hidden, so a show without a hide must not
        // reach the removal below.
        if (!hidden_) return;
        hidden_ = false;
        hider_.reset();
        stage_.removeEventListener(watch_);
        rt_.setSystemPointerVisible(true);
    }

  private:
    bool hiderGone() const {
        auto h = hider_.lock();
        return !h || !h->stage() || h->inert() || (h->movie() && h->movie()->unloaded());
    }

    rt::Runtime& rt_;
    rt::Stage& stage_;
    std::weak_ptr<rt::DisplayObject> hider_;
    rt::ListenerToken watch_;
    bool hidden_ = false;
};

}  // namespace

void followPointerAnnouncements(rt::Runtime& rt) {
    if (!rt.stage) return;
    // Lives as long as the stage, which holds the listeners that use it.
    auto pointer = std::make_shared<SystemPointer>(rt, *rt.stage);
    rt.stage->addEventListener(CustomEvent::HideMouse,
                               [pointer](rt::Event& e) { pointer->hide(e.target()); });
    rt.stage->addEventListener(CustomEvent::ShowMouse, [pointer](rt::Event&) { pointer->show(); });
}

}  // namespace tadpole
