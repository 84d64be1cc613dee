#pragma once

#include <string>

#include "engine/native/Plugins.hpp"

namespace qb {

namespace QBRegister {

/// Reports the installation through the social SDK's plug-in, on a later tick. Does nothing without the plug-in.
void registerInstall();

}  // namespace QBRegister

/// The optional plug-in that does nothing but report the installation.
class QBNFacebook : public engine::Plugin {
public:
    static constexpr const char* name = "QBNFacebook";

    virtual void registerInstall(const std::string& appId) = 0;
};

/// The bridge to that plug-in.
class QBFBInstall {
public:
    QBFBInstall();

    /// Reports the installation under the configured application identifier.
    void registerInstall() const;

private:
    QBNFacebook* plugin_;
};

}  // namespace qb
