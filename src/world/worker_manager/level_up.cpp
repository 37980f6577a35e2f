/*
 * Sells a hired worker its next level. TouchLevelUp opens the one prompt, lifts the worker's row
 * and gives the OK button the price on show. WorkerLvUpOK checks the coins and level once more,
 * saves the change and refreshes whatever displays the level, while cancelling only closes the
 * prompt. RemoveLevelUpPrompt relies on `level_up_slot`, which is set along with the prompt.
 */
#include "business/hotel_manager.h"
#include "core/manager.h"
#include "core/price.h"
#include "core/utils.h"
#include "engine/draw/renderer.h"
#include "presentation/common/button.h"
#include "presentation/effect.h"
#include "presentation/sound.h"
#include "presentation/sprite_manager.h"
#include "world/worker_manager.h"

namespace bm {
namespace {

// clang-format off
constexpr std::array<Vec2, WorkerData::SLOT_MAX> SetPromptPos{{
    {-0.74f, -0.13f},  {0.74f, -0.13f},
    {-0.74f, -0.609f}, {0.74f, -0.609f},
    {-0.74f, -1.085f}, {0.74f, -1.085f},
    {-0.74f, -1.55f},  {0.74f, -1.55f},
    {-0.74f, -2.1f},   {0.74f, -2.1f},
    {-0.04f, -2.1f},   {0.04f, -2.1f}, {0.7f, -2.1f}}};
// clang-format on

// The x of the coin and of the price, by the price's digits, so that the two stay centred.
constexpr std::array SetCoinPos{-0.0467f, -0.0637f, -0.103f, -0.1243f, -0.1479f};
constexpr std::array SetTextPos{0.0122f, -0.0039f, -0.03f, -0.0549f, -0.0895f};

constexpr Color TOO_DEAR{0.5f, 0.5f, 0.5f, 1};
constexpr Vec2 BADGE_POS{0, 0.2f};  ///< On the row's figure.
constexpr int BADGE_LIFT = 10000;   ///< From among the farm's effects to above the menu.

void ShowPrice(Object& prompt, int price) {
    const std::string digits = std::to_string(price);
    // A price of 250 has three digits, so index 2 puts the coin at -0.103 and the text at -0.03.
    // The tables have five entries and `at` throws beyond them, so a price may have at most five
    // digits.
    prompt.Child("coin").position.x = SetCoinPos.at(digits.size() - 1);
    prompt.Get<SpriteRenderer>("coin").sprite = SpriteManager::GetPromptCoinType(Data::farm_type);
    prompt.Child("text").position.x = SetTextPos.at(digits.size() - 1);
    prompt.Get<CustomText>("text").SetText(digits);
}

/// It stays tappable when it is greyed.
void SetPromptOkButton(Object& prompt, int price) {
    // Only the look changes here; WorkerLvUpOK is what turns down a tap. A price equal to the
    // coins in hand can be paid.
    if (Data::Current().coin < price) prompt.Get<SpriteRenderer>("ok_button/contents").color = TOO_DEAR;
}

}  // namespace

void WorkerManager::TouchLevelUp(int slot) {
    if (level_up_prompt) return;  // One at a time, or two OKs would raise the worker twice.
    const int level = Saved().worker_level[slot];
    if (level >= WorkerData::WORKER_LEVEL_MAX) return Manager::sound->PlaySe(Sound::eSe::BEEP);
    Manager::sound->ClickSound();

    Object& prompt = Instantiate("Prefab/worker_lv_prompt", *worker_menu);
    prompt.SetPosition(SetPromptPos[slot]);
    level_up_prompt = prompt;
    level_up_slot = slot;
    rows[slot].SetLifted(true);

    const int price = Price::LvUpWorkerPrice();
    ShowPrice(prompt, price);
    SetPromptOkButton(prompt, price);
    // Stars count from 0: going from level 1 to 2 asks for star 0 on the left and 1 on the right.
    // Level 0 does not come this far, because TouchWorker offers such a worker for hire instead of
    // selecting it.
    prompt.Get<SpriteRenderer>("star_left").sprite = SpriteManager::GetWorkerPromptStar(level - 1);
    prompt.Get<SpriteRenderer>("star_right").sprite = SpriteManager::GetWorkerPromptStar(level);
    Common::BindButton(prompt.Child("ok_button"), this, SoundEffect::NONE,
                       [this, slot, price] { WorkerLvUpOK(slot, price); });
    Common::BindButton(prompt.Child("cancel_button"), this, SoundEffect::NONE,
                       [this] { WorkerLvUpCancel(); });
}

void WorkerManager::WorkerLvUpOK(int slot, int price) {
    Data& data = Data::Current();
    // The prompt stays open when the coins fall short, so the player can still cancel.
    if (data.coin < price || Saved().worker_level[slot] >= WorkerData::WORKER_LEVEL_MAX) return;
    Manager::sound->ClickSound();
    RemoveLevelUpPrompt();
    Saved().SetWorkerLvUP(slot);
    data.SetCoinCount(data.coin - price);

    rows[slot].Refresh();
    SetLvpButton();
    // Worker::Level reads the saved record at each call and needs no notice, but the hotel is told
    // outright.
    if (Saved().worker_place[slot] == WorkPlace::HOTEL) Manager::instance->hotel->LevelUpWorker();
    Object& figure = rows[slot].object().Child("human");
    Effect& badge =
        Effect::LevelupSmall(Saved().worker_level[slot], figure.WorldTransform().Apply(BADGE_POS), figure);
    Utils::SetOrderInLayer(badge.object(), BADGE_LIFT);
    Manager::sound->PlaySe(Sound::eSe::LEVELUP_SMALL);
}

void WorkerManager::WorkerLvUpCancel() {
    Manager::sound->CancelSound();
    RemoveLevelUpPrompt();
}

void WorkerManager::RemoveLevelUpPrompt() {
    Destroy(level_up_prompt);
    rows[level_up_slot].SetLifted(false);
}

}  // namespace bm
