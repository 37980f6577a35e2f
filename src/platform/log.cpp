#include "platform/log.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include <poll.h>
#include <sys/uio.h>
#include <unistd.h>

namespace bm {
namespace {

bool debug_log = false;

/// Without waiting, as a reader that has stopped reading leaves a full pipe.
bool LogTakesMore() {
    pollfd log{.fd = STDERR_FILENO, .events = POLLOUT, .revents = 0};
    return poll(&log, 1, 0) == 1 && (log.revents & (POLLERR | POLLNVAL)) == 0 && (log.revents & POLLOUT) != 0;
}

}  // namespace

void SetDebugLog(bool enabled) { debug_log = enabled; }

void LogDebug(std::string_view line) {
    if (debug_log) LogError(line);
}

/// A pipe with room for anything takes up to PIPE_BUF bytes whole, so a piece of that size never blocks.
void LogError(std::string_view line) {
    char newline = '\n';
    std::size_t written = 0;  // Of the line and its newline.
    while (written <= line.size() && LogTakesMore()) {
        const std::size_t piece = std::min<std::size_t>(line.size() - written, PIPE_BUF);
        iovec pieces[] = {{const_cast<char*>(line.data()) + written, piece}, {&newline, 0}};
        if (written + piece == line.size() && piece < PIPE_BUF) pieces[1].iov_len = 1;
        const ssize_t wrote = writev(STDERR_FILENO, pieces, 2);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return;  // The reader has gone, or the disk is full: the line is lost.
        written += static_cast<std::size_t>(wrote);
    }
}

}  // namespace bm
