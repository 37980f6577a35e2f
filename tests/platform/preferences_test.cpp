/*
 * Drives a Preferences store through crashes, damaged files, lost folders and failing disks, and
 * then opens it again to compare what it reads with what was promised. The fixture holds one store
 * at a time in a temporary folder, and a test may point it at another place before opening. The
 * sync calls of the whole program are replaced here, so a test can make them fail for files or for
 * folders. Where a test needs a killed process, another user or a mount of its own, it forks, and
 * the child answers through a pipe, its exit status or the files it leaves.
 */
#include "platform/preferences.h"

#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include <dlfcn.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/save_file.h"
#include "platform/sqlite.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace bm::platform {
namespace {

/// Which the system refuses to sync while it is set, as a failing disk does.
enum class Failing { NOTHING, FOLDERS, FILES } failing_sync = Failing::NOTHING;

// Fails with EIO if the descriptor is of the kind that failing_sync names, and otherwise passes it
// to the system's own call. A descriptor that fstat cannot describe counts as a file.
int Sync(int descriptor, int (*system)(int)) {
    struct stat status {};
    const bool is_folder = fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
    if (failing_sync == (is_folder ? Failing::FOLDERS : Failing::FILES)) {
        errno = EIO;
        return -1;
    }
    return system(descriptor);
}

}  // namespace
}  // namespace bm::platform

// Defined in the program itself, this takes the place of the C library's function, for SQLite's
// calls too if it is linked dynamically. RTLD_NEXT looks past this definition; a plain call to
// fsync here would call itself without end.
extern "C" int fsync(int descriptor) {
    static const auto system = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return bm::platform::Sync(descriptor, system);
}

// Replaced as well, since data may be synced by either call and a failing disk must refuse both.
extern "C" int fdatasync(int descriptor) {
    static const auto system = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
    return bm::platform::Sync(descriptor, system);
}

namespace bm::platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A missing file reads as an empty string, just as an empty one does, so a test that relies on the
// bytes must check that there are some.
std::string Bytes(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}
// Truncates the file in place: whoever has it open sees the new bytes. To leave open descriptors
// on the old file, write elsewhere and rename.
void Overwrite(const fs::path& file, const std::string& bytes) { std::ofstream(file) << bytes; }

/// Ends the tests with SIGALRM if one hangs, as a pipe or an endless query would make it.
class Watchdog {
public:
    explicit Watchdog(unsigned seconds) { alarm(seconds); }
    // Cancels the alarm, or it would go off in a later test.
    ~Watchdog() { alarm(0); }
};

class PreferencesTest : public testing::Test {
protected:
    // Ends the session that is open, if there is one, before the next begins: emplace destroys the
    // old store first. The order matters, as a second store on the same folder is refused.
    void Open() { store.emplace(place); }
    // Ends a session without the save that an orderly close makes, so that the next Open finds
    // only what was committed before.
    void Crash() {
        store->Abandon();
        store.reset();
    }
    // Throws if the key is missing or holds something other than an integer, which fails the test.
    std::int64_t Number(std::string_view key) const {
        return std::get<std::int64_t>(store->values().at(std::string(key)));
    }

    /// Plays a little in two sessions and closes the store.
    Preferences::Values SaveAFarm() {
        // The first session writes KEY0 to KEY499 and the second adds STAMP, so the farm has 501
        // values and has been saved more than once.
        Open();
        for (int i = 0; i < 500; ++i) store->Set("KEY" + std::to_string(i), i);
        Open();
        store->Set("STAMP", "639080445000000000");
        // Copied while the store still exists, for the caller compares it with later sessions.
        const Preferences::Values farm = store->values();
        store.reset();
        return farm;
    }

    // Declared before the store, so it is destroyed after it: the store closes its files while
    // their folder still exists.
    TempFolder folder;
    // Where Open looks. Tests may change it between sessions, but `file` and `copy` go on naming
    // the files directly in the temporary folder.
    fs::path place = folder.path();  ///< Of the save.
    const fs::path file = folder.path() / Preferences::FILE_NAME;
    const fs::path copy = folder.path() / Preferences::COPY_NAME;
    std::optional<Preferences> store;
};

TEST_F(PreferencesTest, KeepsTypesAndDeletions) {
    SaveAFarm();
    Open();
    store->DeleteAll();
    // The number 12 and the text "12" must come back as different types, and a quote or semicolon
    // in a key must not end an SQL statement.
    store->Set("KEY1", 12);
    store->Set("it's; text", "12");
    Open();
    EXPECT_EQ(store->values(), (Preferences::Values{{"KEY1", 12}, {"it's; text", "12"}}));
}

