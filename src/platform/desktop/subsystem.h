#pragma once

#include <functional>

namespace bm::platform {

/// Keeps a part of SDL running, if it could be started.
class Subsystem {
public:
    explicit Subsystem(unsigned flag);
    ~Subsystem();
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    bool started() const { return started_; }

private:
    unsigned flag_;
    bool started_ = false;
};

/// Runs `probe` without standard error, which drivers fill with complaints about devices that are not there.
void Quietly(const std::function<void()>& probe);

}  // namespace bm::platform
