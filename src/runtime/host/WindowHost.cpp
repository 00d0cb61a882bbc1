#include "runtime/host/WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "runtime/access/Access.h"
#include "runtime/audio/Audio.h"
#include "runtime/audio/SdlAudioDevice.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

WindowHost::WindowHost(Runtime& rt, SDL_Window* window, SDL_Renderer* renderer,
                       const WindowOptions& options)
    : WindowHost(rt, window, std::make_unique<TexturePresenter>(renderer), options) {}

WindowHost::WindowHost(Runtime& rt, SDL_Window* window, std::unique_ptr<Presenter> presenter,
                       const WindowOptions& options)
    : rt_(rt),
      window_(window),
      options_(options),
      presenter_(std::move(presenter)),
      drawnGeneration_(displayGeneration() - 1) {}

WindowHost::~WindowHost() = default;

bool WindowHost::quitting() const { return quit_ || rt_.quitRequested; }

void WindowHost::quit() { quit_ = true; }

// An author who asked for a window keeps it, whatever the content asks for;
// F11 is the user's own choice and always acts.
void WindowHost::setFullScreen(bool on) {
    rt_.fullScreen = on;
    if (!options_.windowed) applyFullScreen(on);
}

void WindowHost::applyFullScreen(bool on) {
    rt_.fullScreen = on;
    SDL_Rect display;
    if (on &&
        SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display) == 0) {
        // Where no window manager carries out the request, SDL takes the
        // window for full screen all the same and draws for the display's
        // size: the window covers the display first, as at start.
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_SetWindowSize(window_, display.w, display.h);
    }
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!on && options_.windowWidth > 0 && options_.windowHeight > 0) {
        SDL_SetWindowSize(window_, options_.windowWidth, options_.windowHeight);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    windowChanged_ = true;
}

void WindowHost::setSystemPointerVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    rt_.systemPointerVisible = visible;
}

SoftwareRenderer::Viewport WindowHost::viewport() const {
    int pw = 1, ph = 1;
    presenter_->outputSize(pw, ph);
    return SoftwareRenderer::fit(rt_.stage->stageWidth(), rt_.stage->stageHeight(), pw, ph);
}

// Window units become output pixels (more of them on a high-density display),
// then stage units through the letterbox the stage is drawn with.
Point WindowHost::toStage(double windowX, double windowY) const {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    presenter_->outputSize(pw, ph);
    const Point pixel{windowX * pw / std::max(ww, 1), windowY * ph / std::max(wh, 1)};
    return viewport().toStage(pixel);
}

void WindowHost::handle(const SDL_Event& e) {
    CurrentRuntimeScope scope(rt_);
    if ((e.type == SDL_MOUSEMOTION || e.type == SDL_FINGERMOTION) && oldestMotionMs_ < 0)
        oldestMotionMs_ = e.common.timestamp;
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(e);
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleMouse(e);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(e);
            break;
        case SDL_WINDOWEVENT:
            // A press whose release goes to another window would leave a piece
            // stuck to the pointer: the press ends where the pointer was.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && holder_ != Holder::None)
                lift(rt_.stage->pointer());
            windowChanged_ = true;  // exposed, resized, moved to another display
            break;
        case SDL_AUDIODEVICEREMOVED:
            // A headset pulled out: play on silently, with every sound still
            // ending on time for whatever waits for it.
            if (!e.adevice.iscapture && rt_.sound.device()) rt_.sound.device()->deviceLost();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The texture's contents (or the texture itself) are gone.
            presenter_->lose();
            windowChanged_ = true;
            break;
        default:
            break;
    }
}

void WindowHost::handleKey(const SDL_Event& e) {
    if (e.key.repeat) return;
    const SDL_Keysym& key = e.key.keysym;
    const bool down = e.type == SDL_KEYDOWN;
    std::string name = SDL_GetKeyName(key.sym);
    if (name.empty()) return;
    const bool ctrlItself = key.sym == SDLK_LCTRL || key.sym == SDLK_RCTRL;
    if ((key.mod & KMOD_CTRL) && !ctrlItself) name = "Ctrl+" + name;
    // The access modes and the lock decide; without them F11 and Ctrl+Q act.
    Access::HostAction action = Access::HostAction::None;
    if (rt_.access)
        action = rt_.access->key(name, down);
    else if (down && sameKey(name, "F11"))
        action = Access::HostAction::ToggleFullScreen;
    else if (down && sameKey(name, "Ctrl+Q"))
        action = Access::HostAction::Quit;
    if (action == Access::HostAction::ToggleFullScreen)
        applyFullScreen(!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN));
    else if (action == Access::HostAction::Quit)
        quit_ = true;
}

void WindowHost::handleMouse(const SDL_Event& e) {
    if (e.type == SDL_MOUSEMOTION) {
        if (e.motion.which == SDL_TOUCH_MOUSEID || holder_ == Holder::Finger) return;
        rt_.stage->pointerMove(toStage(e.motion.x, e.motion.y));
        return;
    }
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
    const Point p = toStage(e.button.x, e.button.y);
    if (e.type == SDL_MOUSEBUTTONDOWN)
        press(Holder::Mouse, p);
    else if (holder_ == Holder::Mouse)
        lift(p);
}

