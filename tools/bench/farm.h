#pragma once

#include <filesystem>
#include <string_view>

#include "playtest/session.h"

namespace bm {

/// The folder of this program, and of the others that it runs.
std::filesystem::path BuildFolder();

/// A session that holds one of the saves in tests/play/saves, and has not started.
class Farm : public Session {
public:
    Farm(std::string_view save, HostOptions options);

    /// Hands the scene to the GPU.
    void Paint();
    /// Paints, and waits until the GPU has drawn it.
    void Show();
};

}  // namespace bm
