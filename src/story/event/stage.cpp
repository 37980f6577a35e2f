#include "story/event.h"

namespace bm {

void Event::Update(float) {}

}  // namespace bm
