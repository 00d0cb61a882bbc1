/*
 * Copies finished software-rendered frames to an SDL window in one of two ways: through a
 * streaming texture, or straight into the window's surface. A caller asks for the output size,
 * draws a frame of that size and passes it to present with the rectangles that changed. Each
 * presenter remembers what it last showed, and widens the list to the whole frame when that memory
 * no longer fits. The returned pixel count is 0 when nothing could be shown.
 */
#include "runtime/host/Presenter.h"

#include <SDL.h>

#include <cstring>

#include "runtime/render/SoftwareRenderer.h"

namespace rt {

namespace {

std::vector<SDL_Rect> toSdl(const std::vector<PixelRect>& rects) {
    std::vector<SDL_Rect> out;
    out.reserve(rects.size());
    for (const auto& r : rects) out.push_back({r.x, r.y, r.width, r.height});
    return out;
}

// Adds up the areas one by one, so pixels where rectangles overlap count twice.
long pixelsIn(const std::vector<PixelRect>& rects) {
    long n = 0;
    for (const auto& r : rects) n += static_cast<long>(r.area());
    return n;
}

// Steps in whole pixels with no padding between rows: in a frame 800 wide, x 5, y 2 is element 2 *
// 800 + 5 = 1605.
const std::uint32_t* origin(const SoftwareRenderer& frame, const PixelRect& r) {
    return frame.data() + static_cast<std::size_t>(r.y) * frame.width() + r.x;
}

}  // namespace

TexturePresenter::TexturePresenter(SDL_Renderer* renderer) : renderer_(renderer) {}
TexturePresenter::~TexturePresenter() = default;

void TexturePresenter::TextureDeleter::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }

bool TexturePresenter::outputSize(int& width, int& height) {
    // Zeroed first, so a failed query reads as no output.
    width = height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return width > 0 && height > 0;
}

// Without a texture the next present makes a new one and uploads the whole frame.
void TexturePresenter::lose() {
    texture_.reset();
    width_ = height_ = 0;
}

long TexturePresenter::present(const SoftwareRenderer& frame,
                               const std::vector<PixelRect>& changed) {
    std::vector<PixelRect> rects = changed;
    if (!texture_ || frame.width() != width_ || frame.height() != height_) {
        texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                         frame.height()));
        // If creation fails the size goes back to 0 and the next present tries again.
        width_ = texture_ ? frame.width() : 0;
        height_ = texture_ ? frame.height() : 0;
        if (!texture_) return 0;
        rects = {{0, 0, width_, height_}};
    }
    for (const auto& r : rects) {
        const SDL_Rect area{r.x, r.y, r.width, r.height};
        SDL_UpdateTexture(texture_.get(), &area, origin(frame, r), frame.stride());
    }
    // Drawn at the output's own pixel size and copied one to one: never a
    // stretched bitmap.
    SDL_RenderClear(renderer_);
    // The whole texture is copied even for one small change, because SDL does not promise that the
    // back buffer keeps its contents after a present.
    SDL_RenderCopy(renderer_, texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    return pixelsIn(rects);
}

WindowSurfacePresenter::WindowSurfacePresenter(SDL_Window* window) : window_(window) {}

bool WindowSurfacePresenter::outputSize(int& width, int& height) {
    width = height = 0;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return false;
    width = surface->w;
    height = surface->h;
    return width > 0 && height > 0;
}

// With no surface remembered, target() reports that the last frame is gone and present sends
// everything.
void WindowSurfacePresenter::lose() { shown_ = nullptr; }

namespace {

// A surface the renderer's ARGB32 pixels can go into as they are.
bool takesFramesAsTheyAre(const SDL_Surface* surface) {
    // RGB888 also takes 32 bits a pixel with the colours in the same places; its top byte is
    // unused.
    return (surface->format->format == SDL_PIXELFORMAT_ARGB8888 ||
            surface->format->format == SDL_PIXELFORMAT_RGB888);
}

}  // namespace

Presenter::Target WindowSurfacePresenter::target() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    // The frame's rows are packed, so a surface 101 wide must have a pitch of exactly 404. The
    // empty Target returned otherwise has null pixels, and the host then draws into the renderer's
    // own buffer.
    if (!surface || SDL_MUSTLOCK(surface) || !takesFramesAsTheyAre(surface) ||
        surface->pitch != 4 * surface->w)
        return {};
    return {static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h,
            surface == shown_};
}

long WindowSurfacePresenter::present(const SoftwareRenderer& frame,
                                     const std::vector<PixelRect>& changed) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface || surface->w != frame.width() || surface->h != frame.height()) return 0;
    std::vector<PixelRect> rects = changed;
    // A new surface (after a resize) holds nothing yet.
    if (surface != shown_) rects = {{0, 0, surface->w, surface->h}};
    // Drawn there already: only the window system is told what changed.
    const bool inPlace = frame.data() == surface->pixels;
    if (!inPlace && SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return 0;
    const bool direct = takesFramesAsTheyAre(surface);
    // A frame drawn in place skips the copy, but rects stays filled for the update and the count
    // below.
    for (const auto& r : inPlace ? std::vector<PixelRect>{} : rects) {
        auto* to = static_cast<unsigned char*>(surface->pixels) +
                   static_cast<std::size_t>(r.y) * surface->pitch + std::size_t{4} * r.x;
        if (direct) {
            const std::uint32_t* from = origin(frame, r);
            // Row by row, since the surface's pitch may be longer than the frame's rows.
            for (int y = 0; y < r.height; ++y)
                std::memcpy(to + static_cast<std::size_t>(y) * surface->pitch,
                            from + static_cast<std::size_t>(y) * frame.width(),
                            std::size_t{4} * r.width);
        } else {
            // SDL converts the colours here, and the column offset follows the surface's own pixel
            // size: x 10 is 20 bytes in at 2 bytes a pixel.
            SDL_ConvertPixels(r.width, r.height, SDL_PIXELFORMAT_ARGB8888, origin(frame, r),
                              frame.stride(), surface->format->format,
                              static_cast<unsigned char*>(surface->pixels) +
                                  static_cast<std::size_t>(r.y) * surface->pitch +
                                  std::size_t{surface->format->BytesPerPixel} * r.x,
                              surface->pitch);
        }
    }
    if (!inPlace && SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    const std::vector<SDL_Rect> areas = toSdl(rects);
    if (SDL_UpdateWindowSurfaceRects(window_, areas.data(), static_cast<int>(areas.size())) != 0)
        return 0;
    // Set only once the update succeeded, so a new surface whose update failed is still sent whole
    // next time.
    shown_ = surface;
    return pixelsIn(rects);
}

}  // namespace rt
