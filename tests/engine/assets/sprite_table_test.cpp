/*
 * Checks that a sprite table finds a number only under the key that spells it exactly, once
 * IndexPositions has prepared the table.
 */
#include "engine/assets/sprite_table.h"

#include <gmock/gmock.h>

#include "engine/assets/sprite.h"
#include "engine/fault.h"
#include "support/faults.h"

namespace bm {
namespace {

TEST(SpriteTable, FindsANumberOnlyUnderItsOwnKey) {
    const Sprite zero, seven, padded, named;
    // The key "08" is not the number 8, which must stay missing, though it can still be found as
    // text.
    SpriteTable table{"t", {{"0", &zero}, {"7", &seven}, {"08", &padded}, {"-1", &named}, {"nine", &named}}};
    table.IndexPositions();
    EXPECT_EQ(table.At(0), &zero);
    EXPECT_EQ(table.At(7), &seven);
    EXPECT_EQ(table.At(-1), &named);
    EXPECT_EQ(table.At("08"), &padded);
    for (const int missing : {1, 8, 9, 100000}) EXPECT_THROW(table.At(missing), Fault) << missing;
    // Each of the four failed lookups reports one fault.
    EXPECT_EQ(TakeFaults(), 4);
}

}  // namespace
}  // namespace bm
