#pragma once

#include "dice/die.h"

/// The one die on the table, and the camera that shows it.
namespace bm::Dice {

/// Throws a new die in place of the last.
Die& Throw(Die::Report pre_callback, Die::Report callback);
/// Removes the die, which then reports no more.
void Clear();
/// Removes the camera too.
void Destroy();

}  // namespace bm::Dice
