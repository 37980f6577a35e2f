#pragma once

namespace bm {

/// How often this thread has called `new`. What C libraries take with `malloc` is not counted.
long Allocations();

}  // namespace bm
