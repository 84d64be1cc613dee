/*
 * Checks that a table saved as a database row or as a plain file survives failures: afterwards the
 * old or the new table is stored, and damaged data is kept in a copy before it is saved over.
 * Faults come from the injectFault hook of the files, from replaced system calls of SQLite, and
 * from killing a child process in the middle of a save. Setting options.device.isSimulator and
 * then calling restart() selects the file back end, and many tests run once for each back end.
 * Results are read back from storage and compared with error hits, console lines and alerts.
 */
#include <csignal>
#include <random>
#include <regex>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/files/Files.hpp"
#include "qbkitlibrary/runtime/QBRealWorldAlarms.hpp"
#include "qbkitlibrary/storage/QBAsyncData.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"
#include "qbkitlibrary/storage/sql/Database.hpp"
#include "qbkitlibrary/storage/tables/QBTableToDB.hpp"
#include "qbkitlibrary/storage/tables/QBTableToDisk.hpp"
#include "qbkitlibrary/storage/tables/QBTableToFile.hpp"
#include "support/engine/FakeNative.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using namespace testing;
using namespace std::string_literals;

/// Makes one of SQLite's system calls fail, for as long as it exists, with the error number that `errorFor` gives for
/// its arguments, or whenever `shouldFail` says so with EIO.
template <int Id, class Result, class... Args>
class FailingSqliteCall {
public:
    // Puts call() in place of the named system call and keeps the real one in real_. Only one
    // object with the same template arguments may exist at a time: a second would read back call()
    // as the real function, and call() would then call itself without end.
    FailingSqliteCall(const char* name, std::function<int(Args...)> errorFor) : name_(name) {
        errorFor_ = std::move(errorFor);
        real_ = reinterpret_cast<Result (*)(Args...)>(vfs_->xGetSystemCall(vfs_, name));
        // SQLite answers null for a name it has no function for; then nothing is replaced and this
        // object causes no failure.
        if (real_) vfs_->xSetSystemCall(vfs_, name, reinterpret_cast<sqlite3_syscall_ptr>(&call));
    }
    FailingSqliteCall(const char* name, std::function<bool()> shouldFail)
        : FailingSqliteCall(name, [shouldFail = std::move(shouldFail)](Args...) { return shouldFail() ? EIO : 0; }) {}
    // A null pointer makes SQLite put its own default function back.
    ~FailingSqliteCall() { vfs_->xSetSystemCall(vfs_, name_, nullptr); }
    // A copy's destructor would end the failure while the original still stood.
    FailingSqliteCall(const FailingSqliteCall&) = delete;
    FailingSqliteCall& operator=(const FailingSqliteCall&) = delete;

private:
    // Stands in for the system call. Zero from errorFor_ passes the arguments on to the real
    // function; any other number is left in errno with a result of -1, the way a system call
    // reports failure.
    static Result call(Args... args) {
        const int error = errorFor_(args...);
        if (error == 0) return real_(args...);
        errno = error;
        return -1;
    }

    // Static because SQLite takes a plain function pointer, which leaves call() no object to look
    // in.
    static inline std::function<int(Args...)> errorFor_;
    static inline Result (*real_)(Args...);
    sqlite3_vfs* vfs_ = sqlite3_vfs_find(nullptr);
    const char* name_;
};

using FailingOpen = FailingSqliteCall<0, int, const char*, int, int>;
using FailingWrite = FailingSqliteCall<2, ssize_t, int, const void*, size_t, off_t>;

class TableStoreTest : public LibraryTest {
protected:
    // The assertion is on the error that write() returns, which is false on success. It ends only
    // this helper, not the test that called it.
    static void putFile(const std::string& name, const std::string& bytes) {
        ASSERT_FALSE(files().write(name, Directory::documents, bytes));
    }
    static bool hasFile(const std::string& name) { return files().exists(name, Directory::documents); }
    static Database database(const char* name) { return Database(*files().pathFor(name, Directory::documents)); }
    /// Spans several database pages, so that a mix of two would show.
    static Json version(int number) {
        // Neighbouring numbers get different letters, 1 gives 'b' and 2 gives 'c', so half-old,
        // half-new content equals neither version.
        return {{"number", number}, {"filler", std::string(9000, static_cast<char>('a' + number % 26))}};
    }

