/*
 * Draws the named items into one PNG, as a strip of frames spread over time. The command line
 * fills Options, then Film puts the items on a Stage and alternates between painting a frame and
 * letting the stage's time run. The exit code reports failure if the image cannot be written or if
 * any fault was counted on the way.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "engine/assets/assets.h"
#include "engine/draw/painter.h"
#include "engine/fault.h"
#include "platform/gpu.h"
#include "platform/png.h"
#include "stage.h"

namespace bm {
namespace {

// In pixels. Frames that would go beyond this wrap to a new row, and the gaps are not counted.
constexpr int STRIP_WIDTH = 1700;
constexpr int STRIP_GAP = 2;

struct Options {
    std::string output;
    std::vector<std::string> items;
    std::pair<int, int> size{540, 960};
    std::pair<float, float> center{0, 0};
    float zoom = 1;
    std::string background = "#93c96d";
    int frames = 1;
    float start = 0;
    float seconds = 0;
};

Image Film(const Options& options, const Assets& assets) {
    const auto [width, height] = options.size;
    platform::Gpu gpu(platform::Gpu::Size{width, height});
    Painter painter(gpu, assets);
    // The scale comes from a default camera, not from `--size`, so a larger frame shows more of
    // the world instead of enlarging it.
    const float pixels_per_unit = Camera().PixelsPerUnit() * options.zoom;
    // ParseColour belongs to Node, so a throwaway node carries the option's name in place of a
    // file.
    const Camera camera{.background = Node{.file = "--background", .line = 1}.ParseColour(options.background),
                        .window_size = {width, height}};
    const Rect view =
        Rect::Around({options.center.first, options.center.second}, camera.window_size / pixels_per_unit);

    Stage stage(assets);
    for (const std::string& item : options.items) stage.Add(item);
    // Clips can be measured only once the items are on the stage.
    const float seconds = options.seconds > 0 ? options.seconds : stage.LongestClip();
    stage.Run(options.start);

    // Frames 540 wide fit 3 to a row, and 7 of them need 3 rows. A frame wider than the strip
    // still gets one column. `--frames` is at least 1, which clamp needs for its upper bound.
    const int columns = std::clamp(STRIP_WIDTH / width, 1, options.frames);
    const int rows = (options.frames + columns - 1) / columns;
    // There is no gap after the last column or row: 3 columns of 540 make 3 * 542 - 2 = 1624
    // pixels.
    Image strip(columns * (width + STRIP_GAP) - STRIP_GAP, rows * (height + STRIP_GAP) - STRIP_GAP);
    for (int frame = 0; frame < options.frames; ++frame) {
        painter.Paint(SceneRoot(), camera, view, pixels_per_unit);
        const Image shot = gpu.ReadPixels();
        const int left = frame % columns * (width + STRIP_GAP);
        const int top = frame / columns * (height + STRIP_GAP);
        // Copied row by row, because a row of the strip is longer than one of the shot.
        for (int y = 0; y < height; ++y) std::copy_n(&shot.At(0, y), width, &strip.At(left, top + y));
        // Time runs after the shot, so 4 frames over 2 seconds show 0, 0.5, 1 and 1.5. The end
        // itself is left out, and a looping clip does not show its first pose twice.
        stage.Run(seconds / options.frames);
    }
    return strip;
}

}  // namespace
}  // namespace bm

int main(int argc, char** argv) {
    bm::Options options;
    CLI::App app("Draws templates, scenes and sprites as the game would, without running the game's code.");
    // These defaults apply only to options added afterwards, so this must stay first.
    app.option_defaults()->always_capture_default();
    app.add_option("output", options.output, "The PNG file")->required();
    app.add_option("items", options.items, "NAME[@X,Y][+[CONTROLLER:]STATE]; a STATE may be a clip")
        ->required();
    app.add_option("--size", options.size, "WxH of one frame")->delimiter('x')->check(CLI::Range(1, 8192));
    app.add_option("--center", options.center, "X,Y in world units")->delimiter(',');
    app.add_option("--zoom", options.zoom, "1 is the size in a 540x960 window")->check(CLI::PositiveNumber);
    app.add_option("--background", options.background, "#rrggbb or #rrggbbaa");
    app.add_option("--frames", options.frames, "How many, evenly spread over time")
        ->check(CLI::Range(1, 200));
    app.add_option("--start", options.start, "Seconds before the first frame");
    app.add_option("--seconds", options.seconds, "What the frames span; 0 for the longest clip");
    // Returns from main on a bad command line, and also after printing the help.
    CLI11_PARSE(app, argc, argv);

    return bm::RunProgram("preview", [&] {
        // The assets are found beside the executable, whatever the working directory.
        const bm::Assets assets(std::filesystem::canonical("/proc/self/exe").parent_path() / "assets");
        if (!bm::platform::WritePng(bm::Film(options, assets), options.output)) {
            throw std::runtime_error(options.output + ": cannot be written");
        }
        // The image has been written by now, even if faults make the run count as failed.
        return bm::FaultCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
