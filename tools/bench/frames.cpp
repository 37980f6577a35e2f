/*
 * Measures what a farm's frames cost beside a floor, which is the same triangles drawn again with
 * no game behind them. Recording catches the batches through the GPU's draw hook, and Floor times
 * their replay. Settle comes before any measurement, so that the start is not counted.
 * MeasureFrames uses one farm for drawing and then for logic, while MeasureOpenings reports on
 * each screen from a farm of its own. Of all the limits, only the one on draw calls reaches the
 * caller; the rest are just printed.
 */
#include <fmt/core.h>

#include "bench/allocations.h"
#include "bench/farm.h"
#include "bench/measures.h"
#include "bench/report.h"
#include "bench/timing.h"
#include "platform/gpu.h"

namespace bm {
namespace {

constexpr double FRAME_OVER_FLOOR = 1.15;
// A hundredth of a frame's length, in milliseconds: frames of 0.02 s would allow 0.2 ms.
constexpr double LOGIC_MS = 1000 * Session::FRAME_SECONDS / 100;
constexpr int DRAW_CALLS = 30;
constexpr double OPENING_FRAME_MS = 34;

/// The iris has opened and the workers are at work.
constexpr double SETTLING_SECONDS = 10;

using platform::Gpu;

/// The finished batches of one frame.
class Recording {
public:
    explicit Recording(Farm& farm) : gpu_(farm.host().gpu()) {
        // The vertices are copied, but of the texture only the address is kept, so a recording
        // must not outlive the textures it names.
        gpu_.on_draw = [&](const platform::Texture& texture, std::span<const Gpu::Vertex> triangles) {
            batches_.push_back({&texture, {triangles.begin(), triangles.end()}});
        };
        farm.Show();
        // The hook holds this object's address, so it must not stay with the GPU after the
        // recording.
        gpu_.on_draw = nullptr;
    }

    void Show() const {
        gpu_.Clear({});
        for (const auto& [texture, triangles] : batches_) gpu_.Draw(*texture, triangles);
        gpu_.Finish();
    }

private:
    struct Call {
        const platform::Texture* texture;
        std::vector<Gpu::Vertex> triangles;
    };

