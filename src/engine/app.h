#pragma once

#include <iterator>
#include <string_view>
#include <utility>

#include "engine/math.h"
#include "platform/clock.h"

// What game code asks of the running engine.
namespace bm {

class Object;
namespace platform {
class Host;
}

namespace App {
platform::Host& Host();
/// Replaces the scene at the end of this frame.
void LoadScene(std::string_view name);
/// Lets an object at the scene's top live through scene loads.
void KeepAcrossScenes(Object& object);
/// Ends the app after this frame, with the quit notification.
void Quit();
}  // namespace App

namespace Clock {
/// The local wall clock, which the user may set either way.
Ticks Now();
/// The length of this frame in seconds, at most a third.
float FrameTime();
/// Seconds since the app started, long frames counted in full.
double RealTime();
}  // namespace Clock

namespace Input {
enum class Phase { NONE, PRESSED, HELD, RELEASED };
/// What the primary button or first finger does in this frame.
Phase PointerPhase();
Vec2 PointerPosition();  ///< In world units.
bool BackReleased();
bool MenuHeld();
}  // namespace Input

/// The game's only source of chance, so that a seed repeats a run.
namespace Random {
/// From `min` up to but not including `max`; `min` if there is no such number.
int Range(int min, int max);
float Range(float min, float max);
inline bool OneIn(int chances) { return Range(0, chances) == 0; }

template <class List>
decltype(auto) Pick(List&& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
}

template <class List>
void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)); i > 1; --i) std::swap(list[i - 1], list[Range(0, i)]);
}
}  // namespace Random

}  // namespace bm
