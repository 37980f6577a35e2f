#include "platform/preferences.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "platform/folder_lock.h"
#include "platform/log.h"
#include "platform/save_file.h"

namespace bm::platform {
namespace {

namespace fs = std::filesystem;

/// The system tells only what failed last, such as "File exists" for a link that leads nowhere.
std::string WhyCannotMake(const fs::path& folder, const std::error_code& error) {
    fs::path reached;
    for (const fs::path& element : folder) {
        reached /= element;
        std::error_code unknown;
        if (!fs::exists(fs::symlink_status(reached, unknown))) break;
        const fs::file_status followed = fs::status(reached, unknown);
        if (!fs::exists(followed)) {
            const bool nothing_there = !unknown || unknown == std::errc::no_such_file_or_directory;
            return fmt::format("{} is a link to {}, {}", reached.string(),
                               fs::read_symlink(reached, unknown).string(),
                               nothing_there ? "which does not exist" : unknown.message());
        }
        if (!fs::is_directory(followed)) return fmt::format("{} is not a folder", reached.string());
    }
    return error.message();
}

/// A folder may be opened and locked and still take no file, as those of /proc do. The lock keeps other
/// games away from the probe.
void CheckCanHoldFiles(const fs::path& folder, const fs::path& short_name) {
    const std::string probe = short_name / "save.probe";
    unlink(probe.c_str());
    const int descriptor = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor >= 0) {
        close(descriptor);
        unlink(probe.c_str());
        return;
    }
    if (const int error = errno; !MayPassOff(error))
        throw SaveError(fmt::format("Cannot save in {}: {}", folder.string(), std::strerror(error)));
}

/// For the player, without the library's words around the system's, and without a full stop of its own, as it
/// goes inside a sentence.
std::string Cause(const std::runtime_error& error) {
    if (const auto* refused = dynamic_cast<const fs::filesystem_error*>(&error))
        return refused->code().message();
    std::string_view cause = error.what();
    if (cause.ends_with('.')) cause.remove_suffix(1);
    return std::string(cause);
}

}  // namespace

Preferences::Preferences(fs::path folder)
    : folder_(std::move(folder)),
      file_(std::make_unique<SaveFile>(folder_ / FILE_NAME, SaveFile::Durability::SURVIVES_POWER_CUT)),
      copy_(std::make_unique<SaveFile>(folder_ / COPY_NAME, SaveFile::Durability::SURVIVES_CRASH)) {
    // A folder that cannot be made for now holds no save to lose; the first commit says what is wrong. Any
    // other reason lasts the whole session, which would be played for nothing.
    std::error_code cannot_be_made;
    fs::create_directories(folder_, cannot_be_made);
    if (cannot_be_made && MayPassOff(cannot_be_made.value())) return;
    if (cannot_be_made) {
        throw SaveError(
            fmt::format("Cannot make {}: {}", folder_.string(), WhyCannotMake(folder_, cannot_be_made)));
    }
    try {
        LockFolder();
        CheckCanHoldFiles(folder_, lock_->ShortName());
        Load();
    } catch (const fs::filesystem_error& error) {
        throw SaveError(fmt::format("Cannot save in {}: {}", folder_.string(), error.code().message()));
    }
}

Preferences::~Preferences() { Flush(); }

void Preferences::Load() {
    if (!file_->Exists() && !copy_->Exists()) return;

    std::optional<SaveFile::Contents> contents = file_->Read();
    std::optional<SaveFile::Contents> copied = copy_->Read();
    if (copied && (!contents || copied->generation > contents->generation)) {
        LogError(fmt::format("Going on from the last good copy of the save, {}.", copy_->path().string()));
        contents = std::move(copied);
    }
    if (!contents) {
        throw SaveError(
            fmt::format("The save in {} is damaged and has no good copy. It has been left as it is. Put a "
                        "backup in its place, or move {} and {} away to begin a new farm.",
                        folder_.string(), FILE_NAME, COPY_NAME));
    }
    values_ = std::move(contents->values);
    generation_ = contents->generation;
    file_->RequireWritable();
    copy_->RequireWritable();
    Flush();
}

