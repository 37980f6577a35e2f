#pragma once

#include <array>

#include "core/data/worker_data.h"
#include "engine/scene/component.h"
#include "world/worker_manager/row.h"

namespace bm {

class Prompt;
class CustomText;

/// The worker menu, and who works where. A slot is a worker's row in the menu and its place in the saved
/// records. Each group of operations below has its file in `world/worker_manager/`.
class WorkerManager final : public Component {
public:
    /// Sends the placed workers to work, so their places must have been started.
    void Init();
    /// Takes over a new "Prefab/worker_cn" and hides the office menu. Closing calls `Menu::Resume`.
    void Open(Object& menu);
    /// Cancels the prompt that is open, or closes the worker menu.
    void BackKey();
    static bool IsWorkerAssign(WorkPlace place);

    void Update(float /*frame_time*/) override { CheckAdTimer(); }

private:
    static constexpr int NO_SLOT = -1;

    // menu.cpp
    static WorkerData& Saved();
    /// The slots of the loaded farm.
    static int WorkerAll();
    void SetWorker();
    void SetSign();
    void TouchBlackBg();
    void TouchWorker(int slot);
    void EndOpenAnimation(int slot, bool initialization);
    void SetFrame(int slot);
    void SetLvpButton();

    // hiring.cpp
    static int HiredCount();
    void OfferHire(int slot);
    void OfferForCoins(int slot);
    void OfferForVideos(int slot);
    void PlaceVideoWindow(Object& prompt);
    void RemoveWorkerPrompt();
    void AddWorkerOK(int slot, int price);
    void PlayAd(int slot);
    void PlayVideoCompleted(int slot);
    void PlayVideoFailed(int slot);
    bool IsOffering(int slot) const { return worker_prompt && offered_slot == slot; }
    void CheckAdTimer();
    void SetAdNormalText();
    void SetAdLimitText(int reminder);

    // level_up.cpp
    void TouchLevelUp(int slot);
    void WorkerLvUpOK(int slot, int price);
    void WorkerLvUpCancel();
    void RemoveLevelUpPrompt();

    // placement.cpp
    static void WorkerMapSet(WorkerType type, WorkPlace place);
    static void WorkerMapRemove(WorkPlace place);
    void SetFacility();
    Object& PlaceButton(WorkPlace place) const;
    void BouncePlaces();
    void TouchWorkerFacility(WorkPlace place);
    void SetWorkerPrompt(int slot, WorkPlace place);
    void TouchPromptBG();
    void WokerPromptOK(Object& button, int slot, WorkPlace place);
    void DestroyWorkerPrompt();

    // All that follows lives under the open menu, and goes with it.
    Ref<Object> worker_menu;
    std::array<WorkerRow, WorkerData::SLOT_MAX> rows;
    int selected_slot = NO_SLOT;
    Ref<Object> frame;

    Ref<Prompt> worker_prompt;  ///< The offer to hire `offered_slot`, for coins or for videos.
    int offered_slot = NO_SLOT;
    Ref<CustomText> cn_ad_title;
    Ref<CustomText> cn_ad_remaind_time;
    int shown_reminder = 0;  ///< The seconds of waiting that the title shows; 0 for none.

    Ref<Object> level_up_prompt;
    int level_up_slot = NO_SLOT;

    Ref<Object> worker_place_prompt;
    Ref<Object> selector;
};

}  // namespace bm
