/*
 * Plays a guest's visit to the hotel door as one timed sequence: walk up, wait, ring, walk away. A
 * tap, or a worker answering a ring, leads to ComeIn, which replaces that sequence with the walk
 * inside and later has the hotel begin the stay. Both endings pass through Clear, which frees the
 * door for the next guest.
 */
#include "business/hotel/hotel_customer.h"

#include "business/customer.h"
#include "business/hotel_manager.h"
#include "core/manager.h"
#include "core/price.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/draw/renderer.h"
#include "presentation/effect.h"
#include "presentation/sound.h"
#include "presentation/touch/touch_event.h"
#include "story/event.h"
#include "world/figure/parts_controller.h"
#include "world/worker_manager.h"

namespace bm {
namespace {

constexpr int RINGS = 3;
constexpr float WALK_TIME = 3;
constexpr float UNPACKING_TIME = 3;  ///< Between going in and coming out for a stroll.
constexpr Vec2 LEVEL_UP_POS{-0.02f, 0.31f};
constexpr int EXP_PARTICLES = 3;

}  // namespace

void HotelCustomer::Visit(HotelManager& hotel, CustomerType guest, int room) {
    hm = hotel;
    type = guest;
    room_id = room;
    Object& figure = Instantiate("Prefab/hotel_customer", hotel.object());
    figure.Get<TouchEvent>().ClickUp.Add(this, [this] { ComeIn(); });
    controller = figure.Get<PartsController>();
    controller->Init(Customer::style.at(Index(type)));

    Walk(true);
    sequence = Sequence(this);
    sequence.Append(MoveX(figure, hotel.hotel_exterior->WorldPosition().x, WALK_TIME).Linear());
    sequence.Call([this] { Wait(); });
    // With these constants the rings fall at 3, 8 and 13, the guest turns away at 18 and is gone
    // at 21.
    for (int ring = 0; ring < RINGS; ++ring) sequence.Call([this] { RingBell(); }).Interval(BELL_INTERVAL);
    sequence.Call([this] { Walk(false); });
    // The target is read while the sequence is being built, before the figure has moved, so it is
    // the starting point.
    sequence.Append(Move(figure, figure.WorldPosition(), WALK_TIME).Linear()).Call([this] { Clear(); });
}

void HotelCustomer::Walk(bool rightwards) {
    SetTappable(false);
    SetFlipX(rightwards);
    controller->Play(FigureMotion::_WALK_1_SIDE);
}

void HotelCustomer::Wait() {
    SetTappable(true);
    SetFlipX(false);
    controller->Play(FigureMotion::_STAY_1_UP);
}

void HotelCustomer::RingBell() {
    // A ring during a story event is skipped but its interval still passes, so the guest waits no
    // longer for it.
    if (Manager::events->state != StoryState::NONE) return;
    // A worker answers once a ring has sounded. Leaving does not reset the count, so after an
    // unanswered guest a worker can admit the next one at the first ring.
    if (bell_count > 0 && WorkerManager::IsWorkerAssign(WorkPlace::HOTEL)) return ComeIn();

    bell = Instantiate("Prefab/bell", controller->object());
    Utils::SetOrderInLayer(*bell, controller->parts.rens[FigureSlot::HAIR]->order + 3);
    bell->Get<Animation>().Play();
    Manager::sound->PlaySe(Sound::eSe::BELL);
    ++bell_count;
}

void HotelCustomer::ComeIn() {
    Data& data = Data::Current();
    Object& figure = controller->object();
    int exp = Price::ExpLodging(type);
    bell_count = 0;
    data.hotel_data.SetCustomer(Clock::Now(), type, room_id);
    if (!data.GetReg(type)) data.SetReg(type);

    Destroy(bell);
    // A second tap would otherwise admit the same guest again.
    SetTappable(false);
    controller->Play(FigureMotion::_WALK_1_UP);
    // Drops the remaining rings and the walk away.
    sequence.Kill();
    sequence = Sequence(this);
    sequence.Append(MoveY(figure, figure.WorldPosition().y + 0.1f, 1));
    // A level gained doubles the experience, so 10 becomes 20, and adds a pause: the stay begins
    // after 5 instead of 4.
    if (data.AddLevelCondCount(type)) {
        sequence.Call([this] { ShowLevelUp(); }).Interval(1);
        exp *= 2;
    }
    // By value, since the door is cleared for the next guest before this one comes out.
    sequence.Call([this] { Clear(); })
        .Interval(UNPACKING_TIME)
        .Call([hotel = hm, guest = type, room = room_id] { hotel->BeginLodging(guest, room); });
    Effect::PayExp(exp, EXP_PARTICLES, figure.WorldPosition());
}

void HotelCustomer::ShowLevelUp() {
    Object& building = *hm->hotel_exterior;
    Manager::sound->PlaySe(Sound::eSe::LEVELUP_SMALL);
    Effect::LevelupSmall(Data::Current().Character(type).level, building.WorldPosition() + LEVEL_UP_POS,
                         building);
}

// IsPresent depends on controller, and the count towards the next arrival restarts from here.
void HotelCustomer::Clear() {
    Destroy(controller);
    type = CustomerType::NONE;
    elapsed_time = 0;
}

// The unflipped figure faces left, so walking right needs a scale of -1.
void HotelCustomer::SetFlipX(bool flip) { controller->object().scale.x = flip ? -1.0f : 1.0f; }

void HotelCustomer::SetTappable(bool tappable) {
    controller->object().Get<TouchEvent>().SetEnabled(tappable);
}

}  // namespace bm
