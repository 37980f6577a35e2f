#pragma once

#include "core/kinds/sounds.h"
#include "engine/callback.h"

namespace bm {
class Object;
}

// For an object with a `TouchEvent`. If it has the Push clips, a press plays them.
namespace bm::Common {

/// A press squashes it and plays `sound`, unless that is NONE; the release runs `release`.
void BindButton(Object& button, Owner owner, SoundEffect sound, Callback release);
/// A press makes it shake its head, with a beep.
void BindRefusal(Object& button);

}  // namespace bm::Common
