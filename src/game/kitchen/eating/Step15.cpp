/*
 * Turns the waffle into a flat picture and erases a piece of it at each touch. The inedible
 * toppers fly off first; then the edible parts move into the canvas, are painted once and saved to
 * a temporary file, from which a reset or a resume restores them. Touches are listened for only
 * after that, so bite can count on the picture and the sparks being there.
 */
#include "game/kitchen/eating/Step15.hpp"

#include "engine/display/TouchArea.hpp"
#include "engine/files/Files.hpp"
#include "engine/render/Graphics.hpp"
#include "game/catalogues/IngredientManager.hpp"
#include "game/config/QBInteractionConfig.hpp"
#include "game/config/Sheets.hpp"
#include "game/kitchen/hints/BearAnimation.hpp"
#include "game/kitchen/particles/ParticlePools.hpp"
#include "game/kitchen/waffle/CanvasFiles.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/particles/QBParticleLoader.hpp"
#include "qbkitlibrary/ui/contents/QBContentStack.hpp"
#include "qbkitlibrary/ui/images/Images.hpp"

namespace mellotop {
namespace {

constexpr const char* uneatenFile = "eatingSnapshot.png";
constexpr int biteThatAsksForFeedback = 5;

/// The bites of this run of the game, over all its waffles.
struct Appetite {
    int biteCount = 0;
};

Point middleOfMeal() { return screen().center() + Point{0, 50}; }

// The erasing blend makes this image cut its shape out of what the canvas already holds, instead
// of drawing over it.
Ref<DisplayObject> newBite() {
    const auto bite = QBStyle::newImage({.sheet = sheets::eatSlice, .name = randomSource().integer(1, 2)});
    bite->setScale(0.8);
    bite->blendMode = BlendMode::erase;
    return bite;
}

}  // namespace

Step15::Step15(Ref<Waffle> waffle, std::function<void()> addResetButton, std::function<void()> removeResetButton)
    : GameStep("Step15", {}),
      waffle_(std::move(waffle)),
      addResetButton_(std::move(addResetButton)),
      removeResetButton_(std::move(removeResetButton)) {
    insert(waffle_);
    biteArea_ =
        emplace<TouchArea>(Bounds::around(middleOfMeal(), {0.9 * screen().screenWidth, 0.6 * screen().screenHeight}));
    snapshot_ = emplace<Canvas>(screen().size());
    snapshot_->setPosition(screen().center());
    // The emitter comes from a shared pool; the id is what the pool needs later to tint and start
    // it.
    const auto [emitter, id] = biteParticle().retrieveEmitter();
    emitter_ = add(emitter);
    emitterId_ = id;  // NOLINT(cppcoreguidelines-prefer-member-initializer): it comes with the emitter
}

void Step15::onStart() {
    startAnimation();
    bearAnimation_ = startBearIn(
        *this, {.label = "Gorgeous!\nEat some waffle,\nyou deserve it!", .labelSize = 14, .lineSpacing = 19});
}

void Step15::onStop() {
    resumeListener_.remove();
    biteArea_->removeEventListeners<TouchEvent>(*this);
    removeAndReset(sparksEmitter_);
    if (contentStack_) contentStack_->gameObject_stop();
    biteParticle().deleteEmitters();
    waffle_->leave(*this);
    GameStep::onStop();
}

// Sends the toppers up 100 ms apart and waits for the last one: three of them leave at 100, 200
// and 300 ms, and the picture is made at 900 ms. With none it is made at 600 ms.
void Step15::startAnimation() {
    constexpr Millis flight = 600ms;
    Millis delay = 0ms;
    for (const auto& topper : waffle_->notEadibleItens) {
        delay += 100ms;
        transitionTo(topper, {.y = screen().screenTop - screen().screenHeight,
                              .time = flight,
                              .delay = delay,
                              .easing = Easing::outQuad});
    }
    startTimer(flight + delay, [this] {
        addToSnapShot();
        sparksEmitter_ =
            add(QBParticleLoader::newEmitter({.filePath = resourcesFolder + "Particles/cakesparkle.json"}));
        sparksEmitter_->setPosition(middleOfMeal());
        started = true;
    });
}

void Step15::addToSnapShot() {
    for (const auto& part : waffle_->edibleParts()) {
        // Converted before the insert, while the part still has its old parent, so that it does
        // not jump.
        part->setPosition(snapshot_->contentToLocal(part->localToContent()));
        snapshot_->insert(part);
    }
    // The canvas keeps the parts, to paint them again if the picture is lost, and nothing after them.
    snapshot_->paint();
    // Switched only after the first paint, because the parts must stay in the canvas for repaint,
    // while bites need not.
    snapshot_->mode = Canvas::Mode::discard;
    // The name is the same for every waffle, so an older picture is removed before the new one is
    // written.
    files().remove(uneatenFile, Directory::temporary);
    saveImage(*snapshot_, uneatenFile);

    resumeListener_ = whenResumed(*this, [this] { restoreSnapshot(); });
    startTimer(200ms, [this] {
        biteArea_->addEventListener<TouchEvent>(*this, [this](const TouchEvent& event) {
            if (event.phase == TouchPhase::began) bite(event.position());
        });
    });
}

// Prefers the saved file and falls back on the parts kept in the canvas. The result is true only
// when the file could be used.
bool Step15::restoreSnapshot() {
    if (restoreCanvas(*snapshot_, uneatenFile, {})) return true;
    snapshot_->repaint();
    return false;
}

void Step15::resetCanvas() {
    if (restoreSnapshot() || !std::exchange(firstBite_, false)) return;
    removeResetButton_();
    sparksEmitter_->start();
}

void Step15::bite(Point at) {
    const auto hole = newBite();
    // The touch is in content coordinates, whereas the canvas has its origin in the middle of the
    // screen.
    hole->setPosition(snapshot_->contentToLocal(at));
    snapshot_->insert(hole);
    snapshot_->paint();

    firstBite_ = true;
    addResetButton_();
    // The count runs on from waffle to waffle: four bites of one and the first of the next make
    // five. Testing for equality keeps the prompt from coming back at the sixth.
    if (++require<Appetite>().biteCount == biteThatAsksForFeedback) showRating();

    sparksEmitter_->stop();
    emitter_->setPosition(at);
    // Coloured before the start, so that the crumbs match this waffle's dough.
    biteParticle().setEmitterColor(emitterId_, ingredientManager().getIngredientTint(waffle_->doughFlavour));
    biteParticle().startEmitter(emitterId_);
}

void Step15::showRating() {
    contentStack_ = emplace<QBContentStack>();
    // The stack is started before the interaction is given it to work with; the fact is reported
    // only if the interaction was performed.
    contentStack_->gameObject_start();
    if (interactionManager().perform(interactions::firstInteraction, {.contentStack = contentStack_})) {
        reportFact(interactions::displayedFirstIngredientRating, true);
    }
}

void Step15::onEntryPhotoScreen(Group&) {
    // Null when the player has switched the helper off; likewise there is no content stack before
    // the prompt has been asked for.
    if (bearAnimation_) bearAnimation_->isVisible = false;
    // The feedback prompt would veil the waffle in the player's photo.
    if (contentStack_) contentStack_->isVisible = false;
}

void Step15::onExitPhotoScreen() {
    if (contentStack_) contentStack_->isVisible = true;
}

}  // namespace mellotop
