#pragma once

#include "engine/desktop/Launcher.hpp"
#include "engine/display/Group.hpp"
#include "engine/native/WebView.hpp"

namespace engine {

/// Stands in for a web view: it offers to open its address in the browser, and reports a failed load when it cannot.
class WebPanel : public WebView {
public:
    WebPanel(WebViewParams params, Group& layer, Launcher& launcher);
    ~WebPanel() override;
    WebPanel(const WebPanel&) = delete;
    WebPanel& operator=(const WebPanel&) = delete;

private:
    void load(const std::string& url) override;
    void giveUp(const std::string& url);
    /// Replaces what the panel says.
    void showCard(const std::string& message);

    Launcher& launcher_;
    Ref<Group> root_;
    Ref<Group> card_;
};

}  // namespace engine
