/*
 * Checks how settings, credits, the settings table and observable data survive restarts, locks,
 * read errors and a full disk. Changes made while the stored values cannot be read are held apart
 * and laid over them once reading works, and a refused write is tried again later. Faults come
 * from a second connection that locks the database or, with isSimulator set so that values live in
 * plain files, from injectFault. A restart drops what is in memory, so what is read after it has
 * come from storage. Reads through tableToDisk or peekDataFile show the stored state without going
 * through the object under test.
 */
#include "engine/files/Files.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"
#include "qbkitlibrary/core/QBPausableTimer.hpp"
#include "qbkitlibrary/storage/QBAsyncData.hpp"
#include "qbkitlibrary/storage/QBCredits.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"
#include "qbkitlibrary/storage/QBSettingsConfig.hpp"
#include "qbkitlibrary/storage/QBSettingsDB.hpp"
#include "qbkitlibrary/storage/tables/QBTableToDisk.hpp"
#include "support/engine/FakeNative.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using namespace testing;

class NamedValuesTest : public LibraryTest {
protected:
    // Runs again at each restart, so the defaults and starting values hold for every run within a
    // test.
    void launch() override {
        LibraryTest::launch();
        provide<QBSettingsConfig>().defaults = {{"music", false}, {"count", 0}};
        provide<QBCreditsConfig>().startingValues = {{"coins", 10}};
    }

    /// Holds the database as a second copy of the game would.
    static Database lockTables() {
        Database other(*files().pathFor("tables.db", Directory::documents));
        other.execute("begin exclusive");
        return other;
    }
    static Json savedSettings() { return tableToDisk().read({"QBSettingsFile.json"}); }
    /// Keeps the file from being read: through a lock held on the database, or through an I/O error on the file.
    static std::optional<Database> blockReading(const std::string& name, bool throughFiles) {
        if (!throughFiles) return lockTables();
        files().injectFault = [name](FileOperation operation, const std::filesystem::path& path) {
            // The hook returns an error number to make an operation fail, or 0 to let it through.
            // The name is captured by value because the hook outlives this call.
            return operation == FileOperation::read && path.filename() == name ? EIO : 0;
        };
        // In this mode nothing ends the fault by leaving a scope: the test has to reset
        // injectFault itself.
        return std::nullopt;
    }

    void listenTo(const QBAsyncData& data) {
        notifications().registerListener(data.signal(), *this, [this](const DataChange& change) {
            heard.push_back(change.key + "=" + change.value.dump());
        });
    }

    std::vector<std::string> heard;
};

TEST_F(NamedValuesTest, SettingsReadTheStoredValueThenTheCallersDefaultThenTheConfigured) {
    // Nothing is stored yet, so the caller's true beats the configured false; the next line names
    // no default and gets the configured one.
    EXPECT_TRUE(settings().read("music", true));
    EXPECT_EQ(settings().readAs<bool>("music"), false);
    EXPECT_TRUE(settings().read("unknown").is_null());
    settings().write("music", false);
    // A stored false must win over the caller's true, so being stored has to be told apart from
    // being truthy.
    EXPECT_FALSE(settings().read("music", true));
    // Writing null removes the key, leaving an empty object in the file rather than a null entry.
    settings().write("music", nullptr);
    EXPECT_EQ(savedSettings(), Json::object());
}

TEST_F(NamedValuesTest, SettingsSavedLaterReachTheDiskOnSuspendAndExit) {
    settings().write("a", 1, Save::later);
    // Null means that no file exists yet, as opposed to the empty object of a file without
    // entries.
    EXPECT_TRUE(savedSettings().is_null());
    runtime().suspend();
    EXPECT_EQ(savedSettings(), Json({{"a", 1}}));
    // The lone byte is not valid UTF-8. It is replaced by U+FFFD on saving, so one bad string does
    // not stop the other settings from being written.
    settings().write("b", "caf\xe9", Save::later);
    restart();
    EXPECT_EQ(settings().read<std::string>("b", ""), "caf\uFFFD");
}

TEST_F(NamedValuesTest, WronglyTypedStoresGiveErrorHitsAndDefaults) {
    // 1e300 is a number but fits no int, "yes" is no bool and 5 is no object. The credits file is
    // an array where an object belongs. Each bad read below adds one error hit, four in all.
    tableToDisk().write({{"count", 1e300}, {"music", "yes"}, {"set", 5}}, {"QBSettingsFile.json"});
    tableToDisk().write(Json::array({1, 2}), {"QBCreditsFile.json"});
    EXPECT_EQ(settings().readAs<int>("count"), 0);
    // A stored value of the wrong type counts as absent, so the caller's true applies before the
    // configured false.
    EXPECT_TRUE(settings().read("music", true));
    EXPECT_EQ(settings().readObject("set"), Json::object());
    EXPECT_EQ(credits().getCredits("coins"), 10);
    EXPECT_THAT(errorHits, SizeIs(4));
}

