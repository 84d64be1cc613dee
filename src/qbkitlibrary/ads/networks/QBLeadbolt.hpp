#pragma once

#include "engine/native/Plugins.hpp"
#include "qbkitlibrary/ads/networks/AdSlot.hpp"

namespace qb {

/// The engine's plug-in for Leadbolt, which answers through one listener.
class LeadboltPlugin : public Plugin {
public:
    static constexpr const char* name = "plugin.leadbolt";
    /// Hears "onModuleCached", "onModuleLoaded", "onModuleClosed", "onModuleFailed" and others.
    using Listener = std::function<void(std::string_view phase)>;

    virtual void startSession(const Json& apiKey) = 0;
    virtual void init(Listener listener) = 0;
    /// Loads an ad module, and shows it.
    virtual void loadModuleToCache(const std::string& module) = 0;
    virtual void loadModule(const std::string& module) = 0;
};

/// Shows Leadbolt's cached ad module as an interstitial, and locks the back key meanwhile.
class QBLeadbolt : public AdNetwork {
public:
    QBLeadbolt();

    bool init(const Json& networkParams, const AdCallbacks& callbacks) override;
    bool isAvailable() const override { return plugin_ != nullptr; }

    void prepareInterstitial(const std::string& screenTag, AdAnswer answer) override;
    AdRef getPreparedInterstitial(const std::string&) override { return interstitial_.ad; }
    void displayInterstitial(const AdRef& ad, const std::string& screenTag) override;

private:
    void onEvent(std::string_view phase);
    void onModuleClosed();

    LeadboltPlugin* plugin_;
    bool inited_ = false;
    AdSlot interstitial_;
    bool displayInterstitialCalled_ = false;
    std::function<void()> closeInterstitialCallback_ = [] {};
};

}  // namespace qb
