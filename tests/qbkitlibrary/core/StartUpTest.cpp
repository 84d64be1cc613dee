#include "engine/scenes/SceneManager.hpp"
#include "qbkitlibrary/QBLibrary.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"
#include "qbkitlibrary/core/modules/QBRequire.hpp"
#include "qbkitlibrary/versions/QBVersion.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

class StartUpTest : public LibraryTest {
protected:
    void launch() override {
        LibraryTest::launch();
        provide<QBVersionConfig>();
    }

    double firstDrawOfANewRun() {
        wallTime += 1s;
        restart();
        QBLibrary::start();
        return randomSource().fraction();
    }
};

TEST_F(StartUpTest, PutsTheLibrarysModulesUnderTheirPathsAndRunsOnce) {
    QBLibrary::start();
    auto& loader = require<QBRequire>();
    EXPECT_EQ(loader.load<QBNotification>("qbkitlibrary.QBNotification").get(), &notifications());
    EXPECT_EQ(loader.load<SceneManager>("SceneManager").get(), &require<SceneManager>());

    const double draw = randomSource().fraction();
    QBLibrary::start();
    EXPECT_NE(randomSource().fraction(), draw);
}

TEST_F(StartUpTest, SeedsFromTheClockUnlessTheRunWasGivenASeed) {
    EXPECT_NE(firstDrawOfANewRun(), firstDrawOfANewRun());
    options.seed = 7;
    EXPECT_EQ(firstDrawOfANewRun(), firstDrawOfANewRun());
}

TEST_F(StartUpTest, SeedsTheRandomSourceAfreshWithTheRunsSeed) {
    options.seed = 7;
    const auto firstDrawAfterStart = [&](int drawsBefore) {
        restart();
        for (int draw = 0; draw < drawsBefore; ++draw) randomSource().fraction();
        QBLibrary::start();
        return randomSource().fraction();
    };
    EXPECT_EQ(firstDrawAfterStart(0), firstDrawAfterStart(3));
}

}  // namespace
}  // namespace qb
