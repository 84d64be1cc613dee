/*
 * Checks how a dispatcher behaves when listeners change, nest, fail or lose their owner during a
 * dispatch. Each listener made by listen() adds its letter to one shared string, so the string
 * shows who ran and in which order.
 */
#include "engine/base/Error.hpp"
#include "support/engine/EngineTest.hpp"

namespace engine {
namespace {

struct Ping {
    int depth = 0;
};

class EventDispatcherTest : public EngineTest {
protected:
    Listener listen(const Owner& owner, char name, const std::function<void(const Ping&)>& then = {}) {
        return events.addEventListener<Ping>(owner, [=, this](const Ping& ping) {
            // The letter is written before the extra step runs, so a listener that throws is still
            // seen.
            heard += name;
            if (then) then(ping);
        });
    }

    EventDispatcher events;
    std::string heard;
};

TEST_F(EventDispatcherTest, ListenersComeAndGoDuringADispatch) {
    Listener first;
    Listener second;
    // The first round gives "ac": b is removed before its turn and d, added meanwhile, has to
    // wait. The second gives "cd".
    first = listen(*this, 'a', [&](const Ping&) {
        first.remove();
        second.remove();
        listen(*this, 'd');
    });
    second = listen(*this, 'b');
    listen(*this, 'c');
    events.dispatchEvent(Ping{});
    events.dispatchEvent(Ping{});
    EXPECT_EQ(heard, "accd");
}

TEST_F(EventDispatcherTest, IsReentrantAndAnswersWhetherAnyListenerHandledTheEvent) {
    listen(*this, 'a', [&](const Ping& ping) {
        if (ping.depth == 0) heard += events.dispatchEvent(Ping{1}) ? '+' : '-';
    });
    // Only the inner event is handled, yet b still hears it: "a", then "ab" and "+" from inside,
    // then the outer "b".
    events.addEventListener<Ping>(*this, [](const Ping& ping) { return ping.depth == 1; });
    listen(*this, 'b');
    EXPECT_FALSE(events.dispatchEvent(Ping{}));
    EXPECT_EQ(heard, "aab+b");
}

TEST_F(EventDispatcherTest, AListenerNeverRunsAfterItsOwnerIsDestroyed) {
    auto owner = std::make_unique<Owner>();
    listen(*this, 'a', [&](const Ping&) { owner.reset(); });
    const Listener orphan = listen(*owner, 'b');
    events.dispatchEvent(Ping{});
    EXPECT_EQ(heard, "a");
    EXPECT_FALSE(orphan);
}

TEST_F(EventDispatcherTest, AnErrorReachesTheCallerButTheLoopOnlyReportsIt) {
    listen(*this, 'a', [](const Ping&) { throw Error("burnt"); });
    listen(*this, 'b');
    EXPECT_THROW(events.dispatchEvent(Ping{}), Error);
    // The throw above stopped before b; here the error is reported and b still runs.
    events.raiseEvent(Ping{});
    EXPECT_EQ(heard, "aab");
    EXPECT_THAT(takeErrors(), testing::ElementsAre("burnt"));
}

}  // namespace
}  // namespace engine
