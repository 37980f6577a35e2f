#pragma once

#include "engine/routine.h"
#include "engine/scene/component.h"

namespace bm {

/// Shows the loading scene for a second, then the game scene. A farm switch passes through it.
class LoadingManager final : public Component {
public:
    enum class eScene { LOAD, GAME };

    /// The scene last asked for. The loading scene always leads on to the game.
    static inline eScene load_scene = eScene::GAME;
    static void SetNextScene(eScene next);

    void Start() override;

private:
    Routine LoadGame();
};

}  // namespace bm
