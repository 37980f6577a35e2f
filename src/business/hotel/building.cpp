#include <fmt/format.h>

#include "business/hotel_manager.h"
#include "core/manager.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/draw/renderer.h"
#include "presentation/sound.h"
#include "presentation/touch/touch_event.h"

namespace bm {

void HotelManager::Init() {
    hotel_data = &Data::Current().hotel_data;
    SetHotel(hotel_data->level, true);
    InitExpansion();
    ResumeStays();
    AttendToBills();
}

void HotelManager::SetHotel(int level, bool immediate) {
    Destroy(hotel_exterior);
    hotel_exterior = Instantiate(Utils::FarmPrefab(fmt::format("hotel_{}", level)), object());
    hotel_order_in_layer = hotel_exterior->Get<Renderer>("contents/building_1").order;

    TouchEvent& touch = hotel_exterior->Get<TouchEvent>();
    touch.ClickDown.Add(this, [] { Manager::sound->ClickSound(); });
    touch.ClickUp.Add(this, [this] { Open(); });
    if (!immediate) hotel_exterior->Get<Animation>().Play();
}

}  // namespace bm