    Gpu& gpu_;
    std::vector<Call> batches_;
};

Cost WholeFrame(Farm& farm) {
    // Show waits for the GPU, so the wall time includes the drawing, while the thread time counts
    // only what this thread computes.
    return CostOf([&] {
        farm.Frame();
        farm.Show();
    });
}

Cost Floor(Farm& farm) {
    const Recording recording(farm);
    return CostOf([&] { recording.Show(); });
}

void Settle(Farm& farm) {
    farm.Start();
    farm.Wait(SETTLING_SECONDS);
    farm.Show();
}

bool MeasureDrawing(Farm& farm, int frames) {
    std::vector<double> whole, floor, whole_thread, floor_thread;
    int draw_calls = 0;
    for (int i = 0; i < frames; ++i) {
        const Cost frame = WholeFrame(farm);
        // Read before Floor, which draws through the same GPU.
        draw_calls = std::max(draw_calls, farm.host().gpu().DrawCalls());
        // Taken after each frame rather than once, so that both medians cover the same scenes
        // under the same load.
        const Cost batches = Floor(farm);
        whole.push_back(frame.wall);
        floor.push_back(batches.wall);
        whole_thread.push_back(frame.thread);
        floor_thread.push_back(batches.thread);
    }
    // The limit moves with the floor: a floor of 10 ms allows 11.5 ms.
    Print({"whole frame, median", "ms", Median(whole), Median(floor), Median(floor) * FRAME_OVER_FLOOR, 2});
    Print({"  of which on the game's thread", "ms", Median(whole_thread), Median(floor_thread), {}, 2});
    return Print({"draw calls, most", "", double(draw_calls), {}, DRAW_CALLS});
}

/// Each frame is drawn too, so that the logic finds the caches as cold as it does in play.
void MeasureLogic(Farm& farm, int frames) {
    std::vector<double> logic;
    std::vector<Ref<Object>> before;
    double quiet_frames = 0, allocating_frames = 0;
    for (int i = 0; i < frames; ++i) {
        Scene& scene = farm.engine().scene();
        farm.host().audio().played.clear();
        before.clear();
        scene.root().ForEachDescendant([&](Object& object) { before.emplace_back(object); });
        const int uploads = farm.host().gpu().Uploads();
        // Counted from here, after the list of objects has been filled, so that the list's own
        // growth is not blamed on the frame. Painting is included, as the second reading follows
        // Show.
        const long allocations = Allocations();

        const Cost cost = CostOf([&] { farm.Frame(); });
        farm.Show();

        const bool allocated = Allocations() != allocations;
        // References to objects that have gone turn false. If 3 of 100 objects go and 1 comes, 98
        // stand against 97 survivors, which shows the new one although the total fell.
        const auto survivors = std::ranges::count_if(before, [](const auto& object) { return bool(object); });
        logic.push_back(cost.thread);
        // Creating objects or pictures may well allocate, so such frames are left out of the
        // allocation count. Their time is already in the mean.
        if (scene.CountObjects() > survivors || farm.host().gpu().Uploads() > uploads) continue;
        ++quiet_frames;
        allocating_frames += allocated;
    }
    Print({fmt::format("game logic, mean ({} objects)", before.size()), "ms", Mean(logic), {}, LOGIC_MS, 3});
    Print({fmt::format("frames that create no object or picture, of {}", frames), "", quiet_frames});
    Print({"  of which allocate", "", allocating_frames, {}, 0});
}

struct Screen {
    // The taps are made in this order, and at_resort keeps a screen out of the resort's trial when
    // false.
    std::string_view name;
    std::vector<std::string_view> taps;
    bool at_resort = true;
};

const Screen SCREENS[] = {
    {"the album", {"**/home_*", "**/b_album"}},
    {"the edit mode", {"**/home_*", "**/b_casher"}},
    {"the shop", {"**/StoreManager/store_*"}},
    {"the hotel", {"**/HotelManager/hotel_*"}},
    {"the silo", {"UI/silo"}},
    {"the board", {"UI/sugoroku/icon"}, false},
};

Cost WorstFrame(Farm& farm, const Screen& screen, int frames_after_tap) {
    Cost worst{};
    const auto draw = [&](auto&& frame) {
        const Cost cost = CostOf([&] {
            frame();
            farm.Show();
        });
        // The two maxima are kept apart, so they may stem from different frames.
        worst = {std::max(worst.wall, cost.wall), std::max(worst.thread, cost.thread)};
    };
    for (const std::string_view path : screen.taps) {
        // The target of a second tap may appear only after the first. This wait is not part of the
        // timed work.
        farm.Until(SETTLING_SECONDS, [&] { return farm.IsTappable(path); });
        const Vec2 point = farm.PointOf(path);
        draw([&] { farm.Down(point); });
        draw([&] { farm.Up(); });
        for (int i = 0; i < frames_after_tap; ++i) draw([&] { farm.Frame(); });
    }
    return worst;
}

}  // namespace

bool MeasureFrames(const Trial& trial) {
    Farm farm(trial.Save(), {.size = trial.size});
    Settle(farm);
    const bool few_calls = MeasureDrawing(farm, trial.quick ? 10 : 600);
    MeasureLogic(farm, trial.quick ? 30 : 1800);
    return few_calls;
}

void MeasureOpenings(const Trial& trial) {
    for (const Screen& screen : SCREENS) {
        if (trial.is_resort && !screen.at_resort) continue;
        // A farm each, so that none finds its pictures on the GPU already.
        Farm farm(trial.Save(), {.size = trial.size});
        Settle(farm);
        const Cost worst = WorstFrame(farm, screen, trial.quick ? 2 : 90);
        // Replays the scene as the last frame left it, which need not be the worst frame.
        const Cost floor = Floor(farm);
        Print({fmt::format("worst frame as {} opens", screen.name), "ms", worst.wall, floor.wall,
               OPENING_FRAME_MS, 1});
        Print({"  of which on the game's thread", "ms", worst.thread, floor.thread, {}, 1});
    }
}

}  // namespace bm
