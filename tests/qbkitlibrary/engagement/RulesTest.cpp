/*
 * Tests the rules that decide when a prompt may open. A reported fact updates the record that a
 * rule keeps for it, a condition compares that record with its target, and perform() runs the
 * action if the rule holds. Other tests take the records through suspending, killing and new
 * builds, or have the parser build rules from remote data. The rating tests cover a separate
 * status in the settings, which counts events, uses and days and ends the asking once the player
 * has answered.
 */
#include "EngagementTest.hpp"
#include "qbkitlibrary/engagement/interactions/QBInteractionCommonActions.hpp"
#include "qbkitlibrary/engagement/interactions/QBInteractionGTMParser.hpp"
#include "qbkitlibrary/engagement/rating/QBRating.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"
#include "qbkitlibrary/storage/tables/QBTableToDisk.hpp"

namespace qb {
namespace {

using namespace QBInteractionCommonActions;
using testing::ElementsAre;
using testing::IsSupersetOf;

class InteractionTest : public EngagementTest {
protected:
    // The criterion is filed under "fact", the name of the member below, so reportFact(fact) feeds
    // it.
    static void addRule(const std::string& id, InteractionCriterion criterion) {
        interactionManager().addInteraction(id, {.criteria = {{"fact", std::move(criterion)}}});
    }
    // Not a plain query: perform() also runs the actions of a rule that holds, so asking twice can
    // give two answers.
    static bool holds(const std::string& id) { return interactionManager().perform(id); }

