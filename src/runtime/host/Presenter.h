#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/render/PixelRect.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace rt {

class SoftwareRenderer;

// Puts the software renderer's frames on the screen.
class Presenter {
  public:
    virtual ~Presenter() = default;
    // The output's size in pixels; false when there is nothing to show it on
    // (a minimised window).
    virtual bool outputSize(int& width, int& height) = 0;
    // Shows `frame`, of which only `changed` differs from the frame shown
    // before at the same size. Returns the pixels it sent.
    virtual long present(const SoftwareRenderer& frame, const std::vector<PixelRect>& changed) = 0;
    // What was shown is gone (a lost graphics device): the next present sends all.
    virtual void lose() = 0;
    // Memory the frame may be drawn into in place of the renderer's own
    // buffer (the window's own image), rows of width * 4 bytes; none by default.
    struct Target {
        std::uint32_t* pixels = nullptr;
        int width = 0, height = 0;
        bool holdsLastFrame = false;  // what the last present showed is still in it
    };
    virtual Target target() { return {}; }
};

// Through an SDL renderer: the frame goes into a streaming texture the size of
// the output, only the changed rectangles uploaded, and the texture is copied
// to the window whole.
class TexturePresenter final : public Presenter {
  public:
    explicit TexturePresenter(SDL_Renderer* renderer);
    ~TexturePresenter() override;
    bool outputSize(int& width, int& height) override;
    long present(const SoftwareRenderer& frame, const std::vector<PixelRect>& changed) override;
    void lose() override;

  private:
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const;
    };
    SDL_Renderer* renderer_;
    std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
    int width_ = 0, height_ = 0;
};

// Straight into the window's own surface, handing the window system only the
// changed rectangles: no texture, no compositing pass over the whole window.
class WindowSurfacePresenter final : public Presenter {
  public:
    explicit WindowSurfacePresenter(SDL_Window* window);
    bool outputSize(int& width, int& height) override;
    long present(const SoftwareRenderer& frame, const std::vector<PixelRect>& changed) override;
    void lose() override;
    Target target() override;

  private:
    SDL_Window* window_;
    SDL_Surface* shown_ = nullptr;  // the surface the last frame went to
};

}  // namespace rt
