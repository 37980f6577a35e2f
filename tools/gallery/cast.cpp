/*
 * Lists everything that can be drawn, as groups of actors, and puts a single actor into the scene
 * in a chosen pose. The groups are built from the enums and style tables alone, so WholeCast needs
 * neither assets nor a scene. States needs the current assets, and Enter needs a scene to put the
 * object in. An actor with a style is a person dressed from parts, and one without is an animal
 * played by its own controller.
 */
#include "cast.h"

#include "core/kinds/customer.h"
#include "core/kinds/farm_animal.h"
#include "core/kinds/fish.h"
#include "core/kinds/wild_animal.h"
#include "core/kinds/worker.h"
#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/scene/object.h"
#include "world/figure/parts_controller.h"
#include "world/figure/styles.h"

namespace bm {
namespace {

constexpr std::string_view HUMAN = "human";

// Builds the asset names from the kind: x_1 in the group fish gets the controller
// Animation/fish/x_1 and the portrait x_1_stay_1_down.
template <Kind E>
Group Animals(const std::string& group, const std::string& prefab, const std::string& portrait) {
    Group animals{group, {}};
    for (const E type : All<E>()) {
        const std::string& kind = LowerName(type);
        animals.actors.push_back({kind, prefab, "Animation/" + group + "/" + kind, kind + portrait, {}});
    }
    return animals;
}

// All people share one prefab and one controller. Only the style tells them apart.
Actor Person(const std::string& kind, const FigureStyle& style) {
    return {kind, "Prefab/human", "Animation/human/human", "human_stay_1_down", style};
}

// The table must have one style for each value of the enum, in the enum's order. Its length is
// checked by the type.
template <Kind E>
Group People(const std::string& group, const std::array<FigureStyle, COUNT<E>>& styles) {
    Group people{group, {}};
    for (const E type : All<E>()) people.actors.push_back(Person(LowerName(type), styles[Index(type)]));
    return people;
}

Group Farmers() {
    Group farmers{"farmer", {}};
    // The style number runs on across farms, so FARMER_STYLES must list all main types of the
    // first farm, then those of the second. With two main types, the second farm starts at style
    // 2.
    for (int style = 0; const FarmType farm : All<FarmType>()) {
        for (const MainType main : All<MainType>())
            farmers.actors.push_back(Person(LowerName(main) + "_" + LowerName(farm), FARMER_STYLES[style++]));
    }
    return farmers;
}

/// What a worker carries on its rounds.
void HandOutTools(PartsController& worker, FigureMotion motion) {
    using enum FigureMotion;
    // The fork goes into a different slot when seen from the front than from the side or behind.
    // Motions not named here get no tool.
    if (motion == _WALK_1_DOWN) worker.SetItem(FigureSlot::ITEM1, FigureItem::FORK);
    if (motion == _WALK_1_SIDE || motion == _WALK_1_UP) worker.SetItem(FigureSlot::ITEM2, FigureItem::FORK);
    if (motion == _WALK_2_SIDE || motion == _STAY_2_SIDE) worker.SetItem(FigureSlot::ITEM2, FigureItem::KART);
}

}  // namespace

std::vector<std::string> Actor::States() const {
    std::vector<std::string> states;
    // A controller that is not among the assets gives an empty list.
    if (const Controller* found = CurrentAssets().FindController(controller)) {
        for (const auto& [state, clip] : found->states) states.push_back(state);
    }
    return states;
}

Object& Actor::Enter(const std::string& state, float progress) const {
    Object& object = Instantiate(prefab);
    auto& animator = object.Get<Animator>();
    if (style) {
        // States of people begin with "human", and the rest is the name of the motion:
        // human_stay_1_down gives _stay_1_down. A state that matches no motion throws.
        const FigureMotion motion = Parse<FigureMotion>(state.substr(HUMAN.size())).value();
        auto& figure = object.Get<PartsController>();
        figure.Init(*style);
        if (style->character == HumanRole::WORKER) HandOutTools(figure, motion);
        figure.Play(motion);
    } else {
        animator.SetController(controller);
        animator.Play(state);
    }
    // The clip is known only once something plays, so this comes last. Halfway through a clip of 2
    // seconds means advancing by 1 second. The object stays in the scene until the caller clears
    // it.
    animator.Animate(progress * animator.clip()->length);
    return object;
}

std::vector<Group> WholeCast() {
    return {Animals<FarmAnimalType>("farmanimal", "Prefab/farmanimal", "_album_1_down"),
            Animals<WildAnimalType>("wildanimal", "Prefab/character", "_stay_1_down"),
            Animals<FishType>("fish", "Prefab/character", "_stay_1_down"),
            People<WorkerType>("worker", WORKER_STYLES),
            People<CustomerType>("customer", CUSTOMER_STYLES),
            Farmers()};
}

}  // namespace bm
