/*
 * Tells the console the name and kind of a property, and whether it is still unset, given nothing
 * but the member's address. describeProperty builds a table of all listed members for the object
 * at hand and searches it for that address. The kinds are worked out from the C++ types at compile
 * time.
 */
#include "qbkitlibrary/particles/ParticleProperties.hpp"

namespace qb {
namespace {

template <class T>
constexpr std::string_view kindOfProperty() {
    // An optional goes by what it wraps, so an optional bool is a "boolean".
    if constexpr (requires(T optional) { optional.has_value(); }) return kindOfProperty<typename T::value_type>();
    // Must come before the arithmetic test, which bool would pass as well.
    if (std::is_same_v<T, bool>) return "boolean";
    if (std::is_arithmetic_v<T> || std::is_same_v<T, Millis>) return "number";
    if (std::is_same_v<T, std::string> || std::is_same_v<T, BlendMode>) return "string";
    if (std::is_enum_v<T>) return "number";
    return requires { typename T::result_type; }
    ? "function" : "table";
}

// An optional counts as given whatever it holds, so a faceEmitter of false or an empty text is not
// nothing. Lists are judged by whether they have entries.
bool holdsNothing(const auto& value) {
    if constexpr (requires { value.empty(); }) {
        return value.empty();
    } else {
        return !value;
    }
}

}  // namespace

// The address must lie in this very object; that of a copy matches no row.
ParticlePropertyInfo describeProperty(const ParticleProperties& properties, const void* member) {
    struct Row {
        const void* member = nullptr;
        ParticlePropertyInfo info;
    };
    // clang-format off
#define ROW(name, isUnset) Row{&properties.name, {#name, kindOfProperty<decltype(properties.name)>(), isUnset}}
#define SET(name) ROW(name, false)
#define OPTIONAL(name) ROW(name, holdsNothing(properties.name))
    // Built anew for each call, as both the addresses and the unset marks depend on the object. A
    // property without a row here cannot be described.
    const Row rows[] = {
        OPTIONAL(ImageSheet), OPTIONAL(frames), OPTIONAL(AnimationInfo), OPTIONAL(text), SET(font), SET(fontSize),
        SET(textColor), OPTIONAL(SpriteSet), SET(animSequence), SET(imagePath), SET(imageWidth), SET(imageHeight),
        SET(xReference), SET(yReference), SET(blendMode),
        SET(velocityStart), SET(velocityVariation), SET(velocityChange), SET(directionStart), SET(directionVariation),
        SET(weight), SET(weightVariation), SET(randomMotionMode), SET(randomMotionInterval), SET(randomMotionAmount),
        SET(rotationStart), SET(rotationVariation), SET(rotationChange), SET(autoOrientation), SET(useEmitterRotation),
        OPTIONAL(faceEmitter),
        SET(alphaStart), SET(alphaVariation), SET(alphaMax), SET(alphaMaxVariation), SET(alphaMin),
        SET(alphaMinVariation), SET(fadeInSpeed), SET(fadeOutSpeed), SET(fadeOutDelay), OPTIONAL(fadeLoop),
        SET(scaleStart), SET(scaleVariation), SET(scaleInSpeed), SET(scaleMax), SET(scaleOutSpeed), SET(scaleOutDelay),
        OPTIONAL(scaleLoop), SET(colorStart), SET(colorChange),
        SET(emissionShape), SET(emissionRadius), OPTIONAL(emissionStep), SET(lastEmissionStep), SET(xOffset),
        SET(yOffset), OPTIONAL(DrawParent),
        SET(lifeTime), SET(drawArea), SET(killOutsideScreen), SET(bounceX), SET(bounceY), SET(bounciness), SET(fxID),
        OPTIONAL(PhysicsMaterial), OPTIONAL(PhysicsProperties), OPTIONAL(sounds), SET(soundProps),
        OPTIONAL(TapListener), OPTIONAL(TouchListener)};
#undef OPTIONAL
#undef SET
#undef ROW
    // clang-format on
    const auto* const found = std::ranges::find(rows, member, &Row::member);
    // An unlisted address gives an info with an empty name.
    return found == std::end(rows) ? ParticlePropertyInfo{} : found->info;
}

}  // namespace qb
