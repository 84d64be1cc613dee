#include "engine/physics/Physics.hpp"

#include <algorithm>
#include <deque>

#include <box2d/box2d.h>

#include "engine/Runtime.hpp"
#include "engine/base/Error.hpp"
#include "engine/display/Group.hpp"
#include "engine/physics/Units.hpp"

namespace engine {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

/// The corners of what the object covers on the screen, about its position and without its own rotation.
std::vector<Point> outlineOf(const DisplayObject& object) {
    const Transform toBody =
        Transform::placing(contentPositionOf(object), {1, 1}, object.rotation).inverse() * object.contentTransform();
    std::vector<Point> corners;
    for (const Point corner : {Point{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
        corners.push_back(toBody.apply(object.localBounds().at(corner)));
    }
    return corners;
}

/// Whether Box2D, which aborts on a polygon without an inside, will take these corners.
bool enclosesArea(const std::vector<b2Vec2>& corners) {
    float twiceArea = 0;
    float perimeter = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const b2Vec2 next = corners[(i + 1) % corners.size()];
        twiceArea += b2Cross(corners[i] - corners[0], next - corners[0]);
        perimeter += b2Distance(corners[i], next);
    }
    return std::abs(twiceArea) > 2 * b2_linearSlop * perimeter;
}

void addPart(b2Body& body, const BodyPart& part, const DisplayObject& object) {
    std::vector<b2Vec2> corners;
    for (const Point corner : part.shape.empty() ? outlineOf(object) : part.shape) {
        corners.push_back(units::toMetres<b2Vec2>(corner));
    }

    b2FixtureDef definition;
    b2PolygonShape polygon;
    b2CircleShape circle;
    if (!part.radius && enclosesArea(corners)) {
        polygon.Set(corners.data(), static_cast<int>(corners.size()));
        definition.shape = &polygon;
    } else {
        circle.m_radius = std::max(b2_linearSlop, units::toMetres(part.radius.value_or(0)));
        definition.shape = &circle;
    }
    // Without mass a dynamic body would follow neither forces nor joints.
    definition.density = part.density > 0 ? static_cast<float>(part.density) : 0.01f;
    definition.friction = static_cast<float>(part.friction);
    definition.restitution = static_cast<float>(part.bounce);
    definition.isSensor = part.isSensor;
    definition.filter.categoryBits = part.filter.categoryBits;
    definition.filter.maskBits = part.filter.maskBits;
    definition.filter.groupIndex = part.filter.groupIndex;
    body.CreateFixture(&definition);
}

}  // namespace

/// Box2D's world, which must not change during a step, so its contacts are told afterwards.
class Physics::World : public b2World, private b2ContactListener {
public:
    World() : b2World({0, 9.8f}) {
        SetContactListener(this);
        // A sleeping body would not notice that a fixed one has been moved onto it.
        SetAllowSleeping(false);
        const b2BodyDef ground;
        CreateBody(&ground);
    }

    void forgetCollisions() { collisions_.clear(); }

    /// A listener that takes a body away adds to the queue, and so everybody hears "began" before "cancelled".
    void tellCollisions() {
        if (std::exchange(isTelling_, true)) return;
        while (!collisions_.empty()) {
            const auto [phase, a, b] = std::move(collisions_.front());
            collisions_.pop_front();
            if (!a->isRemoved()) a->raiseEvent(CollisionEvent{phase, *b});
            if (!b->isRemoved()) b->raiseEvent(CollisionEvent{phase, *a});
        }
        isTelling_ = false;
    }

private:
    using Phase = CollisionEvent::Phase;

    struct Collision {
        Phase phase;
        Ref<DisplayObject> a, b;
    };

    void BeginContact(b2Contact* contact) override { note(Phase::began, *contact); }
    void EndContact(b2Contact* contact) override { note(IsLocked() ? Phase::ended : Phase::cancelled, *contact); }

    void note(Phase phase, b2Contact& contact) {
        const auto objectOf = [](b2Fixture* part) {
            // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps our pointer as an integer
            return reinterpret_cast<Body*>(part->GetBody()->GetUserData().pointer)->object_.get();
        };
        DisplayObject* a = objectOf(contact.GetFixtureA());
        DisplayObject* b = objectOf(contact.GetFixtureB());
        if (a && b) collisions_.push_back({phase, refTo(*a), refTo(*b)});
    }

    std::deque<Collision> collisions_;
    bool isTelling_ = false;
};

Physics& physics() { return require<Physics>(); }

Physics::Physics() : world_(std::make_unique<World>()) {}

Physics::~Physics() = default;

void Physics::start() {
    if (!stepper_) stepper_ = runtime().addEventListener<EnterFrameEvent>(*this, [this](const auto&) { step(); });
}

void Physics::pause() { stepper_.remove(); }

void Physics::stop() {
    pause();
    bodies_.clear();
    world_->forgetCollisions();
}

void Physics::setGravity(Point gravity) {
    world_->SetGravity({static_cast<float>(gravity.x), static_cast<float>(gravity.y)});
}

Body& Physics::addBody(DisplayObject& object, BodyType type, const BodyPart& part) {
    return addBody(object, type, std::vector{part});
}

Body& Physics::addBody(DisplayObject& object, BodyType type, const std::vector<BodyPart>& parts) {
    for (const BodyPart& part : parts) {
        expect(part.shape.size() <= b2_maxPolygonVertices, "ERROR : Physics : addBody - a shape has {} corners",
               part.shape.size());
    }
    removeBody(object);

    b2BodyDef definition;
    definition.type = type == BodyType::fixed       ? b2_staticBody
                      : type == BodyType::kinematic ? b2_kinematicBody
                                                    : b2_dynamicBody;
    b2Body& made = *world_->CreateBody(&definition);
    Body& body = *(bodies_[&object] = std::make_unique<Body>(object, made));
    for (const BodyPart& part : parts) addPart(made, part, object);
    object.addEventListener<RemovedEvent>(body, [this, &object](const auto&) { removeBody(object); });
    return body;
}

void Physics::removeBody(const DisplayObject& object) {
    if (bodies_.erase(&object) > 0) world_->tellCollisions();
}

Body* Physics::bodyOf(const DisplayObject& object) const {
    const auto found = bodies_.find(&object);
    return found != bodies_.end() && found->second->object_ ? found->second.get() : nullptr;
}

void Physics::step() {
    std::erase_if(bodies_, [](const auto& entry) { return !entry.second->object_ || entry.first->isRemoved(); });
    // Box2D's own list has the same order in every run, which the addresses in the map have not.
    const auto forEachBody = [this](void (Body::*action)()) {
        // The ground, made first, stands last, and is no Body of ours.
        for (b2Body* body = world_->GetBodyList(); body->GetNext(); body = body->GetNext()) {
            // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps our pointer as an integer
            (reinterpret_cast<Body*>(body->GetUserData().pointer)->*action)();
        }
    };
    forEachBody(&Body::followObject);
    world_->Step(1.0f / ticksPerSecond, velocityIterations, positionIterations);
    forEachBody(&Body::leadObject);
    world_->tellCollisions();
}

}  // namespace engine