    const Fact fact{"fact"};
};

TEST_F(InteractionTest, EachConditionJudgesWhatItsUpdateRecorded) {
    // A criterion lists its target, update and condition. With target 2, "greater" fails after one
    // report and holds after two, so it includes equality, and "multiple" accepts 6 but not 7. A
    // target of 0 or an empty record is a multiple of nothing.
    struct Case {
        InteractionCriterion criterion;
        std::vector<Json> reports;
        bool holds;
    };
    // Stands for a report without a value, which a flag takes as true and a value update records
    // as 0.
    const Json none;
    const Case cases[] = {
        {{false, update::flag, condition::flag}, {}, true},
        {{true, update::flag, condition::flag}, {none}, true},
        {{true, update::flag, condition::flag}, {true, false}, false},
        {{true, {}, condition::flag}, {true}, false},
        {{0, update::incremental, condition::equals}, {}, true},
        {{"b", update::value, condition::equals}, {"a", "b"}, true},
        {{0, update::value, condition::equals}, {7, none}, true},
        {{2, update::incremental, condition::greater}, {none}, false},
        {{2, update::incremental, condition::greater}, {none, none}, true},
        {{2, update::value, condition::greater}, {"many"}, false},
        {{2, update::incremental, condition::multiple}, {}, false},
        {{2, update::value, condition::multiple}, {6}, true},
        {{2, update::value, condition::multiple}, {7}, false},
        {{0, update::value, condition::multiple}, {6}, false},
        {{false, update::flagVersion, condition::flagVersion}, {}, false},
        {{false, update::flagVersion, condition::flagOnCurrentVersion}, {}, true},
        {{true, update::flagVersion, condition::flagOnCurrentVersion}, {none}, true},
        {{8, update::timestamp, condition::timeDiffInDays}, {}, true},
        {{8, update::timestamp, condition::timeDiffInDays}, {none}, false},
        {{60, update::value, condition::timeDiffInSeconds}, {secondsSince1970() - 59}, false},
        {{60, update::value, condition::timeDiffInSeconds}, {secondsSince1970() - 60}, true},
    };
    // A new id for each case keeps the records apart. Earlier rules may still hear later reports,
    // but they have been judged by then.
    for (int number = 0; const Case& each : cases) {
        const std::string id = fmt::format("rule{}", ++number);
        addRule(id, each.criterion);
        for (const Json& value : each.reports) reportFact(fact, value);
        EXPECT_EQ(holds(id), each.holds) << id;
    }
}

TEST_F(InteractionTest, RecordsAreSavedOnSuspendAndNotBefore) {
    const InteractionCriterion once{1, update::incremental, condition::equals, reset::incremental};
    addRule("rule", once);
    reportFact(fact);
    // Saves a count of 1. The next report raises it to 2 in memory, and kill() loses that.
    runtime().suspend();
    runtime().resume();
    reportFact(fact);
    kill();

    restart();
    // Records outlive the run but rules don't, so the rule is added again. It holds because the
    // saved count equals the target 1; a saved 2 would fail.
    addRule("rule", once);
    EXPECT_TRUE(holds("rule"));
    interactionManager().reset("rule");
    EXPECT_FALSE(holds("rule"));
}

TEST_F(InteractionTest, ADamagedRecordStartsEmptyAndAnUnknownRuleOnlyWarns) {
    // A string stands where the record of the rule should be. The rule then behaves as if nothing
    // had been reported, which satisfies a false flag.
    tableToDisk().write(Json{{"rule", "junk"}}, {"QBInteractionsUsageDataFileName.json"});
    addRule("rule", {false, update::flag, condition::flag});
    EXPECT_TRUE(holds("rule"));
    EXPECT_FALSE(holds("other"));
    EXPECT_TRUE(printed("QBInteractionManager :: WARNING :: no such interaction \"other\"."));
}

TEST_F(InteractionTest, VersionsAreComparedAsNumbers) {
    const auto launchAs = [this](int version) {
        installVersion(version);
        addRule("rated", {false, update::flagVersion, condition::flagVersion});
        // Holds while the build is newer than the target 9. Once the rule has run, updateVersion
        // stores the current version as the new mark.
        interactionManager().addInteraction("updated", {.criteria = {{"fact", {9, {}, condition::versionUpdate}}},
                                                        .action = {[](const PromptParams&) {}},
                                                        .afterAction = afterAction::updateVersion});
    };
    launchAs(9);
    reportFact(fact, false);
    EXPECT_FALSE(holds("updated"));

    // Compared as texts, "10" would come before "9", so this step tells the two ways apart.
    launchAs(10);
    reportFact(fact);
    EXPECT_FALSE(holds("rated"));
    EXPECT_TRUE(holds("updated"));
    // The run just before has moved the mark to 10, and 10 is not newer than 10.
    EXPECT_FALSE(holds("updated"));

    launchAs(11);
    // The fact was reported on build 10 and held "rated" back there. On build 11 the rule holds
    // again.
    EXPECT_TRUE(holds("rated"));
    EXPECT_TRUE(holds("updated"));
}

TEST_F(InteractionTest, TheCallersParametersWinOverTheActionsOwn) {
    std::vector<std::string> steps;
    // The texts are dereferenced without a check, so each must come from the caller or from the
    // action.
    const auto record = [&](const PromptParams& params) {
        steps.push_back(*params.rateAlert.message + ", " + *params.rateAlert.rateButton + ", " +
                        *params.rateAlert.title);
    };
    const RateAlert own{.message = "own message", .rateButton = "own button", .title = "own title"};
    interactionManager().addInteraction("rule", {.action = {record, {.rateAlert = own}},
                                                 .beforeAction = [&](auto&) { steps.emplace_back("before"); },
                                                 .afterAction = [&](auto&) { steps.emplace_back("after"); }});
    // The caller gives only the first field, the message. The button and the title are filled in
    // from the action's own parameters.
    interactionManager().perform("rule", {.rateAlert = {"caller's message"}});
    EXPECT_THAT(steps, ElementsAre("before", "caller's message, own button, own title", "after"));
}

TEST_F(InteractionTest, RulesGivenAsDataChooseOnlyAmongKnownFunctionsAndPrompts) {
    // The criterion "other" names an unknown update and a malformed condition. It must not keep
    // the rule from holding.
    const Json localRule = Json::parse(R"({
        "criteria": {"fact": {"target": 2, "update": "incremental", "condition": "greater"},
                     "other": {"update": "explode", "condition": ["never"]}},
        "action": {"config": "qbkitlibrary.QBRateDialogue", "params": {"rateAlert": {"message": "Local"}}}})");
    writeResource("Tags.json", Json{{"ask", localRule}}.dump());
    require<QBTagsManagerConfig>().fileList = {"Tags.json"};
    (*remoteValues)["ask"] = localRule;
    (*remoteValues)["ask"]["action"]["params"]["rateAlert"]["message"] = "100% sure?";