TEST_F(PreferencesTest, RoomForAKeyIsNoKeyUntilItIsWritten) {
    Open();
    store->Set("KEPT", 1);
    // KEPT already has a value, which making room must not touch. NEVER_WRITTEN gets no value at
    // all, so it must be missing from the values both now and after reopening.
    for (const std::string_view key : {"KEPT", "NUMBER", "STAMP", "NEVER_WRITTEN"}) store->MakeRoomFor(key);
    EXPECT_EQ(store->Find("NUMBER"), nullptr);
    store->Set("NUMBER", 7);
    store->Set("STAMP", "639080445000000000");
    const auto written = Preferences::Values{{"KEPT", 1}, {"NUMBER", 7}, {"STAMP", "639080445000000000"}};
    EXPECT_EQ(store->values(), written);
    Open();
    EXPECT_EQ(store->values(), written);
}

TEST_F(PreferencesTest, ACrashLosesOnlyTheLastSecondsAndNoHalfFrame) {
    Open();
    for (int frame = 1; frame <= 1000; ++frame) {
        store->Set("FRAME", frame);
        store->CommitIfDue(frame / 60.0);
    }
    Crash();
    Open();
    // At 60 frames a second, the last five seconds are 300 frames, so at least frame 700 must be
    // on disk. Frame 1000 must not be, or the crash would have proved nothing.
    EXPECT_GE(Number("FRAME"), 1000 - 5 * 60);
    EXPECT_LT(Number("FRAME"), 1000);

    // A flush asked for in the middle of a frame takes the whole frame, or nothing of it.
    for (const bool frame_ends : {false, true}) {
        // The pass without a frame end comes first, as the other leaves both keys in the save and
        // would hide a half-written frame.
        store->CommitIfDue(0);
        store->Set("PAID", frame_ends);
        store->RequestFlush();
        store->Set("DELIVERED", frame_ends);
        // Only here does the requested flush meet the end of its frame. Without it, the crash must
        // take PAID along with DELIVERED, though PAID was set before the request.
        if (frame_ends) store->CommitIfDue(0.01);
        Crash();
        Open();
        EXPECT_EQ(store->Find("PAID") != nullptr, frame_ends);
        EXPECT_EQ(store->Find("DELIVERED") != nullptr, frame_ends);
    }
}

TEST_F(PreferencesTest, GoesOnFromTheCopyAndKeepsTheDamagedFile) {
    const Preferences::Values farm = SaveAFarm();
    const std::string good = Bytes(file);
    std::string one_digit_off = good;
    // Turns 639080445... into 739080445... inside the stored text. The file remains a well-formed
    // database, so the damage shows only if the contents themselves are checked.
    one_digit_off[good.find("639080445")] = '7';

    int number = 0;
    for (const std::string& damaged :
         {good.substr(0, good.size() / 2), std::string(), std::string(good.size(), 'x'), one_digit_off}) {
        // Counts along with the files set aside: the first damaged one is kept as .damaged-1, the
        // fourth as .damaged-4, each byte for byte.
        SCOPED_TRACE(++number);
        Overwrite(file, damaged);
        testing::internal::CaptureStderr();
        Open();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("last good copy"));
        EXPECT_EQ(store->values(), farm);
        EXPECT_EQ(Bytes(file.string() + ".damaged-" + std::to_string(number)), damaged);
        store.reset();
    }

    // This passes only if the last round above left the first file whole again, since the copy can
    // no longer help.
    Overwrite(copy, "the first file has been mended, so now it can mend the copy");
    Open();
    EXPECT_EQ(store->values(), farm);
}