    /// Saves round after round in a child process, from round 1 on, and kills it at a moment drawn from `moments`.
    /// Sets `last` to the last round whose save had finished.
    static void killWhileSaving(const std::function<void(int round)>& save, std::mt19937& moments, int& last) {
        std::array<int, 2> saved{};
        ASSERT_EQ(pipe(saved.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child must not return into the test runner, so it loops until it is killed, or
            // leaves through _exit when the pipe fails.
            for (int round = 1;; ++round) {
                save(round);
                // Written only after save() has returned, so a number in the pipe stands for a
                // finished save.
                if (write(saved[1], &round, sizeof round) < 0) _exit(1);
            }
        }
        // Without this the parent would itself hold the writing end open, and the last read loop
        // would wait forever once the child is dead.
        close(saved[1]);
        // Waits for the first finished save, so that last is set before the kill comes.
        ASSERT_GT(read(saved[0], &last, sizeof last), 0);
        // A real process needs real time; its first save has finished, and this lands somewhere in a later one.
        usleep(moments() % 5000);
        ::kill(child, SIGKILL);
        // Once the child is reaped, no more numbers can arrive; the rest of the pipe is read to
        // find the last. A save may have finished without its number being sent, so callers must
        // accept the following round too.
        waitpid(child, nullptr, 0);
        while (read(saved[0], &last, sizeof last) > 0) continue;
        close(saved[0]);
    }

    /// The lines printed since the console was last cleared, each with its line end, and clears it.
    std::string takePrinted() {
        std::string lines;
        for (const std::string& line : std::exchange(console, {})) lines += line + "\n";
        return lines;
    }
    /// What the store says once it has kept damaged data of that name as `copy`.
    static std::string keptAs(const std::string& module, const std::string& name, const std::string& copy) {
        return fmt::format("{}: Kept the damaged '{}' as '{}'.", module, name,
                           files().pathFor(copy, Directory::documents)->string());
    }
    /// What the store says when the disk refuses, with that error number, to keep damaged data of that name as `copy`.
    static std::string failedToKeep(const std::string& module, const std::string& name, const std::string& copy,
                                    int code) {
        return fmt::format("{}: Failed to keep the damaged '{}' as '{}'. Code {}, Reason: {}", module, name,
                           files().pathFor(copy, Directory::documents)->string(), code,
                           std::generic_category().message(code));
    }
    /// Starts anew over empty documents, through the database back end or the file back end.
    void startOverEmpty(bool throughFiles) {
        // Ends the run before its files are deleted, and sets the device before restart(), so that
        // the new run starts with the back end asked for.
        kill();
        for (const auto& entry : std::filesystem::directory_iterator(options.documentsFolder)) remove_all(entry);
        options.device.isSimulator = throughFiles;
        restart();
    }
    /// Puts text that is no table in place of the stored table, in its row or in its file.
    static void damage(const std::string& name, const std::string& text, bool throughFiles) {
        // Both ways go around the store, so it later meets content it did not write. In the
        // database only this row changes, and the database itself stays sound.
        if (throughFiles) return putFile(name, text);
        database("tables.db").execute("update tabletodb set content = ? where file = ?", {text, name});
    }
    /// The stored text of the table, in its row or in its file.
    static std::string storedText(const std::string& name, bool throughFiles) {
        if (throughFiles) return files().read(name, Directory::documents).bytes;
        const auto rows = database("tables.db").query("select content from tabletodb where file = ?", {name});
        return rows.empty() ? "" : std::get<std::string>(rows.front().at("content"));
    }
    /// How many copies of damaged data of that name hold that text.
    static int copiesHolding(const std::string& name, const std::string& text) {
        // Matches the plain copy name and the numbered ones, such as t.json-damaged and
        // t.json-damaged-2.
        const std::regex copy(name + R"(-damaged(-\d+)?)");
        // Copies are files in the documents folder even when the damaged table was a database row.
        return static_cast<int>(std::ranges::count_if(files().list("", Directory::documents), [&](const auto& found) {
            return std::regex_match(found, copy) && files().read(found, Directory::documents).bytes == text;
        }));
    }

    const LogicalFile file{"t.json"};
    const std::string settingsFile = "QBSettingsFile.json";
};

/// A store that reads its table, changes it and saves it, as its owner does.
struct StoreRound {
    const char* name;
    /// Stores version `number` of the table.
    std::function<void(int number)> prepare;
    /// Reads version `number`, and saves the next one when everything goes through.
    std::function<void(int number)> run;
    /// The version that is stored; nothing for a table that is no version, such as an empty or a default one.
    std::function<std::optional<int>()> stored;
};

class StoreRoundsTest : public TableStoreTest {
protected:
    void launch() override {
        TableStoreTest::launch();
        // The default lacks the filler, so numberIn() does not take it for a version, and a
        // default saved over the stored table shows up.
        writeResource("default.json", R"({"number": -1})");
    }

    static Json numbered(int number) { return {{"number", number}, {"filler", std::string(9000, 'f')}}; }
    static std::optional<int> numberIn(const Json& table) {
        // is_object() comes first because value() throws on anything else, such as null for an
        // absent table.
        const bool isVersion = table.is_object() && table.value("filler", "") == std::string(9000, 'f');
        return isVersion ? std::optional(table.at("number").get<int>()) : std::nullopt;
    }

