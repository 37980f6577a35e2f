#pragma once

#include "core/kinds/worker.h"
#include "world/main_character.h"

namespace bm {

/// A hired hand at a plot, the hotel or the silo.
class Worker final : public MainCharacter {
public:
    using eType = WorkerType;
    using eWorkPlace = WorkPlace;

    static Worker& Create(eType type, eWorkPlace place, Object& parent);
    /// Its stars, 1 to 4.
    int Level() const;
    /// Picks up what a cut tuft has dropped.
    void GetCoinExp(Object& drop);
    /// Gives up its queued harvests, before it is destroyed. The plot sees to races and landed fish.
    void Close();
};

}  // namespace bm
