/*
 * Turns remote tables into interaction rules. Function and prompt names in the data are looked up
 * in dictionaries, which hold the caller's entries and the common actions, while texts, mails and
 * alerts are read field by field. `newInteractionsConfig` merges the dictionaries once and then
 * parses each rule against them. Most faulty fields cost only themselves, falling back to a
 * default or to nothing.
 */
#include "qbkitlibrary/engagement/interactions/QBInteractionGTMParser.hpp"

#include "qbkitlibrary/engagement/RemoteValues.hpp"
#include "qbkitlibrary/engagement/interactions/QBInteractionCommonActions.hpp"
#include "qbkitlibrary/remote/QBTagsManager.hpp"

namespace qb::QBInteractionGTMParser {
namespace {

// `insert` leaves existing keys alone, so a caller's function takes precedence over the common one
// of the same name.
InteractionActions withCommonActions(InteractionActions actions) {
    using namespace QBInteractionCommonActions;
    actions.update.insert({{"incremental", update::incremental},
                           {"flag", update::flag},
                           {"flagVersion", update::flagVersion},
                           {"value", update::value},
                           {"timestamp", update::timestamp}});
    actions.condition.insert({{"equals", condition::equals},
                              {"greater", condition::greater},
                              {"flag", condition::flag},
                              {"flagVersion", condition::flagVersion},
                              {"flagOnCurrentVersion", condition::flagOnCurrentVersion},
                              {"multiple", condition::multiple},
                              {"timeDiffInDays", condition::timeDiffInDays},
                              {"timeDiffInSeconds", condition::timeDiffInSeconds},
                              {"versionUpdate", condition::versionUpdate}});
    return actions;
}

/// What the table's field names in the dictionary; empty when it names nothing there.
template <class Entry>
Entry namedIn(const std::map<std::string, Entry>& dictionary, const Json& table, const std::string& key) {
    const auto found = dictionary.find(remote::text(table, key).value_or(""));
    // An unknown name yields an empty function. For an update this means that the fact changes
    // nothing, but for a condition that the criterion holds, so a misspelt condition loosens a
    // rule.
    return found == dictionary.end() ? Entry{} : found->second;
}

std::optional<ErrorAlert> parseErrorAlert(const Json& table) {
    const auto title = remote::text(table, "title");
    const auto message = remote::text(table, "message");
    // An alert needs both title and message; only the button has a default.
    if (!title || !message) return std::nullopt;
    return ErrorAlert{*title, *message, remote::text(table, "button").value_or(ErrorAlert{}.button)};
}

/// Data never attaches a file.
Mail parseMail(const Json& table) {
    // Only the JSON value true counts for `isBodyHtml`, not the text "true".
    Mail mail{.subject = remote::text(table, "subject").value_or(""),
              .body = remote::text(table, "body").value_or(""),
              .isBodyHtml = memberOf(table, "isBodyHtml") == true};
    // Iterating over null yields nothing, and over a single string that string once, so one
    // recipient needs no list.
    for (const Json& recipient : memberOf(table, "to")) {
        if (recipient.is_string()) mail.to.push_back(recipient);
    }
    return mail;
}

std::optional<MailAlert> parseMailAlert(const Json& table) {
    MailAlert prompt{.mail = parseMail(memberOf(table, "mail"))};
    // Each field keeps its default when the table lacks it. Title, message and cancel button have
    // none, so a table without one of them gives no mail alert at all, as does a text that is
    // given but empty.
    for (const auto& [key, text] : {std::pair{"title", &prompt.title},
                                    {"message", &prompt.message},
                                    {"mailButton", &prompt.mailButton},
                                    {"mailLaterButton", &prompt.mailLaterButton},
                                    {"mailCancelButton", &prompt.mailCancelButton}}) {
        *text = remote::text(table, key).value_or(*text);
        if (text->empty()) return std::nullopt;
    }
    return prompt;
}

PromptAction parseAction(const Json& table, const InteractionActions& actions) {
    const Json& params = memberOf(table, "params");
    PromptAction action{.config = namedIn(actions.prompts, table, "config"),
                        .params = {.title = remote::text(params, "title"),
                                   .rateAlert = remote::rateAlert(memberOf(params, "rateAlert")),
                                   .mailAlert = parseMailAlert(memberOf(params, "mailAlert")),
                                   .errorAlert = parseErrorAlert(memberOf(params, "errorAlert"))}};
    // The same name is tried as a built-in prompt, but used only if the dictionary gave no action,
    // so the caller's prompts come first.
    const auto prompt = promptAt(remote::text(table, "config").value_or(""));
    if (!action && prompt) action.config = *prompt;
    return action;
}

// Parsed rules have no hooks, and their criteria no reset function, so `QBInteraction::reset`
// leaves their records as they are.
InteractionConfig parseRule(const Json& table, const InteractionActions& actions) {
    InteractionConfig rule{.action = parseAction(memberOf(table, "action"), actions)};
    const Json& criteria = memberOf(table, "criteria");
    // An array would otherwise pass its indexes off as fact names. Without criteria the rule keeps
    // its action and is met at any time.
    if (!criteria.is_object()) return rule;
    for (const auto& [name, criterion] : criteria.items()) {
        rule.criteria[name] = {.target = memberOf(criterion, "target"),
                               .update = namedIn(actions.update, criterion, "update"),
                               .condition = namedIn(actions.condition, criterion, "condition")};
    }
    return rule;
}

}  // namespace

std::map<std::string, InteractionConfig> newInteractionsConfig(const InteractionsSource& params) {
    const InteractionActions actions = withCommonActions(params.actions);
    std::map<std::string, InteractionConfig> rules;
    for (const auto& [id, macro] : params.gtmMacros.items()) {
        // An entry that is an object is the rule itself; for anything else, the rule is the tag
        // container's table of that id. Either way the id becomes the rule's key.
        rules[id] = parseRule(macro.is_object() ? macro : QBNonStandardTableUtil::generalTableCopy(tags().getTable(id)),
                              actions);
    }
    return rules;
}

}  // namespace qb::QBInteractionGTMParser
