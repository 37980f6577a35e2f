#pragma once

#include <deque>

#include "core/kinds/worker.h"
#include "world/figure/motions.h"
#include "world/main_character.h"
#include "world/worker/map_info.h"

namespace bm {

/// A hired hand at a plot, the hotel or the silo. It takes no turns on the map: it paces a small grid of its
/// own, and works by its level. At a plot, level 1 mows, 2 picks up the drops, 3 fishes and harvests the pen,
/// and 4 the tree too.
class Worker final : public MainCharacter {
public:
    using eType = WorkerType;
    using eWorkPlace = WorkPlace;
    using MapInfo = WorkerMapInfo;

    static constexpr float GRASS_CUT_TIMER = 2.5f;
    static constexpr float HARVEST_TIMER = 1.0f;
    static constexpr const auto& style = WORKER_STYLES;

    /// `parent` is the plot, or the interior of the hotel or the silo. The worker is walking on return.
    static Worker& Create(eType type, eWorkPlace place, Object& parent);
    /// Its stars, 1 to 4.
    int Level() const;
    /// Sends the hotel's worker to collect a room's bill.
    void RegistCoinBagQueue(int room) { coin_bag_list.push_back(room); }
    /// Picks up what a cut tuft has dropped.
    void GetCoinExp(Object& drop);
    /// Gives up its queued harvests, before it is destroyed. The plot sees to races and landed fish.
    void Close();

    void Initialize(int worker_type, int work_place) override;
    void Update(float frame_time) override;
    void NextTurn() override;
    void SetSortingOrder() override { Character::SetSortingOrder(base_order); }

    /// The tuft is cut from wherever the worker is walking.
    void RegistGrassCutQueue(Grass& grass) override { StartCut(grass); }
    void RegistConstructQueue(Block block) override;
    void NotifyConstruct(Block block) override;
    void RegistHarvestQueue(const HarvestInfo& info) override;

private:
    // The two ways of walking: with the fork, and pushing the cart.
    static constexpr int MOTION_FOLK = 1, MOTION_CART = 2;

    // walking.cpp
    void CheckCoinBag();
    void ChooseGait();
    static int GetRandomMotion();
    void TakeUpTools();
    void SetWorkItem(FigureItem item1, FigureItem item2);
    void PlayTurnAnimation() override { PlayFigureMotion(motion_no); }
    float StepTime() const override;
    void OnMoveComplete() override;
    void ReturnField() override;

    // jobs.cpp
    void PlayWorkAnimation(eWorkMotion work) override;
    void CollectCoinBag();
    void CheckCutGrassTime(float frame_time);
    void FinishGrassCut() override;
    void CheckHarvestTime(float frame_time);
    bool DoHarvest(HarvestInfo info, bool interval_disp) override;
    void FinishHarvest(bool interval_disp) override;

    eType type{};
    eWorkPlace place{};
    Ref<Facility> plot;  ///< Empty at the hotel and the silo.
    MapInfo my_map;
    int base_order = 0;
    std::deque<int> coin_bag_list;
    float grass_cut_time = 0;
    float harvest_time = 0;
    float harvest_to = HARVEST_TIMER;
    int motion_no = MOTION_FOLK;
    int motion_play = -1;  ///< Further sideways turns that this gait has lasted; -1 after facing up or down.
};

}  // namespace bm
