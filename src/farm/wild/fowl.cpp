#include "farm/wild/fowl.h"

#include "core/manager.h"
#include "engine/anim/sequence.h"
#include "engine/app.h"
#include "farm/facility.h"
#include "presentation/sound.h"
#include "world/map.h"

namespace bm {
namespace {

constexpr float CRY_PAUSE_MIN = 3;
constexpr float CRY_PAUSE_MAX = 35;

}  // namespace

void Fowl::Initialize(int kind, int id) {
    Become(kind, id);
    PlayTurnAnimation();
    SetSortingOrder();
    CreateSequence();
}

void Fowl::ReturnBase() {
    WildAnimal::ReturnBase();
    map().facility_list.at(f_id)->ReleaseWildAnimal(f_space);
}

void Fowl::SetSortingOrder() {
    const int order = map().facility_list.at(f_id)->GetBaseOrder() + SORTING_ORDER_CHARACTER;
    if (category == eCATEGORY::FOWL) {
        renderers.SetSortingOrderAll(order);  // Its shadow lies on the water.
    } else {
        renderers.SetSortingOrder(order);
    }
}

void Fowl::CreateSequence() {
    After(this, Random::Range(CRY_PAUSE_MIN, CRY_PAUSE_MAX), [this] {
        Crying();
        CreateSequence();
    });
}

void Fowl::Crying() const {
    if (type == eType::CHICK_1) Manager::sound->PlaySe(Sound::eSe::CHICK);
    if (type == eType::DUCK_1 || type == eType::SWAN_1) Manager::sound->PlaySe(Sound::eSe::DUCK);
}

}  // namespace bm
