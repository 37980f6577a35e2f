/*
 * Draws textured triangles through SDL's renderer, into a window or into a texture in memory. Both
 * constructors go through `CreateRenderer`; the one for memory first makes a hidden window for
 * OpenGL and then directs drawing to `target_`, whose presence later tells `Present` which case it
 * is in. A frame runs from `Clear` through `Draw` to `Present`. Batching holds commands back until
 * something flushes them, as `Present`, `Finish` and `ReadPixels` do.
 */
#include "platform/gpu.h"

#include <stdexcept>

#include <SDL.h>

namespace bm::platform {
namespace {

// Blue, green, red, alpha in memory on any processor, as in `Pixel`, so images pass without
// conversion.
constexpr Uint32 PIXEL_FORMAT = SDL_PIXELFORMAT_BGRA32;

void Require(bool succeeded, const char* what) {
    if (!succeeded) throw std::runtime_error(std::string("cannot ") + what + ": " + SDL_GetError());
}

Texture MakeTexture(SDL_Renderer* renderer, SDL_TextureAccess access, Gpu::Size size) {
    Texture texture(SDL_CreateTexture(renderer, PIXEL_FORMAT, access, size.width, size.height));
    Require(texture != nullptr, "create a texture");
    return texture;
}

}  // namespace

void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

/// OpenGL needs a window even to draw into memory.
class Gpu::HiddenWindow {
public:
    HiddenWindow() {
        // Overrides even the environment variable that picks a video driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Otherwise SDL turns an interrupt into a quit event instead of letting it end the
        // program.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "draw without a display");
        window_.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
        Require(window_ != nullptr, "draw without a display");
    }
    ~HiddenWindow() {
        // The member would otherwise outlive this body, and so the video system that its window
        // belongs to.
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* get() const { return window_.get(); }

private:
    std::unique_ptr<SDL_Window, SdlDeleter> window_;
};

Gpu::Gpu(SDL_Window* window) { CreateRenderer(window, SDL_RENDERER_PRESENTVSYNC); }

Gpu::Gpu(Size size) : hidden_window_(std::make_unique<HiddenWindow>()) {
    CreateRenderer(hidden_window_->get(), SDL_RENDERER_TARGETTEXTURE);
    target_ = MakeTexture(renderer_.get(), SDL_TEXTUREACCESS_TARGET, size);
    Require(SDL_SetRenderTarget(renderer_.get(), target_.get()) == 0, "draw into memory");
}

// Frees the target, then the renderer, then the hidden window, each before what it depends on.
// `HiddenWindow` is incomplete in the header, so this has to be defined here.
Gpu::~Gpu() = default;

void Gpu::CreateRenderer(SDL_Window* window, unsigned flags) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Read as each texture is created, so it has to be set before the first.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The software renderer lacks premultiplied alpha.
    renderer_.reset(SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_ACCELERATED));
    Require(renderer_ != nullptr, "start OpenGL");
}

Gpu::Size Gpu::OutputSize() const {
    Size size{};
    // With a render target set, SDL gives the target's size, not that of the 1 by 1 hidden window.
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
}

bool Gpu::HasVsync() const { return SDL_GL_GetSwapInterval() != 0; }

Texture Gpu::CreateTexture(Size size) {
    Texture texture = MakeTexture(renderer_.get(), SDL_TEXTUREACCESS_STATIC, size);
    // The result is source + destination × (1 − source alpha). A channel of 128 with alpha 128
    // over 200 gives 128 + 200 × 127 / 255, about 228.
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    Require(SDL_SetTextureBlendMode(texture.get(), premultiplied) == 0, "blend premultiplied colours");
    return texture;
}

void Gpu::Upload(const Texture& texture, int left, int top, const Image& image) {
    const SDL_Rect area{left, top, image.width, image.height};
    Require(SDL_UpdateTexture(texture.get(), &area, image.pixels.data(), image.width * sizeof(Pixel)) == 0,
            "fill a texture");
    ++uploads_;
}

void Gpu::Clear(Pixel color) {
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_.get());
    draw_calls_ = 0;
}

void Gpu::Draw(const Texture& texture, std::span<const Vertex> triangles) {
    if (triangles.empty()) return;
    const Vertex& first = triangles.front();
    constexpr int STRIDE = sizeof(Vertex);
    // SDL steps through positions, colours and texture coordinates by the same stride, so they are
    // read in place from the vertices; every three in a row make a triangle.
    SDL_RenderGeometryRaw(renderer_.get(), texture.get(), &first.x, STRIDE,
                          reinterpret_cast<const SDL_Color*>(first.color), STRIDE, &first.u, STRIDE,
                          int(triangles.size()), nullptr, 0, 0);
    ++draw_calls_;
    if (on_draw) on_draw(texture, triangles);
}

Image Gpu::ReadPixels() {
    const auto [width, height] = OutputSize();
    Image image(width, height);
    Require(SDL_RenderReadPixels(renderer_.get(), nullptr, PIXEL_FORMAT, image.pixels.data(),
                                 width * sizeof(Pixel)) == 0,
            "read the screen");
    return image;
}

void Gpu::Finish() {
    // SDL has no way to wait for the GPU but to ask it for a pixel.
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel;
    SDL_RenderReadPixels(renderer_.get(), &corner, PIXEL_FORMAT, &pixel, sizeof pixel);
}

void Gpu::Present() {
    if (target_) {
        SDL_RenderFlush(renderer_.get());
    } else {
        SDL_RenderPresent(renderer_.get());
    }
}

}  // namespace bm::platform
