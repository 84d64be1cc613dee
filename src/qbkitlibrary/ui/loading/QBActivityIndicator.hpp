#pragma once

#include "engine/native/Plugins.hpp"

namespace qb {

/// The optional plug-in that shows the busy indicator on Android 5 and later.
class ProgressDialoguePlugin : public engine::Plugin {
public:
    static constexpr std::string_view name = "plugin.dialogue.progressbar";

    virtual void setActivityIndicator(bool status) = 0;
};

/// The busy indicator: the plug-in's where that serves, else the platform's own.
class QBActivityIndicator : public engine::Owner {
public:
    QBActivityIndicator();

    void setActivityIndicator(bool status);
    /// Sends the calls of `native().setActivityIndicator` here too.
    void replaceNative();

private:
    ProgressDialoguePlugin* plugin_ = nullptr;
};

}  // namespace qb
