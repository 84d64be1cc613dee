/*
 * Words the message about a missing plug-in and sends it either to the error hits or to the
 * console, where a simulator's messages always go.
 */
#include "qbkitlibrary/natives/QBNativePluginLoader.hpp"

#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/ErrorHits.hpp"
#include "qbkitlibrary/core/Platform.hpp"

namespace qb {

void QBNativePluginLoader::reportMissing(const std::string& pluginName) {
    const std::string message = fmt::format("Error loading '{0}': module '{0}' not found", pluginName);
    if (configQB().debug && !platform().simulator) {
        sendErrorHit(message);
    } else {
        engine::printLine(message);
    }
}

}  // namespace qb