TEST_F(PreferencesTest, AFileTheGameDidNotWriteIsSetAsideLikeADamagedOne) {
    // Opening a named pipe to read waits for a writer, and none comes, so a store that opens it
    // without looking would hang until the watchdog ends the tests.
    const auto pipe = [](const std::string& at) {
        fs::remove(at);
        ASSERT_EQ(mkfifo(at.c_str(), 0600), 0);
    };
    const auto run_sql = [](std::string statements) {
        return [statements](const std::string& at) { sql::Database::ForWriting(at).Run(statements.c_str()); };
    };
    // The recursion has no stopping condition, so the count never comes to a result.
    const std::string count_forever =
        "(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT count(*) FROM n)";
    // Writes the same values again under the largest 64-bit number. The contents are sound, but no
    // later save could be given a higher number.
    const auto seal_last_generation = [](const std::string& at) {
        SaveFile sealed(at, SaveFile::Durability::SURVIVES_CRASH);
        sealed.Write(sealed.Read().value().values, {}, std::numeric_limits<std::int64_t>::max());
    };
    struct Case {
        const char* what;
        const fs::path& of;
        // Added to the end of the name, also after it is set aside: "-wal" spoils save.db-wal,
        // which must then be found as save.db.damaged-1-wal.
        const char* part;
        std::function<void(const std::string&)> spoil;
    };
    const Case CASES[] = {
        {"a pipe", file, "", pipe},
        {"a pipe as the copy", copy, "", pipe},
        {"a pipe as the log", file, "-wal", pipe},
        {"a trigger that never ends", file, "",
         run_sql("CREATE TRIGGER t BEFORE UPDATE ON seal BEGIN SELECT " + count_forever + "; END")},
        {"a trigger that refuses", file, "",
         run_sql("CREATE TRIGGER t BEFORE UPDATE ON seal BEGIN SELECT RAISE(ABORT, 'no'); END")},
        {"a view in place of the table", file, "",
         run_sql("DROP TABLE preferences; CREATE VIEW preferences(key, value) AS SELECT 'KEY', " +
                 count_forever)},
        {"the last generation", file, "", seal_last_generation},
    };
    // One limit for all the cases together, not for each.
    const Watchdog watchdog(60);
    for (const auto& [what, of, part, spoil] : CASES) {
        SCOPED_TRACE(what);
        // Clears what the case before set aside, so that the numbering starts at 1 again.
        for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove(entry.path());
        const Preferences::Values farm = SaveAFarm();
        spoil(of.string() + part);
        Open();
        EXPECT_EQ(store->values(), farm);
        EXPECT_TRUE(fs::exists(fs::symlink_status(of.string() + ".damaged-1" + part)));
        // Recovery must leave a store that can save, not merely one that can be read.
        store->Set("COIN", 1);
        EXPECT_TRUE(store->Flush());
        store.reset();
    }
}

TEST_F(PreferencesTest, ALostLogIsMadeUpForByTheCopy) {
    SaveAFarm();
    const std::string before = Bytes(file);
    Open();
    store->Set("COIN", 7);
    store.reset();
    // Puts the first file back to a sound but older state, without COIN. It is not damaged, so the
    // store has to notice that the copy is newer.
    Overwrite(file, before);
    Open();
    EXPECT_EQ(Number("COIN"), 7);
}

TEST_F(PreferencesTest, ASaveLostDuringPlayIsWrittenAgainAtTheNextCommitEvenIfNothingChanged) {
    // Another farm's logs, as a crash leaves them.
    const fs::path other = folder.path() / "other";
    if (fork() == 0) {
        Preferences another(other);
        another.Set("OTHER", 1);
        another.Flush();
        another.Set("OTHER", 2);
        another.Flush();
        // A killed process runs no destructors, so its logs stay behind unmerged. It also keeps
        // the child from going on with the parent's tests.
        kill(getpid(), SIGKILL);
    }
    wait(nullptr);
    const std::string others_log = Bytes(other / "save.db-wal");
    // Bytes gives an empty string for a missing log, and the case that puts this log in place
    // would then test nothing.
    ASSERT_FALSE(others_log.empty());

    const auto each_log = [](const fs::path& at, const std::function<void(const fs::path&)>& change) {
        for (const std::string_view name : {Preferences::FILE_NAME, Preferences::COPY_NAME})
            change(at / (std::string(name) + "-wal"));
    };
    const struct {
        const char* what;
        std::function<void(const fs::path&)> meddle;
        bool kept_aside;  ///< The file and the log found there are kept as save.db.replaced-1.
    } CASES[] = {
        {"the logs removed",
         [&](const fs::path& at) { each_log(at, [](const fs::path& log) { fs::remove(log); }); }, false},
        {"the logs replaced by another farm's",
         [&](const fs::path& at) {
             each_log(at, [&](const fs::path& log) {
                 // Written beside the log and then renamed over it. The running store's
                 // descriptors stay on the old log, while the name leads to the other farm's.
                 Overwrite(log.string() + ".other", others_log);
                 fs::rename(log.string() + ".other", log);
             });
         },
         true},
        {"the folder moved away", [](const fs::path& at) { fs::rename(at, at.string() + ".moved"); }, false},
    };
    int number = 0;
    for (const auto& [what, meddle, kept_aside] : CASES) {
        SCOPED_TRACE(what);
        // A folder for each case, so that neither moved folders nor numbered names from one case
        // meet the next.
        place = folder.path() / std::to_string(++number);
        Preferences::Values farm = SaveAFarm();
        // The store is closed at this point, so parent and child share no open save. The child
        // alone opens it, and the parent learns of the result only from the disk.
        if (fork() == 0) {
            Open();
            store->Set("COIN", 1);
            store->Flush();
            meddle(place);
            // Nothing has changed since, yet the farm is on disk only in memory.
            store->CommitIfDue(Preferences::COMMIT_SECONDS);
            // Leaves no chance to save on closing: what the parent reads must have been written by
            // the commit just above.
            kill(getpid(), SIGKILL);
        }
        wait(nullptr);
        Open();
        farm.insert({"COIN", 1});
        EXPECT_EQ(store->values(), farm);
        EXPECT_EQ(fs::exists(place / "save.db.replaced-1"), kept_aside);
        if (kept_aside) {
            // The foreign log is moved aside unchanged, as it may be all that is left of someone's
            // farm.
            EXPECT_EQ(Bytes(place / "save.db.replaced-1-wal"), others_log);
        }
        for (const auto& entry : fs::directory_iterator(place)) {
            EXPECT_THAT(entry.path().string(), testing::Not(HasSubstr("damaged")));
        }
        store.reset();
    }
}

