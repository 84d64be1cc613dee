/*
 * Exercises the path-based module loader: how a request is resolved, how often a module's body
 * runs, what a failing or self-requiring module gives, and how level data is linked when read. The
 * fixture defines modules whose value is their own path, so the string from load names the
 * candidate that won. A null result reads as "nothing", and bodiesRun shows whether a stored value
 * was reused.
 */
#include <ranges>

#include "engine/scenes/SceneManager.hpp"
#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/QBDameReader.hpp"
#include "qbkitlibrary/core/modules/QBRequire.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class ModuleLoaderTest : public LibraryTest {
protected:
    QBRequire& loader() { return require<QBRequire>(); }

    /// Defines a module whose value is its own path.
    void define(
        const std::string& path, const std::function<void()>& body = [] {}) {
        // The body is captured by copy because it runs at the first load, after define has
        // returned.
        loader().define(path, [this, body](const std::string& ownPath) {
            ++bodiesRun;
            body();
            return std::make_shared<std::string>(ownPath);
        });
    }

    std::string load(const std::string& path) {
        const auto value = loader().load<std::string>(path);
        return value ? *value : "nothing";
    }

    int bodiesRun = 0;
};

TEST_F(ModuleLoaderTest, FollowsRedirectionsThenTriesTheOldFolderTheExactPathAndThePlainName) {
    struct Case {
        std::string request;
        std::vector<std::string> triesInOrder;
    };
    // In "a.b.Foo" the last name is redirected with its folder kept, giving a.b.Bar-r2; the old
    // folder then takes the bare name, and the plain name loses everything from the first dash.
    // "Foo-r2-beta" is not redirected, since its whole last name has to match. A target with dots,
    // as for widget, replaces the whole path.
    for (const auto& [request, tries] : std::vector<Case>{
             {"lib.QBStyle-v1", {"qbkitlibrary.old.QBStyle-v1", "lib.QBStyle-v1", "lib.QBStyle"}},
             {"Foo-r2-beta", {"qbkitlibrary.old.Foo-r2-beta", "Foo-r2-beta", "Foo"}},
             {"Baz-", {"Baz-", "Baz"}},
             {"a.b.Foo", {"qbkitlibrary.old.Bar-r2", "a.b.Bar-r2", "a.b.Bar"}},
             {"any.widget", {"qbkitlibrary.widgetLibrary.widget"}},
             {"SceneManager", {"qbkitlibrary.ExternalLibraries.SceneManager"}},
         }) {
        restart();
        provide<QBRequireConfig>().redirections = {{"Foo", "Bar-r2"}, {"widget", "qbkitlibrary.widgetLibrary.widget"}};
        EXPECT_EQ(load(request), "nothing");
        // The least preferred first, so that each definition takes over from the one before.
        for (std::size_t i = tries.size(); i-- > 0;) {
            define(tries[i]);
            // The same request is loaded again after each definition, so an earlier answer must
            // not be remembered for the request.
            EXPECT_EQ(load(request), tries[i]);
        }
    }
    // A module that is merely absent is no error for load.
    EXPECT_THAT(errorHits, IsEmpty());
}

TEST_F(ModuleLoaderTest, ABodyRunsOnceWhateverPathLeadsToIt) {
    define("lib.Foo");
    EXPECT_EQ(bodiesRun, 0);
    EXPECT_EQ(loader().load<std::string>("lib.Foo-v1"), loader().require<std::string>("lib.Foo"));
    EXPECT_EQ(bodiesRun, 1);

    // Unlike load, oldRequire takes the path as it is and does not strip "-v1".
    EXPECT_THROW(loader().oldRequire<std::string>("lib.Foo-v1"), ModuleNotFound);
    // The stored value is a string, so asking for an int gives null and one error hit.
    EXPECT_EQ(loader().load<int>("lib.Foo"), nullptr);
    EXPECT_EQ(errorHits.size(), 1u);

    loader().define<SceneManager>("Scenes");
    EXPECT_EQ(loader().load<SceneManager>("Scenes").get(), &require<SceneManager>());
}

TEST_F(ModuleLoaderTest, AFailureIsReportedEachTimeEvenWhenItsTextSaysNotFound) {
    define("Rating", [] { throw Error("QBRatingConfig not found!"); });
    define("Needy", [&] { loader().oldRequire<int>("Absent"); });
    EXPECT_EQ(load("Rating"), "nothing");
    // The body is not tried again: the second report repeats the stored text behind a prefix.
    EXPECT_EQ(load("Rating"), "nothing");
    EXPECT_EQ(load("Needy"), "nothing");
    EXPECT_THAT(takeErrorHits(),
                ElementsAre("QBRequire: require for 'Rating' failed with message: QBRatingConfig not found!",
                            EndsWith("message: (loop or previous error) QBRatingConfig not found!"),
                            EndsWith("'Needy' failed with message: module 'Absent' not found")));

    require<ErrorHits>().hook = nullptr;
    load("Rating");
    EXPECT_TRUE(printed("QBRequire: require for 'Rating' failed"));
}

TEST_F(ModuleLoaderTest, AModuleThatNeedsItselfGetsNothingButStillLoads) {
    // The inner load finds its own module still loading, reports that and returns null, so the
    // body can finish.
    define("Snake", [&] { EXPECT_EQ(load("Snake"), "nothing"); });
    EXPECT_EQ(load("Snake"), "Snake");
    EXPECT_THAT(errorHits, ElementsAre(testing::HasSubstr("(loop or previous error) ")));
}

TEST_F(ModuleLoaderTest, RelativePathsGoUpOneFolderForEachStep) {
    EXPECT_EQ(relativePath("Stylesheet", "lib.QBContents.X.X"), "lib.QBContents.X.Stylesheet");
    EXPECT_EQ(relativePath("../Wrappers.Adx", "lib.QBNatives.QBAdX"), "lib.Wrappers.Adx");
    // The module's own name goes first, leaving "lib"; one step up empties the path and further
    // steps change nothing.
    EXPECT_EQ(relativePath("../../../Top", "lib.Module"), "Top");
}

TEST_F(ModuleLoaderTest, ALevelIsLinkedOnceHoweverOftenItIsRead) {
    auto level = std::make_shared<LevelData>(
        LevelData{.layers = {{{{.linkId = 1}, {}}}, {{{.linkId = 2}, {.linkId = 3}}}}, .links = {{1, 3}, {1, 2}}});
    loader().define("Level1", [&](const std::string&) { return level; });
    QBDameReader::readFile("Level1");
    EXPECT_EQ(QBDameReader::readFile("Level1"), level);

    auto& door = level->layers[0].items[0];
    auto& keys = level->layers[1].items;
    // Two reads still leave two links, in the order of the links list: id 3, then id 2.
    EXPECT_THAT(door.linksTo, ElementsAre(&keys[1], keys.data()));
    EXPECT_THAT(keys[0].linksFrom, ElementsAre(&door));

    // No item has id 9, and the next read notices although the level was linked before.
    level->links.push_back({1, 9});
    EXPECT_THROW(QBDameReader::readFile("Level1"), Error);
    EXPECT_THROW(QBDameReader::readFile("Level2"), Error);
}

}  // namespace
}  // namespace qb
