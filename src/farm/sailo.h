#pragma once

#include <memory>
#include <vector>

#include "core/data/sailo_data.h"
#include "core/kinds/worker.h"
#include "engine/anim/sequence.h"
#include "engine/scene/component.h"
#include "farm/sailo/sailo_open.h"
#include "farm/sailo/silo_boy.h"
#include "presentation/common/expansion.h"

namespace bm {

class Facility;

/// The silo. Its keeper feeds the farm's animals from the stock, which the player and a worker refill from
/// the grass areas inside.
class Sailo final : public Component {
public:
    /// The interior; null while it is closed.
    std::unique_ptr<SailoOpen> open;

    void Init();
    void Update(float frame_time) override;

    void Open();
    void Close();
    /// A minute of play in which the keeper comes sooner and walks faster.
    void SetSiloSpeedUp();
    /// Makes the keeper anew, to match the farmer.
    void ChangeSiloBoy();

    void AssignWorker(WorkerType type) { worker = type; }
    void FreeWorker() { worker = WorkerType::NONE; }

private:
    using Grass = SailoData::Area::Grass;

    /// An animal's share of a feeding pass.
    struct SpoutOut {
        Ref<Facility> facility;
        int animal = 0;
        bool grass = false;
    };

    /// The icon that is on show: the interior's, or the one on the farm.
    Animation& GetSilo() const;
    int StockMax() const { return SailoData::GRASS_STOCK_MAX.at(sailo_data->level); }

    void PushedTicket();

    // feeding.cpp
    static bool IsThereAnimal();
    static bool IsHungry();
    void Emergency();
    void SpoutOuting();
    void BoyGotoSilo(int passes);
    void BoySpoutOut(int passes);
    int DoSpoutOut(bool immediate);
    void BringGrass(Sequence& visit, float pace);
    void OfferInVain(Sequence& visit, float pace);
    void ComeBackEmpty(Sequence& visit, bool anyone_hungry);
    void GiveGrassAll();
    void SetFullAnimation();
    void AnimalsAnimation(std::string_view name);

    // cutting.cpp
    void SetGrass(int area);
    void Cut(const Grass& grass);
    void StartAutoCut();
    int Reap(const Grass& grass);
    void OccurExp(const Grass& grass);
    void Growing();

    // next_area.cpp
    void InitExpansion();
    bool ShowNextArea();
    void SetLockIcon(int area);
    void LockIconUp();
    void StartUpdateArea();
    void TakeAreaIntoUse();

    // speed_up.cpp
    void ShowSpeedUp();
    void CreateSpeedUpProgress();
    void RemoveTimer();
    void FixSiloSpeedUp();
    void SetSpeedUpVideo();
    void PlayVideoCompletedSpeedUp();
    void RemoveSpeedUpBox() { present_speed_up.Clear(); }

    SailoData* sailo_data = nullptr;
    Ref<Animation> outside_icon;
    SiloBoy silo_boy;
    /// The last pass, which is shown when the keeper has turned back.
    std::vector<SpoutOut> give_grass_list;
    /// Every animal in a pen, refilled for each pass so that feeding keeps its memory.
    std::vector<SpoutOut> feeding_order;
    std::vector<const Grass*> grow_list;
    WorkerType worker = WorkerType::NONE;

    Sequence settling;  ///< What follows once the interior has opened or closed.
    Expansion expansion;
    Ref<Object> lock_icon;

    Ref<Progress> timer_progress;
    VideoOffer present_speed_up;
    bool speed_up_box_appearance = false;
    Ticks movie_start_time = 0;  ///< When the last speed-up video ended.
};

}  // namespace bm