TEST_F(PreferencesTest, ANewNameThatTheFolderCannotKeepIsAFailedSave) {
    Open();
    store->Set("COIN", 1);
    // The files themselves can be synced, but not the folder that lists them. A new file whose
    // name may vanish in a power cut does not count as saved.
    failing_sync = Failing::FOLDERS;
    EXPECT_FALSE(store->Flush());
    failing_sync = Failing::NOTHING;
    // The cause stays readable after the disk has recovered, until a later save.
    EXPECT_EQ(store->failure(), std::strerror(EIO));
    store->Set("COIN", 2);
    EXPECT_TRUE(store->Flush());
    Crash();
    Open();
    EXPECT_EQ(store->values(), (Preferences::Values{{"COIN", 2}}));
    for (const auto& entry : fs::directory_iterator(place))
        EXPECT_THAT(entry.path().string(), testing::Not(HasSubstr("damaged")));
}

TEST_F(PreferencesTest, AnUnreadableSaveIsNeverANewGame) {
    SaveAFarm();
    Overwrite(file, "");
    Overwrite(copy, "garbled");
    // Refused twice, since the first refusal must not leave behind an empty save that the second
    // start would take for a new game.
    EXPECT_THROW(Open(), SaveError);
    EXPECT_THROW(Open(), SaveError);
    EXPECT_EQ(Bytes(copy), "garbled");
}

TEST_F(PreferencesTest, PlaysOnThroughAFullDiskAndCatchesUp) {
    Preferences::Values farm = SaveAFarm();
    // On a connection that is open as the disk fills, and on one opened on the full disk.
    Open();
    store->Set("COIN", 1);
    ASSERT_TRUE(store->Flush());
    farm.insert({"COIN", 1});
    {
        const FullDisk full;
        store->Set("COIN", 2);
        EXPECT_FALSE(store->Flush());
        // The system's text for EFBIG, which is how the full disk shows itself to a write here.
        EXPECT_EQ(store->failure(), "File too large");
        // The session that ends here cannot save COIN 2 on closing either, so the new one reads
        // the last good save, with COIN at 1.
        Open();
        EXPECT_EQ(store->values(), farm);
        store->Set("COIN", 2);
        EXPECT_FALSE(store->Flush());
        EXPECT_EQ(store->failure(), "File too large");
        // A failed flush takes nothing back in memory, so the player goes on with 2.
        EXPECT_EQ(Number("COIN"), 2);
    }
    store->Set("EXP", 3);
    // Must write COIN as well as EXP, although COIN was last set while the disk was full.
    EXPECT_TRUE(store->Flush());
    Crash();
    Open();
    // Assigned, because COIN is already in the map and insert would leave it at 1.
    farm["COIN"] = 2;
    farm.insert({"EXP", 3});
    EXPECT_EQ(store->values(), farm);
}

TEST_F(PreferencesTest, AFileThatCannotBeSyncedNamesTheCause) {
    Open();
    // The first makes the files, and the second opens them.
    for (const int coin : {1, 2}) {
        store->Set("COIN", coin);
        ASSERT_TRUE(store->Flush());
    }
    failing_sync = Failing::FILES;
    store->Set("COIN", 3);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store->Flush());
    failing_sync = Failing::NOTHING;
    // Only the first file waits for the disk as it commits.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("save.db: Input/output error. The game goes on"));
    // Nothing has been set since the failure, so this must still count COIN 3 as unsaved.
    EXPECT_TRUE(store->Flush());
    Crash();
    Open();
    EXPECT_EQ(Number("COIN"), 3);
}

