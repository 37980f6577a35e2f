#pragma once

namespace bm {

enum class Ease { LINEAR, IN_QUAD, OUT_QUAD, IN_OUT_SINE, OUT_QUINT, OUT_BACK, OUT_BOUNCE, FLASH, STEP };

/// Maps time 0 to 1 onto progress 0 to 1.
float Eased(Ease ease, float t);

}  // namespace bm
