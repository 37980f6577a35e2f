#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/clock.h"

namespace bm::platform {

class Audio;
class NativeSide;
class Preferences;

enum class Language { ENGLISH, JAPANESE, CHINESE_SIMPLIFIED, CHINESE_TRADITIONAL };

/// All that a running game knows of the outside: the desktop in the real program, a scripted stand-in in
/// tests.
class Host {
public:
    virtual ~Host() = default;

    virtual Ticks Now() const = 0;
    virtual std::uint32_t Seed() const = 0;
    virtual Language SystemLanguage() const = 0;
    virtual bool IsReachable() const = 0;
    virtual const std::filesystem::path& DataFolder() const = 0;

    virtual Audio& audio() = 0;
    virtual Preferences& preferences() = 0;
    /// The phone's video and consent services, or null where there are none.
    virtual NativeSide* native() = 0;

    /// Draws the scene as it is now into a PNG file. False if that could not be written.
    virtual bool CaptureScreen(const std::filesystem::path& file) = 0;
    virtual void OpenUrl(std::string_view url) = 0;
    virtual void Share(std::string_view text, const std::filesystem::path& image) = 0;
};

}  // namespace bm::platform