    // "ask": true refers to the rule stored under that name in the tags, where the remote copy
    // wins over the one in Tags.json.
    const Json macros = Json::parse(R"({
        "ask": true,
        "rogue": {"criteria": 5, "action": {"config": "qbkitlibrary.QBSettingsFile"}},
        "custom": {"criteria": {"fact": {"target": false, "condition": "flag"}}}})");
    // Replaces the built-in "flag" condition. "custom" would hold with the built-in one, since its
    // target is false and nothing has been reported.
    const auto never = [](const auto&, const auto&, const auto&) { return false; };
    const auto rules = QBInteractionGTMParser::newInteractionsConfig({macros, {.condition = {{"flag", never}}}});
    for (const auto& [id, rule] : rules) interactionManager().addInteraction(id, rule);

    // The module named by "rogue" isn't a known prompt, so the rule gets no action at all.
    EXPECT_FALSE(rules.at("rogue").action);
    EXPECT_FALSE(holds("custom"));
    reportFact(fact);
    EXPECT_FALSE(holds("ask"));
    // The second report reaches the target: 2 is enough for "greater" 2.
    reportFact(fact);
    EXPECT_TRUE(holds("ask"));
    advance(500ms);
    EXPECT_THAT(visibleTexts(), IsSupersetOf({"100% sure?", "Rate"}));
}

TEST_F(InteractionTest, DataNamesOnlyTheUpdatesAndConditionsOfARule) {
    installVersion(10);
    // The data also names a reset and an afterAction, and both must be ignored.
    const Json macros = Json::parse(R"({"once": {
        "criteria": {"fact": {"target": 1, "update": "incremental", "condition": "equals", "reset": "incremental"},
                     "updated": {"target": 9, "condition": "versionUpdate"}},
        "action": {"config": "custom", "params": {"rateAlert": {"title": "Rate us"}}}, "afterAction": "updateVersion"}})");
    int opened = 0;
    // Counts only when the title from the data arrives, which checks the passing of parameters as
    // well.
    const auto open = [&](const PromptParams& params) { opened += params.rateAlert.title == "Rate us"; };
    const InteractionActions actions{.prompts = {{"custom", std::function(open)}}};
    interactionManager().addInteraction("once",
                                        QBInteractionGTMParser::newInteractionsConfig({macros, actions}).at("once"));

    reportFact(fact);
    EXPECT_TRUE(holds("once"));
    interactionManager().reset("once");
    // A working reset would have left a count of 0 instead of 1, and a working updateVersion would
    // have moved the mark to 10. Either would make the rule fail here.
    EXPECT_TRUE(holds("once"));
    EXPECT_EQ(opened, 2);
}

TEST_F(InteractionTest, AnAlertOfARuleShowsTextsThatCannotBeTranslatedAsTheyAre) {
    // The percent signs would upset a text used as a format, so these must be shown unchanged.
    const Json macros = Json::parse(R"({"mail": {"action": {"config": "qbkitlibrary.QBMailDialogue", "params": {
        "mailAlert": {"title": "100% sure?", "message": "Write!", "mailCancelButton": "0% sure"},
        "errorAlert": {"title": "Sorry", "message": "100% sure: no mail"}}}}})");
    interactionManager().addInteraction("mail", QBInteractionGTMParser::newInteractionsConfig({macros}).at("mail"));

    EXPECT_TRUE(holds("mail"));
    EXPECT_EQ(fakeNative().alerts.back().title, "100% sure?");
    // Without a mail popup the error alert takes its place, and perform() still reports that the
    // rule held.
    fakeNative().popups.clear();
    EXPECT_TRUE(holds("mail"));
    EXPECT_EQ(fakeNative().alerts.back().message, "100% sure: no mail");
}

