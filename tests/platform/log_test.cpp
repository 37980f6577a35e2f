#include "platform/log.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "platform/desktop/signals.h"

namespace bm {
namespace {

/// Standard error into a pipe, a socket or a terminal of its own for as long as it lives, read at the other
/// end.
class Redirected {
public:
    enum class Into { PIPE, SOCKET, TERMINAL };

    explicit Redirected(Into into) {
        if (into == Into::PIPE) {
            EXPECT_EQ(pipe(ends_), 0);
        } else if (into == Into::SOCKET) {
            // As a desktop's journal reads the programs that it starts.
            EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends_), 0);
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
    /// All that has come, and what a terminal still moves on in the background.
    std::string Read() const {
        std::string read_back;
        char piece[4096];
        for (pollfd log{.fd = ends_[0], .events = POLLIN, .revents = 0}; poll(&log, 1, 100) == 1;) {
            const ssize_t got = read(ends_[0], piece, sizeof piece);
            if (got <= 0) break;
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
    enum class Reader { STOPPED, READS_NOW_AND_THEN, GONE };
    using enum Reader;
    const struct Case {
        const char* name;
        Redirected::Into into;
        Reader reader;
        bool as_another_user = false;  ///< As a terminal that the game may not open again, as another user's.
    } cases[] = {
        {"a full pipe", PIPE, STOPPED},
        {"a pipe without a reader", PIPE, GONE},
        {"a full socket", SOCKET, STOPPED},
        {"a socket without a reader", SOCKET, GONE},
        {"a terminal", TERMINAL, READS_NOW_AND_THEN},
        {"another user's terminal", TERMINAL, READS_NOW_AND_THEN, true},
    };
    const std::string line(3 * PIPE_BUF, 'a');
    for (const Case& test : cases) {
        if (test.as_another_user && geteuid() != 0) continue;
        const pid_t child = fork();
        if (child == 0) {
            // A log that waits is ended by the alarm.
            alarm(5);
            platform::HandleDesktopSignals();
            Redirected log(test.into);
            if (test.reader == GONE) log.LoseReader();
            if (test.reader != GONE) log.Fill();
            if (test.reader == READS_NOW_AND_THEN) log.FreeSome();
            if (test.as_another_user && setresuid(NOBODY, NOBODY, NOBODY) != 0) _exit(2);
            LogError(line);
            if (test.reader != GONE) {
                // What the log took of the line, after what filled it.
                std::string got = log.Read();
                got.erase(0, std::min(got.find_first_not_of('x'), got.size()));
                EXPECT_EQ(got, (line + "\n").substr(0, got.size()));
                if (test.reader == READS_NOW_AND_THEN) {
                    EXPECT_NE(got, "");
                }
                LogError("the next line");
                EXPECT_EQ(log.Read(),
                          (got.empty() || got.ends_with('\n') ? "" : "\n") + std::string("the next line\n"));
            }
            _exit(testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << test.name << ": ended by signal " << WTERMSIG(status);
        EXPECT_NE(WEXITSTATUS(status), 2) << test.name << ": could not become another user";
        EXPECT_EQ(WEXITSTATUS(status), 0) << test.name;
    }
}

TEST(Log, AnotherUsersTerminalIsNeverMadeNotToWait) {
    // The shell shares the terminal's flags, and would be left with them if the game were killed mid-line.
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser can become another user";
    const pid_t child = fork();
    if (child == 0) {
        alarm(5);
        const Redirected log(TERMINAL);
        if (setresuid(NOBODY, NOBODY, NOBODY) != 0) _exit(2);
        std::atomic<bool> writing = true, made_not_to_wait = false;
        std::thread reader([&] {
            while (writing) log.FreeSome();
        });
        std::thread watcher([&] {
            while (writing)
                if (fcntl(STDERR_FILENO, F_GETFL) & O_NONBLOCK) made_not_to_wait = true;
        });
        for (int line = 0; line < 200; ++line) LogError(std::string(PIPE_BUF, 'a'));
        writing = false;
        watcher.join();
        reader.join();
        _exit(made_not_to_wait ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_NE(WEXITSTATUS(status), 2) << "could not become another user";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the terminal was made not to wait";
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
