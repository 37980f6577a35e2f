#include "platform/log.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace bm {
namespace {

bool debug_log = false;
/// The last line reached the log only in part, so the next begins on a line of its own.
bool line_cut = false;

/// The log through a handle of its own that never waits. Standard error itself waits for room when it is a
/// terminal or a pipe whose reader has stopped reading, and making it not wait would change it for the
/// terminal's other users too. A file takes every line at once, and a handle of its own would write it at a
/// place of its own. A terminal that cannot be opened again, being another user's or in a system without
/// /proc, is made not to wait for as long as the line takes, as it would wait for room for all of a piece.
class Log {
public:
    static constexpr std::size_t PARTS = 3;

    Log() {
        struct stat log {};
        if (fstat(STDERR_FILENO, &log) == 0 && !S_ISREG(log.st_mode))
            own_ = open("/proc/self/fd/2", O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (own_ < 0 && isatty(STDERR_FILENO)) {
            shared_flags_ = fcntl(STDERR_FILENO, F_GETFL);
            if (shared_flags_ >= 0) fcntl(STDERR_FILENO, F_SETFL, shared_flags_ | O_NONBLOCK);
        }
        // A game in the background of a terminal would be stopped by its first line.
        sigset_t output_stop;
        sigemptyset(&output_stop);
        sigaddset(&output_stop, SIGTTOU);
        sigprocmask(SIG_BLOCK, &output_stop, &unblocked_);
    }
    ~Log() {
        if (shared_flags_ >= 0) fcntl(STDERR_FILENO, F_SETFL, shared_flags_);
        sigprocmask(SIG_SETMASK, &unblocked_, nullptr);
        if (own_ >= 0) close(own_);
    }
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    /// Writes what the log takes at once of `parts`, in that order, and tells how much that was. Standard
    /// error, where there is no handle of its own, is written only while it has room, and in pieces of no
    /// more than PIPE_BUF bytes, which a pipe with room takes whole.
    std::size_t Write(std::array<std::string_view, PARTS> parts) const {
        std::size_t written = 0;
        for (auto rest = parts.begin();;) {
            while (rest != parts.end() && rest->empty()) ++rest;
            if (rest == parts.end() || !TakesMore()) return written;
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
    int shared_flags_ = -1;  ///< Of standard error, while it is made not to wait.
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
