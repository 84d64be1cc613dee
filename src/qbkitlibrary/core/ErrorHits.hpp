#pragma once

#include <functional>
#include <string>

namespace qb {

/// Where error hits go. Analytics fills the hook when it loads: `require<ErrorHits>().hook = ...`.
struct ErrorHits {
    std::function<void(const std::string& text)> hook;
};

/// Reports a recoverable failure through the hook, or prints it while there is none. The text begins "Module: ".
void sendErrorHit(const std::string& text);
/// Prints what a player may come looking for, such as where damaged data went, and reports it through the hook too.
void printAndSendErrorHit(const std::string& text);

}  // namespace qb
