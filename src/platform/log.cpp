#include "platform/log.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <ctime>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace bm {
namespace {

bool debug_log = false;
/// The last line reached the log only in part, so the next begins on a line of its own.
bool line_cut = false;

/// A terminal that the log cannot open again waits for room as a line is written to it, and this ends the
/// wait. The thread's own timer signal interrupts the write, which then tells what it took; once the line's
/// time is up, the signal comes every millisecond, in case one came before the write began.
class WaitLimit {
public:
    static constexpr std::chrono::milliseconds LONGEST_WAIT{20};

    WaitLimit() {
        sigevent event{};
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = Signal();
        event._sigev_un._tid = gettid();  // The C library names no field for it.
        if (timer_create(CLOCK_MONOTONIC, &event, &timer_) != 0) return;
        const itimerspec times{.it_interval = {0, 1'000'000},
                               .it_value = {0, std::chrono::nanoseconds(LONGEST_WAIT).count()}};
        started_ = timer_settime(timer_, 0, &times, nullptr) == 0;
    }
    ~WaitLimit() {
        if (started_) timer_delete(timer_);
    }
    WaitLimit(const WaitLimit&) = delete;
    WaitLimit& operator=(const WaitLimit&) = delete;

    /// The signal, with a handler that does nothing and does not resume what it interrupts.
    static int Signal() {
        static const int signal = [] {
            struct sigaction action {};
            action.sa_handler = [](int) {};
            sigemptyset(&action.sa_mask);
            sigaction(SIGRTMIN, &action, nullptr);
            return SIGRTMIN;
        }();
        return signal;
    }
    /// Whether a write may wait: never once the line's time is up, or without a timer to end it.
    bool AllowsWait() const { return started_ && std::chrono::steady_clock::now() < time_up_; }

private:
    const std::chrono::steady_clock::time_point time_up_ = std::chrono::steady_clock::now() + LONGEST_WAIT;
    timer_t timer_{};
    bool started_ = false;
};

/// The log through a handle of its own that never waits. Standard error itself waits for room when it is a
/// terminal or a pipe whose reader has stopped reading, and making it not wait would change it for the
/// terminal's other users too, and would leave it so if the game were killed in the middle of a line. A file
/// takes every line at once, and a handle of its own would write it at a place of its own. A terminal that
/// cannot be opened again, being another user's or in a system without /proc, is given a little while for a
/// line, and what it has not taken by then is lost.
class Log {
public:
    static constexpr std::size_t PARTS = 3;

    Log() {
        struct stat log {};
        if (fstat(STDERR_FILENO, &log) == 0 && !S_ISREG(log.st_mode))
            own_ = open("/proc/self/fd/2", O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        // A game in the background of a terminal would be stopped by its first line. The mask is this
        // thread's alone, as the game has others.
        sigset_t mask;
        pthread_sigmask(SIG_SETMASK, nullptr, &unblocked_);
        mask = unblocked_;
        sigaddset(&mask, SIGTTOU);
        if (own_ < 0 && isatty(STDERR_FILENO)) {
            limit_.emplace();
            sigdelset(&mask, WaitLimit::Signal());
        }
        pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    }
    ~Log() {
        limit_.reset();
        pthread_sigmask(SIG_SETMASK, &unblocked_, nullptr);
        if (own_ >= 0) close(own_);
    }
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    /// Writes what the log takes at once of `parts`, in that order, and tells how much that was. Standard
    /// error, where there is no handle of its own, is written only while it has room, and in pieces of no
    /// more than PIPE_BUF bytes, which a pipe with room takes whole. A terminal is written only until the
    /// line's time is up.
    std::size_t Write(std::array<std::string_view, PARTS> parts) const {
        std::size_t written = 0;
        for (auto rest = parts.begin();;) {
            while (rest != parts.end() && rest->empty()) ++rest;
            if (rest == parts.end() || !TakesMore() || (limit_ && !limit_->AllowsWait())) return written;
            std::array<iovec, PARTS> pieces{};
            std::size_t count = 0, size = 0;
            for (auto part = rest; part != parts.end() && size < PIPE_BUF; ++part, ++count) {
                pieces[count] = {const_cast<char*>(part->data()), std::min(part->size(), PIPE_BUF - size)};
                size += pieces[count].iov_len;
            }
            const ssize_t wrote = writev(descriptor(), pieces.data(), static_cast<int>(count));
            if (wrote < 0 && errno == EINTR) continue;
            if (wrote <= 0) return written;  // The reader has gone, or the log or the disk is full.
            written += static_cast<std::size_t>(wrote);
            for (auto left = static_cast<std::size_t>(wrote); left > 0; ++rest) {
                const std::size_t taken = std::min(left, rest->size());
                rest->remove_prefix(taken);
                left -= taken;
                if (!rest->empty()) break;
            }
        }
    }

private:
    bool TakesMore() const {
        pollfd log{.fd = descriptor(), .events = POLLOUT, .revents = 0};
        return poll(&log, 1, 0) == 1 && (log.revents & (POLLERR | POLLNVAL)) == 0 &&
               (log.revents & POLLOUT) != 0;
    }
    int descriptor() const { return own_ >= 0 ? own_ : STDERR_FILENO; }

    int own_ = -1;
    std::optional<WaitLimit> limit_;  ///< Of a terminal that the log writes through standard error.
    sigset_t unblocked_{};
};

}  // namespace

void OpenMissingStandardStreams() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // The lowest free number is the stream's own, as those below it are open.
        if (fcntl(stream, F_GETFD) < 0 && errno == EBADF)
            open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    }
}

void SetDebugLog(bool enabled) { debug_log = enabled; }

void LogDebug(std::string_view line) {
    if (debug_log) LogError(line);
}

void LogError(std::string_view line) {
    const std::string_view start = line_cut ? "\n" : "";
    const std::size_t written = Log().Write({start, line, "\n"});
    if (written > 0) line_cut = written < start.size() + line.size() + 1;
}

}  // namespace bm
