#pragma once

#include <string_view>

#include "presentation/common/expansion.h"

// What the shop and the hotel have in common: a building on the top road that opens at a tap, and that the
// farmer enlarges.
namespace bm::Roadside {

/// The current farm's building of that name. Unless `immediate`, it springs up in a shower of paper.
Object& PutUp(std::string_view name, Object& parent, bool immediate, Callback open);
int GetOrderInLayer(Object& building);

/// `site`, built by the farmer on either side of the building's door.
Expansion::Site WithBuilder(Object& building, Expansion::Site site);
/// Puts the bar of the running build, if there is one, on the building.
void ShowBarOutside(Expansion& expansion, Object& building);

/// Lowers the music, and has a tap on the interior's background run `close`.
Object& OpenInterior(std::string_view prefab, Object& building, Callback close);
void CloseInterior(Object& interior, Expansion& expansion);

}  // namespace bm::Roadside
