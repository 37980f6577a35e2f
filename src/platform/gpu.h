#pragma once

#include <functional>
#include <memory>
#include <span>

#include "platform/image.h"
#include "platform/size.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace bm::platform {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

/// Must not outlive its `Gpu`.
using Texture = std::unique_ptr<SDL_Texture, SdlDeleter>;

/// Draws textured triangles with premultiplied alpha. Failures throw `std::runtime_error` with a one-line
/// message.
class Gpu {
public:
    using Size = platform::Size;
    struct Vertex {
        float x, y;  ///< Pixels from the top left.
        float u, v;
        std::uint8_t color[4];  ///< Premultiplied red, green, blue, alpha.
    };

    /// Draws into a window made with SDL_WINDOW_OPENGL, which must outlive it. Asks for vsync.
    explicit Gpu(SDL_Window* window);
    /// Draws into memory, with no display.
    explicit Gpu(Size size);
    ~Gpu();

    /// In pixels, which on a dense screen are more than the window's points.
    Size OutputSize() const;
    bool HasVsync() const;

    /// Its contents are undefined until uploaded.
    Texture CreateTexture(Size size);
    void Upload(const Texture& texture, int left, int top, const Image& image);

    void Clear(Pixel color);
    void Draw(const Texture& texture, std::span<const Vertex> triangles);

    /// What has been drawn. In a window, call it before `Present`.
    Image ReadPixels();
    void Present();

    // For measuring.
    std::function<void(const Texture&, std::span<const Vertex>)> on_draw;
    /// Since the last `Clear`.
    int DrawCalls() const { return draw_calls_; }
    int Uploads() const { return uploads_; }
    /// Returns once everything handed over has been drawn.
    void Finish();

private:
    class HiddenWindow;
    void CreateRenderer(SDL_Window* window, unsigned flags);

    std::unique_ptr<HiddenWindow> hidden_window_;
    std::unique_ptr<SDL_Renderer, SdlDeleter> renderer_;
    Texture target_;
    int draw_calls_ = 0;
    int uploads_ = 0;
};

}  // namespace bm::platform
