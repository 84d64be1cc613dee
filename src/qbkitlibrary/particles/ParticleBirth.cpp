/*
 * Turns an emitter and a particle type into one live particle on the display, drawing its random
 * variations as it goes. bearParticle builds the looks, places the object around the emitter,
 * inserts it into its group, fills in the Particle and gives a physics type its body. Each step
 * leans on the one before: the place decides the heading, the heading the speed, and the speed the
 * velocity of the body. Stepped emission keeps its counter in the type, so a birth can change the
 * type that it is given.
 */
#include "qbkitlibrary/particles/ParticleBirth.hpp"

#include "engine/physics/Physics.hpp"
#include "qbkitlibrary/core/display/TextReplacement.hpp"
#include "qbkitlibrary/particles/Heading.hpp"

namespace qb {
namespace {

struct Looks {
    Looks() = default;
    template <class Object>
    Looks(Ref<Object> made) : fill(dynamic_cast<Colorable*>(made.get())), object(std::move(made)) {}

    // Must stay ahead of `object`: members are set in the order of their declaration, and the cast
    // has to read `made` before it is moved from.
    Colorable* fill = nullptr;
    Ref<DisplayObject> object;
};

// Spreads to one side only: 100 with a variation of 50 and a fraction of 0.5 gives 125. A caller
// that wants a spread to either side shifts the value first, as place() does.
double varied(double value, double variation) { return value + randomSource().fraction() * variation; }

Looks frameLooks(const ParticleProperties& type) {
    if (!type.AnimationInfo.empty()) {
        const auto sprite = std::make_shared<Sprite>(type.ImageSheet, type.AnimationInfo);
        sprite->play();
        return sprite;
    }
    if (type.frames.empty()) return {};
    const SheetData& data = type.ImageSheet->data();
    const auto& frame = randomSource().pick(type.frames);
    const auto* name = std::get_if<std::string>(&frame);
    // A name that the sheet does not know becomes index 0. If the sheet gives no frame for the
    // index, the result is null and no particle is born.
    const int index = name ? data.getFrameIndex(*name).value_or(0) : std::get<int>(frame);
    return data.frame(index) ? std::make_shared<Image>(type.ImageSheet, index) : nullptr;
}

Looks textLooks(const TextParams& params) {
    if (const auto* replacement = findModule<TextReplacement>()) return replacement->newText(params);
    return std::make_shared<Text>(params);
}

// Without the facility, the notice is printed for every attempted birth and no particle comes of
// it; a null sprite is passed over silently.
Looks spriteSetLooks(const ParticleProperties& type, const SpriteAPI& spriteAPI) {
    if (!spriteAPI) {
        const std::string rule(56, '-');
        printLine(rule);
        printLine("!!! Particles.Update(): SPRITE API NOT SET! USE UseSpriteAPI() TO SET A REFERENCE!");
        printLine(rule);
        return {};
    }
    const Ref<Sprite> sprite = spriteAPI(*type.SpriteSet);
    if (!sprite) return {};
    sprite->setSequence(type.animSequence);
    sprite->play();
    return sprite;
}

Looks makeLooks(const ParticleProperties& type, const SpriteAPI& spriteAPI) {
    Looks looks;
    if (type.ImageSheet) {
        looks = frameLooks(type);
    } else if (type.text) {
        looks = textLooks({.text = *type.text, .font = type.font, .fontSize = type.fontSize});
    } else if (type.SpriteSet) {
        // Returns before the anchors are set, so such a sprite keeps the ones it came with.
        return spriteSetLooks(type, spriteAPI);
    } else if (!type.imagePath.empty()) {
        looks = newImageRect(randomSource().pick(type.imagePath), {type.imageWidth, type.imageHeight});
    }
    if (looks.object) {
        looks.object->anchorX = type.xReference;
        looks.object->anchorY = type.yReference;
    }
    return looks;
}

/// A place from 0 to `extent`: the next step, or a random one.
double placeAlong(ParticleProperties& type, double extent) {
    if (!type.emissionStep) return randomSource().fraction() * extent;
    const double next = type.lastEmissionStep + *type.emissionStep;
    // Hands out the stored step and stores the next, or 0 once that would pass the extent: with an
    // extent of 20 and a step of 8, births land at 0, 8, 16 and 0 again.
    return std::exchange(type.lastEmissionStep, next > extent ? 0 : next);
}

Point offsetInShape(ParticleProperties& type, double radius, double rotation) {
    if (type.emissionShape == EmissionShape::point) return {};
    if (type.emissionShape == EmissionShape::line) {
        // The line lies across the rotation and is filled from one end to the other: at rotation 0
        // and radius 10 it runs from 10 points left of the centre to 10 points right.
        return unitHeading(rotation - 90) * (radius - placeAlong(type, 2 * radius));
    }
    const Point outward = unitHeading(placeAlong(type, 360));
    // An emission step governs only the angle; the distance within a disc stays random.
    return outward * (type.emissionShape == EmissionShape::disc ? varied(0, radius) : radius);
}

/// Places and turns the object, and gives the direction in which it sets off.
double place(DisplayObject& object, const ParticleEmitter& emitter, ParticleProperties& type) {
    Point origin = emitter.position();
    double direction = emitter.rotation;
    if (emitter.path() && !emitter.path()->isEmpty()) {
        const EmissionPath::Spot spot = emitter.path()->pickSpot();
        origin = spot.position;
        direction += spot.turn;
    }
    // The emitter's scale stretches both the shape and the offset, but its rotation does not turn
    // the offset.
    object.setPosition(origin + offsetInShape(type, type.emissionRadius * emitter.scale(), direction) +
                       Point{type.xOffset, type.yOffset} * emitter.scale());

    if (type.faceEmitter) {
        // The heading from the origin to the object points outwards, and half a turn reverses it:
        // an object born to the right has heading 90, so true gives -90, back towards the origin,
        // and false keeps 90.
        direction = headingOf(object.position() - origin) - (*type.faceEmitter ? 180 : 0);
        object.rotation = direction;
    } else {
        // The random part is rounded up to whole degrees: a variation of 10 and a fraction of 0.34
        // turn the object by 4.
        object.rotation = type.rotationStart + std::ceil(varied(0, type.rotationVariation)) +
                          (type.useEmitterRotation ? direction : 0);
    }
    // Half the variation is taken off first to centre the spread: a start of 90 with a variation
    // of 20 gives 80 to 100, on top of the direction so far.
    return varied(direction + type.directionStart - type.directionVariation / 2, type.directionVariation);
}

// Expects the type to have a PhysicsMaterial and the particle's speed to be final. Without
// PhysicsProperties the body keeps the settings that it was created with.
void addBody(const Particle& particle, const ParticleProperties& type) {
    Body& body = physics().addBody(*particle.object, BodyType::dynamic, *type.PhysicsMaterial);
    // The particle's speed is per millisecond and becomes per second here; rotationChange is per
    // second already.
    body.setLinearVelocity(particle.speed * 1000);
    body.setAngularVelocity(type.rotationChange);
    if (!type.PhysicsProperties) return;
    const ParticleBodyProperties& properties = *type.PhysicsProperties;
    body.setLinearDamping(properties.linearDamping);
    body.setAngularDamping(properties.angularDamping);
    body.setGravityScale(properties.gravityScale);
    body.setFixedRotation(properties.isFixedRotation);
    body.setBullet(properties.isBullet);
    if (properties.isSensor) body.setSensor(*properties.isSensor);
}

void dress(const Looks& looks, const ParticleProperties& type) {
    DisplayObject& object = *looks.object;
    object.blendMode = type.blendMode;
    // Needs `fill` to be set. The colour goes in opaque, as the particle keeps its own alpha apart
    // from it.
    looks.fill->setFillColor(type.colorStart.withAlpha(1));
    if (type.TapListener) object.addEventListener<TapEvent>(object, type.TapListener);
    if (type.TouchListener) object.addEventListener<TouchEvent>(object, type.TouchListener);
}

}  // namespace

std::optional<Particle> bearParticle(const ParticleEmitter& emitter, const Ref<ParticleType>& particleType,
                                     const BirthConditions& conditions) {
    ParticleProperties& type = particleType->properties;
    Group* holder = type.DrawParent ? type.DrawParent.get() : emitter.parent();
    // The emitter needs a parent even when DrawParent takes the particle, because its position is
    // in that parent's coordinates. Testing the parent first also ensures that `holder` is not
    // null when it is asked.
    if (!emitter.parent() || holder->isRemoved()) return std::nullopt;
    const Looks looks = makeLooks(type, conditions.spriteAPI);
    if (!looks.object) return std::nullopt;
    if (!type.sounds.empty()) audio().play(randomSource().pick(type.sounds), type.soundProps);
    dress(looks, type);

    DisplayObject& object = *looks.object;
    const Point heading = unitHeading(place(object, emitter, type));
    // place() worked in the coordinates of the emitter's parent, so the position is carried over
    // to those of the group that really holds the particle.
    if (type.DrawParent)
        object.setPosition(holder->contentToLocal(emitter.parent()->localToContent(object.position())));
    holder->insert(looks.object);

    // Converts from per second to per millisecond, so 200 becomes 0.2. It is drawn separately for
    // x and y, so a variation also shifts the course a little off the heading.
    const auto speed = [&] { return varied(type.velocityStart, type.velocityVariation) / 1000; };
    Particle particle{.object = looks.object,
                      .fill = looks.fill,
                      .type = particleType,
                      .emitterName = emitter.name(),
                      .speed = {heading.x * speed(), heading.y * speed()},
                      .weight = varied(type.weight, type.weightVariation) / 1000 * conditions.gravity,
                      .lastPosition = object.position(),
                      .alpha = varied(type.alphaStart, type.alphaVariation),
                      .alphaMin = varied(type.alphaMin, type.alphaMinVariation),
                      .alphaMax = varied(type.alphaMax, type.alphaMaxVariation),
                      .scale = varied(type.scaleStart, type.scaleVariation),
                      .emitterAlpha = emitter.alpha,
                      .emitterScale = emitter.scale(),
                      .killTime = conditions.now + type.lifeTime,
                      .fadeOutTime = conditions.now + type.fadeOutDelay,
                      .scaleOutTime = conditions.now + type.scaleOutDelay,
                      .nextRandomDir = object.rotation,
                      .currRandomDir = object.rotation,
                      .isPhysicsParticle = type.PhysicsMaterial.has_value(),
                      .announcesDeath = emitter.hasListener()};
    // Comes last, since the body takes its velocity from the finished particle and its object
    // already stands in its group.
    if (type.PhysicsMaterial) addBody(particle, type);
    return particle;
}

}  // namespace qb
