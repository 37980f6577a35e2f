#pragma once

#include "core/kinds/game.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace bm {

class Animation;
class Object;

namespace Common {

inline constexpr Color TextDisableColor = Color::Bytes(255, 50, 50);
inline constexpr Color TextBlackColor = Color::Bytes(74, 73, 70);
inline constexpr Color TextWhiteTranslucentColor{1, 1, 1, 0.6f};
inline constexpr Color TextWhiteResortTranslucentColor{1, 1, 1, 0.8f};

/// Which of a text's three font variants suits the player's language.
int GetFontID();

/// The show removes itself.
void CreateLevelUpEffect(int level, MainType type);

/// The tutorial's arrow, under the root and bobbing. Its tip is 0.1 below its position.
Animation& CreateNotice();

/// A question mark under the root, for `dulation` seconds.
void CreateQuestion(Vec2 pos, float dulation);

/// Four corners that close in on `rect`, which is relative to `pos`. The caller destroys it.
/// A `Rect` is two corners: 0.2 by 0.12 from (-0.1, -0.1) is `{{-0.1f, -0.1f}, {0.1f, 0.02f}}`.
Object& CreateSelector(Rect rect, Object& parent, Vec2 pos, int order_in_layer);

/// The reward card of the dice board's farm square. The caller destroys `root`.
struct SugorokuFarmPrompt {
    Ref<Object> root;
    Ref<Object> coin;  ///< Where the coins fly from.
    Ref<Object> exp;
};
SugorokuFarmPrompt CreateSugorokuFarmPrompt(int coin, int exp, Object& parent, Vec2 pos);

}  // namespace Common
}  // namespace bm
