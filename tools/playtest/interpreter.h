#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "playtest/json.h"

namespace bm {

class Session;
class Words;

/// Carries out the commands of docs/playtest.md. A command that fails, or during which the game faults,
/// throws `std::runtime_error`.
class Interpreter {
public:
    using Listener = std::function<void(const Json::Fields& answer)>;

    explicit Interpreter(Session& session) : session_(session) {}

    /// Nothing for a line without a command.
    std::optional<Json::Fields> Run(std::string_view line);
    /// Stops at the first failure, whose message then starts with the origin and the line number.
    void RunScript(std::string_view script, const std::filesystem::path& origin,
                   const Listener& listener = {});

private:
    Json::Fields Dispatch(Words& words);
    void Act(std::string_view command, Words& words);
    void Include(const std::filesystem::path& name);

    Session& session_;
    std::vector<std::filesystem::path> scripts_;  ///< Those being run, the innermost last.
};

}  // namespace bm
