#pragma once

#include <string_view>

#include "engine/callback.h"

namespace bm {

class ContentsScroller;
class Object;

/// What the edit mode's lists share. A list has a scrolling strip, "content", between the markers
/// "obj_left_max" and "obj_right_max". An entry is a card, "contents/area", with a picture on it.
namespace CasherList {

/// Puts a new entry, called `stem` + `index`, on the list's strip. The first stays where its template has it,
/// and each further one stands `step` to the right of the one before.
Object& AddEntry(Object& list, std::string_view prefab, std::string_view stem, int index, float step);
/// Lets the list scroll as far as its last entry, unless they all fit.
ContentsScroller& Finish(Object& list);
bool IsInWindow(Object& list, const Object& entry);

/// Runs `tapped` on a release near the press, so that dragging the list chooses nothing.
void BindTap(Object& target, Owner owner, Callback tapped);

/// Frames an entry and lifts it above the dimmers, until `ResetOrderInLayer`.
void ChangeOrderInLayer(Object& entry);
void ResetOrderInLayer(Object& entry);

/// Turns a picture into its silhouette.
void ControlSpriteColor(Object& picture);
/// The padlock on an entry that is above the player's level.
void SetLockIconMini(Object& entry, int need_level);

}  // namespace CasherList
}  // namespace bm