TEST_F(NamedValuesTest, ChangesMadeUnderALockAreLaidOverTheStoredProgress) {
    settings().write("recipes", {{"A", true}, {"B", true}});
    settings().write("count", 2);
    settings().write("untouched", 7);
    credits().setCredits("coins", 100);
    // Drops the values from memory, so that under the lock the stores really have to read and
    // fail.
    restart();
    {
        const Database lock = lockTables();
        // An object is merged key by key with the stored one later: C joins A and B instead of
        // replacing them.
        settings().write("recipes", {{"C", true}}, Save::later);
        // The update sees the configured 0 and gives 1 for now. Over the stored 2 it ends as 3, so
        // the increase is kept and not the result.
        settings().update("count", [](Json& count) { count = count.get<int>() + 1; });
        EXPECT_EQ(settings().read("count"), 1);
        // Likewise 10 + 5 = 15 while locked, from the starting value, and 100 + 5 = 105 once the
        // stored amount is known.
        EXPECT_EQ(credits().addCredits("coins", 5, Save::later), 15);
        EXPECT_THAT(errorHits, Contains(HasSubstr("locked")));
    }
    restart();
    EXPECT_EQ(settings().get(),
              Json({{"recipes", {{"A", true}, {"B", true}, {"C", true}}}, {"count", 3}, {"untouched", 7}}));
    EXPECT_EQ(credits().getCredits("coins"), 105);
}

TEST_F(NamedValuesTest, WritesUnderALockWaitForItOnlyNowAndThen) {
    settings().write("count", 1);
    restart();
    const Database lock = lockTables();
    // This first read waits for the lock and fails, which leaves its own error hits; they are
    // taken away so that only those of the writes are counted.
    EXPECT_TRUE(settings().isProvisional());
    takeErrorHits();
    // Nine writes in a row do not try the lock again, as each attempt could hold up the game.
    // After three seconds the next write makes one more attempt.
    for (int count = 2; count <= 10; ++count) settings().write("count", count);
    EXPECT_THAT(takeErrorHits(), Each(Not(HasSubstr("locked"))));
    advance(3s);
    settings().write("count", 11);
    EXPECT_THAT(takeErrorHits(), Contains(HasSubstr("locked")));
    EXPECT_TRUE(settings().isUnsaved());
}

TEST_F(NamedValuesTest, AFileThatCouldNotBeReadIsNeverOverwrittenAndIsReadAgainLater) {
    options.device.isSimulator = true;
    restart();
    settings().write("count", 30);
    restart();
    files().injectFault = [](FileOperation operation, const std::filesystem::path& path) {
        return operation == FileOperation::read && path.filename() == "QBSettingsFile.json" ? EIO : 0;
    };
    // Saving now would replace the file with music alone and lose the count of 30, so the change
    // stays in memory.
    settings().write("music", true);
    files().injectFault = nullptr;
    EXPECT_EQ(savedSettings(), Json({{"count", 30}}));
    // Once the pause between attempts is over, a plain get() reads the file again and lays the
    // held change over it.
    advance(4s);
    EXPECT_EQ(settings().get(), Json({{"count", 30}, {"music", true}}));
}

TEST_F(NamedValuesTest, AChangeThatAFullDiskRefusesIsSavedOnceThereIsRoomOrToldOnceAtExit) {
    options.device.isSimulator = true;
    restart();
    // Only writes fail, so the stores know their values and are not provisional, just unsaved.
    const auto fullDisk = [](FileOperation operation, const std::filesystem::path&) {
        return operation == FileOperation::write ? ENOSPC : 0;
    };
    files().injectFault = fullDisk;
    settings().write("count", 1);
    credits().addCredits("coins");
    EXPECT_TRUE(settings().isUnsaved());
    files().injectFault = nullptr;
    // No further call is made on the settings: a timer repeats the save. While a retry can still
    // succeed, the player is not alerted.
    advance(10s);
    EXPECT_FALSE(settings().isUnsaved());
    EXPECT_EQ(savedSettings(), Json({{"count", 1}}));
    EXPECT_THAT(fakeNative().alerts, IsEmpty());

    files().injectFault = fullDisk;
    settings().write("count", 2);
    credits().addCredits("coins");
    // At exit no later attempt is possible, so the player is told. Two stores have unsaved
    // changes, yet there is one alert, and the file keeps the last value that was saved.
    runtime().exit();
    files().injectFault = nullptr;
    EXPECT_THAT(fakeNative().alerts, ElementsAre(Field(&Alert::message, HasSubstr("no room left on the disk"))));
    EXPECT_EQ(savedSettings(), Json({{"count", 1}}));
}

