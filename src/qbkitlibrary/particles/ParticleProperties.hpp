#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/physics/BodyPart.hpp"
#include "qbkitlibrary/core/Prelude.hpp"

namespace qb {

/// Where, around the emission point, particles are born.
enum class EmissionShape { point, line, ring, disc };

enum class RandomMotion { off, jumps, smooth };

/// What the body of each physics particle is given.
struct ParticleBodyProperties {
    double linearDamping = 0;
    double angularDamping = 0;
    double gravityScale = 1;
    bool isFixedRotation = false;
    bool isBullet = false;
    std::optional<bool> isSensor;
};

/// How the particles of one type look, move and die. Speeds and changes are per second; directions are in degrees,
/// 0 being up and 90 right. Each particle adds a random share of a variation to the value beside it.
struct ParticleProperties {
    // The looks, of which the first that is given applies: a sheet, a text, a sprite set, image files.
    Ref<engine::ImageSheet> ImageSheet;
    std::vector<std::variant<std::string, int>> frames;  ///< Names or numbers; each particle takes one at random.
    std::vector<SpriteSequence> AnimationInfo;           ///< Makes each particle a playing sprite of the sheet.
    std::optional<std::string> text;
    std::string font;
    double fontSize = 12;
    Color textColor{255, 255, 255};        ///< Gives way to `colorStart` at once.
    std::optional<std::string> SpriteSet;  ///< Handed to the facility of `UseSpriteAPI`.
    std::string animSequence;
    std::vector<std::string> imagePath;
    double imageWidth = 16;
    double imageHeight = 16;
    double xReference = 0.5;
    double yReference = 0.5;
    BlendMode blendMode = BlendMode::normal;

    double velocityStart = 0;
    double velocityVariation = 0;
    double velocityChange = 0;  ///< As a share of the velocity.
    double directionStart = 0;
    double directionVariation = 0;  ///< Half to either side.
    double weight = 0;              ///< 1 falls at 980 points per second squared.
    double weightVariation = 0;
    RandomMotion randomMotionMode = RandomMotion::off;
    Millis randomMotionInterval{};
    double randomMotionAmount = 0;  ///< The spread of each new direction, half to either side.

    double rotationStart = 0;
    double rotationVariation = 0;
    double rotationChange = 0;
    bool autoOrientation = false;  ///< Faces the way that it moves.
    bool useEmitterRotation = true;
    std::optional<bool> faceEmitter;  ///< Faces and flies towards the emission point; if false, away from it.

    double alphaStart = 1;
    double alphaVariation = 0;
    double alphaMax = 1;
    double alphaMaxVariation = 0;
    double alphaMin = 0;
    double alphaMinVariation = 0;
    double fadeInSpeed = 0;
    double fadeOutSpeed = 0;  ///< Negative to fade out; a particle that has faded out dies.
    Millis fadeOutDelay{};
    std::optional<bool> fadeLoop;  ///< Fades in again in place of dying.

    double scaleStart = 1;
    double scaleVariation = 0;
    double scaleInSpeed = 0;
    double scaleMax = 0;       ///< 0 for no bound.
    double scaleOutSpeed = 0;  ///< Negative to shrink; a particle that has shrunk away dies.
    Millis scaleOutDelay{};
    std::optional<bool> scaleLoop;  ///< Grows again in place of dying.

    Color colorStart{255, 255, 255};  ///< Goes to the display as it is, so 1 is already full intensity.
    std::optional<Color> colorChange;

    EmissionShape emissionShape = EmissionShape::point;
    double emissionRadius = 0;
    std::optional<double> emissionStep;  ///< Births advance by so many points of a line or degrees of a circle.
    double lastEmissionStep = 0;         ///< How far they have come, for all emitters of the type together.
    double xOffset = 0;
    double yOffset = 0;
    Weak<Group> DrawParent;  ///< Takes the particles in place of the emitter's parent.

    Millis lifeTime{1000};
    std::optional<Bounds> drawArea;  ///< In content coordinates; the content area when left out.
    bool killOutsideScreen = true;
    bool bounceX = false;
    bool bounceY = false;
    double bounciness = 1;
    int fxID = 0;  ///< Only fields with the same number act on the type.

    std::optional<BodyPart> PhysicsMaterial;  ///< Hands the particles' motion over to the physics.
    std::optional<ParticleBodyProperties> PhysicsProperties;

    std::vector<Ref<Sound>> sounds;  ///< One of them plays at each birth.
    PlayOptions soundProps;
    // Both live as long as the type, so they capture nothing that may go before it.
    std::function<bool(const TapEvent&)> TapListener;
    std::function<bool(const TouchEvent&)> TouchListener;
};

struct ParticleType {
    std::string name;
    ParticleProperties properties;
};

/// What the console is told about a property.
struct ParticlePropertyInfo {
    std::string_view name;
    std::string_view kind;
    bool isUnset = false;  ///< It has no default and was not given.
};

/// Describes the member of `properties` that lies at that address.
ParticlePropertyInfo describeProperty(const ParticleProperties& properties, const void* member);

}  // namespace qb
