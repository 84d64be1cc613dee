/*
 * Puts display objects under the physics simulation and checks that the two stay in step. The
 * simulation moves objects, the program moves or regroups them, and contacts are reported as
 * phases that the fixture collects tick by tick. Distances are in content units, 30 to a metre, so
 * expected speeds and heights are computed with that factor. Gravity is switched off at launch,
 * and the test about falling turns it on for itself.
 */
#include <limits>

#include "engine/base/Error.hpp"
#include "engine/display/TouchArea.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/TouchJoint.hpp"
#include "support/engine/EngineTest.hpp"

namespace engine {
namespace {

using Phase = CollisionEvent::Phase;
using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public EngineTest {
protected:
    // Without gravity a body rests where it was put, so a change in contact comes from what the
    // test did.
    void launch() override {
        physics().start();
        physics().setGravity({0, 0});
    }

    Ref<DisplayObject> box(Point center, Size size, BodyType type, const BodyPart& part = {}) {
        const auto object = make<TouchArea>(Bounds::around(center, size));
        physics().addBody(*object, type, part);
        return object;
    }

    void watch(DisplayObject& object) {
        object.addEventListener<CollisionEvent>(*this, [this](const auto& event) { phases.push_back(event.phase); });
    }

    std::vector<Phase> phasesOfNextTick() {
        // Hands over the phases and empties the list, so each check sees the contacts of its own
        // tick and of any time advanced since the last call.
        tick();
        return std::exchange(phases, {});
    }

    std::vector<Phase> phases;
    // Its own category, 2, is not in its mask, 1, so two such sensors ignore each other even when
    // they overlap.
    const BodyPart sensor{.radius = 16, .isSensor = true, .filter = {.categoryBits = 2, .maskBits = 1}};
};

TEST_F(PhysicsTest, ABodyFallsAndComesToRestOnAFixedOne) {
    physics().setGravity({0, 9.8});
    const auto floor = box({160, 400}, {320, 20}, BodyType::fixed);
    const auto crate = box({160, 0}, {40, 40}, BodyType::dynamic);
    advance(1s);
    // Half of g times t squared is 4.9 metres after one second, or 147 units. The tolerance covers
    // the error of moving in discrete steps.
    EXPECT_NEAR(crate->y, 9.8 * 30 / 2, 3);

    physics().pause();
    advance(1s);
    EXPECT_NEAR(crate->y, 9.8 * 30 / 2, 3);

    physics().start();
    advance(3s);
    // The floor's top edge is at 400 - 10 = 390, and the crate's centre rests half its height
    // above that.
    EXPECT_NEAR(crate->y, 370, 1);
    EXPECT_EQ(floor->y, 400);
}

TEST_F(PhysicsTest, ASensorMovedByTheProgramMeetsTheZoneByItsShapeAndNotItsOwnKind) {
    const auto zone = box({160, 200}, {200, 90}, BodyType::fixed);
    const auto item = box({160.1, 0}, {100, 100}, BodyType::dynamic, sensor);
    const auto twin = box({160, 0}, {100, 100}, BodyType::dynamic, sensor);
    watch(*item);

    // The zone's upper edge is at 200 - 45 = 155. With radius 16, a centre 17 above it stays clear
    // and one 15 above it overlaps. The object's own box, 50 to each side, would overlap in both
    // places, so it is the given shape that counts.
    item->y = 155 - 17;
    EXPECT_THAT(phasesOfNextTick(), IsEmpty());
    item->y = 155 - 15;
    EXPECT_THAT(phasesOfNextTick(), ElementsAre(Phase::began));
    advance(2s);
    // The comparison is exact: a resting body must not write its position back in rounded form,
    // which would alter 160.1.
    EXPECT_EQ(item->position(), (Point{160.1, 140}));
    zone->y += 10;
    EXPECT_THAT(phasesOfNextTick(), ElementsAre(Phase::ended));
}

TEST_F(PhysicsTest, BodiesMeetWhereTheyAreSeenWhateverTheirGroups) {
    const auto zone = box({160, 200}, {50, 50}, BodyType::fixed);
    const auto item = box({160, 200}, {10, 10}, BodyType::dynamic, sensor);
    watch(*zone);
    EXPECT_THAT(phasesOfNextTick(), ElementsAre(Phase::began));

    const auto plate = newGroup();
    plate->setPosition({150, 300});
    // Converts the position before the change of parent, giving (10, -100) in the plate. The item
    // therefore stays at (160, 200) on the screen and its contact goes on undisturbed.
    item->setPosition(plate->contentToLocal(item->position()));
    plate->insert(item);
    EXPECT_THAT(phasesOfNextTick(), IsEmpty());
    plate->x = 0;
    EXPECT_THAT(phasesOfNextTick(), ElementsAre(Phase::ended));

    // Velocity is in units per second: half a second at 60 adds 30 to the local x of 10.
    physics().bodyOf(*item)->setLinearVelocity({60, 0});
    advance(500ms);
    EXPECT_NEAR(item->x, 40, 0.01);
}

TEST_F(PhysicsTest, TheDefaultShapeIsWhatTheObjectCovers) {
    const auto bar = make<TouchArea>(Bounds::around({100, 100}, {50, 10}));
    // The left edge now lies on the position (100, 100). Doubled to a length of 100 and turned to
    // point down, the bar covers 95 to 105 by 100 to 200. The probes lie just above, beside and
    // just below that.
    bar->anchorX = 0;
    bar->xScale = 2;
    bar->rotation = 90;
    physics().addBody(*bar, BodyType::fixed);
    const auto probe = box({}, {}, BodyType::dynamic, {.isSensor = true});
    watch(*probe);
    for (const Point outside : {Point{100, 95}, {150, 100}, {100, 205}}) {
        probe->setPosition(outside);
        EXPECT_THAT(phasesOfNextTick(), IsEmpty());
    }
    probe->setPosition({100, 195});
    EXPECT_THAT(phasesOfNextTick(), ElementsAre(Phase::began));
}

TEST_F(PhysicsTest, RemovingAnObjectInsideItsCollisionCancelsTheContactInOrderAndLeavesNothing) {
    const auto zone = box({}, {50, 50}, BodyType::fixed);
    watch(*zone);
    const LiveCounts before = runtime().liveCounts();
    // The zone is the stage's first child and this object the second, so the listener removes its
    // own object in the middle of the collision. The zone must hear the beginning before the
    // cancellation.
    box({}, {10, 10}, BodyType::dynamic, sensor)->addEventListener<CollisionEvent>(*this, [&](const auto&) {
        stage().childAt(2)->removeSelf();
    });
    EXPECT_THAT(phasesOfNextTick(), ElementsAre(Phase::began, Phase::cancelled));
    EXPECT_EQ(runtime().liveCounts(), before);

    // Nothing refers to this object once it is detached, so its body must go with it for the
    // counts to return to their old values.
    box({}, {10, 10}, BodyType::dynamic, sensor)->detach();
    tick(2);
    EXPECT_EQ(runtime().liveCounts(), before);
}

TEST_F(PhysicsTest, AJointPullsItsAnchorToTheTargetAndOutlivesItsBody) {
    const auto puck = box({50, 50}, {20, 20}, BodyType::dynamic);
    Body& body = *physics().bodyOf(*puck);
    body.setFixedRotation(true);
    // The joint grips the puck 5 units right of its centre. As the puck cannot turn, that offset
    // lasts, and a target of 205 brings the centre to 200.
    TouchJoint joint(body, {55, 50});
    joint.setTarget({205, 100});
    advance(2s);
    EXPECT_NEAR(puck->x, 200, 0.1);
    EXPECT_NEAR(puck->y, 100, 0.1);

    physics().stop();
    EXPECT_EQ(physics().bodyOf(*puck), nullptr);
    // Stopping destroyed the body and with it the joint's hold. The joint object must accept
    // further calls without effect, while the body reference above may no longer be used.
    joint.setTarget({0, 0});
    joint.setSpring(1, 1);
}

TEST_F(PhysicsTest, AForceAcceleratesByMassAndSpinTurnsTheObject) {
    const auto metreSquare = box({}, {30, 30}, BodyType::dynamic, {.density = 2});
    Body& body = *physics().bodyOf(*metreSquare);
    // The square is one square metre, so it has a mass of 2 kg. A force of 120 N gives it 1 m/s,
    // or 30 units per second, within a sixtieth of a second, which means the force acts for a
    // single step and not for the whole second.
    body.applyForce({120, 0}, {});
    body.setAngularVelocity(90);
    advance(1s);
    EXPECT_NEAR(body.linearVelocity().x, 30, 0.01);
    EXPECT_NEAR(metreSquare->rotation, 90, 0.01);
}

TEST_F(PhysicsTest, BadShapesAndPositionsNeverAbort) {
    // The three points lie on one line and enclose no area, and the next shape is a sliver. Both
    // are accepted without failing, while nine corners exceed what a Box2D polygon holds by
    // default and throw.
    const auto object = box({}, {10, 10}, BodyType::dynamic, {.shape = {{0, 0}, {5, 5}, {10, 10}}, .density = 0});
    physics().addBody(*object, BodyType::dynamic, BodyPart{.shape = {{0, 0}, {100, 0}, {100, 0.01}}});
    EXPECT_THROW(physics().addBody(*object, BodyType::dynamic, BodyPart{.shape = std::vector<Point>(9)}), Error);
    // A position that is not a number must not reach the simulation, where it would trip an
    // assertion.
    object->x = std::numeric_limits<double>::quiet_NaN();
    tick(2);
}

}  // namespace
}  // namespace engine