class RatingStatusTest : public EngagementTest {
protected:
    static QBRating& rating() { return require<QBRating>(); }
    static Json status() { return settings().read("kQBRatingStatus"); }
};

TEST_F(RatingStatusTest, AsksAtTheConfiguredCountsOfAnEvent) {
    require<QBRatingConfig>().customEvents = {{"show", {2, 4}}};
    // Called for its effect alone: creating the rating writes an empty status.
    rating();
    EXPECT_EQ(status(), Json::object());

    std::vector<int> askedAt;
    for (int count = 1; count <= 5; ++count) {
        if (rating().logEvent("show") == "show") askedAt.push_back(count);
    }
    EXPECT_THAT(askedAt, ElementsAre(2, 4));
    // The count given here is used in place of the stored 5, so the event asks again. With counts
    // 2 and 4 that makes three prompts on the stack.
    EXPECT_EQ(rating().logEvent("show", 2), "show");
    EXPECT_EQ(rating().contentStack().getAmountContents(), 3);
}

TEST_F(RatingStatusTest, AsksAtExactlyTheConfiguredUseAndAfterEachSpanOfDays) {
    // Set before the restart, because launching is what hands the configuration to the library.
    ratingConfig.usesToPrompt = 2;
    ratingConfig.daysToPrompt = 40;
    restart();
    rating();
    const auto useAgain = [] {
        runtime().suspend();
        runtime().resume();
        return rating().checkConditionsAndDisplay();
    };
    // The start is the first use and the resume in useAgain() the second, which asks. The third
    // use is past the configured count and stays quiet.
    runtime().start();
    EXPECT_EQ(useAgain(), "kEventUses");
    EXPECT_EQ(useAgain(), std::nullopt);

    restart();
    // One second short of 40 days doesn't ask, and the full span does. The span then begins anew,
    // so asking again at once gives nothing.
    wallTime += 40 * 24h - 1s;
    EXPECT_EQ(rating().checkConditionsAndDisplay(), std::nullopt);
    wallTime += 1s;
    EXPECT_EQ(rating().checkConditionsAndDisplay(), "kEventDays");
    EXPECT_EQ(rating().checkConditionsAndDisplay(), std::nullopt);
}

TEST_F(RatingStatusTest, AnyAnswerEndsTheAskingUntilANewerBuildIsInstalled) {
    ratingConfig.customEvents = {{"show", {1}}};
    using namespace facts;
    for (int version = 2;
         const Fact& answer : {acceptedRating, refusedRating, acceptedMail, refusedMail, refusedFeedback}) {
        SCOPED_TRACE(answer.path.front());
        // The first round answers on build 3 and then goes back to build 2, where the answer still
        // counts. The next round installs build 4, where the event count starts again and its
        // first event asks.
        installVersion(++version);
        EXPECT_EQ(rating().logEvent("show"), "show");
        reportFact(answer);
        // No suspend comes before this, so the answer must have been stored when it was reported.
        kill();

        installVersion(version - 1);
        EXPECT_EQ(rating().checkConditionsAndDisplay(), std::nullopt);
        EXPECT_EQ(rating().didRate(), answer == acceptedRating);
    }
}

TEST_F(RatingStatusTest, SurvivesADamagedStatusAndRecordsNoRatingThatCouldNotBeGiven) {
    // Each entry has the wrong type. The count "x" is taken as 0, so the event below brings it to
    // 1.
    settings().write("kQBRatingStatus", {{"kEventDays", {{"year", "soon"}}}, {"kRatingVersion", true}, {"show", "x"}});
    EXPECT_EQ(rating().logEvent("show"), std::nullopt);
    EXPECT_EQ(status()["show"], 1);

    // Removes only the store popup. The call to rate() then leaves no mark, and the player can be
    // asked again.
    fakeNative().popups.erase(Popup::rateApp);
    rating().rate();
    EXPECT_FALSE(rating().didRate());
}

}  // namespace
}  // namespace qb
