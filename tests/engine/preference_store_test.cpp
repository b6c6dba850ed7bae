/*
 * Puts the preference store through crashes, full disks, damaged files and odd file types, and
 * checks what the next store on the same folder loads. A frame that must be on the disk before it
 * is shown is stored in a fixed order: set the values, ask with WriteBeforeShown, Commit, then
 * WaitUntilShowable. That path relies on a journal beside the main file, while Flush writes the
 * main file. A folder admits one store at a time, so the tests close one before they open the
 * next.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/core/error.h"
#include "support/platform_fixture.h"
#include "support/wait_for.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// While it lives, no file of this process can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit is lowered. The hard one stays as it was, because an ordinary
        // process could not raise it again.
        const rlimit limit{4, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        // The limit is lifted before the signal gets its old handler back, so no late write can
        // meet both the limit and the default action.
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    // By default this signal ends the process when a write exceeds the limit; ignored, it lets the
    // write fail with an error. As a member initializer, this runs before the constructor's body
    // sets the limit.
    sighandler_t _handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit _before{};
};

/// While it lives, this process may read the folder but not write to it.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string path) : _path(std::move(path)) {
        // Has to come before the change of user, as only the owner or the superuser may change the
        // mode.
        chmod(_path.c_str(), 0555);
        // Permissions don't bind the superuser.
        if (_user == 0) std::ignore = seteuid(kNobody);
    }
    ~ReadOnlyFolder() {
        // The reverse order of the constructor: the old user comes back first and can then change
        // the mode.
        std::ignore = seteuid(_user);
        chmod(_path.c_str(), 0700);
    }

    // False if the process can still write, or can no longer read the folder either; the test is
    // then skipped.
    bool TookEffect() const { return Allows(R_OK) && !Allows(W_OK); }

private:
    static constexpr uid_t kNobody = 65534;

    // AT_EACCESS asks for the effective user, the one that was changed. A plain access check would
    // go by the real user.
    bool Allows(int access) const { return faccessat(AT_FDCWD, _path.c_str(), access, AT_EACCESS) == 0; }

    std::string _path;
    uid_t _user = geteuid();
};

class PreferenceStoreTest : public testing::Test {
protected:
    // The store is gone when this returns, which leaves the folder free for the next one.
    void SaveLevel(int level) {
        PreferenceStore store(folder.Path());
        store.Set("level", level);
        store.Flush();
    }

    LogCapture log;
    TempFolder folder;
};

TEST_F(PreferenceStoreTest, FlushedValuesKeepTheirKindsAndLaterOnesDieWithTheGame) {
    const std::string nested = folder.PathOf("not/there/yet");
    {
        PreferenceStore store(nested);
        store.Set("int", -7);
        // A whole number on purpose: it must come back as a float and not as an int.
        store.Set("float", 2.0f);
        store.Set("text", "a \"b\"\né");
        store.Set("gone", 1);
        store.Delete("gone");
        store.Flush();
        // Set after the flush and never committed, so closing the store must not save it.
        store.Set("late", 1);
    }
    const PreferenceStore store(nested);
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("float"), 2.0f);
    EXPECT_EQ(store.GetString("text"), "a \"b\"\né");
    // Asking for a value as the wrong kind gives the default, not an error.
    EXPECT_EQ(store.GetInt("text"), 0);
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_FALSE(store.HasKey("late"));
}

TEST_F(PreferenceStoreTest, SettingWhatIsAlreadyThereWritesNothing) {
    // Written without the spaces and line breaks the store puts in, so any rewrite would change
    // the text.
    folder.Write("prefs.json", R"({"level":3,"~journal":0})");
    SaveLevel(3);
    EXPECT_EQ(folder.Read("prefs.json"), R"({"level":3,"~journal":0})");
}

TEST_F(PreferenceStoreTest, AFilePutInPlaceOfTheSaveOwesNothingToTheJournalThere) {
    const auto payOnce = [&] {
        PreferenceStore store(folder.Path());
        store.Set("paid", store.GetInt("paid") + 1);
        store.WriteBeforeShown();
        store.Commit();
        store.WaitUntilShowable();
    };
    payOnce();
    // As an older game, or a player restoring a copy, would leave it.
    folder.Write("prefs.json", R"({"level":3})");
    {
        const PreferenceStore store(folder.Path());
        EXPECT_EQ(store.GetInt("level"), 3);
        // The journal still holds the payment made above, but the replaced file has no "~journal"
        // number, so its records must not be applied to it.
        EXPECT_EQ(store.GetInt("paid"), 0);
    }
    // Loading has already given the file a number, without any value being set. Records written
    // from now on belong to this file, so the second payment counts.
    EXPECT_THAT(folder.Read("prefs.json"), HasSubstr("~journal"));
    payOnce();
    EXPECT_EQ(PreferenceStore(folder.Path()).GetInt("paid"), 1);
    EXPECT_THAT(log.Lines(), ElementsAre());
}

TEST_F(PreferenceStoreTest, KilledWhileWritingItHoldsAWholeState) {
    // Makes each write long, so that a kill is more likely to land in the middle of one.
    const std::string padding(200'000, 'x');
    for (int round = 0; round < 5; ++round) {
        const std::string before = folder.Read("prefs.json");
        // Forked while the parent has no store open. The child stays in its loop until it is
        // killed, so it never runs the rest of the test.
        const pid_t game = fork();
        if (game == 0) {
            for (PreferenceStore store(folder.Path());; store.Flush()) {
                store.Set("first", store.GetInt("first") + 1);
                store.Set("middle", padding);
                // Both counters are equal at each flush, so a file that mixes two states would
                // show different ones.
                store.Set("second", store.GetInt("first"));
            }
        }
        EXPECT_TRUE(WaitFor([&] { return folder.Read("prefs.json") != before; }));
        kill(game, SIGKILL);
        // Waits until the child is really gone, and with it its hold on the folder.
        waitpid(game, nullptr, 0);

        const PreferenceStore store(folder.Path());
        // Each round sees the file change at least once, so after round 0 the counter is at least
        // 1, after round 1 at least 2.
        EXPECT_GT(store.GetInt("first"), round);
        EXPECT_EQ(store.GetInt("first"), store.GetInt("second"));
    }
    EXPECT_THAT(log.Lines(), ElementsAre());
}

TEST_F(PreferenceStoreTest, AFrameThatAsksIsOnTheDiskWithAllBeforeItOnceItMayBeShown) {
    {
        PreferenceStore store(folder.Path());
        store.Set("level", 2);
        // Committed without asking for the disk. The next frame does ask, and must take this one
        // along.
        store.Commit();
        store.Set("paid", 1);
        store.WriteBeforeShown();
        store.Commit();
        store.WaitUntilShowable();
        EXPECT_EQ(store.WrittenBeforeShown().count, 1);

        // A frame that asks and changes nothing has nothing to write.
        store.WriteBeforeShown();
        store.Commit();
        store.WaitUntilShowable();
        // The count stays at 1, as only frames that wrote something are counted.
        EXPECT_EQ(store.WrittenBeforeShown().count, 1);
    }
    {
        PreferenceStore store(folder.Path());
        EXPECT_EQ(store.GetInt("level"), 2);
        EXPECT_EQ(store.GetInt("paid"), 1);
        // A wipe of the whole store is a record too.
        store.DeleteAll();
        store.Set("fresh", 1);
        store.WriteBeforeShown();
        store.Commit();
        store.WaitUntilShowable();
    }
    const PreferenceStore store(folder.Path());
    EXPECT_FALSE(store.HasKey("level"));
    EXPECT_EQ(store.GetInt("fresh"), 1);
    EXPECT_THAT(log.Lines(), ElementsAre());
}

TEST_F(PreferenceStoreTest, KilledAtAnyPointTheJournalAndTheFileHoldAWholeState) {
    const std::string padding(100'000, 'x');
    for (int round = 0; round < 5; ++round) {
        const pid_t game = fork();
        if (game == 0) {
            // Records come faster than the file is rewritten, and the two race each other.
            for (PreferenceStore store(folder.Path());;) {
                store.Set("paid", store.GetInt("paid") + 1);
                // Every seventh payment adds a large value to its record. The number at its end
                // makes each one differ from the last, as setting an equal value would write
                // nothing.
                if (store.GetInt("paid") % 7 == 0) store.Set("padding", padding + std::to_string(store.GetInt("paid")));
                // Belongs to the same frame as the payment, so after a kill the two must still
                // cancel out.
                store.Set("owed", -store.GetInt("paid"));
                store.WriteBeforeShown();
                store.Commit();
                store.WaitUntilShowable();
            }
        }
        // The journal has to have grown before the kill, so that there are records to recover.
        EXPECT_TRUE(WaitFor([&] { return folder.Read("prefs.journal").size() > 1000; }));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        const PreferenceStore store(folder.Path());
        EXPECT_GT(store.GetInt("paid"), round);
        EXPECT_EQ(store.GetInt("owed"), -store.GetInt("paid"));
    }
    // A kill may tear the record being written, which is dropped with a warning.
    EXPECT_THAT(log.Lines(), testing::Each(HasSubstr("no whole record")));
}

TEST_F(PreferenceStoreTest, ATornOrStrayEndOfTheJournalIsDroppedAndWrittenOver) {
    // The first and the third damage hit the end of the last record. The other two leave both
    // records whole and add bytes after them; eight bytes of 0xff stand where a new record's
    // header would.
    const struct {
        const char* what;
        std::function<std::string(std::string)> damage;
    } kDamages[]{
        {"cut short", [](std::string journal) { return journal.substr(0, journal.size() - 3); }},
        {"a stray byte", [](std::string journal) { return journal + '\x07'; }},
        {"a changed byte", [](std::string journal) { return journal.replace(journal.size() - 2, 1, "#"); }},
        {"a long header", [](std::string journal) { return journal + std::string(8, '\xff'); }},
    };
    for (const auto& [what, damage] : kDamages) {
        SCOPED_TRACE(what);
        // A folder of its own for each case, so no journal carries over to the next.
        const TempFolder saves;
        const auto payOnce = [&](const char* key) {
            PreferenceStore store(saves.Path());
            store.Set(key, 1);
            store.WriteBeforeShown();
            store.Commit();
            store.WaitUntilShowable();
        };
        payOnce("first");
        payOnce("second");
        const std::string whole = saves.Read("prefs.journal");
        saves.Write("prefs.journal", damage(whole));
        // Opens the damaged journal, drops its bad end and writes the new record in its place. The
        // warning this gives is cleared before the final look.
        payOnce("third");
        log.Clear();

        const PreferenceStore store(saves.Path());
        // Damage that makes the journal longer leaves the second record intact; the others break
        // it.
        const bool keepsSecond = whole.size() < damage(whole).size();
        EXPECT_EQ(store.GetInt("first"), 1);
        EXPECT_EQ(store.GetInt("second"), keepsSecond ? 1 : 0);
        EXPECT_EQ(store.GetInt("third"), 1);
        // Nothing to complain about any more: had the bad end stayed in front of the third record,
        // this load would have met it.
        EXPECT_THAT(log.Lines(), ElementsAre());
    }
}

TEST_F(PreferenceStoreTest, FullDiskIsLoggedOnceLeavesTheFileWholeAndIsTriedAgain) {
    SaveLevel(1);
    const std::string before = folder.Read("prefs.json");
    // Opened while the disk still has room, so only the later writes fail.
    PreferenceStore store(folder.Path());
    std::string during;
    {
        const FullDisk fullDisk;
        store.Set("level", 2);
        EXPECT_FALSE(store.Flush());
        // A payment's record fails too, and its frame is shown all the same, but not counted as written.
        store.Set("paid", 1);
        store.WriteBeforeShown();
        store.Commit();
        // Must return even though the write failed, or the game would freeze on a full disk.
        store.WaitUntilShowable();
        EXPECT_EQ(store.WrittenBeforeShown().count, 0);
        EXPECT_FALSE(store.Flush());
        EXPECT_FALSE(store.IsKept().Value());
        during = folder.Read("prefs.json");
    }
    EXPECT_EQ(during, before);
    // Several writes have failed by now, yet there is only one line.
    EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("could not be saved")));
    // No call asks for this write: the store has to try again by itself once there is room.
    EXPECT_TRUE(WaitFor([&] { return folder.Read("prefs.json").find("\"paid\": 1") != std::string::npos; }));
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(store.IsKept().Value());
    EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("could not be saved"), HasSubstr("saved again")));
}

TEST_F(PreferenceStoreTest, AReadOnlyFolderIsStillLoadedAndIsWrittenOnceItCanBe) {
    SaveLevel(1);
    const std::string before = folder.Read("prefs.json");
    // Optional, so that the test can end the read-only state while the store is still open.
    std::optional<ReadOnlyFolder> readOnly(folder.Path());
    if (!readOnly->TookEffect()) GTEST_SKIP() << "this process can't give up its right to write";

    PreferenceStore store(folder.Path());
    EXPECT_EQ(store.GetInt("level"), 1);
    store.Set("level", 2);
    store.WriteBeforeShown();
    store.Commit();
    store.WaitUntilShowable();
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(folder.Read("prefs.json"), before);
    EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("Permission denied")));

    // Gives the right to write back; the value set meanwhile has to be still waiting in memory.
    readOnly.reset();
    EXPECT_TRUE(store.Flush());
    EXPECT_THAT(folder.Read("prefs.json"), HasSubstr("\"level\": 2"));
}

TEST_F(PreferenceStoreTest, EachUnreadableFileIsSetAsideAndTheLastGoodCopyLoaded) {
    SaveLevel(1);
    SaveLevel(2);
    // Valid JSON, but nested 100,000 deep, which could exhaust the stack of a parser that calls
    // itself for each level.
    const std::string tooDeep = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    const std::vector<std::string> damages = {R"({"level":)", "", "[1]", tooDeep};
    for (const std::string& damage : damages) {
        folder.Write("prefs.json", damage);
        // The copy loaded is the latest good state, 2, and not the 1 saved before it. Loading also
        // puts it back as prefs.json, ready for the next damage.
        EXPECT_EQ(PreferenceStore(folder.Path()).GetInt("level"), 2);
        EXPECT_THAT(folder.Read("prefs.json"), HasSubstr("\"level\": 2"));
    }
    for (std::size_t i = 0; i < damages.size(); ++i) {
        // The files set aside are numbered from 1 and none replaces an earlier one, so each
        // damaged text is still there.
        EXPECT_EQ(folder.Read(fmt::format("prefs.unreadable-{}.json", i + 1)), damages[i]);
    }
    EXPECT_EQ(log.Lines().size(), damages.size());
}

TEST_F(PreferenceStoreTest, WhatIsNoRegularFileIsNeverWaitedForNorReadButSetAside) {
    SaveLevel(2);
    const struct {
        const char* what;
        const char* file;
        std::function<void(const std::string& path)> make;
        int level;
    } kOdd[]{
        {"a pipe for the file", "prefs.json", [](const std::string& path) { mkfifo(path.c_str(), 0644); }, 2},
        {"a link to a device for the file", "prefs.json",
         [](const std::string& path) { std::ignore = symlink("/dev/zero", path.c_str()); }, 2},
        {"a pipe for the journal", "prefs.journal", [](const std::string& path) { mkfifo(path.c_str(), 0644); }, 2},
        {"a link to a device for the journal", "prefs.journal",
         [](const std::string& path) { std::ignore = symlink("/dev/zero", path.c_str()); }, 2},
        {"a link to a device for the spare, with the file damaged", "prefs.spare.json",
         [this](const std::string& path) {
             std::ignore = symlink("/dev/zero", path.c_str());
             // The spare is needed only when the main file fails, so that has to be broken too. No
             // good copy is left then, and the level expected is 0.
             folder.Write("prefs.json", "{");
         },
         0},
    };
    for (const auto& [what, file, make, level] : kOdd) {
        SCOPED_TRACE(what);
        const std::string path = folder.PathOf(file);
        std::filesystem::remove(path);
        make(path);
        log.Clear();
        {
            PreferenceStore store(folder.Path());
            EXPECT_EQ(store.GetInt("level"), level);
            store.Set("level", 2);
            store.WriteBeforeShown();
            store.Commit();
            store.WaitUntilShowable();
            EXPECT_TRUE(store.Flush());
        }
        // Exactly one line for each case. The comparison goes through string_view to compare the
        // text and not the pointers.
        EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr(std::string(file == std::string_view("prefs.spare.json")
                                                                       ? "prefs.json can't be read"
                                                                       : "is not a regular file"))));
        EXPECT_EQ(PreferenceStore(folder.Path()).GetInt("level"), 2);
        std::filesystem::remove(path);
        SaveLevel(2);
    }
}

TEST_F(PreferenceStoreTest, AForeignValueIsKeptAsTextAndSparesItsNeighbours) {
    // 5000000000 is beyond the 2147483647 that a 32-bit int can hold, so it can't be kept as a
    // number of that kind.
    folder.Write("prefs.json", R"({"level":3,"odd":null,"huge":5000000000})");
    const PreferenceStore store(folder.Path());
    EXPECT_EQ(store.GetInt("level"), 3);
    EXPECT_EQ(store.GetString("odd"), "null");
    EXPECT_EQ(store.GetString("huge"), "5000000000");
}

TEST_F(PreferenceStoreTest, AFolderInUseOrOutOfReachIsRefusedByName) {
    const PreferenceStore first(folder.Path());
    // The folder is refused even to a second store in the same process, for as long as the first
    // one lives.
    EXPECT_THAT([&] { PreferenceStore{folder.Path()}; }, ThrowsMessage<FatalError>(HasSubstr("another game")));
    folder.Write("file", "");
    // A regular file stands where the folder should be, so the store can't use it, and the message
    // has to say which path it was.
    EXPECT_THAT([&] { PreferenceStore{folder.PathOf("file")}; }, ThrowsMessage<FatalError>(HasSubstr(folder.Path())));
}

}  // namespace
}  // namespace Engine