void WindowHost::handleFinger(const SDL_Event& e) {
    const SDL_TouchFingerEvent& f = e.tfinger;
    // Touches SDL makes up from the mouse, and touch pads (which already move
    // the mouse), are not fingers on the picture.
    if (f.touchId == SDL_MOUSE_TOUCHID) return;
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(f.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE ||
        device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return;

    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const Point p = toStage(f.x * ww, f.y * wh);  // finger positions are fractions of the window
    if (e.type == SDL_FINGERDOWN) {
        if (holder_ != Holder::None) return;
        heldTouch_ = f.touchId;
        heldFinger_ = f.fingerId;
        press(Holder::Finger, p);
        return;
    }
    if (holder_ != Holder::Finger || f.touchId != heldTouch_ || f.fingerId != heldFinger_) return;
    if (e.type == SDL_FINGERMOTION)
        rt_.stage->pointerMove(p);
    else
        lift(p);
}

void WindowHost::press(Holder by, Point p) {
    if (holder_ != Holder::None) return;
    holder_ = by;
    rt_.stage->pointerDown(p);
}

void WindowHost::lift(Point p) {
    holder_ = Holder::None;
    rt_.stage->pointerUp(p);
}

bool WindowHost::turn(double realMs) {
    // After a still spell the clock is brought to the present first, so that
    // what input starts (a timer, a sound) is timed from now.
    rt_.clock.passStillTime(realMs);
    SDL_Event e;
    while (!quitting() && SDL_PollEvent(&e)) handle(e);
    if (quitting()) return false;
    rt_.clock.followRealTime(realMs);
    if (quitting()) return false;
    // However many motions came in, one frame per refresh shows them all.
    if (wantsDraw() && realMs < nextFrameMs_) return false;
    if (!draw()) return false;
    const double refresh = refreshMs();
    nextFrameMs_ = (std::floor(realMs / refresh) + 1) * refresh;
    return true;
}

double WindowHost::untilNextFrame(double realMs) const {
    // Once the refresh has come, the turn has tried to draw: nothing to wait for.
    return wantsDraw() && realMs < nextFrameMs_ ? nextFrameMs_ - realMs : 1e9;
}

bool WindowHost::wantsDraw() const {
    return windowChanged_ || displayGeneration() != drawnGeneration_;
}

double WindowHost::refreshMs() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return 1000.0 / mode.refresh_rate;
    return 1000.0 / 60;
}

bool WindowHost::draw() {
    int pw = 0, ph = 0;
    if (!presenter_->outputSize(pw, ph)) return false;  // minimised
    const bool resized = pw != frameWidth_ || ph != frameHeight_;
    // Nothing is drawn while nothing changes: an idle screen costs nothing.
    if (!resized && !wantsDraw()) {
        oldestMotionMs_ = -1;  // motion that changed nothing is shown as it is
        return false;
    }
    // Straight into the window's own image where it takes the frame as it is.
    const Presenter::Target target = presenter_->target();
    const bool inPlace = target.pixels && target.width == pw && target.height == ph;
    const bool fresh = inPlace && !target.holdsLastFrame;  // a new image holds nothing yet
    std::vector<PixelRect> changed;
    if (resized || fresh || displayGeneration() != drawnGeneration_) {
        if (resized || fresh) damage_.forget();
        changed = damage_.update(*rt_.stage, pw, ph);
        if (inPlace)
            painter_.renderDamagedInto(*rt_.stage, target.pixels, pw, ph, target.holdsLastFrame,
                                       changed);
        else
            painter_.renderDamaged(*rt_.stage, pw, ph, changed);
    }
    drawnGeneration_ = displayGeneration();
    frameWidth_ = pw;
    frameHeight_ = ph;
    if (windowChanged_) changed = {{0, 0, pw, ph}};  // exposed: shown again whole
    windowChanged_ = false;
    if (changed.empty()) {
        oldestMotionMs_ = -1;
        return false;
    }
    const long sent = presenter_->present(painter_, changed);
    if (frameLog_) {
        *frameLog_ << SDL_GetTicks64() << ' ';
        if (oldestMotionMs_ >= 0)
            *frameLog_ << oldestMotionMs_;
        else
            *frameLog_ << '-';
        // Flushed at once: a tool reads the log while the player runs.
        *frameLog_ << ' ' << sent << std::endl;
    }
    oldestMotionMs_ = -1;
    return true;
}

