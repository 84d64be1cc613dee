/*
 * Sends error texts to the hook, which is looked up afresh on each call.
 */
#include "qbkitlibrary/core/ErrorHits.hpp"

#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

void sendErrorHit(const std::string& text) {
    // The module can exist while its hook is still empty.
    if (const auto* hits = findModule<ErrorHits>(); hits && hits->hook) {
        hits->hook(text);
    } else {
        print("{}", text);
    }
}

void printAndSendErrorHit(const std::string& text) {
    print("{}", text);
    if (const auto* hits = findModule<ErrorHits>(); hits && hits->hook) hits->hook(text);
}

}  // namespace qb
