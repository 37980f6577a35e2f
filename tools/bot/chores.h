#pragma once

namespace bm::bot {

class Player;

/// One round of whatever costs nothing: harvests, hearts, guests, bills, grass, videos and dice.
void DoChores(Player& player);

}  // namespace bm::bot