namespace {

// Only a safety net: everything that can change a still screen wakes the
// loop (input, a timer, a sound's end), and each wake of a still screen is a
// trip out of the processor's deepest sleep.
constexpr double kLongestSleepMs = 10000;

struct SdlDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// The window an author gets with --windowed (and everyone on leaving full
// screen): the size asked for, else the stage's, shrunk to fit the display so
// that no part of the stage lies beyond the screen's edges.
void chooseWindowedSize(const Stage& stage, WindowOptions& options) {
    double w = options.windowWidth > 0 ? options.windowWidth : stage.stageWidth();
    double h = options.windowHeight > 0 ? options.windowHeight : stage.stageHeight();
    SDL_Rect usable;
    if (options.windowWidth <= 0 && options.windowHeight <= 0 &&
        SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const double shrink = std::min({1.0, usable.w / w, usable.h / h});
        w *= shrink;
        h *= shrink;
    }
    options.windowWidth = std::max(1, static_cast<int>(w));
    options.windowHeight = std::max(1, static_cast<int>(h));
}

// Frames go straight into the window's surface: on a machine drawing in
// software this is the cheapest way (docs/performance.md). An SDL renderer
// is the fallback, the choice on a high-density display, or when
// TADPOLE_PRESENT=texture.
std::unique_ptr<Presenter> choosePresenter(SDL_Window* window,
                                           std::unique_ptr<SDL_Renderer, SdlDeleter>& renderer) {
    const char* asked = SDL_getenv("TADPOLE_PRESENT");
    // Where the window has more pixels than units (a high-density display),
    // a window surface may be in units: the renderer knows the pixels.
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
    const bool dense = pw != ww || ph != wh;
    // runWindow has asked for SDL's plain framebuffer: on X11 the surface
    // goes by shared memory, not through OpenGL.
    if (!dense && (!asked || std::string(asked) != "texture")) {
        if (SDL_GetWindowSurface(window)) return std::make_unique<WindowSurfacePresenter>(window);
    }
    renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
    if (!renderer) renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) return nullptr;
    return std::make_unique<TexturePresenter>(renderer.get());
}

int play(const PlayerOptions& player, WindowOptions options) {
    Runtime rt;
    rt.trace.setSink([](const std::string& line) { std::cerr << line << '\n' << std::flush; });

    // Opened at the first sound; without a device, sounds play on silently.
    auto audio = std::make_unique<SdlAudioDevice>(rt.clock, rt.trace);
    rt.sound.setDevice(audio.get());

    int code = 0;
    if (!startPlayer(rt, player)) {
        code = 2;  // the trace has said why
    } else {
        chooseWindowedSize(*rt.stage, options);
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
        int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
        int w = options.windowWidth, h = options.windowHeight;
        SDL_DisplayMode desktop;
        if (!options.windowed) {
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
            // Covering the display from the start also works where no window
            // manager carries out the full-screen request.
            if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
                x = y = 0;
                w = desktop.w;
                h = desktop.h;
            }
        }
        std::unique_ptr<SDL_Window, SdlDeleter> window(
            SDL_CreateWindow("Tadpole", x, y, w, h, flags));
        std::unique_ptr<SDL_Renderer, SdlDeleter> renderer;
        std::unique_ptr<Presenter> presenter;
        if (window) presenter = choosePresenter(window.get(), renderer);
        std::ofstream frameLog;
        if (!options.frameLog.empty()) {
            frameLog.open(options.frameLog);
            if (!frameLog) rt.trace.fault("cannot write the frame log " + options.frameLog);
        }
        if (!window || !presenter) {
            std::cerr << "tadpole: cannot open a window: " << SDL_GetError() << '\n';
            code = 1;
        } else {
            rt.fullScreen = !options.windowed;
            WindowHost host(rt, window.get(), std::move(presenter), options);
            if (frameLog.is_open()) host.setFrameLog(&frameLog);
            rt.host = &host;
            const Uint64 start = SDL_GetTicks64();
            while (!host.quitting()) {
                const double now = static_cast<double>(SDL_GetTicks64() - start);
                if (host.turn(now)) continue;
                // Nothing was drawn: sleep until input arrives, the clock has
                // something due (a frame tick that does something, a timer) or
                // a frame waiting for the next refresh may go. A still screen
                // sleeps on; the sound output's thread wakes it when a sound ends.
                const double due =
                    std::min({rt.clock.untilNextDue(), host.untilNextFrame(now), kLongestSleepMs});
                SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(due)));
            }
            // Tear the content down while the sound device and the host still exist.
            rt.stage.reset();
            rt.host = nullptr;
        }
    }
    rt.stage.reset();
    rt.sound.setDevice(nullptr);
    audio.reset();
    return code;
}

}  // namespace

int runWindow(const PlayerOptions& player, const WindowOptions& window) {
    // Every frame is drawn on the CPU, so SDL's own software path presents it:
    // OpenGL (software OpenGL on a machine without a GPU) would map a shader
    // compiler of some 60 MB and start a thread per core to copy the frame.
    // SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION in the environment
    // still choose otherwise.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "tadpole: cannot start SDL: " << SDL_GetError() << '\n';
        return 1;
    }
    // Without a display SDL falls back to drivers that show nothing, and the
    // player would run unseen for ever; a driver the user chose is kept.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && !(chosen && *chosen) &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        std::cerr << "tadpole: there is no display to open a window on; to play a scenario "
                     "without one: tadpole --headless --script FILE\n";
        SDL_Quit();
        return 1;
    }
    // Keys typed by a child must not open an input method's window.
    SDL_StopTextInput();
    // Audio is opened by its device, which falls back to silence without it.
    const int code = play(player, window);
    SDL_Quit();
    return code;
}

}  // namespace rt
