#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/kinds/farm_animal.h"
#include "engine/scene/object.h"

namespace bm {

class Animation;
class Animator;

namespace Utils {

/// A line of the debug log, with the clock's millisecond.
void Log(std::string_view message);

/// As `Instantiate`, but the copy is named like its template, without "(Clone)".
Object& Load(std::string_view path, Object& parent);

/// The current farm's template of that name.
std::string FarmPrefab(std::string_view name);

/// Plays a state from a normalized time. Does nothing if the animator's object is not active.
void Play(Animator& animator, std::string_view name, float speed = 1, float start_frame = 0);
void Reverse(Animator& animator, std::string_view name, float speed = 1, float start_frame = 1);
void Stop(Animator& animator);
void Restart(Animator& animator);
/// The state is moving and has not reached its end.
bool IsPlaying(const Animator& animator);
/// The state is moving and has not come back to its start.
bool IsReversePlaying(const Animator& animator);

/// Speed -1 from time 1 plays a clip backwards; speed 0 shows one frame of it.
void Play(Animation& animation, std::string_view name, float speed = 1, float normalized_time = 0);

/// Of the object and all its descendants.
void SetLayer(Object& object, Layer layer);
/// Adds to the sorting order of every descendant, but not of the object itself.
void SetOrderInLayer(Object& object, int base_order_in_layer);

constexpr Color Alpha(Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }
/// `value / t`, but at least 1.
constexpr int Round(int value, int t) { return value < t ? 1 : value / t; }

/// Negative if `a` comes first. Species go in the order of their first grades.
constexpr int CompareFarm(FarmAnimalType a, FarmAnimalType b) { return Index(a) - Index(b); }
int CompareFarmPrefix(FarmAnimalPrefix a, FarmAnimalPrefix b);

/// Appends the `T`s of the descendants, depth first. One that carries any of `Excluded` is left out, and so
/// is all below it unless `excluded_continue`.
template <class T, class... Excluded>
void SetList(Object& parent, std::vector<Ref<T>>& list, bool excluded_continue = true) {
    for (const auto& child : parent.children()) {
        const bool excluded = (static_cast<bool>(child->TryGet<Excluded>()) || ...);
        if (const Ref<T> component = child->TryGet<T>(); component && !excluded) list.push_back(component);
        if (!excluded || excluded_continue) SetList<T, Excluded...>(*child, list, excluded_continue);
    }
}

/// Appends the `T` of the object itself, then those of its descendants.
template <class T>
void SetComponentList(Object& object, std::vector<Ref<T>>& list) {
    if (const Ref<T> own = object.TryGet<T>()) list.push_back(own);
    SetList(object, list);
}

}  // namespace Utils

}  // namespace bm
