#pragma once

#include "core/kinds/customer.h"
#include "world/figure/styles.h"
#include "world/visitor.h"

namespace bm {

/// A hotel guest out on the farm, who drops a tip now and then. `Visitor` walks it in, about and out again.
class Customer final : public Visitor, public CustomerCatalogue {
public:
    static constexpr const auto& style = CUSTOMER_STYLES;

    eType type = eType::NONE;

    void Initialize(int kind, int room) override;
    using Visitor::SetSortingOrder;
    void SetSortingOrder() override;

private:
    Way WayOf(int /*kind*/) const override { return GUEST_WAY; }
    Vec2 Roam() override;
    void Depart() override;
    void OccurTip();
};

}  // namespace bm
