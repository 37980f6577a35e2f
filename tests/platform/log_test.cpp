#include "platform/log.h"

#include <csignal>
#include <string>
#include <utility>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bm {
namespace {

/// Standard error into a pipe of its own for as long as it lives.
class LogInPipe {
public:
    LogInPipe() {
        EXPECT_EQ(pipe(ends_), 0);
        dup2(ends_[1], STDERR_FILENO);
    }
    ~LogInPipe() {
        dup2(kept_, STDERR_FILENO);
        for (const int end : {ends_[0], ends_[1], kept_}) close(end);
    }
    /// As a reader that has stopped reading leaves it.
    void Fill() const {
        fcntl(ends_[1], F_SETFL, O_NONBLOCK);
        const std::string block(4096, 'x');
        while (write(ends_[1], block.data(), block.size()) > 0) {
        }
        fcntl(ends_[1], F_SETFL, 0);
    }
    std::string Read() const {
        fcntl(ends_[0], F_SETFL, O_NONBLOCK);
        std::string read_back;
        for (char piece[4096]; const ssize_t got = read(ends_[0], piece, sizeof piece);) {
            if (got < 0) break;
            read_back.append(piece, static_cast<std::size_t>(got));
        }
        return read_back;
    }
    void LoseReader() { close(std::exchange(ends_[0], -1)); }

private:
    int kept_ = dup(STDERR_FILENO);
    int ends_[2] = {-1, -1};
};

TEST(Log, ALineLongerThanAPipeTakesAtOnceArrivesWhole) {
    const std::string line(10000, 'a');
    const LogInPipe log;
    LogError(line);
    LogError("and the next");
    EXPECT_EQ(log.Read(), line + "\nand the next\n");
}

TEST(Log, AReaderThatStoppedOrWentNeverStopsTheGame) {
    const pid_t child = fork();
    if (child == 0) {
        // As the game's own handler does, which the test's process has not.
        std::signal(SIGPIPE, [](int) {});
        alarm(5);
        LogInPipe log;
        log.Fill();
        LogError("a line that finds the pipe full");
        log.LoseReader();
        LogError("a line that finds no reader");
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
}

}  // namespace
}  // namespace bm