    const std::vector<StoreRound> stores{
        {"observable data", [](int number) { tableToDisk().write(numbered(number), {"d.json"}); },
         [](int number) {
             QBAsyncData data({.filename = "d.json", .notificationsPrefix = {"kData"}});
             // If the data were saved although this failed, the table would hold number without
             // the filler, which counts as no version.
             data.restoreLocalData();
             data.writeLocalDataAndSave("number", number + 1);
             data.hibernateData();
         },
         [] { return numberIn(tableToDisk().read({"d.json"})); }},
        {"alarms",
         [](int number) {
             // Here the version is the number of alarms, so adding one alarm to the schedule
             // yields the next version.
             Json schedule = Json::array();
             for (int alarm = 0; alarm < number; ++alarm) schedule.push_back({{"notification", "kTea"}, {"time", 1}});
             tableToDisk().write(schedule, {"qbrealworldalarms.json"});
         },
         [](int) {
             auto& alarms = require<QBRealWorldAlarms>();
             alarms.gameObject_start();
             alarms.newAlarm(AlarmSignal{"kTea"}, 1s);
             alarms.gameObject_stop();
         },
         [] {
             const Json schedule = tableToDisk().read({"qbrealworldalarms.json"});
             return schedule.is_array() && !schedule.empty() ? std::optional(static_cast<int>(schedule.size()))
                                                             : std::nullopt;
         }},
        {"a table with a default", [](int number) { tableToDisk().write(numbered(number), {"w.json"}); },
         [](int number) {
             Json table;
             const LogicalFile fallback{"default.json", Directory::resources};
             // The fallback may be standing in for a table that could not be read. Saving then
             // would replace the stored table with a changed default, so the round ends without a
             // write.
             if (tableToDisk().readOrDefault({"w.json"}, fallback, table) == ReadStatus::blocked) return;
             table["number"] = number + 1;
             tableToDisk().write(table, {"w.json"});
         },
         [] { return numberIn(tableToDisk().read({"w.json"})); }}};
};

TEST_F(TableStoreTest, MovesATableFromItsFileIntoTheDatabaseAtTheNextWrite) {
    EXPECT_TRUE(tableToDisk().read(file).is_null());
    // With no row for the table yet, the read falls through to a file of that name.
    putFile("t.json", R"({"old": 1})");
    EXPECT_EQ(tableToDisk().read(file), Json({{"old", 1}}));

    // The quote in the key would break a statement that was not given its content as a parameter.
    tableToDisk().write({{"it's", 2}}, file);
    // The second write must reuse the row of the first, so a single row with id 1 remains.
    tableToDisk().write(Json::object(), file);
    restart();
    // An empty table comes back as an empty object, distinct from the null of an absent one.
    EXPECT_EQ(tableToDisk().read(file), Json::object());
    EXPECT_THAT(database("tables.db").query("select * from tabletodb"),
                ElementsAre(SqlRow{{"id", 1}, {"file", "t.json"}, {"content", "{}"}}));
    // The metadata records which module wrote the table; read() consults it to choose the back
    // end.
    EXPECT_THAT(database("QBTableToDiskMetadata.db").query("select * from qbtabletodiskmetadata"),
                ElementsAre(SqlRow{{"id", 1}, {"filename", "t.json"}, {"usedModulePath", "qbkitlibrary.QBTableToDB"}}));
    EXPECT_THAT(errorHits, IsEmpty());
}

TEST_F(TableStoreTest, ReadsFromTheBackEndThatLastWrote) {
    tableToDisk().write(version(1), file);
    // After the restart the file back end is primary, yet the table is still in the database, and
    // the read must find it there.
    options.device.isSimulator = true;
    restart();
    EXPECT_EQ(tableToDisk().read(file), version(1));
    tableToDisk().write(version(2), file);
    EXPECT_EQ(QBTableToFile::read(file), version(2));
    // The database is primary again and still holds version 1, so getting version 2 shows that the
    // record of the last writer decides.
    options.device.isSimulator = false;
    restart();
    EXPECT_EQ(tableToDisk().read(file), version(2));
}

TEST_F(TableStoreTest, AsksThePrimaryWhenTheMetadataIsLostOrNamesNoBackEnd) {
    // The file and the database hold different versions, so the result tells which back end
    // answered.
    putFile("t.json", version(0).dump());
    tableToDisk().write(version(1), file);
    database("QBTableToDiskMetadata.db").execute("update qbtabletodiskmetadata set usedModulePath = 'evil.Module'");
    EXPECT_EQ(tableToDisk().read(file), version(1));
    EXPECT_THAT(takeErrorHits(), ElementsAre("QBTableToDiskMetadata: Invalid module for 't.json': evil.Module"));

    putFile("QBTableToDiskMetadata.db", std::string(500, 'x'));
    EXPECT_EQ(tableToDisk().read(file), version(1));
    files().remove("QBTableToDiskMetadata.db", Directory::documents);
    EXPECT_EQ(tableToDisk().read(file), version(1));
}

TEST_F(TableStoreTest, UndecodableContentGivesErrorHitsAndNoTable) {
    tableToDisk().write(version(1), file);
    // Well-formed JSON nested 100000 levels deep must be refused like the broken texts.
    const std::string tooDeep = std::string(100000, '[') + std::string(100000, ']');
    // 42 is valid JSON but no table. The s suffix makes the zero byte part of its text instead of
    // its end.
    for (const std::string& content : {R"({"a": )"s, "\xff\0x"s, "42"s, ""s, tooDeep}) {
        database("tables.db").query("update tabletodb set content = ?", {content});
        // The file gets the same content, because the file back end is asked after the database
        // has failed.
        putFile("t.json", content);
        EXPECT_TRUE(tableToDisk().read(file).is_null());
        EXPECT_THAT(takeErrorHits(),
                    ElementsAre("QBTableToDB: File 't.json' is not a JSON file.",
                                "QBTableToDisk: read for 't.json' failed with saved module 'qbkitlibrary.QBTableToDB'",
                                "QBTableToFile: File 't.json' is not a JSON file."));
    }
}

TEST_F(TableStoreTest, AWriteWhoseSearchFailsSaysSoAndSavesNothing) {
    // Both tables exist but lack the column that holds the file name, so looking up t.json fails.
    database("tables.db").execute("create table tabletodb (id integer primary key, content char)");
    database("QBTableToDiskMetadata.db").execute("create table qbtabletodiskmetadata (id integer primary key)");
    tableToDisk().write(version(1), file);
    EXPECT_THAT(takeErrorHits(), ElementsAre(StartsWith("QBTableToDiskMetadata: Failed to read 't.json': "),
                                             StartsWith("QBTableToDB: Error searching for file 't.json': ")));
    // A failed search must not count as finding no row, or a table already stored could get a
    // second one.
    EXPECT_THAT(database("tables.db").query("select * from tabletodb"), IsEmpty());
}

TEST_F(TableStoreTest, SetsEachDamagedDatabaseAsideUnderANameOfItsOwnSoThatSavingWorksAgain) {
    tableToDisk().write(version(1), file);
    const std::string sound = files().read("tables.db", Directory::documents).bytes;
    // The first file is no database at all; the second is a real one cut off after 5000 bytes,
    // though a version's filler alone takes 9000. Its copy gets -2 because the first copy is still
    // there.
    const std::vector<std::pair<std::string, std::string>> turns{{std::string(5000, 'x'), "tables.db-damaged"},
                                                                 {sound.substr(0, 5000), "tables.db-damaged-2"}};
    for (const auto& [damaged, copy] : turns) {
        putFile("tables.db", damaged);
        EXPECT_TRUE(tableToDisk().read(file).is_null());
        EXPECT_THAT(takeErrorHits(), Contains(HasSubstr("TableToDB: ")));
        console.clear();
        tableToDisk().write(version(2), file);
        // The first write sets the file aside and starts a new database, so the second has nothing
        // to report.
        tableToDisk().write(version(3), file);
        const std::string told = keptAs("TableToDB", "tables.db", copy);
        EXPECT_EQ(takePrinted(), told + "\n");
        EXPECT_THAT(takeErrorHits(), Contains(told).Times(1));
        EXPECT_EQ(tableToDisk().read(file), version(3));
    }
    // Compared after both turns, to show that the second copy did not replace the first.
    for (const auto& [damaged, copy] : turns) EXPECT_TRUE(files().read(copy, Directory::documents).bytes == damaged);

    // So is the database that records which back end wrote each table.
    putFile("QBTableToDiskMetadata.db", std::string(5000, 'x'));
    console.clear();
    tableToDisk().write(version(4), file);
    EXPECT_EQ(takePrinted(),
              keptAs("QBTableToDiskMetadata", "QBTableToDiskMetadata.db", "QBTableToDiskMetadata.db-damaged") + "\n");
    EXPECT_EQ(files().read("QBTableToDiskMetadata.db-damaged", Directory::documents).bytes, std::string(5000, 'x'));
}

TEST_F(TableStoreTest, KeepsEachDamagedTableUnderANameOfItsOwnBeforeSavingOverIt) {
    for (const bool throughFiles : {false, true}) {
        startOverEmpty(throughFiles);
        const std::vector<std::pair<std::string, std::string>> turns{
            {R"({"didShowTutorial": tru)", settingsFile + "-damaged"}, {R"({"a": 2,)", settingsFile + "-damaged-2"}};
        for (const auto& [damaged, copy] : turns) {
            settings().write("didShowTutorial", true);
            damage(settingsFile, damaged, throughFiles);
            // The settings in memory are dropped, so the new run has to read the damaged text.
            kill();
            restart();
            EXPECT_FALSE(settings().read("didShowTutorial", false));
            takeErrorHits();
            console.clear();
            // The damaged text is copied before the first save; the second save finds a sound
            // table, so the message comes once.
            settings().write("a", 1);
            settings().write("a", 2);
            const std::string told = keptAs(throughFiles ? "QBTableToFile" : "QBTableToDB", settingsFile, copy);
            EXPECT_EQ(takePrinted(), told + "\n");
            EXPECT_THAT(takeErrorHits(), ElementsAre(told));
        }
        for (const auto& [damaged, copy] : turns) EXPECT_EQ(files().read(copy, Directory::documents).bytes, damaged);
        restart();
        EXPECT_EQ(settings().get(), Json({{"a", 2}}));
    }
}

TEST_F(TableStoreTest, DamagedDataThatCannotBeKeptAsideStaysAndIsToldWithTheDisksReasonUntilItIsKept) {
    struct Refusal {
        bool throughFiles;
        std::string damaged;  ///< The name of what is damaged, and cannot be kept.
        const char* module;
        int code;  ///< What the disk answers.
    };
    for (const Refusal& refusal :
         {Refusal{false, "tables.db", "TableToDB", EPERM}, Refusal{false, settingsFile, "QBTableToDB", ENOSPC},
          Refusal{true, settingsFile, "QBTableToFile", EACCES}}) {
        const auto& [throughFiles, damaged, module, code] = refusal;
        // Either one table is damaged inside a working store, or the whole database file is.
        const bool isTable = damaged == settingsFile;
        const std::string text = isTable ? R"({"a": tru)" : std::string(5000, 'x');
        // Neither moving the damaged file nor writing a copy goes through.
        const auto refuse = [&refusal](FileOperation operation, const std::filesystem::path& path) {
            const std::string name = path.filename().string();
            // A move is recognised by the name of the file being moved, a copy by its own name,
            // with or without a number.
            const bool isRefused = (operation == FileOperation::rename && name == refusal.damaged) ||
                                   name.starts_with(refusal.damaged + "-damaged");
            return isRefused ? refusal.code : 0;
        };
        const std::string failed = failedToKeep(module, damaged, damaged + "-damaged", code);
        const std::string trace = damaged + (throughFiles ? " in a file" : "");
        startOverEmpty(throughFiles);
        settings().write("a", 1);
        if (isTable) {
            damage(settingsFile, text, throughFiles);
        } else {
            putFile(damaged, text);
        }

        // Each run starts anew; in the second the copy is kept at last, and then the disk fills up.
        for (const bool isKeptLater : {false, true}) {
            kill();
            restart();
            // Reads the damage before the disk starts to refuse, so the hits of reading are
            // cleared and those of saving remain.
            settings().get();
            takeErrorHits();
            console.clear();
            files().injectFault = refuse;
            settings().write("a", 2);
            settings().save();
            // Two tries, which the console hears of once.
            EXPECT_EQ(takePrinted(), failed + "\n") << trace;
            EXPECT_THAT(takeErrorHits(), Contains(failed).Times(2)) << trace;
            const std::string stored =
                isTable ? storedText(settingsFile, throughFiles) : files().read(damaged, Directory::documents).bytes;
            EXPECT_EQ(stored, text) << trace;
            // A refused copy must not leave a file behind that would pass for a kept one.
            EXPECT_FALSE(hasFile(damaged + "-damaged")) << trace;

            std::string why =
                fmt::format("because the damaged '{}' could not be kept aside: the disk answered \"{}\". ", damaged,
                            std::generic_category().message(code));
            // An optional, since the failure begins inside the branch below but has to last until
            // the exit.
            std::optional<FailingWrite> fullDatabase;
            if (isKeptLater) {
                files().injectFault = nullptr;
                // The disk obeys again, so this save keeps the copy and then stores the settings.
                settings().save();
                EXPECT_EQ(takePrinted(), keptAs(module, damaged, damaged + "-damaged") + "\n") << trace;
                // Both routes to the disk run full, that of the files and that of SQLite, so
                // either back end fails for the newer reason. The alert must then name it and not
                // the damage dealt with before.
                files().injectFault = [](FileOperation operation, auto...) {
                    return operation == FileOperation::write ? ENOSPC : 0;
                };
                fullDatabase.emplace("pwrite64", [](int, const void*, size_t, off_t) { return ENOSPC; });
                settings().write("a", 3);
                why = "because there is no room left on the disk. ";
            }
            runtime().exit();
            fullDatabase.reset();
            files().injectFault = nullptr;
            EXPECT_THAT(fakeNative().alerts, ElementsAre(Field(&Alert::message, HasSubstr(why)))) << trace;
        }
    }
}

TEST_F(TableStoreTest, TheWindowSaysWhatKeptProgressFromBeingSavedAsTheDiskOrTheDatabaseAnsweredIt) {
    /// Strikes, saves while it lasts, and is over.
    using Strike = std::function<void(const std::function<void()>& save)>;
    // The file back end writes this file first and renames it over the old one.
    const std::string newSettings = settingsFile + "-new";
    // SQLite is refused the opening of the file whose path ends so, for reading and writing or for anything.
    const auto databaseOpenRefused = [](std::string ending, int code, bool forWritingOnly) -> Strike {
        return [=](const auto& save) {
            const FailingOpen refused("open", [=](const char* path, int flags, int) {
                // SQLite tries again for reading only when it may not open a file for writing;
                // with forWritingOnly that second try goes through.
                const bool isAsked = !forWritingOnly || (flags & O_RDWR) != 0;
                // The leading slash in the endings and the match at the very end keep /tables.db
                // apart from /tables.db-journal.
                return isAsked && std::string_view(path).ends_with(ending) ? code : 0;
            });
            save();
        };
    };
    const auto databaseWriteFails = [](int code) -> Strike {
        return [=](const auto& save) {
            const FailingWrite failing("pwrite64", [=](int, const void*, size_t, off_t) { return code; });
            save();
        };
    };
    const auto sideFileRefused = [&](FileOperation refused, int code) -> Strike {
        return [=](const auto& save) {
            files().injectFault = [=](FileOperation operation, const std::filesystem::path& path) {
                // For rename the path checked is the one being moved, the new file, not its
                // target.
                return operation == refused && path.filename() == newSettings ? code : 0;
            };
            save();
        };
    };
    struct Misfortune {
        const char* name;
        bool throughFiles;
        Strike strike;
        std::string because;
        bool isDamaged = false;  ///< The stored settings are no table, and must be kept aside.
    };
    const std::vector<Misfortune> misfortunes{
        // As a file that may not change at all: the database opens it, but for reading only.
        {"a database that may not change", false, databaseOpenRefused("/tables.db", EPERM, true),
         "the file that holds it is read-only"},
        {"a database that may not be opened at all", false, databaseOpenRefused("/tables.db", EACCES, false),
         "the file that holds it cannot be read"},
        {"a database whose folder takes no journal", false, databaseOpenRefused("/tables.db-journal", EACCES, false),
         "its folder is read-only"},
        {"a database that another program holds", false,
         [this](const auto& save) {
             Database otherProgram = database("tables.db");
             // A second connection in this process holds the lock as another program would, until
             // it is destroyed after save().
             otherProgram.execute("BEGIN EXCLUSIVE");
             save();
         },
         "another program is using the file that holds it"},
        {"a full disk under the database", false, databaseWriteFails(ENOSPC), "there is no room left on the disk"},
        {"a disk that fails the database", false, databaseWriteFails(EIO), "the disk answered \"Input/output error\""},
        {"a file that may not change", true, sideFileRefused(FileOperation::rename, EPERM),
         "the file that holds it is read-only"},
        {"a damaged file that may not change", true, sideFileRefused(FileOperation::rename, EPERM),
         "the file that holds it is read-only", true},
        {"a folder that takes no new file", true, sideFileRefused(FileOperation::open, EACCES),
         "its folder is read-only"},
    };
    for (const Misfortune& misfortune : misfortunes) {
        startOverEmpty(misfortune.throughFiles);
        settings().write("a", 1);
        const std::string stored = storedText(settingsFile, misfortune.throughFiles);
        if (misfortune.isDamaged) damage(settingsFile, R"({"a": tru)", misfortune.throughFiles);
        kill();
        restart();
        // Read while the store still works, so that only saving meets the fault.
        settings().get();
        misfortune.strike([] {
            settings().write("a", 2);
            // The exit happens while the fault lasts, so the settings are still unsaved when it
            // alerts.
            runtime().exit();
        });
        files().injectFault = nullptr;
        EXPECT_THAT(fakeNative().alerts,
                    ElementsAre(Field(&Alert::message, HasSubstr("could not be saved, because " + misfortune.because +
                                                                 ". Progress saved before is kept."))))
            << misfortune.name;
        EXPECT_FALSE(hasFile(newSettings)) << misfortune.name;
        EXPECT_EQ(copiesHolding(settingsFile, R"({"a": tru)"), misfortune.isDamaged ? 1 : 0) << misfortune.name;
        if (!misfortune.isDamaged) {
            EXPECT_EQ(storedText(settingsFile, misfortune.throughFiles), stored) << misfortune.name;
        }
    }
}

TEST_F(TableStoreTest, DamageThatCouldNotBeKeptAsideIsNotBlamedOnceItIsGone) {
    const auto refuseToMove = [] {
        files().injectFault = [](FileOperation operation, const std::filesystem::path& path) {
            return operation == FileOperation::rename && path.filename() == "tables.db" ? EPERM : 0;
        };
    };
    const std::string failed = failedToKeep("TableToDB", "tables.db", "tables.db-damaged", EPERM) + "\n";
    // Someone takes the damaged file away by hand, twice; in between the game saves, and it is damaged again.
    putFile("tables.db", std::string(5000, 'x'));
    restart();
    settings().get();
    refuseToMove();
    settings().write("a", 1);
    EXPECT_EQ(takePrinted(), failed);
    files().injectFault = nullptr;
    ASSERT_FALSE(files().remove("tables.db", Directory::documents));
    // With the damaged file gone, the save starts a new database and goes through, which must also
    // forget the failure to move.
    settings().write("a", 2);
    EXPECT_FALSE(settings().isUnsaved());

    putFile("tables.db", std::string(5000, 'x'));
    refuseToMove();
    settings().write("a", 3);
    // The same message is printed again, because a successful save lay between the two failures.
    EXPECT_EQ(takePrinted(), failed);
    files().injectFault = nullptr;
    ASSERT_FALSE(files().remove("tables.db", Directory::documents));

    // And then the disk fills up.
    const FailingWrite full("pwrite64", [](int, const void*, size_t, off_t) { return ENOSPC; });
    // The database now fails for want of room alone, so the exit below must not blame the damage
    // that was removed.
    settings().write("a", 4);
    runtime().exit();
    EXPECT_THAT(fakeNative().alerts,
                ElementsAre(Field(&Alert::message, HasSubstr("because there is no room left on the disk. "))));
}

TEST_F(TableStoreTest, EachFailingOperationLeavesADamagedTableOrACopyOfIt) {
    const std::string damaged = R"({"didShowTutorial": tru)";
    for (const bool throughFiles : {false, true}) {
        // A disk that fails once tests recovery within a save; one that goes on failing also
        // spoils the cleaning up.
        for (const bool lasts : {false, true}) {
            // Fails the first call, then the second and so on. If a save makes 12 calls, rounds 1
            // to 12 each strike one and round 13 strikes none and ends the loop, so the number of
            // calls need not be known.
            for (int failing = 1;; ++failing) {
                startOverEmpty(throughFiles);
                tableToDisk().write({{"a", 1}}, {settingsFile});
                damage(settingsFile, damaged, throughFiles);
                settings().get();
                console.clear();
                int calls = 0;
                // One counter serves the file operations and the four system calls, so failing
                // counts them in the order they happen.
                const auto fails = [&] { return ++calls == failing || (lasts && calls > failing); };
                files().injectFault = [&](auto...) { return fails() ? EIO : 0; };
                {
                    const FailingSqliteCall<0, int, const char*, int, int> open("open", fails);
                    const FailingSqliteCall<1, ssize_t, int, void*, size_t, off_t> read("pread64", fails);
                    const FailingSqliteCall<2, ssize_t, int, const void*, size_t, off_t> write("pwrite64", fails);
                    const FailingSqliteCall<3, int, const char*> unlink("unlink", fails);
                    settings().write("a", 2);
                }
                files().injectFault = nullptr;
                std::string told = takePrinted();
                const std::string trace = fmt::format("{} {} {}", throughFiles, lasts, failing);
                // The damaged text may be in its old place or in a single copy, but must not be
                // lost from both.
                ASSERT_TRUE(storedText(settingsFile, throughFiles) == damaged ||
                            copiesHolding(settingsFile, damaged) == 1)
                    << trace;

                // Once nothing fails, the table is saved, and what it held is in one copy, told once, after the
                // failure to keep it if there was one.
                console.clear();
                settings().save();
                told += takePrinted();
                EXPECT_EQ(tableToDisk().read({settingsFile}), Json({{"a", 2}})) << trace;
                EXPECT_EQ(copiesHolding(settingsFile, damaged), 1) << trace;
                const char* module = throughFiles ? "QBTableToFile" : "QBTableToDB";
                const std::string kept = keptAs(module, settingsFile, settingsFile + "-damaged") + "\n";
                const std::string failed = failedToKeep(module, settingsFile, settingsFile + "-damaged", EIO) + "\n";
                // A fault that struck the copying is told first; one that struck elsewhere leaves
                // only the message about the copy.
                EXPECT_THAT(told, AnyOf(kept, failed + kept)) << trace;
                // Too few calls were made for the fault to strike, so the checks above have also
                // covered an undisturbed run.
                if (calls < failing) break;
            }
        }
    }
}

TEST_F(TableStoreTest, CopiesADefaultOnlyWhenItDecodes) {
    writeResource("good.json", R"({"a": 1})");
    writeResource("bad.json", "{");
    putFile("t.json", "mine, if garbled");
    // A default that does not decode must not push the stored text aside, garbled as it is.
    EXPECT_TRUE(QBTableToFile::read(file, QBTableToFile::DefaultFile{"bad.json"}).is_null());
    EXPECT_THAT(errorHits, Contains("QBTableToFile: Default file 'bad.json' is not a JSON file."));
    EXPECT_EQ(QBTableToFile::readContentsOfFile(file), "mine, if garbled");

    const LogicalFile good{"good.json", Directory::resources};
    // With a usable default the garbled file is kept as a copy and the default takes its place.
    QBTableToFile::read(file, QBTableToFile::DefaultFile{"good.json"});
    tableToDisk().read({"u.json"}, good);
    QBTableToDB::read({"v.json"}, LogicalFile{"u.json"});
    EXPECT_EQ(QBTableToFile::read(file), Json({{"a", 1}}));
    EXPECT_EQ(files().read("t.json-damaged", Directory::documents).bytes, "mine, if garbled");
    EXPECT_EQ(QBTableToDB::read({"v.json"}), Json({{"a", 1}}));
}

TEST_F(TableStoreTest, ADefaultStandingInForATableThatCouldNotBeReadIsToldAndNotCopied) {
    writeResource("good.json", R"({"a": 1})");
    const LogicalFile good{"good.json", Directory::resources};
    const LogicalFile inFile{"f.json"};
    QBTableToFile::write(version(1), inFile);
    tableToDisk().write(version(2), file);
    // Only reading f.json fails; the default can still be read and a copy could still be written,
    // so its absence is the store's own choice.
    files().injectFault = [](FileOperation operation, const std::filesystem::path& path) {
        return operation == FileOperation::read && path.filename() == "f.json" ? EIO : 0;
    };
    Json table;
    EXPECT_EQ(QBTableToFile::readOrDefault(inFile, QBTableToFile::DefaultFile{good.name}, table), ReadStatus::blocked);
    EXPECT_EQ(table, Json({{"a", 1}}));
    files().injectFault = nullptr;
    {
        // The exclusive lock bars the store from reading the database until the block ends.
        Database lock = database("tables.db");
        lock.execute("begin exclusive");
        table = nullptr;
        EXPECT_EQ(tableToDisk().readOrDefault(file, good, table), ReadStatus::blocked);
        EXPECT_EQ(table, Json({{"a", 1}}));
        table = nullptr;
        // u.json was not saved, so no default can stand in and the table stays null.
        EXPECT_EQ(QBTableToDB::readOrDefault(file, LogicalFile{"u.json"}, table), ReadStatus::blocked);
        EXPECT_TRUE(table.is_null());
    }
    EXPECT_EQ(QBTableToFile::read(inFile), version(1));
    EXPECT_EQ(tableToDisk().read(file), version(2));
    EXPECT_FALSE(hasFile("t.json"));

    table = nullptr;
    // A table that is truly absent is no failure: the default is taken and copied.
    EXPECT_EQ(tableToDisk().readOrDefault({"new.json"}, good, table), ReadStatus::complete);
    EXPECT_EQ(tableToDisk().read({"new.json"}), Json({{"a", 1}}));
}

TEST_F(TableStoreTest, RefusesResourcesOutsideNamesAndUnknownPrimaries) {
    EXPECT_THROW(tableToDisk().write(version(1), {"t.json", Directory::resources}), Error);
    EXPECT_THROW(QBTableToFile::write(nullptr, file), Error);
    // A name that leads out of the folder is reported when the file is opened, not thrown like the
    // two misuses above.
    QBTableToFile::write(version(1), {"../escaped.json"});
    EXPECT_FALSE(exists(std::filesystem::path(options.documentsFolder) / "../escaped.json"));
    EXPECT_THAT(errorHits, Contains(StartsWith("QBTableToFile: Failed to open '../escaped.json-new' as 'w'. Code")));
    provide<QBTableToDiskConfig>().primary = "nowhere";
    EXPECT_THROW(QBTableToDisk(), Error);
}

TEST_F(TableStoreTest, EachFailingFileOperationLeavesTheOldTableOrTheNew) {
    int kept = 0;
    // The disk fails once, or from that call on.
    for (const bool lasts : {false, true}) {
        for (int failing = 1;; ++failing) {
            QBTableToFile::write(version(1), file);
            int calls = 0;
            files().injectFault = [&](auto...) {
                return ++calls == failing || (lasts && calls > failing) ? ENOSPC : 0;
            };
            QBTableToFile::write(version(2), file);
            files().injectFault = nullptr;

            const Json stored = QBTableToFile::read(file);
            ASSERT_TRUE(stored == version(1) || stored == version(2)) << failing;
            const bool wasReported = !takeErrorHits().empty();
            // The old table may remain only if an error was reported; the new one may be stored
            // with or without a report.
            EXPECT_TRUE(stored == version(2) || wasReported) << failing;
            kept += stored == version(1);
            if (calls < failing) break;
        }
    }
    // Guards the sweep itself: if the faults stopped striking, each round would save version 2 and
    // the checks above would pass without testing anything.
    EXPECT_GE(kept, 8);
    EXPECT_FALSE(hasFile("t.json-new"));
}

TEST_F(TableStoreTest, AFolderThatCannotBeSyncedAfterTheRenameLeavesTheSaveDone) {
    options.device.isSimulator = true;
    restart();
    files().injectFault = [](FileOperation operation, const std::filesystem::path& path) {
        // Files still sync; only the folder fails, which happens after the rename has put the new
        // table in place.
        return operation == FileOperation::sync && is_directory(path) ? EIO : 0;
    };
    EXPECT_TRUE(QBTableToFile::write(version(1), file));
    settings().write("a", 1);
    files().injectFault = nullptr;
    EXPECT_FALSE(settings().isUnsaved());
    EXPECT_EQ(QBTableToFile::read(file), version(1));
    EXPECT_EQ(QBTableToFile::read({"QBSettingsFile.json"}), Json({{"a", 1}}));
    EXPECT_THAT(errorHits, Each(StartsWith("QBTableToFile: Failed to sync the folder after renaming '")));
    EXPECT_THAT(errorHits, SizeIs(2));
    EXPECT_FALSE(hasFile("t.json-new"));
}

TEST_F(TableStoreTest, EachFailingCallOfTheDatabaseLeavesTheOldTableOrTheNew) {
    int kept = 0;
    for (const bool lasts : {false, true}) {
        for (int failing = 1;; ++failing) {
            tableToDisk().write(version(1), file);
            int calls = 0;
            {
                const auto fails = [&] { return ++calls == failing || (lasts && calls > failing); };
                const FailingSqliteCall<0, int, const char*, int, int> open("open", fails);
                const FailingSqliteCall<1, ssize_t, int, void*, size_t, off_t> read("pread64", fails);
                const FailingSqliteCall<2, ssize_t, int, const void*, size_t, off_t> write("pwrite64", fails);
                const FailingSqliteCall<3, int, const char*> unlink("unlink", fails);
                tableToDisk().write(version(2), file);
            }
            const Json stored = tableToDisk().read(file);
            ASSERT_TRUE(stored == version(1) || stored == version(2)) << failing;
            // A failing disk is no damage: a sound database must not be set aside for it.
            ASSERT_FALSE(hasFile("tables.db-damaged")) << failing;
            kept += stored == version(1);
            if (calls < failing) break;
        }
    }
    EXPECT_GE(kept, 30);
}

TEST_F(TableStoreTest, AnIoErrorWhileReadingNeverPassesForAnAbsentTable) {
    tableToDisk().write(version(1), file);
    for (int failing = 1;; ++failing) {
        int calls = 0;
        const FailingSqliteCall<1, ssize_t, int, void*, size_t, off_t> read("pread64",
                                                                            [&] { return ++calls == failing; });
        Json table;
        const ReadStatus status = tableToDisk().readInto(file, table);
        // The read must give the table or say blocked. An owner told that the table was absent
        // would save over one that is still there.
        EXPECT_TRUE(status == ReadStatus::blocked || table == version(1)) << failing;
        if (calls < failing) break;
    }
    EXPECT_THAT(errorHits, Not(IsEmpty()));
}

TEST_F(TableStoreTest, AProcessKilledWhileSavingLeavesItsLastTableOrTheNext) {
    // A constant seed draws the same delays in each run; where the child stands at that moment
    // still varies.
    std::mt19937 moments(1);
    for (const bool throughFiles : {false, true}) {
        options.device.isSimulator = throughFiles;
        restart();
        for (int round = 0; round < 25; ++round) {
            tableToDisk().write(version(0), file);
            int last = 0;
            // Assertions in a helper end only the helper; this macro ends the test as well.
            ASSERT_NO_FATAL_FAILURE(
                killWhileSaving([this](int number) { tableToDisk().write(version(number), file); }, moments, last));
            const Json stored = tableToDisk().read(file);
            ASSERT_TRUE(stored == version(last) || stored == version(last + 1)) << round;
        }
    }
    EXPECT_THAT(errorHits, IsEmpty());
}

TEST_F(StoreRoundsTest, EachFailingOperationLeavesAnOwnersOldTableOrItsNew) {
    for (const bool throughFiles : {false, true}) {
        options.device.isSimulator = throughFiles;
        for (const StoreRound& store : stores) {
            for (const bool lasts : {false, true}) {
                for (int failing = 1;; ++failing) {
                    restart();
                    // Stored before the faults begin, so version 1 is whole when the owner reads
                    // it.
                    store.prepare(1);
                    int calls = 0;
                    const auto fails = [&] { return ++calls == failing || (lasts && calls > failing); };
                    if (throughFiles) {
                        files().injectFault = [&](auto...) { return fails() ? EIO : 0; };
                        store.run(1);
                        files().injectFault = nullptr;
                    } else {
                        const FailingSqliteCall<0, int, const char*, int, int> open("open", fails);
                        const FailingSqliteCall<1, ssize_t, int, void*, size_t, off_t> read("pread64", fails);
                        const FailingSqliteCall<2, ssize_t, int, const void*, size_t, off_t> write("pwrite64", fails);
                        const FailingSqliteCall<3, int, const char*> unlink("unlink", fails);
                        store.run(1);
                    }
                    const auto stored = store.stored();
                    // An empty or default table saved over the old one gives no version and fails
                    // here.
                    ASSERT_TRUE(stored == 1 || stored == 2) << store.name << " " << throughFiles << " " << failing;
                    if (calls < failing) break;
                }
            }
        }
    }
}

TEST_F(StoreRoundsTest, AnOwnerKilledWhileSavingLeavesItsLastTableOrTheNext) {
    std::mt19937 moments(2);
    for (const bool throughFiles : {false, true}) {
        options.device.isSimulator = throughFiles;
        restart();
        for (const StoreRound& store : stores) {
            for (int round = 0; round < 10; ++round) {
                store.prepare(1);
                int last = 0;
                ASSERT_NO_FATAL_FAILURE(killWhileSaving(store.run, moments, last));
                // Round n saves version n + 1.
                const auto stored = store.stored();
                // If 3 is the last number received, version 4 was saved and version 5 may have
                // been.
                ASSERT_TRUE(stored == last + 1 || stored == last + 2) << store.name << " " << round;
            }
        }
    }
}

}  // namespace
}  // namespace qb
