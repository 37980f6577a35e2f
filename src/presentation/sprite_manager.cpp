/*
 * Picks a worker's picture from the current hiring and placement data, and gathers the tables that
 * dress a figure.
 */
#include "presentation/sprite_manager.h"

#include "core/data/data.h"

namespace bm::SpriteManager {
namespace {

// The fixed positions of "worker_icon"; the portraits follow them, so the worker with index 0 sits
// at 2 and index 3 at 5.
enum WorkerIcon { NOT_HIRED, AT_WORK, FIRST_PORTRAIT };

}  // namespace

const Sprite* GetWorkingIcon(WorkerType type) { return At("worker_icon", FIRST_PORTRAIT + Index(type)); }

const Sprite* GetWorkerIcon(WorkerType type, int slot) {
    const WorkerData& workers = Data::Current().worker_data;
    // Hiring is tested first, so a slot at level 0 shows the vacancy whatever its place says.
    if (workers.worker_level.at(slot) == 0) return At("worker_icon", NOT_HIRED);
    return workers.worker_place[slot] == WorkPlace::NONE ? GetWorkingIcon(type) : At("worker_icon", AT_WORK);
}

Wardrobe GetWardrobe(HumanRole role) {
    // Only the clothes depend on the role; any role but MAIN and WORKER gets the customer's.
    const std::string_view clothes = role == HumanRole::MAIN     ? "character_cloth"
                                     : role == HumanRole::WORKER ? "character_cloth_worker"
                                                                 : "character_cloth_customer";
    return {&GetSpriteTable("character_hat"), &GetSpriteTable("character_hair"),
            &GetSpriteTable("character_face"), &GetSpriteTable(clothes), &GetSpriteTable("character_item")};
}

}  // namespace bm::SpriteManager
