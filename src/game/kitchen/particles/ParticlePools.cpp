/*
 * Defines the look of the stars, puffs and crumbs and starts their emitters. The looks are built
 * in layers: a common toss, a swelling variant for stars and puffs, and then the details of each
 * effect. A burst takes a new emitter from the pool, attaches a registered particle type, places
 * it in a group and starts it. Stars and puffs register their types on construction, while crumbs
 * do so when a colour is first used.
 */
#include "game/kitchen/particles/ParticlePools.hpp"

#include "game/config/QBAudioConfig.hpp"
#include "game/config/Sheets.hpp"
#include "qbkitlibrary/audio/QBAudio.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/particles/QBParticles.hpp"

namespace mellotop {
namespace {

constexpr const char* starParticleId = "starParticleId";

// The id names the registered particle type, and the frame is its picture on the mixing sheet.
struct MixingType {
    const char* id;
    const char* frame;
};

/// In the order of `MixingParticleId`.
constexpr MixingType mixingTypes[] = {
    {"kSugarParticleId", "ingredient_sugarparticle"}, {"kButterParticleId", "ingredient_butterparticle"},
    {"kMilkParticleId", "ingredient_milkparticle"},   {"kCreamParticleId", "ingredient_creamparticle"},
    {"kSaltParticleId", "ingredient_saltparticle"},
};

/// Bits that are thrown upwards from a ring, turn slowly and fall back.
ParticleProperties tossedBits(const SheetReference& sheet, const std::string& frame) {
    // These are shared defaults, so a change here reaches the stars, the puffs and the crumbs
    // alike, except where a later function overrides the field.
    return {.ImageSheet = sheet.load(),
            .frames = {frame},
            .velocityStart = 200,
            .directionStart = 360,
            .directionVariation = 180,
            .weight = 1,
            .rotationStart = 180,
            .rotationChange = 90,
            .alphaMaxVariation = 1,
            .emissionShape = EmissionShape::ring,
            .drawArea = screen().bounds()};
}

/// The same, swelling as they fade.
ParticleProperties swellingBits(const std::string& frame) {
    // Bits begin at a tenth of their size and grow to 1.5 at most, within a lifetime of 3 seconds.
    ParticleProperties bits = tossedBits(sheets::mixing, frame);
    bits.alphaStart = 0.5;
    bits.alphaVariation = 1;
    bits.fadeOutSpeed = -1;
    bits.scaleStart = 0.1;
    bits.scaleInSpeed = 3;
    bits.scaleMax = 1.5;
    bits.emissionRadius = 20;
    bits.lifeTime = 3000ms;
    return bits;
}

ParticleProperties starProperties() {
    ParticleProperties stars = swellingBits("particle_star");
    stars.velocityVariation = 400;
    stars.velocityChange = -5;
    // Stars fly out in all directions from one point and weigh a tenth of the other bits, where
    // the toss has a ring and an upward throw.
    stars.directionStart = 0;
    stars.directionVariation = 360;
    stars.fadeOutDelay = 2ms;
    stars.weight = 0.1;
    stars.emissionShape = EmissionShape::point;
    return stars;
}

ParticleProperties puffProperties(const std::string& frame) {
    // Puffs keep the ring with its radius of 20 and the full weight of the toss.
    ParticleProperties puff = swellingBits(frame);
    puff.velocityVariation = 200;
    puff.alphaMinVariation = 1;
    puff.fadeOutDelay = 100ms;
    return puff;
}

ParticleProperties crumbProperties(Color color) {
    // Crumbs build on the plain toss, because they shrink the ring to 5, live for just half a
    // second and take their picture from another sheet.
    ParticleProperties crumbs = tossedBits(sheets::eatSlice, "particle_eat");
    crumbs.velocityVariation = 150;
    crumbs.fadeOutSpeed = -3;
    crumbs.scaleStart = 0.5;
    crumbs.scaleVariation = 0.2;
    crumbs.scaleMax = 1;
    crumbs.emissionRadius = 5;
    crumbs.lifeTime = 500ms;
    crumbs.colorStart = color;
    return crumbs;
}

// The position is in the parent's coordinates. The returned reference points into `retrieved`, so
// it may be used within the same expression, as both `burst` methods do, but must not be kept when
// a temporary was passed.
const std::string& placeEmitter(const ParticlePool::Retrieved& retrieved, Group& parent, Point at) {
    parent.add(retrieved.emitter)->setPosition(at);
    return retrieved.id;
}

}  // namespace

StarParticle::StarParticle() : ParticlePool("starEmitterId") {
    // Registered once here, so that each later emitter can attach the type by its id.
    particles().CreateParticleType(starParticleId, starProperties());
}

ParticlePool::Retrieved StarParticle::retrieveEmitter() {
    Retrieved retrieved = newEmitter();
    particles().AttachParticleType(retrieved.id, starParticleId, {.emissionRate = 60, .duration = 250ms});
    return retrieved;
}

void StarParticle::startEmitter(const std::string& emitterId, bool oneShotMode) {
    // The sound belongs to the start, so each burst of stars plays it, also when a caller starts
    // the emitter directly.
    qbAudio().playSound(sounds::kSFXStars);
    particles().StartEmitter(emitterId, oneShotMode);
}

void StarParticle::burst(Group& parent, Point at) { startEmitter(placeEmitter(retrieveEmitter(), parent, at)); }

MixingParticle::MixingParticle() : ParticlePool("mixingEmitterId") {
    for (const auto& [id, frame] : mixingTypes) particles().CreateParticleType(id, puffProperties(frame));
}

ParticlePool::Retrieved MixingParticle::retrieveEmitter(MixingParticleId particleId) {
    Retrieved retrieved = newEmitter();
    // The enumerator's value is the row number: `kCreamParticleId` is 3 and finds the fourth row.
    // A new enumerator needs its row at the same place, or the wrong picture appears or the index
    // runs past the table.
    particles().AttachParticleType(retrieved.id, mixingTypes[static_cast<int>(particleId)].id,
                                   {.emissionRate = 25, .duration = 250ms});
    return retrieved;
}

void MixingParticle::startEmitter(const std::string& emitterId, bool oneShotMode) {
    particles().StartEmitter(emitterId, oneShotMode);
}

void MixingParticle::burst(MixingParticleId particleId, Group& parent, Point at) {
    startEmitter(placeEmitter(retrieveEmitter(particleId), parent, at));
}

void BiteParticle::setEmitterColor(const std::string& emitterId, Color color) {
    const std::string type = fmt::format("ParticleId{}{}{}", color.r, color.g, color.b);
    // The insertion succeeds just for a name not seen before, so a type is created once and then
    // reused. The names outlive `deleteEmitters`, which removes emitters and not types.
    if (types_.insert(type).second) particles().CreateParticleType(type, crumbProperties(color));
    // The emitter is reused from bite to bite, and without this it would go on throwing the
    // earlier colour as well.
    particles().DetachParticleTypes(emitterId);
    particles().AttachParticleType(emitterId, type, {.emissionRate = 5, .duration = 500ms});
}

void BiteParticle::startEmitter(const std::string& emitterId) {
    qbAudio().playSound(sounds::kSFXBite);
    // One-shot mode is fixed here, whereas stars and puffs leave it off by default. A colour must
    // have been set first, as a new emitter has no type attached.
    particles().StartEmitter(emitterId, true);
}

}  // namespace mellotop