TEST_F(NamedValuesTest, ARefusedChangeWaitsWhileTheTimersArePaused) {
    options.device.isSimulator = true;
    restart();
    files().injectFault = [](FileOperation operation, const std::filesystem::path&) {
        return operation == FileOperation::write ? ENOSPC : 0;
    };
    settings().write("count", 1);
    files().injectFault = nullptr;
    // Pausing after the refused write stops the retry already waiting. The minute that passes is
    // far longer than the ten seconds that suffice once the timers resume.
    require<QBPausableTimer>().pauseAllTimers();
    advance(1min);
    EXPECT_TRUE(settings().isUnsaved());
    require<QBPausableTimer>().resumeAllTimers();
    advance(10s);
    EXPECT_FALSE(settings().isUnsaved());
}

TEST_F(NamedValuesTest, CreditsAnnounceEveryChangeButADeletion) {
    std::vector<CreditsChange> changes;
    notifications().registerListener(kCreditsChanged / "gems", *this,
                                     [&](const CreditsChange& change) { changes.push_back(change); });
    credits().addCredits("gems");
    // Counters may go below zero: 1 - 3 = -2. The file still shows 1 because this change is saved
    // later, and it also holds the starting coins.
    credits().removeCredits("gems", 3, Save::later);
    EXPECT_EQ(tableToDisk().read({"QBCreditsFile.json"}), Json({{"coins", 10}, {"gems", 1}}));
    credits().deleteCredits("gems");
    credits().setCredits("coins", 4);
    // Old amount, new amount, and whether it rose. Deleting gems adds no third entry, though the
    // restart shows that the deletion was saved.
    EXPECT_THAT(changes, ElementsAre(CreditsChange{"gems", 0, 1, true}, CreditsChange{"gems", 1, -2, false}));
    restart();
    EXPECT_EQ(credits().getCredits("gems"), 0);
    EXPECT_EQ(credits().getCredits("coins"), 4);
}

// Notes lie in the same file as the counters, under a key that a counter may also be called, so
// such a counter needs a place of its own.
TEST_F(NamedValuesTest, CreditsOfAnyNameLeaveTheNotesBesideThemAlone) {
    const Json note = {{"lastUpdateTime", 7}};
    // As a ledger was saved before any counter took the name of the notes.
    tableToDisk().write({{"coins", 3}, {"QBCreditsNotes", {{"refill", note}}}}, {"QBCreditsFile.json"});
    std::vector<CreditsChange> changes;
    notifications().registerListener(kCreditsChanged, *this,
                                     [&](const CreditsChange& change) { changes.push_back(change); });
    EXPECT_EQ(credits().note("refill"), note);
    // The notes found under that key must not be taken for an amount: the answer is 0, and no type
    // error is recorded.
    EXPECT_EQ(credits().getCredits("QBCreditsNotes"), 0);
    credits().addCredits("QBCreditsNotes", 2);
    credits().setNote("refill", 8);
    // A name that merely extends the reserved one must not collide with wherever the counter above
    // is kept.
    credits().addCredits("QBCreditsNotes.1");
    restart();
    EXPECT_EQ(credits().note("refill"), 8);
    EXPECT_EQ(credits().getCredits("QBCreditsNotes"), 2);
    EXPECT_EQ(credits().getCredits("QBCreditsNotes.1"), 1);
    for (const char* name : {"QBCreditsNotes", "QBCreditsNotes.1"}) credits().deleteCredits(name);
    // With both counters deleted, the file has its first shape again and only the note has
    // changed. Setting a note is not announced as a change of credits.
    EXPECT_EQ(tableToDisk().read({"QBCreditsFile.json"}), Json({{"coins", 3}, {"QBCreditsNotes", {{"refill", 8}}}}));
    EXPECT_THAT(changes, ElementsAre(CreditsChange{"QBCreditsNotes", 0, 2, true},
                                     CreditsChange{"QBCreditsNotes.1", 0, 1, true}));
    EXPECT_THAT(errorHits, IsEmpty());
}

TEST_F(NamedValuesTest, CreditsRefuseToAddToWhatIsNoNumber) {
    tableToDisk().write({{"coins", "many"}}, {"QBCreditsFile.json"});
    // There is no amount to add to, and going on from the starting value would overwrite what is
    // stored, so the call throws.
    EXPECT_THAT([] { credits().addCredits("coins"); },
                ThrowsMessage<Error>("ERROR : QBCredits : addCredits - credits currentValue not found"));
}

