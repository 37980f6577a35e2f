/*
 * Shows the farm's level and experience, and raises the level when the shown count is full. Each
 * frame the inherited `UpdateText` runs first, and `LevelUp` then judges the count on display
 * rather than the saved total. So a level comes when the display gets there, not when the
 * experience is credited.
 */
#include "presentation/level_manager.h"

#include <fmt/core.h>

#include "core/manager.h"
#include "dice/sugoroku_manager.h"
#include "engine/anim/animation.h"
#include "engine/draw/renderer.h"
#include "presentation/common/notices.h"
#include "world/map.h"

namespace bm {
namespace {

constexpr int DICE_BOARD_LEVEL = 2;

int Need() { return Data::tFARM_LEVEL[Data::Current().level]; }

}  // namespace

Object& LevelManager::ExpTarget() { return self->value_text->object(); }

void LevelManager::Awake() {
    self = this;
    value_text = object().Get<CustomText>("exp_text");
    level_text = object().Get<CustomText>("image/level_text");
    icon = object().Get<Animation>("image");
    gauge = object().Get<Animation>();
}

void LevelManager::Update(float) {
    UpdateText();
    LevelUp();
}

int LevelManager::GetData() const { return Data::Current().exp; }

void LevelManager::SetValueText() {
    value_text->SetText(fmt::format("{}/{}", current_value, Need()));
    level_text->SetNumber(Data::Current().level);
    ExpGuageAnimation();
}

void LevelManager::LevelUp() {
    Manager& manager = *Manager::instance;
    Data& data = manager.data;
    const int need = Need();
    if (current_value < need || data.level >= Data::LEVEL_MAX) return;

    // Taken before the level changes: 130 held against a need of 100 carries 30 over.
    const int surplus = data.exp - need;
    data.SetLevelUp();
    data.SetExpCount(surplus);
    // The count starts again from 0, so even a large surplus gives one level per call.
    current_value = 0;
    SetValueText();

    Common::CreateLevelUpEffect(data.level, data.main_type);
    if (data.level == DICE_BOARD_LEVEL && Data::farm_type == FarmType::NORMAL)
        manager.sugoroku->SetEnabled(true, true);
    manager.map->UpdateFacilityFlower();
}

void LevelManager::ExpGuageAnimation() {
    // At speed 0 the clip stands still at the filled fraction.
    gauge->Play("level_exp_gauge", 0, static_cast<float>(current_value) / Need());
}

}  // namespace bm
