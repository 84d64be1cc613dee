/*
 * Exercises the notification centre, which keeps listeners under signal paths and calls those on
 * each prefix of the notified path. Listeners made by note append a letter to heard, and hear
 * notifies and hands the letters back, so a string shows who was called and in what order.
 * Listeners bound to an owner differ from plain ones in removal, lifetime and error handling. The
 * last test covers safeCall, which turns a thrown error into an empty result and a report.
 */
#include "qbkitlibrary/core/QBNotification.hpp"
#include "qbkitlibrary/core/SafeCall.hpp"
#include "support/engine/FakeNative.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using testing::ElementsAre;

const Signal<> kBell{"kBell"};

class NotificationTest : public LibraryTest {
protected:
    std::function<void()> note(char letter) {
        return [this, letter] { heard += letter; };
    }

    std::string hear(const Signal<>& signal) {
        // If a listener's error escapes here, heard is not emptied and keeps what was noted before
        // it.
        centre.notify(signal);
        return std::exchange(heard, "");
    }

    QBNotification centre;
    std::string heard;
};

TEST_F(NotificationTest, ReachesEveryPrefixShortestFirstAndEachNodeNewestFirst) {
    centre.registerListener(kBell / 5, note('c'));
    centre.registerListener(kBell, note('a'));
    centre.registerListener(kBell, *this, note('b'));
    // This goes to the shared centre, so its 'x' must not turn up in what the local one calls.
    notifications().registerListener(kBell, note('x'));

    EXPECT_EQ(hear(kBell), "ba");
    // The text "5" and the number 5 name the same node.
    EXPECT_EQ(hear({"kBell", "5"}), "bac");
    EXPECT_EQ(hear(kBell / 5 / "deeper"), "bac");
    EXPECT_EQ(hear({5}), "");
    EXPECT_THROW(hear({}), Error);
    EXPECT_THROW(centre.registerListener(Signal{}, note('x')), Error);
}

TEST_F(NotificationTest, PayloadsReachOnlyListenersOfTheirTypeAndAnswersComeBackInCallOrder) {
    const Signal<int, std::string> question{"kBell", "question"};
    centre.registerListener(Signal<std::string>{"kBell"}, [&](const std::string& text) { heard += text; });
    centre.registerListener(Signal<int, double>{"kBell"}, [](int) { return 0.5; });
    centre.registerListener(kBell, note('a'));
    centre.registerListener(question, [](int number) { return std::to_string(number); });
    // An empty optional adds no answer, so the three listeners on this signal give two.
    centre.registerListener(question, [](int) { return std::optional<std::string>(); });
    centre.registerListener(question, *this, [] { return std::string("newest"); });

    EXPECT_THAT(centre.signal(question)(7), ElementsAre("newest", "7"));
    // The listener without a payload hears the signal too, while the one for a text payload does
    // not.
    EXPECT_EQ(heard, "a");
}

TEST_F(NotificationTest, ARemovalMovesTheLastListenerIntoTheGapAndEmptyNodesGo) {
    const Owner other;
    const auto first = centre.registerListener(kBell / "x", note('a'));
    centre.registerListener(kBell / "x", *this, note('b'));
    centre.registerListener(kBell / "x", other, note('c'));
    centre.deregister(first);
    // Removing 'a' moves 'c' into its place, leaving c, b; calling from the end gives "bc" instead
    // of "cb".
    EXPECT_EQ(hear(kBell / "x"), "bc");

    // This names the parent node, so the listener bound to the same owner under "x" stays.
    centre.deregister(kBell, *this);
    centre.deregister(kBell / "x", other);
    EXPECT_EQ(hear(kBell / "x"), "b");
    centre.deregister(kBell / "x", *this);
    EXPECT_TRUE(centre.empty());
}

