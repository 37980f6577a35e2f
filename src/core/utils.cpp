/*
 * Thin helpers over the engine for loading templates, driving animations and changing object
 * trees. Reverse goes through the Animator form of Play, so it shares the check for an inactive
 * object, while Stop and Restart write nothing but the speed. The two tree helpers differ in
 * reach: a layer is also set on the object itself, a sorting offset only below it.
 */
#include "core/utils.h"

#include <fmt/format.h>

#include "core/data/data.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/app.h"
#include "engine/draw/renderer.h"
#include "platform/log.h"

namespace bm::Utils {

void Log(std::string_view message) {
    LogDebug(fmt::format("{} t:{}", message, ToCivil(Clock::Now()).millisecond));
}

Object& Load(std::string_view path, Object& parent) {
    Object& object = Instantiate(path, parent);
    // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole path becomes the
    // name; "Prefab/dice" gives "dice".
    object.name = path.substr(path.rfind('/') + 1);
    return object;
}

std::string FarmPrefab(std::string_view name) {
    return fmt::format("Prefab/farm_{}/{}", Index(Data::farm_type), name);
}

void Play(Animator& animator, std::string_view name, float speed, float start_frame) {
    if (!animator.object().IsActive()) return;
    animator.speed = speed;
    animator.Play(name, start_frame);
}

void Reverse(Animator& animator, std::string_view name, float speed, float start_frame) {
    Play(animator, name, -speed, start_frame);
}

void Stop(Animator& animator) { animator.speed = 0; }
void Restart(Animator& animator) { animator.speed = 1; }
// The sign of the speed is not looked at: at time 0.4 with speed -1, this and IsReversePlaying are
// both true.
bool IsPlaying(const Animator& animator) { return animator.NormalizedTime() < 1 && animator.speed != 0; }
bool IsReversePlaying(const Animator& animator) {
    return animator.NormalizedTime() > 0 && animator.speed != 0;
}

void Play(Animation& animation, std::string_view name, float speed, float normalized_time) {
    animation.Play(name, speed, normalized_time);
}

void SetLayer(Object& object, Layer layer) {
    object.layer = layer;
    object.ForEachDescendant([layer](Object& descendant) { descendant.layer = layer; });
}

void SetOrderInLayer(Object& object, int base_order_in_layer) {
    object.ForEachDescendant([base_order_in_layer](Object& descendant) {
        // The offset is added to the present order, so calling twice with 10 raises it by 20.
        if (Renderer* renderer = descendant.renderer()) renderer->order += base_order_in_layer;
    });
}

int CompareFarmPrefix(FarmAnimalPrefix a, FarmAnimalPrefix b) {
    return CompareFarm(FarmAnimalCatalogue::tGRADES[a][0], FarmAnimalCatalogue::tGRADES[b][0]);
}

}  // namespace bm::Utils
