#pragma once

#include <vector>

#include "core/data/wild_animal_data.h"
#include "core/timer.h"
#include "engine/scene/component.h"

namespace bm {

/// Decides which wild animals visit and when, and sends them home again.
class WildAnimalManager final : public Component {
public:
    static constexpr int STAY_TIME = 300;
    /// Seconds between attempts at a visit.
    static constexpr KindArray<WildAnimalCategory, int> VISIT_INTERVAL{{30, 50, 45, 55, 50}};

    /// Puts the saved visitors back. Of the schedules only the phase survives a restart.
    void Init();
    void Update(float frame_time) override;
    /// Sends a visitor home early, because its seat or tree is going.
    void ForceAnimalDestroy(WildAnimalType type, int place) { GoBack(type, place); }

private:
    struct VisitAnimal {
        float elapsed_time = 0;
        std::vector<Timer::Handle> timer_list;  ///< The stay in each place.
    };

    void Visit(WildAnimalCategory category);
    void StartStay(WildAnimalType type, int place, Ticks arrival, bool entry);
    void GoBack(WildAnimalType type, int place);

    KindArray<WildAnimalCategory, VisitAnimal> visit_animals;
};

}  // namespace bm
