/*
 * Checks reading, writing and folder limits of the file module against real folders. Writing,
 * renaming and removing give an error or nothing, so EXPECT_FALSE there means success, while a
 * read result is false when it failed.
 */
#include "engine/files/Files.hpp"
#include "support/engine/EngineTest.hpp"

namespace engine {
namespace {

using FilesTest = EngineTest;
using enum Directory;

TEST_F(FilesTest, WritesRenamesListsAndRemoves) {
    // Zero bytes must survive, so the content can't be treated as a C string.
    const std::string bytes(200'000, '\0');
    EXPECT_FALSE(files().write("a/new", documents, bytes));
    EXPECT_FALSE(files().append("a/new", documents, "!"));
    EXPECT_FALSE(files().write("a/old", documents, "old"));
    // Renaming replaces the existing target, which is why one name is left.
    EXPECT_FALSE(files().rename("a/new", "a/old", documents));
    EXPECT_THAT(files().list("a", documents), testing::ElementsAre("old"));
    EXPECT_EQ(files().read("a/old", documents).bytes, bytes + "!");
    EXPECT_FALSE(files().exists("a/old", temporary));

    EXPECT_FALSE(files().remove("a/old", documents));
    EXPECT_TRUE(files().read("a/old", documents).error.value().isNotFound());
}

TEST_F(FilesTest, NoNameLeadsOutsideAndResourcesStayAsTheyAre) {
    ASSERT_FALSE(files().write("secret", documents, "x"));
    // The file exists, so both the climbing and the absolute name would find it if they were
    // followed.
    for (const std::string& name : {std::string("../documents/secret"), options.documentsFolder + "/secret"}) {
        EXPECT_FALSE(files().read(name, temporary)) << name;
        EXPECT_FALSE(files().pathFor(name, temporary)) << name;
        EXPECT_TRUE(files().write(name, temporary, "y")) << name;
    }
    writeResource("Menu/today.txt", "waffles");
    EXPECT_TRUE(files().remove("Menu/today.txt", resources));
    EXPECT_EQ(files().read("assets/Menu/today.txt", resources).bytes, "waffles");
    EXPECT_FALSE(files().pathFor("Menu/tomorrow.txt", resources));
}

TEST_F(FilesTest, AFailureOfAnyStepOfAWriteIsReported) {
    using enum FileOperation;
    for (const auto failing : {open, write, sync, close}) {
        // The hook fails one chosen step and lets the others through with 0.
        files().injectFault = [failing](auto operation, const auto&) { return operation == failing ? ENOSPC : 0; };
        EXPECT_EQ(files().write("file", documents, "x").value().code, ENOSPC);
    }
}

}  // namespace
}  // namespace engine