TEST_F(NamedValuesTest, TheSettingsTableKeepsOnlySeededKeysAndBindsThem) {
    provide<ConfigQBSettings>().entries = {{"it's", 2.0}};
    Database db;
    QBSettingsDB table(db);
    // Values are kept as text, and a whole number loses its fraction: 2.0 reads back as "2".
    EXPECT_EQ(table.load("it's"), "2");
    table.save("it's", "'); drop table settings; --");
    // No row has this key, so nothing is saved. Pasted into the statement instead of bound, it
    // would match every row and put "no" into the seeded one.
    table.save("x' or '1'='1", "no");
    // A second init must seed only what is missing, or it would reset the saved value to "2".
    table.init();
    EXPECT_EQ(table.load("it's"), "'); drop table settings; --");
    EXPECT_EQ(table.load("other"), std::nullopt);
    EXPECT_TRUE(printed("ERROR: [QBSettings DB] Key: other not found. Verify config file."));
}

TEST_F(NamedValuesTest, ObservableDataAnnouncesChangesTablesAndRestoresAndItsViewsOutliveAClear) {
    QBAsyncData data({.notificationsPrefix = {"kData"}});
    listenTo(data);
    data.restoreLocalData();
    // Null over an absent value and a repeated 5 are silent, but a repeated table is announced
    // each time, equal or not.
    for (const Json& value : {Json(), Json(5), Json(5), Json::array({1}), Json::array({1})})
        data.writeLocalData("a", value);
    const QBTableProxy view = data.getLocalData();
    data.hibernateData();
    // Hibernating empties the data, yet a view taken earlier keeps the table it was made from.
    EXPECT_EQ(view.get("a"), Json::array({1}));
    EXPECT_EQ(QBAsyncData::peekDataFile("a", kDefaultAsyncDataFile), Json::array({1}));
    data.restoreLocalData();
    const QBTableProxy restored = data.getLocalData();
    data.clearLocalDataAndSave();
    EXPECT_EQ(restored.get("a"), Json::array({1}));
    EXPECT_EQ(data.getLocalData().get("a"), Json());
    // After the three writes, hibernating and restoring give two nulls before the value returns,
    // and clearing gives the last null.
    EXPECT_THAT(heard, ElementsAre("a=5", "a=[1]", "a=[1]", "a=null", "a=null", "a=[1]", "a=null"));
    EXPECT_EQ(QBAsyncData::peekDataFile(), Json::object());
}

TEST_F(NamedValuesTest, AListenerThatSavesWhileObservableDataIsRestoredNeverWritesPartOfIt) {
    const Json stored = {{"a", 1}, {"b", 2}};
    tableToDisk().write(stored, {"d.json"});
    QBAsyncData data({.filename = "d.json", .notificationsPrefix = {"kData"}});
    std::vector<Json> seenOnDisk;
    // Announcing while values are filled in one by one would let the first save write {"a": 1} and
    // lose b. The second restore covers the same risk for data already loaded.
    notifications().registerListener(data.signal(), *this, [&](const DataChange&) {
        data.overwriteSavedData();
        seenOnDisk.push_back(QBAsyncData::peekDataFile("d.json"));
    });
    data.restoreLocalData();
    data.restoreLocalData();
    // Each() passes on an empty list, so there must be at least one save.
    ASSERT_FALSE(seenOnDisk.empty());
    EXPECT_THAT(seenOnDisk, Each(stored));
    EXPECT_EQ(data.getLocalData("b"), 2);
}

TEST_F(NamedValuesTest, ObservableDataThatCouldNotBeRestoredSavesNothingUntilReadAndThenKeepsItsChanges) {
    for (const bool throughFiles : {false, true}) {
        options.device.isSimulator = throughFiles;
        restart();
        tableToDisk().write({{"a", 1}, {"b", 2}}, {"d.json"});
        restart();
        QBAsyncData data({.filename = "d.json", .notificationsPrefix = {"kData"}});
        listenTo(data);
        {
            const auto lock = blockReading("d.json", throughFiles);
            data.restoreLocalData();
            // Cannot be saved yet, and must outlast the hibernation and second restore that follow
            // while the file is still blocked.
            data.writeLocalDataAndSave("b", 3);
            data.hibernateData();
            data.restoreLocalData();
            data.writeLocalDataAndSave("c", 4);
            EXPECT_EQ(data.getLocalData("b"), 3);
            // Ends the fault in the file variant; in the other, the lock ends with the block.
            files().injectFault = nullptr;
        }
        EXPECT_EQ(QBAsyncData::peekDataFile("d.json"), Json({{"a", 1}, {"b", 2}}));
        advance(3s);
        heard.clear();
        // Now the file is read, the held changes are laid over it and the whole is saved. Only a
        // is announced, since b and c already had their values.
        data.overwriteSavedData();
        EXPECT_EQ(QBAsyncData::peekDataFile("d.json"), Json({{"a", 1}, {"b", 3}, {"c", 4}}));
        EXPECT_THAT(heard, ElementsAre("a=1"));
        EXPECT_THAT(errorHits, Contains("QBAsyncData: Not saving 'd.json' while it cannot be read."));
        takeErrorHits();
    }
}

