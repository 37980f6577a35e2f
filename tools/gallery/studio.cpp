/*
 * Photographs one actor at a time in an offscreen scene and joins the shots into sheets. Each call
 * of Shoot fills the scene, paints it and empties it again, so shots do not affect each other. All
 * shots of a Studio have the same size, on which Tiled relies.
 */
#include "studio.h"

#include <algorithm>
#include <stdexcept>

#include "engine/draw/renderer.h"
#include "platform/png.h"
#include "world/figure/parts_controller.h"

namespace bm {
namespace {

/// Room for the largest animal above its feet, and for a label below them.
constexpr Rect FRAME = Rect::Around({0, 0.13f}, {0.6f, 0.6f});
constexpr Vec2 LABEL_PLACE{0, -0.135f};
constexpr float LABEL_SIZE = 0.05f;
constexpr int LABEL_ORDER = 1000;

platform::Gpu::Size FrameSize(float pixels_per_unit) {
    const Vec2 size = FRAME.Size() * pixels_per_unit;
    return {int(size.x), int(size.y)};
}

void MakeLabel(const std::string& words) {
    Object& label = SceneRoot().AddChild("label");
    label.SetPosition(LABEL_PLACE);
    auto& text = label.Add<CustomText>();
    text.SetText(words);
    text.size = LABEL_SIZE;
    text.max_width = FRAME.Size().x;
    text.color = BLACK;
    text.order = LABEL_ORDER;
}

}  // namespace

// The size of the output needs pixels_per_unit_ and the painter needs gpu_, so the class must
// declare these members in this order.
Studio::Studio(const Assets& assets, float zoom)
    : pixels_per_unit_(Camera().PixelsPerUnit() * zoom),
      gpu_(FrameSize(pixels_per_unit_)),
      painter_(gpu_, assets),
      stage_(assets) {
    camera_.window_size = {gpu_.OutputSize().width, gpu_.OutputSize().height};
    // Human prefabs carry this component, and Actor::Enter asks for it, so it is registered before
    // the first shot.
    stage_.registry().Add<PartsController>("PartsController");
}

Image Studio::Shoot(const Actor& actor, const std::string& state, float progress, Color ground,
                    const std::string& label) {
    actor.Enter(state, progress);
    MakeLabel(label);
    camera_.background = ground;
    painter_.Paint(SceneRoot(), camera_, FRAME, pixels_per_unit_);

    Scene& scene = stage_.engine().scene();
    // The actor and its label would otherwise still stand in the next shot. The picture is already
    // painted, so the scene can go before the pixels are read.
    scene.Clear();
    scene.FreeDestroyed();
    return gpu_.ReadPixels();
}

Image Tiled(const std::vector<Image>& shots, int columns) {
    const Image& first = shots.at(0);
    const int count = int(shots.size());
    // Rows are rounded up: 23 shots in 10 columns make (23 + 9) / 10 = 3 rows. With fewer shots
    // than columns, the sheet is only as wide as the shots. An empty list has already thrown at
    // the first line.
    Image sheet(std::min(columns, count) * first.width, (count + columns - 1) / columns * first.height);
    // Gives unused places in the last row the colour of the first shot's top left corner.
    std::ranges::fill(sheet.pixels, first.At(0, 0));
    for (int i = 0; i < count; ++i) {
        // With 10 columns, shot 12 goes to column 2 of row 1, both counted from 0.
        const int left = i % columns * first.width;
        const int top = i / columns * first.height;
        for (int y = 0; y < first.height; ++y)
            std::copy_n(&shots[i].At(0, y), first.width, &sheet.At(left, top + y));
    }
    return sheet;
}

void Save(const Image& image, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    if (!platform::WritePng(image, file)) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace bm
