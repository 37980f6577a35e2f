#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include <sys/types.h>

namespace bm {

/// Another program, which is asked to end when this goes. Failures throw `std::runtime_error`.
class Child {
public:
    explicit Child(std::vector<std::string> command);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    /// Waits for a line of its output or errors that matches a shell pattern.
    std::string AwaitLine(const std::string& pattern);

    /// Of all its threads, so far.
    double CpuMilliseconds() const;
    /// The most that it has had resident.
    double PeakMegabytes() const;

private:
    std::string name_;
    pid_t id_ = 0;
    std::FILE* output_ = nullptr;
};

}  // namespace bm