/// The files are reached through the lock from now on, since the folder's own name may be too long for
/// SQLite.
void Preferences::LockFolder() {
    lock_ = std::make_unique<FolderLock>(folder_);
    file_->ReachThrough(lock_->ShortName());
    copy_->ReachThrough(lock_->ShortName());
}

const Preferences::Value* Preferences::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void Preferences::Set(std::string_view key, std::int64_t number) { Put(key, number); }
void Preferences::Set(std::string_view key, std::string_view text) { Put(key, text); }

void Preferences::Set(std::string_view key, const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return Put(key, std::string_view(*text));
    Put(key, std::get<std::int64_t>(value));
}

/// Assigns in place, so that a text keeps its memory.
void Preferences::Put(std::string_view key, auto value) {
    using Held = std::conditional_t<std::is_same_v<decltype(value), std::int64_t>, std::int64_t, std::string>;
    const auto found = values_.find(key);
    if (found == values_.end()) {
        if (const auto made = room_.find(key); made != room_.end()) {
            auto room = room_.extract(made);
            if constexpr (std::is_same_v<Held, std::string>) {
                std::get<std::string>(room.mapped()) = value;  // Into the room made for it.
            } else {
                room.mapped() = value;
            }
            values_.insert(std::move(room));
        } else {
            values_.emplace(std::string(key), Held(value));
        }
    } else if (Held* held = std::get_if<Held>(&found->second)) {
        if (*held == value) return;
        *held = value;
    } else {
        found->second = Held(value);
    }
    if (!changed_.contains(key)) changed_.emplace(key);
}

void Preferences::MakeRoomFor(std::string_view key) {
    // Long enough for any time stamp.
    constexpr std::size_t TEXT_ROOM = 32;
    if (values_.contains(key) || room_.contains(key)) return;
    std::string text;
    text.reserve(TEXT_ROOM);
    room_.emplace(std::string(key), std::move(text));
}

void Preferences::DeleteAll() {
    for (const auto& [key, value] : values_) changed_.emplace(key);
    values_.clear();
}

bool Preferences::Flush() {
    if (abandoned_) return false;
    if (!changed_.empty()) ++generation_;
    if (generation_ == 0) return true;

    const bool saved = Commit(*file_);
    const bool copied = Commit(*copy_);
    failure_ = saved || copied ? "" : file_->failure;
    // A file that missed this generation is written whole the next time.
    changed_.clear();
    return saved;
}

void Preferences::CommitIfDue(double now) {
    if (!flush_requested_ && std::abs(now - last_commit_) < COMMIT_SECONDS) return;
    Flush();
    flush_requested_ = false;
    last_commit_ = now;
}

bool Preferences::Commit(SaveFile& file) {
    // A file or folder lost since the file was written is written again, even if the farm has not changed.
    if (file.Holds(generation_) && lock_ && !lock_->IsGone() && !file.IsGone()) return true;
    try {
        // A folder removed while the game runs is made again, as it would be for a new farm.
        if (lock_ && lock_->IsGone()) {
            // The files are reached through the lock, whose number the next folder opened may take.
            file_->Close();
            copy_->Close();
            lock_.reset();
        }
        if (!lock_) {
            std::error_code cannot_be_made;
            fs::create_directories(folder_, cannot_be_made);
            if (cannot_be_made) throw SaveError(WhyCannotMake(folder_, cannot_be_made));
            LockFolder();
        }
        file.Write(values_, changed_, generation_);
        if (!file.failure.empty()) LogError(fmt::format("Saving to {} works again.", file.path().string()));
        file.failure.clear();
    } catch (const std::runtime_error& error) {
        const std::string cause = Cause(error);
        if (file.failure.empty()) {
            LogError(fmt::format("Cannot save to {}: {}. The game goes on and will keep trying.",
                                 file.path().string(), cause));
        }
        file.failure = cause;
    }
    return file.failure.empty();
}

}  // namespace bm::platform