TEST_F(PreferencesTest, PlaysOnThroughAReadOnlyDiskAndCatchesUp) {
    Preferences::Values farm = SaveAFarm();
    const char* const at = folder.path().c_str();
    int said[2];
    ASSERT_EQ(pipe(said), 0);
    const pid_t child = fork();
    if (child == 0) {
        // Sends the child's messages to the parent, which looks for the warning to the player in
        // them.
        dup2(said[1], STDERR_FILENO);
        // A mount of its own, so the folder is read-only for this process alone.
        const auto mount_folder = [at](unsigned long flags) {
            return mount(at, at, nullptr, flags, nullptr) == 0;
        };
        // Marking the mounts private keeps these changes from spreading to the parent. The folder
        // is first bound to itself, because only a mount can be made read-only. All this needs
        // privileges; without them the child exits with 2 and the test is skipped.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            !mount_folder(MS_BIND) || !mount_folder(MS_REMOUNT | MS_BIND | MS_RDONLY))
            _exit(2);
        Open();
        store->Set("COIN", 1);
        // The flush must fail, yet all 501 values of the farm and the new COIN must stay in
        // memory.
        const bool refused =
            !store->Flush() && Number("COIN") == 1 && store->values().size() == farm.size() + 1;
        // Nor is a folder that the disk cannot make for now a reason to refuse the game.
        const bool waits_for_folder = [&] {
            try {
                Preferences(fs::path(at) / "unmade");
                return true;
            } catch (const SaveError&) {
                return false;
            }
        }();
        if (!mount_folder(MS_REMOUNT | MS_BIND)) _exit(2);
        // Read before the last flush, as a successful save may clear the cause.
        const bool says_why = store->failure() == std::strerror(EROFS);
        // The flush comes last in the condition, now that the folder is writable again. _exit
        // leaves without running the parent's cleanup, which would remove the temporary folder.
        _exit(refused && says_why && waits_for_folder && store->Flush() ? 0 : 1);
    }
    // While the parent holds the writing end too, the pipe has no end and the loop below would
    // wait forever.
    close(said[1]);
    std::string told;
    // Read to the end before waiting for the child, which could otherwise block on a full pipe.
    for (char letter; read(said[0], &letter, 1) == 1;) told += letter;
    close(said[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "no folder can be made read-only here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_THAT(told, HasSubstr("The game goes on"));
    Open();
    farm.insert({"COIN", 1});
    EXPECT_EQ(store->values(), farm);
}

TEST(PreferencesFolder, RefusesAFolderThatCanNeverHoldASave) {
    const TempFolder folder;
    folder.Write("plain", "");
    const fs::path dangling = folder.path() / "dangling";
    fs::create_symlink(folder.path() / "nowhere/save", dangling);
    // The message has to name the link and where it leads, also when the folder asked for lies
    // below the link.
    const std::string leads_nowhere =
        dangling.string() + " is a link to " + folder.path().string() + "/nowhere/save, which does not exist";
    const struct {
        fs::path place;
        std::string cause;
    } PLACES[] = {
        {folder.path() / "plain", "plain is not a folder"},
        {folder.path() / "plain/save", "plain is not a folder"},
        {dangling, leads_nowhere},
        {dangling / "brindlemoor", leads_nowhere},
        {folder.path() / std::string(300, 'x') / std::string(5000, 'x'), "File name too long"},
        {"/proc/brindlemoor", ""},
        {"/proc/self", ""},
    };
    for (const auto& [place, cause] : PLACES) {
        // The message must hold both the folder that was asked for and the cause, so that the
        // player can find what to change.
        EXPECT_THAT([&] { Preferences store(place); }, testing::ThrowsMessage<SaveError>(testing::AllOf(
                                                           HasSubstr(place.string()), HasSubstr(cause))))
            << place;
    }
}

/// Below `base`, in folders short enough for the system.
fs::path FolderOfLength(const fs::path& base, std::size_t length) {
    // The slash that joins base and rest takes one character. With a base of 30 and a length of
    // 480, rest has 449, cut at 200 and 401 into names of 200, 200 and 47. The length must exceed
    // that of the base by at least two, or the subtraction wraps around or leaves no name.
    std::string rest(length - base.string().size() - 1, 'x');
    // The bound keeps a slash from being the last character, which would end the path in an empty
    // name.
    for (std::size_t slash = 200; slash + 1 < rest.size(); slash += 201) rest[slash] = '/';
    return base / rest;
}

// Serves as both user and group wherever a test run by the superuser needs an ordinary player.
constexpr uid_t NOBODY = 65534;

/// Gives what `play` says in a process of its own, as a user that file modes do refuse: the superuser's are
/// not, so it plays as another.
std::string PlayApart(const std::function<std::string()>& play) {
    int said[2];
    if (pipe(said) != 0) return "no pipe";
    if (fork() == 0) {
        // The groups go first and the user last: once the user is no longer the superuser, the
        // system refuses to change the groups.
        const bool refused_by_modes =
            geteuid() != 0 || (setgroups(0, nullptr) == 0 && setresgid(NOBODY, NOBODY, NOBODY) == 0 &&
                               setresuid(NOBODY, NOBODY, NOBODY) == 0);
        const std::string outcome = refused_by_modes ? play() : "still the superuser";
        // The outcome travels through the pipe and the parent does not look at the status. _exit
        // keeps the child out of the parent's tests and cleanup.
        _exit(write(said[1], outcome.data(), outcome.size()) < 0);
    }
    close(said[1]);
    std::string told;
    for (char letter; read(said[0], &letter, 1) == 1;) told += letter;
    close(said[0]);
    wait(nullptr);
    return told;
}

TEST_F(PreferencesTest, SavesInAnyFolderItCanReachAndSetsAsideOnlyDamage) {
    const bool superuser = geteuid() == 0;
    const uid_t player = superuser ? NOBODY : geteuid();
    // Gives a function that sets the mode and owner of whichever part a case names.
    const auto make = [](fs::perms mode, uid_t owner) {
        return [mode, owner](const fs::path& part) {
            fs::permissions(part, mode);
            ASSERT_EQ(chown(part.c_str(), owner, owner), 0);
        };
    };
    using enum fs::perms;
    // The player owns the file, so here the mode alone forbids writing.
    const auto read_only = make(owner_read | group_read | others_read, player);
    // The player can read but not write it, as it belongs to the superuser.
    const auto anothers = make(owner_read | owner_write | group_read | others_read, 0);
    // Nobody but the superuser can even read it.
    const auto hidden = make(owner_read | owner_write, 0);
    const auto remove_all = [](const fs::path& at) {
        for (const auto& entry : fs::directory_iterator(at)) fs::remove(entry.path());
    };
    const auto put_another_farm_in_place = [](const fs::path& at) {
        // The store is a temporary, closed at the end of this statement, so the files are complete
        // when they are renamed over those of the running game.
        Preferences(at / "other").Set("OTHER", 1);
        for (const std::string_view name : {Preferences::FILE_NAME, Preferences::COPY_NAME})
            fs::rename(at / "other" / name, at / name);
    };
    struct Case {
        std::string what;
        std::size_t length = 0;                       ///< Of the folder's path, if it is a long one.
        const char* spoiled = "";                     ///< The part that `spoil` spoils after a crash.
        std::function<void(const fs::path&)> spoil;   ///< Before the game starts.
        std::function<void(const fs::path&)> meddle;  ///< While it runs.
        const char* refusal = nullptr;                ///< How the start is refused for the part, if it is.
        bool replaced = false;  ///< The other farm put in place is kept as save.db.replaced-1 and its copy's.
    };
    std::vector<Case> cases;
    // Close steps let the folder, the files and their logs pass a limit on path length, such as
    // SQLite's, in different cases. In a folder of 496, save.db ends at 504, save.db-wal at 508
    // and save.copy.db-wal at 513.
    for (const std::size_t length : {480, 488, 496, 504, 512, 520, 1000, 3000})
        cases.push_back({.what = "a path of " + std::to_string(length), .length = length});
    cases.push_back({"a read-only file", 0, "save.db", read_only, nullptr, "Cannot save to"});
    // Unlike a read-only save file, a log that can be read but not written must not stop the game.
    cases.push_back({"a read-only log", 0, "save.db-wal", read_only});
    if (superuser) {  // Only the superuser can hand a file to another user.
        cases.push_back({"another's copy", 0, "save.copy.db", anothers, nullptr, "Cannot save to"});
        cases.push_back({"another's log", 0, "save.copy.db-wal", anothers});
        // The index can be rebuilt from the log, so being unable to read it loses nothing.
        cases.push_back({"another's hidden index", 0, "save.db-shm", hidden});
        // The log holds the last commit. To start without it would quietly drop LOGGED, so this
        // start is refused.
        cases.push_back({"another's hidden log", 0, "save.db-wal", hidden, nullptr, "Cannot read"});
    }
    cases.push_back({"files removed", 0, "", nullptr, remove_all});
    cases.push_back({"files replaced", 0, "", nullptr, put_another_farm_in_place, nullptr, true});
    cases.push_back({"the folder removed", 0, "", nullptr, [](const fs::path& at) { fs::remove_all(at); }});

    int number = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        place = folder.path() / std::to_string(++number);
        if (each.length) place = FolderOfLength(place, each.length);
        Preferences::Values farm = SaveAFarm();
        // The last commit is only in the logs, as a crash leaves it.
        if (fork() == 0) {
            Open();
            store->Set("LOGGED", 1);
            // Leaves without closing the store, which would merge the log into the file.
            _exit(store->Flush() ? 0 : 1);
        }
        wait(nullptr);
        // What the player's process must read at its end: the logged commit and the second of its
        // two COIN values. It is set before the fork, so the child has it.
        farm.insert({{"LOGGED", 1}, {"COIN", 2}});
        // The superuser made all these files, so they are handed to the user the game will run as.
        // This comes before the spoiling, which sets owners and modes of its own. The iterator
        // leaves out the top folder, hence the separate permissions.
        if (superuser) {
            std::filesystem::permissions(folder.path(), fs::perms::all);
            for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
                ASSERT_EQ(lchown(entry.path().c_str(), NOBODY, NOBODY), 0);
        }
        if (each.spoil) each.spoil(place / each.spoiled);

        const std::string outcome = PlayApart([&]() -> std::string {
            // Nor may a log that cannot be written stop a save.
            if (dup2(open("/dev/full", O_WRONLY | O_CLOEXEC), STDERR_FILENO) < 0)
                return "no full disk for the log";
            // A failed expectation in the child would not reach the parent's test run, so each
            // outcome, exceptions included, becomes text.
            try {
                Open();
                store->Set("COIN", 1);
                if (!store->Flush()) return "not saved at first: " + store->failure();
                if (each.meddle) each.meddle(place);
                store->Set("COIN", 2);
                if (!store->Flush()) return "not saved: " + store->failure();
                // Drops what is in memory, so that the comparison below is with the disk.
                Crash();
                Open();
                if (store->values() != farm) return "saved, but it reads otherwise";
                if (each.replaced) {
                    for (const std::string_view name : {Preferences::FILE_NAME, Preferences::COPY_NAME}) {
                        const fs::path kept = place / (std::string(name) + ".replaced-1");
                        // Reads the kept file directly, as a store opens only the names it saves
                        // under.
                        const auto other = SaveFile(kept, SaveFile::Durability::SURVIVES_CRASH).Read();
                        if (!other || !other->values.contains("OTHER"))
                            return "the other farm is not kept as " + kept.filename().string();
                    }
                }
                for (const auto& entry : fs::directory_iterator(place)) {
                    const std::string name = entry.path().filename().string();
                    // A name with "damaged" fails every case, and one with "replaced" fails those
                    // that put no other farm in place.
                    const bool replaced = name.find("replaced") != std::string::npos;
                    if (name.find("damaged") != std::string::npos || (replaced && !each.replaced))
                        return "set aside " + name;
                }
                return "saved";
            } catch (const std::exception& error) {
                return std::string("refused: ") + error.what();
            }
        });
        EXPECT_EQ(outcome, each.refusal ? fmt::format("refused: {} {}: Permission denied", each.refusal,
                                                      (place / each.spoiled).string())
                                        : "saved");
    }
}

TEST_F(PreferencesTest, RefusesASecondGame) {
    // Stays open while the second store is tried. Both are in one process, so the refusal must not
    // depend on there being two.
    Open();
    EXPECT_THAT([&] { Preferences second(folder.path()); },
                testing::ThrowsMessage<SaveError>(HasSubstr("Another game")));
}

TEST_F(PreferencesTest, AFolderLostDuringPlayThatCannotBeMadeAgainIsNamedInTheFailure) {
    // Declared outside the cases, so that the rival store keeps hold of the folder after `lose`
    // returns.
    std::optional<Preferences> second;
    const struct {
        const char* what;
        std::function<fs::path(const fs::path&)> make;  ///< The save's folder below the case's.
        std::function<void(const fs::path&)> lose;
        std::function<std::string(const fs::path&)> failure;
    } CASES[] = {
        {"the folder that a link leads to removed",
         [](const fs::path& at) {
             fs::create_directories(at / "target");
             fs::create_symlink(at / "target", at / "save");
             return at / "save";
         },
         [](const fs::path& at) { fs::remove_all(at / "target"); },
         [](const fs::path& at) {
             return fmt::format("{}/save is a link to {}/target, which does not exist", at.string(),
                                at.string());
         }},
        {"a plain file in place of a folder above", [](const fs::path& at) { return at / "above/save"; },
         [](const fs::path& at) {
             fs::remove_all(at / "above");
             Overwrite(at / "above", "");
         },
         [](const fs::path& at) { return (at / "above").string() + " is not a folder"; }},
        {"another game on the folder made again", [](const fs::path& at) { return at / "save"; },
         [&second](const fs::path& at) {
             fs::remove_all(at / "save");
             // The first store is still open, but its folder is gone. The new store takes the
             // folder of the same name, and the first must not save over it.
             second.emplace(at / "save");
         },
         [](const fs::path& at) {
             return "Another game is already running with the save in " + (at / "save").string();
         }},
    };
    int number = 0;
    for (const auto& [what, make, lose, failure] : CASES) {
        SCOPED_TRACE(what);
        const fs::path at = folder.path() / std::to_string(++number);
        place = make(at);
        Open();
        store->Set("COIN", 1);
        ASSERT_TRUE(store->Flush());
        lose(at);
        store->Set("COIN", 2);
        EXPECT_FALSE(store->Flush());
        // Compares the whole message, so it must name the real obstacle and nothing else.
        EXPECT_EQ(store->failure(), failure(at));
        store.reset();
        // Gives the folder up before the next case; a rival left open would outlive its purpose.
        second.reset();
    }
}

/// What the process holds open below `folder`, as the system names it: a removed file's name ends in
/// " (deleted)".
std::vector<std::string> OpenBelow(const fs::path& folder) {
    std::vector<std::string> held;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        // A descriptor may be gone by the time its link is read. The error is then ignored, and
        // the empty name matches nothing.
        std::error_code unknown;
        const std::string name = fs::read_symlink(entry.path(), unknown).string();
        // The slash keeps a neighbour such as "lost2" from counting as below "lost".
        if (name.starts_with(folder.string() + "/")) held.push_back(name);
    }
    return held;
}

