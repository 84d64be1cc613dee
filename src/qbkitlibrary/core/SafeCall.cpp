#include "qbkitlibrary/core/SafeCall.hpp"

#include "engine/native/Native.hpp"
#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {
namespace {

struct SafeCallReporting {
    bool isUnderWay = false;
};

}  // namespace

void QBUtil::showRecoverableError(const std::string& errorMessage, const std::string& stackTrace) {
    print("QB - Recoverable error: {} {}", errorMessage, stackTrace);
    native().showAlert({"Recoverable error", errorMessage + "\n\n" + stackTrace, {"Ok!"}});
}

void QBUtil::reportSafeCallFailure(const std::exception& error) {
    // A listener for errors may make protected calls of its own; their failures are only printed.
    bool& isReporting = require<SafeCallReporting>().isUnderWay;
    if (std::exchange(isReporting, true)) return print("Unhandled error: {}", error.what());
    runtime().raiseEvent(UnhandledErrorEvent{.errorMessage = error.what(), .safeCall = true});
    isReporting = false;
    if (configQB().debug) showRecoverableError(error.what());
}

}  // namespace qb
