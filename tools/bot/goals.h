#pragma once

namespace bm::bot {

class Player;

/// Spends coins on the most urgent thing that they are enough for, if there is one.
void PursueGoals(Player& player);

}  // namespace bm::bot
