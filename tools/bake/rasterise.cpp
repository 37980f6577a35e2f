/*
 * Turns a sprite's SVG source into a trimmed bitmap and its bounds in world units. The sprite is
 * parsed twice: once to measure how far its ink reaches, and once with a view fitted to that area
 * for drawing. The drawn pixels are then scanned to cut off transparent edges, and the remaining
 * box is converted to y-up coordinates. Boxes are in pixels relative to the SVG origin until the
 * drawing, and relative to the image after it.
 */
#include "rasterise.h"

#include <cmath>

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include "cairo_image.h"

namespace bm {
namespace {

constexpr double PIXELS_PER_SVG_UNIT = 6;
// At zoom 1 this is about 1365 SVG units, margins included.
constexpr int MAX_SIDE = 8192;
/// SVG units. A blur reaches beyond the shapes that the renderer measures.
constexpr double FILTER_MARGIN = 12;

struct PixelBox {
    int left, top, right, bottom;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    // Grows outwards to even coordinates, also below zero: from -3 to 5 becomes from -4 to 6.
    PixelBox Evened() const { return {left & ~1, top & ~1, (right + 1) & ~1, (bottom + 1) & ~1}; }
};

class Document {
public:
    Document(const SpriteSource& sprite, std::string_view root_attributes) : place(sprite.place) {
        const std::string text = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" {}>{}</svg>)",
            root_attributes, sprite.svg);
        handle.reset(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
        Check();
    }

    RsvgRectangle Ink() {
        // Together with the root's width and height of 1, this viewport makes the measured units
        // equal SVG units.
        const RsvgRectangle viewport{0, 0, 1, 1};
        RsvgRectangle ink{};
        rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr, &error);
        Check();
        return ink;
    }

    Image Draw(int width, int height) {
        Image image(width, height);
        const RsvgRectangle viewport{0, 0, double(width), double(height)};
        rsvg_handle_render_document(handle.get(), DrawOn(image).get(), &viewport, &error);
        Check();
        return image;
    }

private:
    void Check() {
        if (!error) return;
        // The message belongs to the error, so it is copied before the error is freed. Clearing
        // also resets the pointer to null, which GLib requires before the next call that may set
        // it.
        const std::string reason = error->message;
        g_clear_error(&error);
        place.Fail(reason);
    }

    // Only a reference, so the sprite must outlive the document.
    const Node& place;
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, g_object_unref};
};

PixelBox Reach(const SpriteSource& sprite, double density) {
    const RsvgRectangle ink = Document(sprite, R"(width="1" height="1" overflow="visible")").Ink();
    // Without a filter one unit is enough. Ink that starts at -2.5 then gives -3.5, which is -21
    // pixels at density 6, and -22 once evened.
    const double margin = sprite.svg.find("<filter") != sprite.svg.npos ? FILTER_MARGIN : 1;
    const auto pixel = [&](double units) { return int(std::lround(units * density)); };
    return PixelBox{pixel(ink.x - margin), pixel(ink.y - margin), pixel(ink.x + ink.width + margin),
                    pixel(ink.y + ink.height + margin)}
        .Evened();
}

PixelBox Showing(const Image& image) {
    // Starts inside out, so that the first row with ink sets every side. If no row has any, the
    // width stays negative or zero, which Rasterise takes as an empty sprite.
    PixelBox box{image.width, image.height, 0, 0};
    for (int y = 0; y < image.height; ++y) {
        int left = 0, right = image.width;
        while (left < right && image.At(left, y).a == 0) ++left;
        while (left < right && image.At(right - 1, y).a == 0) --right;
        if (left < right)
            box = {std::min(box.left, left), std::min(box.top, y), std::max(box.right, right), y + 1};
    }
    return box.Evened();
}

}  // namespace

Raster Rasterise(const SpriteSource& sprite) {
    const double density = PIXELS_PER_SVG_UNIT * sprite.zoom;
    const PixelBox reach = Reach(sprite, density);
    if (reach.Width() <= 0 || reach.Height() <= 0) return {};
    if (reach.Width() > MAX_SIDE || reach.Height() > MAX_SIDE) sprite.place.Fail("the sprite is too large");

    // The renderer makes a layer as large as the view for every translucent shape, so the view is kept tight.
    const std::string view =
        fmt::format(R"(viewBox="{} {} {} {}")", reach.left / density, reach.top / density,
                    reach.Width() / density, reach.Height() / density);
    const Image image = Document(sprite, view).Draw(reach.Width(), reach.Height());
    const PixelBox box = Showing(image);
    if (box.Width() <= 0) return {};
    const auto to_world = [&](int x, int y) {
        // Adding `reach` leads back from image pixels to the SVG origin, which is the pivot. The
        // sign turns y upwards: with a top of -60, row 10 lies 50 pixels above the pivot.
        return Vec2(reach.left + x, -(reach.top + y)) / float(density * SVG_UNITS_PER_WORLD_UNIT);
    };
    return {image.Cropped(box.left, box.top, box.Width(), box.Height()),
            {to_world(box.left, box.bottom), to_world(box.right, box.top)}};
}

}  // namespace bm
