/*
 * Sets up the farm's hotel from its saved data and puts up the exterior for a level.
 */
#include <fmt/format.h>

#include "business/hotel_manager.h"
#include "business/roadside.h"
#include "engine/scene/object.h"

namespace bm {

void HotelManager::Init() {
    // Comes first, as the balloon check reads the rooms through this pointer.
    hotel_data = &Data::Current().hotel_data;
    SetHotel(hotel_data->level, true);
    InitExpansion();
    ResumeStays();
    CheckPaymentAndCreateBalloon();
}

void HotelManager::SetHotel(int level, bool immediate) {
    Destroy(hotel_exterior);
    hotel_exterior = Roadside::PutUp(fmt::format("hotel_{}", level), object(), immediate, [this] { Open(); });
}

}  // namespace bm
