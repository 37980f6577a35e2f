/*
 * Lets cairo paint straight into an Image's memory, through handles that release the surface or
 * context themselves.
 */
#pragma once

#include <memory>

#include <cairo.h>

#include "platform/image.h"

namespace bm {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// A view of the image's own pixels.
inline Surface SurfaceOf(Image& image) {
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, image.width, image.height,
                                                image.width * int(sizeof(Pixel))),
            cairo_surface_destroy};
}

// The context keeps its own reference to the surface, so the temporary handle may go at once; the
// image must outlive the context.
inline Context DrawOn(Image& image) { return {cairo_create(SurfaceOf(image).get()), cairo_destroy}; }

}  // namespace bm
