#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "qbkitlibrary/engagement/contents/StylesheetRef.hpp"
#include "qbkitlibrary/engagement/dialogues/ErrorAlert.hpp"
#include "qbkitlibrary/engagement/dialogues/QBMailDialogue.hpp"
#include "qbkitlibrary/engagement/rating/QBRatingConfig.hpp"
#include "qbkitlibrary/ui/contents/QBContentStack.hpp"

namespace qb {

/// What the library can put before the player. The first three are contents, and need a content stack.
enum class Prompt { feedback, screening, rating, rateDialogue, rateAction, mailDialogue };

struct Star;

/// What a prompt is opened with. Each reads the fields that concern it, and has defaults for those left out.
struct PromptParams {
    Weak<QBContentStack> contentStack;
    StylesheetRef stylesheet;
    std::optional<std::string> title;  ///< Of the screening vote.
    std::vector<Star> stars;
    RateAlert rateAlert;
    std::optional<MailAlert> mailAlert;
    std::optional<ErrorAlert> errorAlert;  ///< Shows where the device can neither rate nor mail.
};

/// A prompt of the library's, a function of the game's, or nothing.
using PromptConfig = std::variant<std::monostate, Prompt, std::function<void(const PromptParams&)>>;

/// What a rule, a star or a button leads to.
struct PromptAction {
    PromptConfig config;
    PromptParams params;
    bool passContentStack = false;  ///< A star's action opens on the vote's own stack, unless `params` names one.

    explicit operator bool() const { return !std::holds_alternative<std::monostate>(config); }
    /// Opens it with the caller's parameters, completed from its own.
    void open(PromptParams callerParams) const;
    /// Opens it with its own. Not a default argument: that would need `Star` complete here.
    void open() const;
};

/// One choice of the screening vote.
struct Star {
    std::string label;
    PromptAction action;
};

/// The library's prompt under a module path, if there is one.
std::optional<Prompt> promptAt(const std::string& modulePath);

}  // namespace qb
