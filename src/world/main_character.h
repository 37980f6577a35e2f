#pragma once

#include <span>
#include <vector>

#include "core/data/data.h"
#include "world/character.h"
#include "world/figure/styles.h"
#include "world/map/monitor.h"

namespace bm {

class Facility;
class FarmAnimal;
class Grass;

/// The farmer, who wanders the field between jobs and is put straight down wherever there is work. A harvest
/// comes before grass, and grass before a build. `Worker` shares the jobs and changes how they are taken up.
class MainCharacter : public Character {
public:
    enum class eWorkMotion { _CUT_1, _CONST_1, _FISHING_1, _GET_1, _GET_2, _CUT_2, _CONST_2 };

    /// The standing points of one build. A block is known by its address, so its owner passes the same list
    /// to `RegistConstructQueue` and `NotifyConstruct`.
    using Block = std::span<const ConstructPosition>;

    struct HarvestInfo {
        Vec2 pos;  ///< Where the harvester stands, in the world.
        bool flipX;
        Ref<Facility> facility;
        Ref<FarmAnimal> animal;
        bool fishing;  ///< Made without an animal, as opposed to having lost it since.

        HarvestInfo(Vec2 pos, bool flipX, Ref<Facility> facility, Ref<FarmAnimal> animal)
            : pos(pos), flipX(flipX), facility(facility), animal(animal), fishing(!animal) {}
    };

    static constexpr float HAMMER_SOUND_TIME = 0.5f;
    static constexpr float MOVE_TIME = 3.0f;  ///< Between a builder's hops.
    static constexpr int MAX_INTERVAL = 2;    ///< The silent refusals after each one that a worker reports.
    static constexpr const auto& style = FARMER_STYLES;

    eWorkMotion work_motion = eWorkMotion::_CUT_1;

    void Initialize(int type, int id) override;
    /// `CheckConstruct`, then `CheckHarvest`.
    void Update(float frame_time) override;

    virtual void RegistGrassCutQueue(Grass& grass);
    /// A block that is already queued is ignored.
    virtual void RegistConstructQueue(Block block);
    /// The build has ended or changed hands. A block that is not queued is ignored.
    virtual void NotifyConstruct(Block block);
    virtual void RegistHarvestQueue(const HarvestInfo& info);
    /// Drops the animal's harvest. If that is under way, its motion plays out.
    void DelHarvestQueue(const FarmAnimal& animal);
    /// Counts a harvest and pays for it; double, and with a badge, if it raises its kind's level in the
    /// album.
    static void EarnExp(Data::Entry entry, int exp, Vec2 from, Vec2 badge_pos, Object& badge_parent);

    /// The story's pose near the office, until `FinishEvent`.
    void EventTutorialGrassCut();
    void FinishEvent() { ReturnField(); }

protected:
    struct GrassCutInfo {
        std::vector<Ref<Grass>> queue;
        int prev_id = -1;  ///< The plot of the tuft that the farmer was last put at.
    };

    struct ConstructInfo {
        struct Spot : ConstructPosition {
            const ConstructPosition* block;  ///< Only ever compared.
        };

        std::vector<Spot> queue;
        int current = -1;
        IntervalMonitor monitor{MOVE_TIME};
        float hammer = 0;

        bool isConst() const { return !queue.empty(); }
        /// Where the block starts in the queue; -1 if it is not there.
        int Find(Block block) const;
        /// False if the block is there already.
        bool Add(Block block);
        /// False if the block is not there. Leaves `current` alone.
        bool Remove(Block block);
    };

    /// Back to wandering, from the square it left.
    virtual void ReturnField();
    /// Stops walking, sets `move` to EVENT and plays the motion.
    virtual void PlayWorkAnimation(eWorkMotion work);

    /// Queues a long tuft and starts its cut, which ends in `NotifyGrassCut`. False for any other tuft.
    bool StartCut(Grass& grass);
    void NotifyGrassCut(Ref<Grass> grass);
    /// The last queued tuft is cut.
    virtual void FinishGrassCut();

    /// Takes up the standing point `construct_info.current`.
    void DoConstruct();
    void CheckConstruct(float frame_time);

    /// False if the shop refuses the produce. With `interval_disp` only every third refusal is reported.
    /// The harvester must be a child of the root.
    virtual bool DoHarvest(HarvestInfo info, bool interval_disp);
    virtual void CheckHarvest();
    /// True, once, when the motion that `harvest` marks is over. Starts a river's cool-down after a catch.
    bool EndHarvestMotion();
    /// Drops the first entry; then the next harvest, else the build, else `ReturnField`.
    virtual void FinishHarvest(bool interval_disp);

    GrassCutInfo grass_cut_info;
    ConstructInfo construct_info;
    std::vector<HarvestInfo> harvest_info;  ///< The first entry is under way.
    bool harvest = false;                   ///< A motion is running that `CheckHarvest` must finish.

private:
    void StandOn(int square);
    void StandAtTuft(Grass& grass);
    void ResumeWork();
    bool HarvestAnimal(Facility& facility, FarmAnimal& animal);
    bool CatchFish(Facility& facility);
    void Refuse(const HarvestInfo& info);
    static FishType Fishing();

    bool success_fishing = false;
    int interval = 0;  ///< Refusals since the last one that was reported.
};

}  // namespace bm