TEST_F(PreferencesTest, AStoreThatLostItsFolderLetsGoOfItsFilesWithTheLock) {
    place = folder.path() / "lost";
    Open();
    // The first makes the files, and the second opens them.
    for (const int coin : {1, 2}) {
        store->Set("COIN", coin);
        ASSERT_TRUE(store->Flush());
    }
    // Shows that the log was held open before the loss; otherwise the empty list at the end would
    // prove nothing.
    ASSERT_THAT(OpenBelow(place), testing::Contains(HasSubstr("save.db-wal")));
    fs::remove_all(place);
    // A plain file takes the folder's name, so the store cannot simply make the folder again.
    Overwrite(place, "");
    store->Set("COIN", 3);
    ASSERT_FALSE(store->Flush());
    EXPECT_THAT(OpenBelow(place), testing::IsEmpty());
}

TEST_F(PreferencesTest, AProcessKilledWhileSavingKeepsEveryFlushWhole) {
    constexpr int KEYS = 300;
    for (int round = 1; round <= 8; ++round) {
        int flushed[2];
        ASSERT_EQ(pipe(flushed), 0);
        const pid_t child = fork();
        if (child == 0) {
            Open();
            for (std::int64_t count = 1;; ++count) {
                // All 300 keys get the same number in each commit, so a commit that was written in
                // part would show as two different numbers.
                for (int i = 0; i < KEYS; ++i) store->Set(std::to_string(i), count);
                // The mark is sent only after Flush has returned true, so each mark stands for a
                // save that must survive the kill.
                if (!store->Flush() || write(flushed[1], "!", 1) != 1) _exit(1);
            }
        }
        // The child then holds the only writing end, and its death ends the loop below.
        close(flushed[1]);
        int promised = 0;
        for (char mark; read(flushed[0], &mark, 1) == 1;) {
            // The blow falls after as many marks as the round's number. Marks that arrive later
            // are still counted, since those saves were promised too.
            if (++promised != round) continue;
            usleep(round * 170);  // Only moves the blow to another point of the next commit.
            kill(child, SIGKILL);
        }
        close(flushed[0]);
        waitpid(child, nullptr, 0);

        Open();
        // The count starts at 1 in each round, so five marks mean that at least 5 must be read; a
        // commit finished without its mark may make it 6. If the child died too early, the round's
        // number is the least that is accepted.
        EXPECT_GE(Number("0"), std::max(promised, round));
        for (int i = 0; i < KEYS; ++i) ASSERT_EQ(Number(std::to_string(i)), Number("0"));
        store.reset();
    }
    // Not one of the eight kills may leave a first file that is then taken for damaged.
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
}

}  // namespace
}  // namespace bm::platform
