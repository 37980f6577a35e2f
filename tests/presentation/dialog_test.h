#pragma once

#include <string>
#include <utility>

#include "core/manager.h"
#include "support/game_test.h"

namespace bm {

/// The running farm, with an object in front of it to put things on.
class DialogTest : public GameTest {
protected:
    DialogTest() : GameTest({.native = true}) {
        Play("include saves/after_tutorial.save\nstart\nwait 1");
        stage = Manager::instance->object().AddChild("stage");
        stage->position.z = -40;
    }

    /// A callback that writes `word` in the journal.
    Callback Note(std::string word) {
        return [this, word] { journal_ += (journal_.empty() ? "" : " ") + word; };
    }
    /// The words noted since the last call.
    std::string Journal() { return std::exchange(journal_, {}); }

    Ref<Object> stage;

private:
    std::string journal_;
};

}  // namespace bm
