/*
 * Runs the game from the command line, either by a script file or in a conversation over standard
 * input, and writes each answer as one line of JSON. Playtest reads the options, builds the
 * session from them and then the interpreter on top of it. Perform stops at the first failure and
 * turns it into the exit code, whereas Converse reports a failure and reads on.
 */
#include <cstdio>
#include <iostream>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "engine/assets/files.h"
#include "engine/fault.h"
#include "platform/log.h"
#include "playtest/interpreter.h"
#include "playtest/session.h"

namespace bm {
namespace {

Ticks ReadTime(const std::string& text) {
    CivilTime time;
    int length = 0;
    std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &time.year, &time.month, &time.day, &time.hour,
                &time.minute, &time.second, &length);
    // `%n` is reached only if all six fields matched, so a length of 0 means a mismatch, and a
    // length short of the text means surplus characters. Converting there and back rejects dates
    // that do not exist, such as 30 February.
    if (length == 0 || length != std::ssize(text) || ToCivil(ToTicks(time)) != time) {
        throw CLI::ValidationError("--now", "expected a time such as 2026-03-02T10:35:00");
    }
    return ToTicks(time);
}

platform::Size ReadSize(const std::string& text) {
    const auto size = platform::ParseSize(text);
    if (!size) throw CLI::ValidationError("--size", "expected a size such as 540x960");
    return *size;
}

void Declare(CLI::App& app, HostOptions& options, std::string& script) {
    using enum platform::Language;
    using Text = const std::string&;
    static const std::map<std::string, platform::Language> LANGUAGES = {
        {"en", ENGLISH}, {"ja", JAPANESE}, {"zh-CN", CHINESE_SIMPLIFIED}, {"zh-TW", CHINESE_TRADITIONAL}};
    // The callbacks run during `parse` and write through references, so `options` and `script`
    // must outlive the app.
    const auto add = [&](const char* name, const char* help, std::function<void(Text)> read) {
        return app.add_option_function<std::string>(name, read, help);
    };

    app.add_option("--seed", options.seed, "The seed of all chance (1)");
    add("--size", "The window, in pixels (540x960)", [&](Text text) { options.size = ReadSize(text); });
    add("--lang", "The system's language (en)", [&](Text text) {
        // The check below runs before this callback, so `at` finds the language.
        options.language = LANGUAGES.at(text);
    })->check(CLI::IsMember(LANGUAGES));
    add("--now", "The wall clock (2026-03-02T10:35:00)", [&](Text text) { options.now = ReadTime(text); });
    app.add_option("--data-dir", options.data_folder, "Where the save is (a temporary folder)");
    app.add_flag("--native", options.native, "Run the bridge against a scripted native side");
    app.add_flag_callback(
        "--debug", [] { SetDebugLog(true); }, "Write the debug log to standard error");
    app.add_option("script", script, "The commands (standard input)")->check(CLI::ExistingFile);
}

void Answer(bool ok, Json::Fields fields) {
    fields.emplace(fields.begin(), "ok", ok);
    // `std::endl` flushes, so a program at the other end of a pipe gets each answer without delay.
    std::cout << Json::Object(fields).text() << std::endl;
}

void Converse(Interpreter& interpreter) {
    for (std::string line; std::getline(std::cin, line);) {
        try {
            // A blank line gets no answer at all.
            if (const auto answer = interpreter.Run(line)) Answer(true, *answer);
        } catch (const std::exception& error) {
            Answer(false, {{"error", error.what()}});
        }
    }
}

int Perform(Interpreter& interpreter, const std::string& file) {
    try {
        interpreter.RunScript(ReadFile(file), file, std::bind_front(Answer, true));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Answer(false, {{"error", error.what()}});
        LogError(error.what());
        return EXIT_FAILURE;
    }
}

int Playtest(int argc, char** argv) {
    HostOptions options;
    std::string script;
    CLI::App app("Plays the game on a virtual clock, with no window. See docs/playtest.md.");
    Declare(app, options, script);
    try {
        app.parse(argc, argv);
        // The first parse is what tells which script to read, so options in its first line can
        // only come after it.
        if (const std::string text = script.empty() ? "" : ReadFile(script); text.starts_with("#!")) {
            // For "#!--seed 7" and a newline at 10 this takes 8 characters, "--seed 7". Without a
            // newline the count is huge and the rest of the text is taken.
            app.parse(text.substr(2, text.find('\n') - 2));
            // Once more, so that the command line holds over the script.
            app.parse(argc, argv);
        }
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as well; `exit` prints it and returns 0.
        return app.exit(error);
    }

    Session session(options);
    Interpreter interpreter(session);
    if (!script.empty()) return Perform(interpreter, script);
    Converse(interpreter);
    // Failed commands have been answered one by one and do not affect the exit code.
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace bm

int main(int argc, char** argv) {
    return bm::RunProgram("playtest", [=] { return bm::Playtest(argc, argv); });
}
