/*
 * Handles the building, its interior and its construction work for both the shop and the hotel.
 * PutUp() makes the building, WithBuilder() adds the farmer's part to an expansion, and
 * OpenInterior() and CloseInterior() work as a pair: the first hangs the interior on the building
 * and lowers the music, the second undoes both and moves the build's bar outside.
 */
#include "business/roadside.h"

#include "core/manager.h"
#include "core/utils.h"
#include "engine/anim/animation.h"
#include "engine/draw/renderer.h"
#include "presentation/effect.h"
#include "presentation/progress.h"
#include "presentation/sound.h"
#include "presentation/touch/touch_event.h"
#include "world/main_character.h"

namespace bm::Roadside {
namespace {

constexpr int WORK_MAX = 2;
/// Where the builder stands, from the building.
constexpr std::array<Vec2, WORK_MAX> const_pos{{{-0.265f, -0.036f}, {0.24f, -0.036f}}};
constexpr Vec2 BAR_POS{0, 0.3f};
constexpr Vec2 COUNTDOWN_POS{0, 0.0855f};  ///< From the bar.

}  // namespace

Object& PutUp(std::string_view name, Object& parent, bool immediate, Callback open) {
    Object& building = Instantiate(Utils::FarmPrefab(name), parent);
    TouchEvent& touch = building.Get<TouchEvent>();
    touch.ClickDown.Add(touch, [] { Manager::sound->ClickSound(); });
    touch.ClickUp.Add(touch, std::move(open));
    if (!immediate) {
        building.Get<Animation>().Play();
        Effect::Run("Prefab/effect_paper", building.WorldPosition() + Vec2{0, 0.5f}, building);
    }
    return building;
}

int GetOrderInLayer(Object& building) { return building.Get<Renderer>("contents/building_1").order; }

Expansion::Site WithBuilder(Object& building, Expansion::Site site) {
    // Shared by the two callbacks below, which outlive this call. The builder is thus released
    // from the same positions that were registered.
    const auto const_positions = std::make_shared<std::vector<ConstructPosition>>();
    for (const Vec2 spot : const_pos) {
        // Place and drawing order are read now, so the building must already stand where it
        // belongs. The spot at x -0.265 is flipped, the one at 0.24 is not.
        const_positions->push_back({.flipX = spot.x < 0,
                                    .position = building.WorldPosition() + spot,
                                    .land = true,
                                    .order_in_layer = GetOrderInLayer(building)});
    }
    site.call_builder = [const_positions] {
        Manager::instance->main->RegistConstructQueue(*const_positions);
    };
    site.release_builder = [const_positions] { Manager::instance->main->NotifyConstruct(*const_positions); };
    return site;
}

void ShowBarOutside(Expansion& expansion, Object& building) {
    if (!expansion.IsUnderWay()) return;
    expansion.ShowBar(building, GetOrderInLayer(building), BAR_POS)
        .SetTextVisibility(true, COUNTDOWN_POS, expansion.CountdownColor());
}

Object& OpenInterior(std::string_view prefab, Object& building, Callback close) {
    // The building must be the parent, since CloseInterior() finds it again that way.
    Object& interior = Instantiate(prefab, building);
    TouchEvent& bg = interior.Get<TouchEvent>("bg");
    bg.ClickDown.Add(bg, [] { Manager::sound->CancelSound(); });
    bg.ClickUp.Add(bg, std::move(close));
    Manager::sound->SetVolumeBgm(0.5f);
    return interior;
}

void CloseInterior(Object& interior, Expansion& expansion) {
    // Looked up while the interior still exists, because the bar needs the building after
    // Destroy().
    Object& building = *interior.parent();
    expansion.WithdrawVideo();
    Destroy(interior);
    // The bar shown inside belonged to the interior, so a build still running needs one here.
    ShowBarOutside(expansion, building);
    Manager::sound->SetVolumeBgm(1);
}

}  // namespace bm::Roadside
