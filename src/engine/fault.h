#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace bm {

/// A programming error that the game survives: it is logged with its source location and counted, and the
/// callback in which it happened is abandoned.
struct Fault {};

[[noreturn]] void RaiseFault(std::string_view reason);
void RecordFault(std::string_view reason);

/// Faults since the process began.
int FaultCount();
const std::string& LastFault();

/// The whole of a program's `main`: an error that escapes `run` is logged under the program's name, and fails
/// the program.
int RunProgram(std::string_view program, const std::function<int()>& run);

/// Runs one callback of the game. The engine calls all game code through this.
template <class F>
void Guarded(F&& callback) {
    try {
        callback();
    } catch (const Fault&) {
    } catch (const std::exception& error) {
        RecordFault(error.what());
    }
}

}  // namespace bm
