/*
 * Decides when an emitter gives birth and how many particles each of its attached types owes, and
 * leaves the making to a callback. start() arms the attachments and the sound, advance() runs once
 * per step, and stop() disarms them. Within a step the emitter follows its target first, so that
 * births happen at the new place.
 */
#include "qbkitlibrary/particles/ParticleEmitter.hpp"

#include "engine/display/shapes/Line.hpp"

namespace qb {
namespace {

// A tick is no round number of milliseconds: without this, 60 a second would owe 0.999... particles a tick.
constexpr double kOwedRounding = 1e-9;

// NOLINTNEXTLINE(readability-suspicious-call-argument): a moment lies before now if it has not been reached from now
bool liesBefore(Millis moment, Millis now) { return !hasReached(moment, now); }

}  // namespace

ParticleEmitter::ParticleEmitter(std::string name, const ParticleEmitterParams& params, Color markerColor)
    : name_(std::move(name)),
      loops_(params.loop),
      autoDestroys_(params.autoDestroy),
      arrow_(emplace<Line>(std::vector<Point>{{-8, 0}, {8, 0}, {0, -24}, {-8, 0}})) {
    setPosition({params.x, params.y});
    rotation = params.rotation;
    isVisible = params.visible;
    arrow_->strokeWidth = 3;
    arrow_->strokeColor = markerColor;
}

// Clears what an earlier run left behind: fractions of particles still owed, and the channel,
// whose 0 means that the sound has yet to play.
void ParticleEmitter::start(Millis now, bool oneShot) {
    isActive_ = true;
    isOneShot_ = oneShot;
    startTime_ = now;
    soundChannel_ = 0;
    for (Attachment& attachment : attachments_) {
        attachment.particlesToEmit = 0;
        attachment.isActive = true;
    }
}

void ParticleEmitter::stop() {
    isActive_ = false;
    for (Attachment& attachment : attachments_) attachment.isActive = false;
    if (!sound_.autoStop || soundChannel_ == 0) return;
    // Once the sound has ended, its channel may be somebody else's.
    const Channel channel = std::exchange(soundChannel_, 0);
    if (audio().soundOn(channel) == sound_.sound.get()) audio().stop(channel);
}

bool ParticleEmitter::advance(Millis now, Millis elapsed,
                              const std::function<void(const Ref<ParticleType>&)>& giveBirth) {
    followTarget();
    playSoundWhenDue(now);
    // NOLINTNEXTLINE(modernize-loop-convert): a birth may attach more, which would move the list
    for (std::size_t i = 0; i < attachments_.size(); ++i) {
        // Held by its own reference, because a birth may change the list while the loop below
        // still needs the type.
        const Ref<ParticleType> type = attachments_[i].type;
        for (int owed = takeOwed(attachments_[i], now, elapsed); owed > 0; --owed) giveBirth(type);
    }
    return std::ranges::any_of(attachments_, &Attachment::isActive);
}

int ParticleEmitter::takeOwed(Attachment& attachment, Millis now, Millis elapsed) const {
    const Emission& emission = attachment.emission;
    const Millis start = startTime_ + emission.startDelay;
    if (!attachment.isActive || !liesBefore(start, now)) return 0;
    // Switched off before the count but still paid for this step: a one-shot thus emits exactly
    // once, and a duration of 0 still gets one step.
    if (isOneShot_ || liesBefore(start + emission.duration, now)) attachment.isActive = false;

    // Fractions carry over between steps: at 10 a second and 16 ms a step, 0.16 is added each
    // time, so the seventh step reaches 1.12, gives one particle and keeps 0.12.
    attachment.particlesToEmit += emission.emissionRate * (isOneShot_ ? 1 : Seconds(elapsed).count());
    const int owed = std::max(0, static_cast<int>(attachment.particlesToEmit + kOwedRounding));
    attachment.particlesToEmit -= owed;
    return owed;
}

void ParticleEmitter::followTarget() {
    const DisplayObject* target = target_.target.get();
    if (!target || target->isRemoved() || !target->parent() || !parent()) return;
    // The offset is added in the coordinates of the target's parent, so it does not turn with the
    // target itself.
    const Point place = target->position() + Point{target_.xOffset, target_.yOffset};
    setPosition(parent()->contentToLocal(target->parent()->localToContent(place)));
    if (target_.followRotation) rotation = target->rotation + target_.followRotationOffset;
}

void ParticleEmitter::playSoundWhenDue(Millis now) {
    // A channel other than 0 marks the sound as played for this start. If play() gives 0, the next
    // step tries again.
    if (!sound_.sound || soundChannel_ != 0 || !liesBefore(startTime_ + sound_.soundDelay, now)) return;
    if (sound_.soundProperties.channel > 0) audio().stop(sound_.soundProperties.channel);
    soundChannel_ = audio().play(sound_.sound, sound_.soundProperties);
}

// The pointer leads into the list, so it holds only until a type is attached or detached.
ParticleEmitter::Attachment* ParticleEmitter::attachmentOf(const std::string& typeName) {
    const auto found = std::ranges::find_if(attachments_, [&](const auto& one) { return one.type->name == typeName; });
    return found == attachments_.end() ? nullptr : &*found;
}

std::size_t ParticleEmitter::detachTypes(const std::string& typeName) {
    return std::erase_if(attachments_, [&](const auto& one) { return typeName.empty() || one.type->name == typeName; });
}

}  // namespace qb
