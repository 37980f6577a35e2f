/*
 * Tests whether the player's progress has earned the ending or the request for a review. Both
 * tests only read `Data`. `CloseMenu` asks `ChkEnding` as the menu goes, while `SetReviewPopUp`
 * puts up the review screen and then records it through `SetReview`.
 */
#include <algorithm>

#include "core/convert.h"
#include "core/manager.h"
#include "core/review_manager.h"
#include "presentation/sound.h"
#include "story/menu.h"
#include "story/office_manager.h"

namespace bm {
namespace {

constexpr int FULL_GROWN = 4;
constexpr int REVIEW_PLOT = 3;

/// Goes by the kinds' numbers, not by the album's order. Two farm animals and two guests are excused.
bool IsCollected(const Data& data, Collection collection) {
    const bool has_excused = collection == Collection::FARMANIMAL || collection == Collection::CUSTOMER;
    for (int id = 0; id < Convert::GetCharaDataLength(collection, FarmType::NORMAL); ++id) {
        // In the other collections 7 and 8 count like the rest: a missing farm animal 7 is passed
        // over, but a missing 7 elsewhere fails the whole check.
        const bool excused = has_excused && (id == 7 || id == 8);
        if (!excused && !data.GetReg({collection, id})) return false;
    }
    return true;
}

bool IsEnabled(const FacilityData& plot) { return plot.enabled != FacilityData::LOCKED; }

}  // namespace

bool Menu::ChkEnding() {
    const Data& data = Manager::instance->data;
    // The smallest of the three levels decides, so 4, 4 and 3 fail. The walk through the
    // collections comes last and is skipped once an earlier test has failed.
    return Data::farm_type == FarmType::NORMAL && !data.ending &&
           std::min({data.hotel_data.level, data.sailo_data.level, data.store_data.level}) >= FULL_GROWN &&
           std::ranges::all_of(data.facility_data, IsEnabled) &&
           std::ranges::all_of(All<Collection>(), [&](Collection kind) { return IsCollected(data, kind); });
}

bool Menu::ChkReview() {
    const Data& data = Manager::instance->data;
    const auto hired =
        std::ranges::count_if(data.worker_data.worker_level, [](int level) { return level != 0; });
    // Two hired workers are needed: levels 0, 2 and 1 count as two and pass, while a single worker
    // of level 5 does not.
    return !data.review_flag && IsEnabled(data.facility_data[REVIEW_PLOT]) && hired > 1;
}

void Menu::SetReviewPopUp() {
    Data& data = Manager::instance->data;
    Manager::sound->PlaySe(SoundEffect::ALBUM);
    const char* prefab = data.lang == Language::JP ? "Prefab/review_jp" : "Prefab/review_en";
    Instantiate(prefab, Manager::office->object()).Get<ReviewManager>().Init();
    data.SetReview();
}

}  // namespace bm
