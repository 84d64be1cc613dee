/*
 * Launches the library for the engagement tests with a fake tags manager and a fake tracker,
 * starts a content stack, and gathers reported facts and tracker calls, which the take methods
 * hand over and clear.
 */
#include "EngagementTest.hpp"

#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "support/qbkitlibrary/FakeTracker.hpp"

namespace qb {

void EngagementTest::launch() {
    LibraryTest::launch();
    // Copied from a member, so a test can change ratingConfig and restart to apply it.
    provide<QBRatingConfig>(ratingConfig);
    remoteValues = &provideFakeTagsManager().values;
    trackerCalls_ = &provideFakeTracker().calls;
    analytics().initCollectingHits();

    using namespace facts;
    for (const Fact& fact :
         {displayedFeedbackContent, acceptedFeedback, cancelFeedback, refusedFeedback, displayedRateDialogue,
          acceptedRating, delayedRating, refusedRating, displayedMailDialogue, acceptedMail, refusedMail}) {
        interactionManager().notificationCenter().registerListener(
            fact, *this, [this, name = fact.path.front()] { facts_.push_back(name); });
    }
    stack = make<QBContentStack>();
    stack->gameObject_start();
}

void EngagementTest::installVersion(int versionCode) {
    const Json build{{"appName", "Pancakes"}, {"bundleId", "com.maker.pan_cakes"}, {"versionCode", versionCode}};
    writeResource("QBBuildSettings.json", build.dump());
    restart();
}

std::vector<std::string> EngagementTest::takeEvents() {
    std::vector<std::string> events;
    // The exchange empties the whole list, so calls that don't match are dropped too. Six
    // characters, "event ", are cut off.
    for (const std::string& call : std::exchange(*trackerCalls_, {})) {
        if (call.starts_with("event QB-General")) events.push_back(call.substr(6));
    }
    return events;
}

}  // namespace qb
