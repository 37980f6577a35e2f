/*
 * Runs another program with its output and errors joined in one pipe, which AwaitLine reads line
 * by line while the program works. The constructor must succeed first, as the other methods rely
 * on the process id and the stream that it stores. CPU time and peak memory come from the kernel
 * under that id.
 */
#include "bench/child.h"

#include <csignal>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <fnmatch.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/timing.h"

namespace bm {

Child::Child(std::vector<std::string> command) : name_(command.front()) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps both ends out of the started program. The copies made by dup2 lack that
    // flag, so its output still arrives here.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int error = posix_spawnp(&id_, name_.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this end stayed open here, the pipe would never report its end, and AwaitLine would
    // hang once the program had gone.
    close(ends[1]);
    if (error != 0) {
        close(ends[0]);
        throw std::runtime_error("cannot start " + name_);
    }
    output_ = fdopen(ends[0], "r");
}

Child::~Child() {
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
    std::fclose(output_);
}

std::string Child::AwaitLine(const std::string& pattern) {
    std::string line;
    // A line of more than 1023 characters comes in pieces, each matched by itself.
    for (char text[1024]; std::fgets(text, sizeof text, output_);) {
        line = text;
        if (line.ends_with('\n')) line.pop_back();
        if (fnmatch(pattern.c_str(), line.c_str(), 0) == 0) return line;
    }
    throw std::runtime_error(fmt::format("{} ended early: {}", name_, line));
}

double Child::CpuMilliseconds() const {
    clockid_t clock{};
    if (clock_getcpuclockid(id_, &clock) != 0) throw std::runtime_error("cannot time " + name_);
    return Milliseconds(clock);
}

double Child::PeakMegabytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", id_));
    for (std::string word; status >> word;) {
        // The kernel gives kilobytes: 204800 becomes 200.
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("cannot read the memory of " + name_);
}

}  // namespace bm
