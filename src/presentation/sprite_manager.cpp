#include "presentation/sprite_manager.h"

#include "core/data/data.h"

namespace bm::SpriteManager {
namespace {

enum WorkerIcon { NOT_HIRED, AT_WORK, FIRST_PORTRAIT };

}  // namespace

const Sprite* GetWorkingIcon(WorkerType type) { return At("worker_icon", FIRST_PORTRAIT + Index(type)); }

const Sprite* GetWorkerIcon(WorkerType type, int slot) {
    const WorkerData& workers = Data::Current().worker_data;
    if (workers.worker_level.at(slot) == 0) return At("worker_icon", NOT_HIRED);
    return workers.worker_place[slot] == WorkPlace::NONE ? GetWorkingIcon(type) : At("worker_icon", AT_WORK);
}

const Sprite* GetCharacterCloth(HumanRole role, int position) {
    switch (role) {
        case HumanRole::MAIN: return At("character_cloth", position);
        case HumanRole::WORKER: return At("character_cloth_worker", position);
        default: return At("character_cloth_customer", position);
    }
}

}  // namespace bm::SpriteManager
