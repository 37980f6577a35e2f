#pragma once

#include "core/kinds/customer.h"
#include "world/figure/styles.h"
#include "world/visitor.h"

namespace bm {

/// A hotel guest out on the farm. `Visitor` walks it in, about and out again.
class Customer final : public Visitor, public CustomerCatalogue {
public:
    eType type = eType::NONE;

    void Initialize(int kind, int /*room*/) override {
        type = static_cast<eType>(kind);
        Dress(CUSTOMER_STYLES.at(kind));
        PlayTurnAnimation();
    }

private:
    Way WayOf(int /*kind*/) const override { return GUEST_WAY; }
};

}  // namespace bm
