#include "platform/log.h"

#include <cstdio>

namespace bm {
namespace {
bool debug_log = false;
}

void SetDebugLog(bool enabled) { debug_log = enabled; }

void LogDebug(std::string_view line) {
    if (debug_log) LogError(line);
}

void LogError(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace bm
