#pragma once

namespace bm::bot {

class Player;

/// Plays from wherever the save stands to the ending, or until that many hours have been played. Throws if
/// the game gets stuck.
void PlayToTheEnd(Player& player, double hours);

}  // namespace bm::bot
