#pragma once
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "runtime/display/Geometry.h"
#include "runtime/host/Player.h"
#include "runtime/host/Presenter.h"
#include "runtime/render/DamageTracker.h"
#include "runtime/render/SoftwareRenderer.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace rt {

struct WindowOptions {
    bool windowed = false;
    int windowWidth = 0, windowHeight = 0;  // 0: the stage size (windowed) or the display
    // When set, one line per presented frame: when it was presented, when the
    // oldest pointer motion it shows arrived ("-" when none), the pixels sent.
    std::string frameLog;
};

// Plays a started player in an SDL window. It owns neither the window nor the
// renderer, so a test can hand it a renderer drawing into a surface of any
// size (a 2x display) and feed it synthetic events.
//
// Pointer: the mouse's left button or one finger on a touch screen. Whichever
// goes down first owns the pointer until it is lifted; a second finger (or the
// other device) meanwhile is ignored. Touches are taken from SDL's finger
// events, which name the finger, and the mouse events SDL emulates from them
// are dropped, so a tap is never delivered twice.
//
// Size and density: the stage is drawn letterboxed at the renderer's output
// size, which is larger than the window's size on a high-density display, so
// art is rasterised for the pixels it lands on after any resize or move to
// another display. Pointer positions come in window units and are mapped
// through the same letterbox.
//
// Keys: F11 toggles full screen and Ctrl+Q quits (with the lock on, F11 does
// nothing and Ctrl+Q needs a hold). Other keys go to the access mode; with
// none chosen they do nothing, so a child at the keyboard changes nothing.
//
// Frames: only the damaged rectangles of the stage are drawn again and sent
// to the screen, and at most one frame is presented per display refresh
// however many pointer motions arrive in it.
class WindowHost final : public HostControl {
  public:
    // Through an SDL renderer.
    WindowHost(Runtime& rt, SDL_Window* window, SDL_Renderer* renderer,
               const WindowOptions& options);
    WindowHost(Runtime& rt, SDL_Window* window, std::unique_ptr<Presenter> presenter,
               const WindowOptions& options);
    ~WindowHost() override;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    void handle(const SDL_Event& e);
    // One loop turn: the queued events, the clock up to `realMs` (milliseconds
    // since the loop started), then a redraw if needed and this display
    // refresh has none yet. True when it drew.
    bool turn(double realMs);
    // Milliseconds until a frame waiting for the next refresh may be drawn;
    // a large number when none waits.
    double untilNextFrame(double realMs) const;
    // Redraws when the display or the window changed since the last draw.
    bool draw();
    // Where each presented frame is logged (see WindowOptions::frameLog).
    void setFrameLog(std::ostream* log) { frameLog_ = log; }
    bool quitting() const;

    // Where the stage lies in the renderer's output, and the stage point at a
    // window position.
    SoftwareRenderer::Viewport viewport() const;
    Point toStage(double windowX, double windowY) const;

    void setFullScreen(bool on) override;
    void quit() override;
    void setSystemPointerVisible(bool visible) override;

  private:
    enum class Holder { None, Mouse, Finger };
    void handleKey(const SDL_Event& e);
    void handleMouse(const SDL_Event& e);
    void handleFinger(const SDL_Event& e);
    void press(Holder by, Point p);
    void lift(Point p);
    void applyFullScreen(bool on);
    bool wantsDraw() const;
    double refreshMs() const;

    Runtime& rt_;
    SDL_Window* window_;
    WindowOptions options_;
    bool quit_ = false;

    Holder holder_ = Holder::None;
    std::int64_t heldTouch_ = 0, heldFinger_ = 0;

    std::unique_ptr<Presenter> presenter_;
    SoftwareRenderer painter_;
    DamageTracker damage_;
    int frameWidth_ = 0, frameHeight_ = 0;
    std::uint64_t drawnGeneration_ = 0;
    bool windowChanged_ = true;
    double nextFrameMs_ = 0;  // the start of the next display refresh after the last present

    std::ostream* frameLog_ = nullptr;
    std::int64_t oldestMotionMs_ = -1;  // of the motions not shown yet
};

// Opens the SDL window and audio, starts the player and runs the loop until
// quit. Returns the process exit code.
int runWindow(const PlayerOptions& player, const WindowOptions& window);

}  // namespace rt