TEST_F(NotificationTest, ADoubledListenerIsCalledTwiceWhenBoundAndOnceWhenPlain) {
    const ListenerDefinition definition{{kBell, note('a')}, {kBell / "x", note('b')}};
    for (int time = 0; time < 2; ++time) centre.registerListeners(definition, *this);
    EXPECT_EQ(hear(kBell / "x"), "aabb");

    for (int time = 0; time < 2; ++time) centre.registerListeners(definition);
    centre.deregisterListeners(definition, *this);
    // The bound pairs are gone, and the plain definition counts once although it was registered
    // twice.
    EXPECT_EQ(hear(kBell / "x"), "ab");
    centre.deregisterAll("kBell");
    EXPECT_EQ(hear(kBell / "x"), "");
}

TEST_F(NotificationTest, AListenerLapsesWithItsObserverAndLetsGoOfWhatItCaptured) {
    auto observer = std::make_unique<Owner>();
    const auto captured = std::make_shared<int>();
    centre.registerListener(kBell, note('a'));
    centre.registerListener(kBell, *observer, [this, captured] { heard += 'x'; });
    centre.registerListener(kBell, note('b'));
    observer.reset();
    EXPECT_EQ(hear(kBell), "ba");
    // Just the local pointer is left, so the lapsed listener's closure has been destroyed.
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(NotificationTest, ListenersMayChangeTheTreeAndNotifyDuringAPass) {
    configQB().debug = true;
    const auto removed = centre.registerListener(kBell, note('x'));
    centre.registerListener(kBell, note('a'));
    // The list is x, a, b and runs from the end. Removing x during b's call moves b to the front,
    // where the pass meets it again after a; it is skipped with the warning.
    centre.registerListener(kBell, [&] {
        heard += 'b';
        centre.deregister(removed);
    });
    EXPECT_EQ(hear(kBell), "ba");
    EXPECT_TRUE(printed("tried to call a listener twice in the same loop"));

    // The nested notification reaches just the new 'n', then the outer pass goes on with the
    // listeners it started with, a and b.
    centre.registerListener(kBell, *this, [&] {
        centre.deregisterAll("kBell");
        centre.registerListener(kBell, note('n'));
        centre.notify(kBell);
    });
    EXPECT_EQ(hear(kBell), "nab");
}

TEST_F(NotificationTest, ABoundListenersErrorIsReportedWhileAPlainOnesEndsTheNotification) {
    const auto fail = [] { throw Error("broken"); };
    centre.registerListener(kBell, note('a'));
    centre.registerListener(kBell, *this, fail);
    EXPECT_EQ(hear(kBell), "a");
    EXPECT_THAT(takeErrors(), ElementsAre("broken"));

    centre.registerListener(kBell, fail);
    EXPECT_THROW(hear(kBell), Error);
    // The newest listener threw first, so 'a' was not reached.
    EXPECT_EQ(heard, "");
}

using SafeCallTest = LibraryTest;

TEST_F(SafeCallTest, GivesTheResultOrReportsTheErrorWithAnAlertOnlyInDebugBuilds) {
    const auto half = [](int number) {
        expect(number % 2 == 0, "{} is odd", number);
        return number / 2;
    };
    runtime().addEventListener<UnhandledErrorEvent>(*this, [&](const UnhandledErrorEvent& event) {
        EXPECT_TRUE(event.safeCall);
        // An error thrown while another is being reported gives a failed result but no further
        // report; takeErrors below lists just the two odd numbers.
        EXPECT_FALSE(safeCall([] { throw Error("while reporting"); }));
    });

    EXPECT_EQ(safeCall(half, 8), 4);
    EXPECT_EQ(safeCall(half, 3), std::nullopt);
    // Set between the two failing calls, so both are reported but just the second one shows an
    // alert.
    configQB().debug = true;
    safeCall(half, 5);
    EXPECT_THAT(takeErrors(), ElementsAre("3 is odd", "5 is odd"));
    EXPECT_THAT(fakeNative().alerts, ElementsAre(Alert{"Recoverable error", "5 is odd\n\n", {"Ok!"}}));
}

}  // namespace
}  // namespace qb
