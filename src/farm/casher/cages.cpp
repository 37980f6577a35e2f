/*
 * Keeps groups of animal kinds in cages that coins open. `CageOf` answers from the `CAGED` table
 * and the player's unlock flags, and the animal list has one cage drawn across neighbours that
 * share it. A tap on the cage's door leads to a prompt once the level is reached. A purchase
 * rebuilds the whole list, in which the opened cage no longer counts.
 */
#include "core/manager.h"
#include "core/price.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/draw/renderer.h"
#include "engine/scene/area.h"
#include "farm/casher.h"
#include "farm/casher/list.h"
#include "farm/facility.h"
#include "presentation/prompt.h"
#include "presentation/sound.h"

namespace bm {
namespace {

using enum FarmAnimalType;

// clang-format off
constexpr KindArray<FarmAnimalLock, ShortList<FarmAnimalType, 3>> CAGED{{{
    {SHEEP_3, SHEEP_4},     {SHEEP_5, SHEEP_6},     {SHEEP_7, SHEEP_8},
    {CHICKEN_4, CHICKEN_5}, {CHICKEN_6, CHICKEN_7}, {CHICKEN_8},
    {PIG_3, PIG_4},         {PIG_5, PIG_6},         {PIG_7, PIG_8},
    {COW_3, COW_4},         {COW_5, COW_6},         {COW_7, COW_8},
    {HORSE_4, HORSE_5},     {HORSE_6},
    {ALPACA_3, ALPACA_4},   {ALPACA_5, ALPACA_6},   {ALPACA_7, ALPACA_8},
    {GOAT_2, GOAT_3},       {GOAT_4, GOAT_5},       {GOAT_6, GOAT_7, GOAT_8},
    {HONEY_3, HONEY_4},     {HONEY_5, HONEY_6},
}}};
// clang-format on

constexpr Vec2 PROMPT_POS{0, -0.45f};

bool IsLevelOver(FarmAnimalLock lock) {
    return Data::Current().level >= Price::tUNLOCK_FARM_ANIMAL_LEVEL[lock];
}

/// The template is the cage for one animal.
void SetAnimalCage(Object& cage, float extra) {
    constexpr float BAR_STEP = 0.075f;
    cage.Get<SpriteRenderer>("cage_back").size->x += extra;
    cage.Get<SpriteRenderer>("cage_shadow").size->x += extra;
    Object& door = cage.Child("cage_front_left");
    const float width = door.Get<SpriteRenderer>().size->x += extra;
    door.Get<Collider>().size.x += extra;
    // The cage is centred between its outer animals and grows to both sides, so this piece moves
    // by half: 0.15 for an `extra` of 0.3.
    cage.Child("cage_front_right").position.x += extra / 2;

    // Rounded down, so bars stand at least about `BAR_STEP` apart. A width of 0.62 gives 8 gaps
    // and 7 bars, from -0.2325 to 0.2325; the door's two edges get none.
    const int gaps = static_cast<int>(width / BAR_STEP);
    for (int i = 1; i < gaps; ++i) {
        Instantiate("Prefab/casher_lock_bar", door).position.x =
            width * (static_cast<float>(i) / gaps - 0.5f);
    }
}

}  // namespace

FarmAnimalLock Casher::CageOf(FarmAnimalType kind) {
    for (const FarmAnimalLock lock : All<FarmAnimalLock>()) {
        // An unlocked cage is passed over, so its kinds count as free, like those in no cage.
        if (CAGED[lock].contains(kind) && !Data::Current().farm_animal_unlock[lock]) return lock;
    }
    return FarmAnimalLock::NONE;
}

void Casher::SetLockAnimal(Object& content, FarmAnimalLock lock, float first_x, float last_x) {
    Object& cage = Instantiate("Prefab/casher_lock", content);
    cage.name = "casher_lock_" + std::to_string(Index(lock));
    // Animals at 1.0 and 1.3 put the cage at 1.15, wider by 0.3 than for one.
    cage.position.x = (first_x + last_x) / 2;
    SetAnimalCage(cage.Child("cage"), last_x - first_x);

    cage.Get<CustomText>("contents/text").SetNumber(Price::tUNLOCK_FARM_ANIMAL_LEVEL[lock]);
    cage.Child("contents").SetActive(!IsLevelOver(lock));
    cage.Child("icon").SetActive(IsLevelOver(lock));
    CasherList::BindTap(cage.Child("cage/cage_front_left"), this,
                        [this, &cage, lock] { TouchLock(cage, lock); });
}

void Casher::TouchLock(Object& cage, FarmAnimalLock lock) {
    if (!IsLevelOver(lock)) {
        Manager::sound->PlaySe(SoundEffect::BEEP);
        return Utils::Play(cage.Get<Animation>(), "PushIconDeny");
    }
    Manager::sound->ClickSound();
    // A kind from an earlier, cancelled prompt may still be stored here, and the back key would
    // then cancel an animal instead of this prompt.
    w_animal_type = FarmAnimalType::NONE;
    Show(Prompt::CreateCoinPrompt(
        Data::Current().coin, Price::tUNLOCK_FARM_ANIMAL_PRICE[lock], cage, PROMPT_POS,
        [this, lock] { RemoveLockOK(lock); }, [this] { RemoveLockCancel(); }));
    prompt->object().name = "buy_prompt";
}

void Casher::RemoveLockOK(FarmAnimalLock lock) {
    // Payment and unlocking both come before `Save`, so they are stored together. The list is
    // built last, because `CageOf` reads the new flag.
    Pay(Price::tUNLOCK_FARM_ANIMAL_PRICE[lock]);
    Data::Current().UnLockFarmAnimal(lock);
    Data::Current().Save();

    // A cage's kinds share one species, so the first one tells which list to show again. Each row
    // of `CAGED` therefore needs at least one kind.
    const FarmAnimalPrefix species = FarmAnimalCatalogue::TypeToPrefix(CAGED[lock][0]);
    AddAnimal(*touch_facility, Facility::CreateSelectAnimalList(species));
}

void Casher::RemoveLockCancel() { DestroyPromptObj(); }

}  // namespace bm
