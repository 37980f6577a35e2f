#pragma once

namespace bm {

/// The faults since the last call, which then no longer fail the test.
int TakeFaults();

}  // namespace bm
