/*
 * Shows arrows around the car's square and passes a pressed one on as a direction. Create binds
 * the buttons once; Show and Hide then only switch the arrows on and off.
 */
#include "dice/sugoroku/cursor.h"

#include "dice/sugoroku/links.h"
#include "engine/scene/object.h"
#include "presentation/common/button.h"

namespace bm {

void SugorokuCursor::Create(Object& parent, const std::function<void(BoardDirection)>& steer) {
    root = Instantiate("Prefab/sugoroku_cursor", parent);
    // Each handler keeps its own copy of steer, as the parameter is a reference that may not
    // outlive the call.
    for (const BoardDirection dir : All<BoardDirection>())
        Common::BindButton(Arrow(dir), root, SoundEffect::NONE, [steer, dir] { steer(dir); });
    Hide();
}

void SugorokuCursor::Show(int square, Vec2 point) {
    root->SetPosition(point + Vec2{0, 0.1f});
    // Each arrow is set either way, which also clears those left from the previous square.
    for (const BoardDirection dir : All<BoardDirection>())
        Arrow(dir).SetActive(DiceBoard::Neighbour(square, dir) != DiceBoard::NO_ROAD);
}

void SugorokuCursor::Hide() {
    for (const BoardDirection dir : All<BoardDirection>()) Arrow(dir).SetActive(false);
}

Object& SugorokuCursor::Arrow(BoardDirection dir) const { return root->Child(LowerName(dir)); }

}  // namespace bm
