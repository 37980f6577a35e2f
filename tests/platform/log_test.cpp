#include "platform/log.h"

#include <climits>
#include <csignal>
#include <cstdlib>
#include <string>
#include <utility>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace bm {
namespace {

/// Standard error into a pipe or a terminal of its own for as long as it lives, read at the other end.
class Redirected {
public:
    enum class Into { PIPE, TERMINAL };

    explicit Redirected(Into into) {
        if (into == Into::PIPE) {
            EXPECT_EQ(pipe(ends_), 0);
        } else {
            ends_[0] = posix_openpt(O_RDWR | O_NOCTTY);
            EXPECT_TRUE(ends_[0] >= 0 && grantpt(ends_[0]) == 0 && unlockpt(ends_[0]) == 0);
            ends_[1] = open(ptsname(ends_[0]), O_RDWR | O_NOCTTY);
            termios raw{};
            tcgetattr(ends_[1], &raw);
            cfmakeraw(&raw);
            tcsetattr(ends_[1], TCSANOW, &raw);
        }
        dup2(ends_[1], STDERR_FILENO);
    }
    ~Redirected() {
        dup2(kept_, STDERR_FILENO);
        for (const int end : {ends_[0], ends_[1], kept_}) close(end);
    }
    Redirected(const Redirected&) = delete;
    Redirected& operator=(const Redirected&) = delete;

    /// As a reader that has stopped reading leaves it. A terminal moves what it holds on in the background,
    /// so it is filled until it takes no more.
    void Fill() const {
        fcntl(ends_[1], F_SETFL, O_NONBLOCK);
        const std::string block(4096, 'x');
        for (bool took = true; took; usleep(10'000)) {
            took = false;
            while (write(ends_[1], block.data(), block.size()) > 0 || write(ends_[1], "x", 1) > 0)
                took = true;
        }
        fcntl(ends_[1], F_SETFL, 0);
    }
    /// As a reader that reads now and then.
    void Free(std::size_t bytes) const {
        std::string taken(bytes, '\0');
        EXPECT_EQ(read(ends_[0], taken.data(), bytes), static_cast<ssize_t>(bytes));
    }
    /// Reads a little at a time, until the log has room for the least write.
    void FreeSome() const {
        char bite[64];
        for (pollfd log{.fd = ends_[1], .events = POLLOUT, .revents = 0}; poll(&log, 1, 0) == 0;)
            if (read(ends_[0], bite, sizeof bite) <= 0) return;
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

using enum Redirected::Into;

constexpr uid_t NOBODY = 65534;

TEST(Log, LinesArriveWholeAndACutOneEndsBeforeTheNext) {
    const std::string line(10000, 'a');
    {
        const Redirected log(PIPE);
        LogError(line);
        LogError("");
        EXPECT_EQ(log.Read(), line + "\n\n");
    }
    const Redirected log(PIPE);
    log.Fill();
    log.Free(PIPE_BUF);
    LogError(line);
    log.Read();
    LogError("the next line");
    EXPECT_EQ(log.Read(), "\nthe next line\n");
}

TEST(Log, AReaderThatStoppedOrWentNeverStopsTheGame) {
    const pid_t child = fork();
    if (child == 0) {
        // As the game's own handler does, which the test's process has not.
        std::signal(SIGPIPE, [](int) {});
        alarm(5);
        {
            const Redirected log(PIPE);
            log.Fill();
            LogError("a line that finds the pipe full");
        }
        {
            const Redirected log(TERMINAL);
            log.Fill();
            log.FreeSome();
            LogError(std::string(3 * PIPE_BUF, 'a'));
        }
        {
            Redirected log(PIPE);
            log.LoseReader();
            LogError("a line that finds no reader");
        }
        // A terminal that the game may not open again, as another user's is.
        if (geteuid() == 0) {
            const Redirected log(TERMINAL);
            log.Fill();
            log.FreeSome();
            if (setresuid(NOBODY, NOBODY, NOBODY) != 0) _exit(2);
            LogError(std::string(3 * PIPE_BUF, 'a'));
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "could not become another user";
}

TEST(Log, AGameInTheBackgroundOfATerminalIsNotStoppedByItsLog) {
    const pid_t session = fork();
    if (session == 0) {
        // A session whose terminal stops the programs in its background that write to it.
        setsid();
        const int terminal = posix_openpt(O_RDWR);
        if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) _exit(2);
        const int own = open(ptsname(terminal), O_RDWR);
        termios modes{};
        tcgetattr(own, &modes);
        modes.c_lflag |= TOSTOP;
        tcsetattr(own, TCSANOW, &modes);
        const pid_t game = fork();
        if (game == 0) {
            setpgid(0, 0);
            dup2(own, STDERR_FILENO);
            LogError("a line from the background");
            _exit(0);
        }
        int status = 0;
        waitpid(game, &status, WUNTRACED);
        if (WIFSTOPPED(status)) kill(game, SIGKILL);
        _exit(WIFEXITED(status) ? 0 : 1);
    }
    int status = 0;
    waitpid(session, &status, 0);
    ASSERT_NE(WEXITSTATUS(status), 2) << "no terminal";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the log stopped the game";
}

}  // namespace
}  // namespace bm
