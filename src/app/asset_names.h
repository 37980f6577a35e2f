#pragma once

namespace bm {

struct NamedAssets;

/// Every asset that the game's code asks for by name.
NamedAssets GameAssetNames();

}  // namespace bm
