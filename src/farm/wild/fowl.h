#pragma once

#include "farm/wild/wild_animal.h"

namespace bm {

/// A chick or water bird, which sits on a plot's seat for its whole stay and calls now and then.
class Fowl final : public WildAnimal {
public:
    static constexpr int SORTING_ORDER_CHARACTER = 75;

    int f_id = 0;     ///< The plot.
    int f_space = 0;  ///< The seat on it.

    void Initialize(int kind, int id) override;
    /// Gives up the seat, which destroys the figure.
    void ReturnBase() override;
    void SetSortingOrder() override;

private:
    void CreateSequence();
    void Crying() const;
};

}  // namespace bm
