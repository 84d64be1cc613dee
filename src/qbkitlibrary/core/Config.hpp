#pragma once

#include <string>

namespace qb {

/// The library's own settings. The game hands them in with `provide<ConfigQB>(...)` before the library starts.
struct ConfigQB {
    /// The prefix of the library's module paths.
    std::string libPath = "qbkitlibrary.";
    /// The prefix of the configuration modules' paths.
    std::string libConfigPath = "QBConfig.";
    /// The library's folder among the resources.
    std::string libFolder = "qbkitlibrary/";
    /// Turns on warnings, the logger, the debug overlay and the "Recoverable error" alert.
    bool debug = false;
    /// The application's identifier in its store.
    std::string appstoreID;
    /// Its package name in the Google store.
    std::string androidBundle;
    /// Its product number in the Nook store; empty where the game is not sold there.
    std::string nookAppEAN;
    /// Keeps Android's system bars hidden, in builds for the Google store.
    bool forceImmersive = false;
};

/// The store that a build targets, handed in with `provide<QBStore>(...)`.
struct QBStore {
    bool apple = false;
    bool google = false;
    bool amazon = false;
    bool microsoft = false;
};

/// The provided settings, or the defaults.
ConfigQB& configQB();
/// The provided store flags, or none.
QBStore& storeFlags();

}  // namespace qb