TEST_F(NamedValuesTest, ObservableDataSavedWhileNotRestoredSavesItsChangesOverTheSavedValues) {
    const auto saved = [] { return QBAsyncData::peekDataFile("d.json"); };
    tableToDisk().write({{"a", 1}, {"b", 2}}, {"d.json"});
    {
        QBAsyncData early({.filename = "d.json"});
        // Nothing was restored before this write, so the save has to load the file first, or a
        // would be lost. The object that was hibernated below must do the same.
        early.writeLocalDataAndSave("b", 3);
        EXPECT_EQ(early.getLocalData("a"), 1);
        QBAsyncData hibernated({.filename = "d.json"});
        hibernated.restoreLocalData();
        hibernated.hibernateData();
        hibernated.writeLocalDataAndSave("c", 4);
    }
    restart();
    EXPECT_EQ(saved(), Json({{"a", 1}, {"b", 3}, {"c", 4}}));
    EXPECT_THAT(takeErrorHits(), Each(Not(HasSubstr("Not saving"))));

    QBAsyncData blocked({.filename = "d.json"});
    {
        const Database lock = lockTables();
        blocked.writeLocalDataAndSave("a", 5);
        EXPECT_TRUE(blocked.isProvisional());
    }
    // Releasing the lock writes nothing by itself. After the pause, the next save merges the held
    // 5 and returns true.
    EXPECT_EQ(saved(), Json({{"a", 1}, {"b", 3}, {"c", 4}}));
    advance(3s);
    EXPECT_TRUE(blocked.overwriteSavedData());
    EXPECT_EQ(saved(), Json({{"a", 5}, {"b", 3}, {"c", 4}}));
}

TEST_F(NamedValuesTest, ObservableDataThatAHibernationCouldNotSaveComesBackAtTheNextRestore) {
    options.device.isSimulator = true;
    restart();
    QBAsyncData data({.filename = "d.json"});
    data.restoreLocalData();
    data.writeLocalDataAndSave("a", 1);
    files().injectFault = [](FileOperation operation, const std::filesystem::path&) {
        return operation == FileOperation::write ? ENOSPC : 0;
    };
    data.writeLocalData("b", 2);
    // Hibernating drops the data from memory, but b did not reach the full disk, so it has to be
    // held back and laid over the file at the next restore.
    data.hibernateData();
    files().injectFault = nullptr;
    EXPECT_EQ(QBAsyncData::peekDataFile("d.json"), Json({{"a", 1}}));
    data.restoreLocalData();
    EXPECT_EQ(data.getLocalData("b"), 2);
    EXPECT_TRUE(data.overwriteSavedData());
    EXPECT_EQ(QBAsyncData::peekDataFile("d.json"), Json({{"a", 1}, {"b", 2}}));
}

// With static fields, only the listed keys are announced: pictures is stored silently. An empty
// path announces on the signal itself, while pal goes to "people" below it, and the listener above
// hears it as well. Clearing adds nothing, because nulls are switched off.
TEST_F(NamedValuesTest, ObservableDataWithStaticFieldsAnnouncesOnlyThoseUnderTheirPaths) {
    QBAsyncData data({.dataNotifications = {{"user", {}}, {"pal", {"people"}}},
                      .notificationsPrefix = {"kData"},
                      .shouldNotifyNils = false,
                      .staticFields = true});
    listenTo(data);
    notifications().registerListener(data.signal({"people"}), *this, [this] { heard.emplace_back("people"); });
    for (const char* key : {"pictures", "user", "pal"}) data.writeLocalData(key, 1);
    EXPECT_EQ(data.getLocalData("pictures"), 1);
    data.clearLocalData();
    EXPECT_THAT(heard, ElementsAre("user=1", "pal=1", "people"));
}

}  // namespace
}  // namespace qb
