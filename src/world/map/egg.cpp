/*
 * Makes the surprise appear on the field and clears it away again. `EggMonitor` is a small state
 * machine run by frame time: it counts up to the next try, and while `request_video` is set it
 * waits for the video to be ready, which shows the box, or for loading to end without one, which
 * gives up. The square is reserved from the try onward, so no walker stands there when the box
 * appears.
 */
#include "core/manager.h"
#include "engine/app.h"
#include "presentation/common/present.h"
#include "world/character.h"
#include "world/map.h"

namespace bm {
namespace {

constexpr int FIRST_EGG_LEVEL = 4;
constexpr int EGG_LIFE = 60;  ///< Seconds of the wall clock.
constexpr std::array egg_place_list{21, 22, 23, 27, 31, 32, 33};

}  // namespace

// Starting partway shortens the first wait: a draw of 200 leaves 100 seconds.
void Map::Egg::Init() { elapsed_time = static_cast<float>(Random::Range(10, LIMIT - 10)); }

void Map::EggMonitor(float frame_time) {
    if (Data::Current().level < FIRST_EGG_LEVEL) return;
    if (!egg.request_video) {
        egg.elapsed_time += frame_time;
        if (egg.elapsed_time >= Egg::LIMIT) TryEgg();
    } else if (Manager::instance->IsVideoReady()) {
        SetEgg();
    } else if (Manager::instance->load_video.state == VideoState::NONE) {
        TouchEgg();
    }
}

void Map::TryEgg() {
    egg.elapsed_time = 0;
    // The count restarts even when an egg is already out or the draw fails.
    if (egg.place != NO_SQUARE || !Random::OneIn(2)) return;
    egg.place = ReserveEggPlace();
    if (egg.place == NO_SQUARE) return;
    egg.request_video = Manager::instance->LoadVideo();
    if (!egg.request_video) TouchEgg();
}

int Map::ReserveEggPlace() {
    std::array candidates = egg_place_list;
    Random::Shuffle(candidates);
    for (const int square : candidates) {
        if (IsReserved(square, eType::FIELD)) continue;
        ReseveSquare(square, true, eType::FIELD);
        return square;
    }
    return NO_SQUARE;
}

void Map::SetEgg() {
    const Callback finish = Owned(this, [this] { TouchEgg(); });
    const auto create = Random::OneIn(3) ? Common::CreatePresentCoinEggBox : Common::CreatePresentExpEggBox;
    const int order_in_layer = egg.place * 2 + Character::SORTING_ORDER_CHARACTER;
    // Puts the monitor back to counting; otherwise the next frame could create a second box.
    egg.request_video = false;
    egg.obj = create(object(), GetFieldPos(egg.place, eType::FIELD), order_in_layer, finish);
    egg.timer = Timer::Create(Clock::Now(), EGG_LIFE, finish);
}

/// The egg was opened, has waited too long or got no video.
void Map::TouchEgg() {
    // The square must be freed before `place` is reset, which forgets which one it was.
    if (egg.place != NO_SQUARE) ReseveSquare(egg.place, false, eType::FIELD);
    egg.place = NO_SQUARE;
    egg.request_video = false;
    Destroy(egg.obj);
    Timer::Remove(egg.timer);
}

}  // namespace bm
