/*
 * Exercises the small helpers: splitting and formatting text, enumeration keys, argument binding,
 * time stamps and file copying. The file tests work on a source in the temporary directory and a
 * destination in the documents directory, both written anew by SetUp. They inject faults into file
 * operations to check that a failed copy leaves either the old contents or the new ones, never a
 * mixture.
 */
#include <cerrno>

#include "engine/files/Files.hpp"
#include "qbkitlibrary/core/FileCopy.hpp"
#include "qbkitlibrary/core/Format.hpp"
#include "qbkitlibrary/core/Functions.hpp"
#include "qbkitlibrary/core/Keys.hpp"
#include "qbkitlibrary/core/Strings.hpp"
#include "qbkitlibrary/core/TimeStamp.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using testing::ElementsAre;

using UtilitiesTest = LibraryTest;

TEST_F(UtilitiesTest, SplittingDropsOnlyAnEmptyFirstOrLastPiece) {
    using Pieces = std::vector<std::string>;
    // The text ".." splits into three empty pieces; the first and last are dropped and the middle
    // one stays.
    for (const auto& [text, pieces] : std::map<std::string, Pieces>{{"a.b.c", {"a", "b", "c"}},
                                                                    {".a", {"a"}},
                                                                    {"a..b", {"a", "", "b"}},
                                                                    {"a.", {"a"}},
                                                                    {"..", {""}},
                                                                    {"", {}}}) {
        EXPECT_EQ(stringSplit(text, "."), pieces) << text;
    }
}

TEST_F(UtilitiesTest, FormatsConvertTheirArgumentsAndInsertTextsLiterally) {
    EXPECT_EQ(formatText("spray%02d", 3), "spray03");
    // The "%s" inside the inserted text is not read as a format, 7.9 is cut to 7, and the surplus
    // argument is ignored.
    EXPECT_EQ(formatText("%s and %s, %d%%", "50%s", 2.5, 7.9, "surplus"), "50%s and 2.5, 7%");
    EXPECT_EQ(formatText("%-4s|%.2f|%x|%d|%c", 12, 1, 255, "42", 65), "12  |1.00|ff|42|A");

    for (const char* format : {"100%", "%n", "%*d", "%2000000000d", "%1$s", "%s %s", "%d"}) {
        EXPECT_THROW(formatText(format, "text"), Error) << format;
    }
    // The value is numeric but far outside the range of an integer.
    EXPECT_THROW(formatText("%d", 1e300), Error);
}

TEST_F(UtilitiesTest, KeysCountPerGroupUnlessTheBuildIsForDebugging) {
    const auto keys = [] {
        const auto group = newKeyGroup("g");
        // Braces evaluate from left to right, so a and b get 1 and 2 from the default group, while
        // c and d each come first in their own.
        return std::vector{newKey("a"), newKey("b"), newKey("c", group), newKey("d", newKeyGroup("h"))};
    };
    EXPECT_EQ(keys(), (std::vector<EnumerationKey>{1, 2, 1, 1}));
    restartInDebug();
    EXPECT_EQ(keys(), (std::vector<EnumerationKey>{"a", "b", "c", "d"}));
}

// The call is 10 - 3. The qualifier keeps std::bind out, which the std::minus argument would
// otherwise bring into the lookup.
TEST_F(UtilitiesTest, BoundArgumentsComeFirst) { EXPECT_EQ(qb::bind(std::minus{}, 10)(3), 7); }

TEST_F(UtilitiesTest, TimeStampsApplyTheirZoneAndDropFractions) {
    const auto noon = makeTimeStamp("2024-05-17T12:00:00Z").value();
    EXPECT_LE(std::chrono::abs(noon.time_since_epoch() - 1715947200s), 14h);
    // 12:00:05 at +02:30 is 09:30:05 UTC, which is noon plus 5 seconds less 150 minutes.
    EXPECT_EQ(makeTimeStamp("2024-05-17T12:00:05.75+02:30"), noon + 5s - 150min);
    EXPECT_EQ(makeTimeStamp("2024-05-17T12:00:00-0100"), noon + 1h);
    for (const char* text : {"", "yesterday", "2024-05-17", "2024-05-17T12:00:00", "2024-05-17T12:00:00+1"}) {
        EXPECT_FALSE(makeTimeStamp(text)) << text;
    }
}

class FileCopyTest : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        ASSERT_FALSE(files().write("from", Directory::temporary, kFresh));
        ASSERT_FALSE(files().write("to", Directory::documents, "old"));
    }

    static CopyResult copy(std::string_view source, bool overwrite) {
        return copyFile(source, Directory::temporary, "to", Directory::documents, overwrite);
    }
    static std::string destination() { return files().read("to", Directory::documents).bytes; }

    // The length is given because the text holds a zero byte, at which a plain literal would end;
    // the bytes also show any change to line endings.
    const std::string kFresh{"new\0\r\n", 6};
};

TEST_F(FileCopyTest, OverwritesOnlyWhenAsked) {
    EXPECT_EQ(copy("absent", true), CopyResult::sourceMissing);
    EXPECT_EQ(copy("from", false), CopyResult::destinationExists);
    EXPECT_EQ(destination(), "old");
    EXPECT_EQ(copy("from", true), CopyResult::copied);
    EXPECT_EQ(destination(), kFresh);
}

TEST_F(FileCopyTest, ASourceThatDoesNotOpenForReadingIsMissing) {
    files().injectFault = [](FileOperation operation, const std::filesystem::path& path) {
        // Just the opening of the source fails; other operations go through.
        return operation == FileOperation::open && path.filename() == "from" ? EACCES : 0;
    };
    EXPECT_EQ(copy("from", true), CopyResult::sourceMissing);
    files().injectFault = nullptr;
    EXPECT_FALSE(printed("read error!"));
    EXPECT_EQ(destination(), "old");
}

TEST_F(FileCopyTest, WhicheverOperationFailsTheDestinationIsTheOldFileOrTheNewOne) {
    // Starts at 1 so that the loop is entered; each pass then counts its own operations.
    int operations = 1;
    for (int failing = 0; failing < operations; ++failing) {
        ASSERT_FALSE(files().write("to", Directory::documents, "old"));
        operations = 0;
        files().injectFault = [&](auto...) { return operations++ == failing ? EIO : 0; };
        const CopyResult result = copy("from", true);
        // Cleared before the checks, which read through the same file layer.
        files().injectFault = nullptr;

        // A copy reported as done must hold the new bytes; a failed one may hold either version.
        EXPECT_THAT(destination(), testing::AnyOf(kFresh, result == CopyResult::copied ? kFresh : "old")) << failing;
        EXPECT_THAT(files().list("", Directory::documents), ElementsAre("to"));
        // A failed pass stops early and counts too few operations, so the limit is raised to let
        // the next index be tried. After a failure at index 0 it is at least 2, so index 1
        // follows.
        if (result != CopyResult::copied) operations = std::max(operations, failing + 2);
    }
    for (const char* message : {"read error!", "writeFileName open error!", "write error!"}) {
        EXPECT_TRUE(printed(message)) << message;
    }
}

}  // namespace
}  // namespace qb
