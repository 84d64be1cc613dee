#pragma once

#include <optional>
#include <string>

#include "engine/native/Mail.hpp"
#include "qbkitlibrary/engagement/dialogues/ErrorAlert.hpp"

namespace qb {

/// The question whether to write a mail. Each text is a localisation key or the text itself.
struct MailAlert {
    std::string title;
    std::string message;
    std::string mailButton = "Let's do it!";
    std::string mailLaterButton = "Not now.";
    std::string mailCancelButton;
    engine::Mail mail;
};

namespace QBMailDialogue {

/// Asks the question and reports the answer to the interaction centre; without a composer, shows the error alert if
/// there is one. Says whether a mail can be written.
bool show(const MailAlert& mailAlert, const std::optional<ErrorAlert>& errorAlert = {});

}  // namespace QBMailDialogue
}  // namespace qb
