#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/natives/QBNativeInfo.hpp"
#include "qbkitlibrary/natives/QBNativePluginLoader.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using namespace testing;
using NativesTest = LibraryTest;

struct Toy : Plugin {
    virtual void init(int, const std::string&) {}
};

struct ToySubstitute : Toy, PluginSubstitute {
    using PluginSubstitute::PluginSubstitute;
    void init(int number, const std::string& text) override { printCall("init", number, text); }
};

TEST_F(NativesTest, AMissingPluginIsReplacedByOneThatPrints) {
    const auto load = [] { return QBNativePluginLoader::loadPlugin<Toy, ToySubstitute>("QBNToy"); };
    load()->init(1, "a");
    EXPECT_THAT(console, ElementsAre(StartsWith("Error loading 'QBNToy': "), "QBNToy: Calling method 'init': \t1\ta"));
    restartInDebug();
    load();
    const Toy& real = providePlugin<Toy>("QBNToy");
    EXPECT_EQ(load().get(), &real);
    EXPECT_THAT(errorHits, ElementsAre(StartsWith("Error loading 'QBNToy': ")));
}

TEST_F(NativesTest, TheAndroidUserAgentNeedsAPluginThatGivesAnEmptyOne) {
    struct Mute : NativeInfoPlugin {
        std::optional<std::string> getUserAgent() override { return ""; }
    };
    restartOn("Android");
    EXPECT_THAT(QBNativeInfo().getUserAgent(), HasSubstr("iPhone"));
    EXPECT_TRUE(printed("Hostkit Enterprise: QBNNativeInfo missing."));
    providePlugin<Mute>(NativeInfoPlugin::name);
    EXPECT_THAT(QBNativeInfo().getUserAgent(), HasSubstr("Android"));
}

TEST_F(NativesTest, ConvertsToEachPlatformsNativeUnits) {
    options.screenPixels = {1280, 1920};
    options.device.approximateDpi = 480;
    for (const auto& [platformName, model, scale, sizeScale] : {std::tuple{"iPhone OS", "iPhone", 1.0, 1.0},
                                                                {"iPhone OS", "iPad", 0.5, 0.5},
                                                                {"Android", "Phone", 0.75, 0.75},
                                                                {"WinPhone", "Phone", 0.25, 1.0}}) {
        options.device.model = model;
        restartOn(platformName);
        const QBNativeInfo info;
        EXPECT_EQ(info.convertHostkitPointToNative({screen().screenLeft + 30, screen().screenTop}),
                  (Point{30 / scale, 0}));
        EXPECT_EQ(info.convertHostkitSizeToNative({320, 50}), (Size{320 * sizeScale, 50 * sizeScale}));
    }
}

}  // namespace
}  // namespace qb
