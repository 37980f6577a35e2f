#pragma once

namespace bm {

enum class Layer { DEFAULT, EVENT, SELECT };

/// A set of layers, one bit each.
using LayerMask = unsigned;
inline constexpr LayerMask ALL_LAYERS = ~0u;

constexpr LayerMask MaskOf(Layer layer) { return 1u << static_cast<int>(layer); }

}  // namespace bm
