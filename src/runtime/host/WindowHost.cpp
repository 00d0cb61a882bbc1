#include "runtime/host/WindowHost.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "runtime/audio/Audio.h"
#include "runtime/audio/NullAudioDevice.h"
#include "runtime/audio/SdlAudioDevice.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

WindowHost::WindowHost(Runtime& rt, SDL_Window* window, SDL_Renderer* renderer,
                       const WindowOptions& options)
    : rt_(rt),
      window_(window),
      renderer_(renderer),
      options_(options),
      drawnGeneration_(displayGeneration() - 1) {}

WindowHost::~WindowHost() = default;

void WindowHost::TextureDeleter::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }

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
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    return SoftwareRenderer::fit(rt_.stage->stageWidth(), rt_.stage->stageHeight(), pw, ph);
}

// Window units become output pixels (more of them on a high-density display),
// then stage units through the letterbox the stage is drawn with.
Point WindowHost::toStage(double windowX, double windowY) const {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    const Point pixel{windowX * pw / std::max(ww, 1), windowY * ph / std::max(wh, 1)};
    return viewport().toStage(pixel);
}

void WindowHost::handle(const SDL_Event& e) {
    CurrentRuntimeScope scope(rt_);
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_KEYDOWN:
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
            if (!e.adevice.iscapture && rt_.sound.device())
                rt_.sound.device()->deviceLost(rt_.trace);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The texture's contents (or the texture itself) are gone.
            texture_.reset();
            textureWidth_ = textureHeight_ = 0;
            break;
        default:
            break;
    }
}

void WindowHost::handleKey(const SDL_Event& e) {
    if (e.key.repeat) return;
    const SDL_Keysym& key = e.key.keysym;
    if (key.sym == SDLK_F11)
        applyFullScreen(!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN));
    else if (key.sym == SDLK_q && (key.mod & KMOD_CTRL))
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
    SDL_Event e;
    while (!quitting() && SDL_PollEvent(&e)) handle(e);
    if (quitting()) return false;
    rt_.clock.followRealTime(realMs);
    if (quitting()) return false;
    return draw();
}

bool WindowHost::draw() {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    if (pw <= 0 || ph <= 0) return false;  // minimised
    const bool resized = pw != textureWidth_ || ph != textureHeight_;
    if (resized) {
        texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, pw, ph));
        textureWidth_ = texture_ ? pw : 0;
        textureHeight_ = texture_ ? ph : 0;
        if (!texture_) return false;
    }
    // Nothing is drawn while nothing changes: an idle screen costs nothing.
    if (!resized && !windowChanged_ && displayGeneration() == drawnGeneration_) return false;
    drawnGeneration_ = displayGeneration();
    windowChanged_ = false;
    // Drawn at the output's own pixel size and copied one to one: never a
    // stretched bitmap.
    painter_.render(*rt_.stage, pw, ph);
    SDL_UpdateTexture(texture_.get(), nullptr, painter_.pixels().data(), painter_.stride());
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    return true;
}

namespace {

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

int play(const PlayerOptions& player, WindowOptions options) {
    Runtime rt;
    rt.trace.setSink([](const std::string& line) { std::cerr << line << '\n' << std::flush; });

    std::unique_ptr<AudioDevice> audio;
    auto sdlAudio = std::make_unique<SdlAudioDevice>(rt.clock);
    if (sdlAudio->ok()) {
        audio = std::move(sdlAudio);
    } else {
        sdlAudio.reset();
        rt.trace.write(std::string("cannot open the sound device, playing silently: ") +
                       SDL_GetError());
        audio = std::make_unique<NullAudioDevice>(rt.clock);
    }
    rt.sound.setDevice(audio.get());

    int code = 0;
    if (!startPlayer(rt, player)) {
        code = 1;  // the trace has said why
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
        if (window) {
            renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
            if (!renderer)
                renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
        }
        if (!window || !renderer) {
            std::cerr << "tadpole: cannot open a window: " << SDL_GetError() << '\n';
            code = 1;
        } else {
            rt.fullScreen = !options.windowed;
            WindowHost host(rt, window.get(), renderer.get(), options);
            rt.host = &host;
            const Uint64 start = SDL_GetTicks64();
            while (!host.quitting()) {
                if (host.turn(static_cast<double>(SDL_GetTicks64() - start))) continue;
                // Nothing was drawn: sleep until input arrives or the clock has
                // something due (a frame tick, a timer), but never so long that
                // a sound's end waits on the audio thread's queue.
                const double due = std::min(rt.clock.untilNextDue(), 50.0);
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
    // Keys typed by a child must not open an input method's window.
    SDL_StopTextInput();
    // Audio is opened by its device, which falls back to silence without it.
    const int code = play(player, window);
    SDL_Quit();
    return code;
}

}  // namespace rt
