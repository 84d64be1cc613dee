/*
 * Asks whether to write a mail and turns the pressed button into a `MailAnswer`. An answer leads
 * to an analytics hit, and an accepted or refused one also to a fact for the interaction rules.
 * The composer opens only on acceptance.
 */
#include "qbkitlibrary/engagement/dialogues/QBMailDialogue.hpp"

#include "engine/native/Native.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/engagement/RemoteValues.hpp"
#include "qbkitlibrary/engagement/dialogues/QBMail.hpp"
#include "qbkitlibrary/engagement/interactions/QBInteractionManager.hpp"

namespace qb::QBMailDialogue {
namespace {

// The values are the positions of the buttons in `ask`, from the least committing up; `answerOf`
// casts a position straight to an answer.
enum class MailAnswer { refuse, postpone, accept };

Json asFactValue(const MailAlert& prompt) {
    return {{"title", prompt.title},
            {"message", prompt.message},
            {"mailButton", prompt.mailButton},
            {"mailLaterButton", prompt.mailLaterButton},
            {"mailCancelButton", prompt.mailCancelButton},
            {"mail", {{"to", prompt.mail.to}, {"subject", prompt.mail.subject}, {"body", prompt.mail.body}}}};
}

/// Buttons that read alike mean alike, and then the least committing of their answers.
MailAnswer answerOf(const AlertEvent& event, const std::vector<std::string>& buttons) {
    // Closing the alert without a button counts as "later", not as a refusal.
    if (event.isCancelled()) return MailAnswer::postpone;
    const auto& label = buttons.at(static_cast<std::size_t>(event.index - 1));
    // The search returns the first button with the pressed label. If refuse and later both read
    // "No", pressing button 2 finds position 0, which is refuse.
    return static_cast<MailAnswer>(std::ranges::find(buttons, label) - buttons.begin());
}

void actOn(MailAnswer answer, const MailAlert& prompt) {
    const auto record = [&](const char* label) {
        analytics().sendEventHit("QB-General", "Mail " + prompt.mail.subject, label);
    };
    switch (answer) {
        case MailAnswer::accept:
            // The fact depends on the composer being shown, whereas the "Ok" hit below is sent
            // either way.
            if (QBMail::compose(prompt.mail)) reportFact(facts::acceptedMail, asFactValue(prompt));
            return record("Ok");
        // Postponing reports no fact, so no rule hears of it through this dialogue.
        case MailAnswer::postpone: return record("Later");
        case MailAnswer::refuse: reportFact(facts::refusedMail, asFactValue(prompt)); return record("Never");
    }
}

void ask(const MailAlert& prompt) {
    // In the order of `MailAnswer`.
    const std::vector buttons{remote::translated(prompt.mailCancelButton), remote::translated(prompt.mailLaterButton),
                              remote::translated(prompt.mailButton)};
    // Prompt and buttons are captured by copy, as the listener may run after `ask` has returned.
    native().showAlert({remote::translated(prompt.title), remote::translated(prompt.message), buttons},
                       {runtime(), [=](const AlertEvent& event) { actOn(answerOf(event, buttons), prompt); }});
}

}  // namespace

bool show(const MailAlert& mailAlert, const std::optional<ErrorAlert>& errorAlert) {
    const bool canMail = QBMail::canMail();
    if (canMail) {
        ask(mailAlert);
    } else if (errorAlert) {
        errorAlert->show();
    }
    // Reported on both paths, with or without a composer.
    reportFact(facts::displayedMailDialogue, secondsSince1970());
    return canMail;
}

}  // namespace qb::QBMailDialogue
