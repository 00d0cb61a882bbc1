#include "runtime/host/WindowHost.h"

#include <SDL.h>

#include <iostream>
#include <memory>

#include "runtime/audio/NullAudioDevice.h"
#include "runtime/audio/SdlAudioDevice.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/render/SoftwareRenderer.h"

namespace rt {

namespace {

class WindowControl : public HostControl {
  public:
    WindowControl(Runtime& rt, bool windowedOption) : rt_(rt), windowedOption_(windowedOption) {}
    void attach(SDL_Window* window, int windowedWidth, int windowedHeight) {
        window_ = window;
        windowedWidth_ = windowedWidth;
        windowedHeight_ = windowedHeight;
    }
    // An author who asked for a window keeps it, whatever the content asks for.
    void setFullScreen(bool on) override {
        rt_.fullScreen = on;
        if (!window_ || windowedOption_) return;
        SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        if (!on) {
            SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
            SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }
    void quit() override { quit_ = true; }
    bool quitting() const { return quit_ || rt_.quitRequested; }

  private:
    Runtime& rt_;
    bool windowedOption_;
    SDL_Window* window_ = nullptr;
    int windowedWidth_ = 0, windowedHeight_ = 0;
    bool quit_ = false;
};

struct SdlDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};

// Mouse positions come in window units; the image is drawn in output pixels
// (more of them on a high-density display).
Point toStage(SDL_Window* window, SDL_Renderer* renderer, const Stage& stage, int x, int y) {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    const auto view = SoftwareRenderer::fit(stage.stageWidth(), stage.stageHeight(), pw, ph);
    const Point pixel{x * static_cast<double>(pw) / std::max(ww, 1),
                      y * static_cast<double>(ph) / std::max(wh, 1)};
    return view.toStage(pixel);
}

int play(const PlayerOptions& player, const WindowOptions& options) {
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

    WindowControl control(rt, options.windowed);
    rt.host = &control;
    int code = 0;
    if (!startPlayer(rt, player)) {
        code = 1;  // the trace has said why
    } else {
        const Stage& stage = *rt.stage;
        const int w =
            options.windowWidth > 0 ? options.windowWidth : static_cast<int>(stage.stageWidth());
        const int h =
            options.windowHeight > 0 ? options.windowHeight : static_cast<int>(stage.stageHeight());
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
        int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, cw = w, ch = h;
        SDL_DisplayMode desktop;
        if (!options.windowed) {
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
            // Covering the display from the start also works where no window
            // manager carries out the full-screen request.
            if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
                x = y = 0;
                cw = desktop.w;
                ch = desktop.h;
            }
        }
        std::unique_ptr<SDL_Window, SdlDeleter> window(
            SDL_CreateWindow("Tadpole", x, y, cw, ch, flags));
        if (!window) {
            std::cerr << "tadpole: cannot open a window: " << SDL_GetError() << '\n';
            code = 1;
        } else {
            rt.fullScreen = !options.windowed;
            control.attach(window.get(), w, h);
            std::unique_ptr<SDL_Renderer, SdlDeleter> renderer(
                SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
            if (!renderer)
                renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
            if (!renderer) {
                std::cerr << "tadpole: cannot draw into the window: " << SDL_GetError() << '\n';
                code = 1;
            } else {
                std::unique_ptr<SDL_Texture, SdlDeleter> texture;
                SoftwareRenderer painter;
                int texW = 0, texH = 0;
                std::uint64_t drawn = displayGeneration() - 1;
                bool exposed = true;
                const Uint64 start = SDL_GetTicks64();
                while (!control.quitting()) {
                    SDL_Event e;
                    while (SDL_PollEvent(&e)) {
                        switch (e.type) {
                            case SDL_QUIT:
                                control.quit();
                                break;
                            case SDL_KEYDOWN:
                                if (e.key.keysym.sym == SDLK_ESCAPE && options.windowed)
                                    control.quit();
                                break;
                            case SDL_MOUSEMOTION:
                                rt.stage->pointerMove(toStage(window.get(), renderer.get(), stage,
                                                              e.motion.x, e.motion.y));
                                break;
                            case SDL_MOUSEBUTTONDOWN:
                            case SDL_MOUSEBUTTONUP: {
                                if (e.button.button != SDL_BUTTON_LEFT) break;
                                const Point p = toStage(window.get(), renderer.get(), stage,
                                                        e.button.x, e.button.y);
                                if (e.type == SDL_MOUSEBUTTONDOWN)
                                    rt.stage->pointerDown(p);
                                else
                                    rt.stage->pointerUp(p);
                                break;
                            }
                            case SDL_WINDOWEVENT:
                                exposed = true;
                                break;
                            default:
                                break;
                        }
                    }
                    rt.clock.followRealTime(static_cast<double>(SDL_GetTicks64() - start));
                    if (control.quitting()) break;

                    int pw = 0, ph = 0;
                    SDL_GetRendererOutputSize(renderer.get(), &pw, &ph);
                    const bool resized = pw != texW || ph != texH;
                    if (resized && pw > 0 && ph > 0) {
                        texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                                        SDL_TEXTUREACCESS_STREAMING, pw, ph));
                        texW = pw;
                        texH = ph;
                    }
                    // Nothing is drawn while nothing changes: an idle screen costs nothing.
                    if (!texture || (!resized && !exposed && displayGeneration() == drawn)) {
                        SDL_Delay(4);
                        continue;
                    }
                    drawn = displayGeneration();
                    exposed = false;
                    painter.render(stage, texW, texH);
                    SDL_UpdateTexture(texture.get(), nullptr, painter.pixels().data(),
                                      painter.stride());
                    SDL_RenderClear(renderer.get());
                    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
                    SDL_RenderPresent(renderer.get());
                }
            }
        }
        control.attach(nullptr, 0, 0);
    }
    // Tear the content down while the sound device still exists.
    rt.stage.reset();
    rt.sound.setDevice(nullptr);
    audio.reset();
    rt.host = nullptr;
    return code;
}

}  // namespace

int runWindow(const PlayerOptions& player, const WindowOptions& window) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "tadpole: cannot start SDL: " << SDL_GetError() << '\n';
        return 1;
    }
    // Audio is opened by its device, which falls back to silence without it.
    const int code = play(player, window);
    SDL_Quit();
    return code;
}

}  // namespace rt
