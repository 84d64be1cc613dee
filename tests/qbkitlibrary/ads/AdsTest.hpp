/*
 * Sets up an application that fetches its ads list from a local server, with scripted plug-ins in
 * place of the ad networks. The list's address is configured at launch, and the ads facade is
 * started later, so a test can provide its plug-ins in between. Notifications about ads, blocking
 * and the more-games screen are recorded by name in the order they arrive, and can be taken out
 * for comparison.
 */
#pragma once

#include "ScriptedAdPlugin.hpp"
#include "qbkitlibrary/ads/QBAds.hpp"
#include "qbkitlibrary/ads/QBAdsConfig.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "support/engine/FakeNative.hpp"
#include "support/engine/LoopbackServer.hpp"
#include "support/qbkitlibrary/ScreenTest.hpp"

namespace qb {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// An application whose ads list comes from a server of the test's own.
class AdsTest : public ScreenTest {
protected:
    void launch() override {
        ScreenTest::launch();
        provide<QBAdsConfig>(QBAdsConfig{.urlAndroid = server.url("/ads.json")});
        for (const Signal<>& signal :
             {kQBWillBlockUI, kQBInterstitialClosedEvent, kQBAdsWillStartVideo, kQBAdsDidStopVideo,
              kQBAdsIncentivizedInterstitialLoaded, kQBAdsIncentivizedInterstitialUnavailable,
              kMoreGamesOpenedNotification, kMoreGamesClosedNotification}) {
            // The signal is captured by copy, since the list it comes from is gone after the loop.
            notifications().registerListener(signal, *this, [this, signal] { signals.push_back(signal.path.front()); });
        }
    }

    /// Starts the facade on that list, and runs until the networks have had their first requests.
    void startAds(const std::string& list) {
        // The reply has to be in place before ads() is called, which sets off the request for it.
        server.reply("/ads.json", {.body = list});
        ads();
        awaitHttp();
        tick(2);
        for (ScriptedAdPlugin* plugin : plugins()) {
            // Drops the start-up calls, so that the logs begin with the first requests for ads.
            std::erase_if(plugin->calls, [](const std::string& call) { return call.starts_with("init"); });
        }
    }

    static ScriptedAdPlugin& scripted(std::string name) { return providePlugin<ScriptedAdPlugin>(std::move(name)); }

    // The button's centre is taken as 22 units in from the right and top edges.
    void tapCloseButton() { tap({screen().screenRight - 22, screen().screenTop + 22}); }

    // Hands over the record and leaves it empty, so each call covers what came since the last one.
    std::vector<std::string> takeSignals() { return std::exchange(signals, {}); }

    LoopbackServer server;
    std::vector<std::string> signals;

private:
    static std::vector<ScriptedAdPlugin*> plugins() {
        std::vector<ScriptedAdPlugin*> found;
        for (const auto& [name, plugin] : require<Plugins>().byName) {
            // Plug-ins of other kinds come back as null and are passed over.
            if (auto* scripted = findPlugin<ScriptedAdPlugin>(name)) found.push_back(scripted);
        }
        return found;
    }
};

}  // namespace qb
