/*
 * Records faults with the place they came from, and gives programs a common way to fail.
 * `RaiseFault` records and then throws, while `RecordFault` lets its caller carry on; both end in
 * the same counter, last message and log.
 */
#include "engine/fault.h"

#include <cstdlib>

#include <backtrace.h>
#include <fmt/core.h>

#include "platform/log.h"

namespace bm {
namespace {

int fault_count = 0;
std::string last_fault;

/// The innermost lines of our own code on the stack, without the plumbing between them.
std::string CallSites() {
    constexpr int MOST_LINES = 5;
    struct Trail {
        std::string text;
        int lines = 0;
    } trail;

    // libbacktrace calls this for each frame from the innermost outwards, and a result other than
    // zero ends the walk.
    const auto add_frame = [](void* data, uintptr_t, const char* file, int line, const char*) -> int {
        auto& found = *static_cast<Trail*>(data);
        // The file is null where a frame has no debug information; such frames are skipped as
        // plumbing.
        const std::string_view path = file ? file : "";
        const bool plumbing = path.empty() || path.starts_with("/usr/") || path.ends_with("engine/ref.h") ||
                              path.find("engine/fault.") != path.npos || path.ends_with("engine/callback.h");
        if (plumbing) return 0;
        // Builds text such as " at a.cpp:10 < b.cpp:20". Without a slash `rfind` gives `npos`,
        // which plus 1 is 0, so the whole name is kept.
        found.text +=
            fmt::format(" {} {}:{}", found.lines ? "<" : "at", path.substr(path.rfind('/') + 1), line);
        return ++found.lines == MOST_LINES;
    };
    const auto ignore_error = [](void*, const char*, int) {};
    // Made once and kept, as libbacktrace has no call to free a state.
    static backtrace_state* const state = backtrace_create_state(nullptr, 0, ignore_error, nullptr);
    if (state) backtrace_full(state, 0, add_frame, ignore_error, &trail);
    return trail.text;
}

}  // namespace

void RecordFault(std::string_view reason) {
    ++fault_count;
    last_fault = fmt::format("{}{}", reason, CallSites());
    LogError("fault: " + last_fault);
}

// Recorded before the throw, while the faulty call is still on the stack to be traced.
void RaiseFault(std::string_view reason) {
    RecordFault(reason);
    throw Fault{};
}

// `Fault` does not derive from `std::exception`, so it needs a handler of its own.
int RunProgram(std::string_view program, const std::function<int()>& run) {
    try {
        return run();
    } catch (const std::exception& error) {
        LogError(fmt::format("{}: {}", program, error.what()));
    } catch (const Fault&) {
        // It has been logged.
    }
    return EXIT_FAILURE;
}

int FaultCount() { return fault_count; }

const std::string& LastFault() { return last_fault; }

}  // namespace bm
