/*
 * Checks the photo screen, which pictures a subject, writes the result to the temporary directory
 * and offers to save, mail or share it. The fixture places a small subject at the back of the
 * stage and opens the screen over it as a modal overlay. Tests read the file back to see what was
 * pictured, and consult the fake native side for the photos, mails and shares it was given.
 */
#include "engine/display/shapes/Rect.hpp"
#include "engine/files/Files.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/scenes/SceneManager.hpp"
#include "game/screens/PhotoSubject.hpp"
#include "game/screens/Screens.hpp"
#include "support/engine/FakeNative.hpp"
#include "support/game/GameTest.hpp"

namespace mellotop {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr Color red{1, 0, 0};
constexpr Color blue{0, 0, 1};

/// A red waffle under a blue button that must stay out of the picture.
struct ShySubject : Group, PhotoSubject {
    ShySubject() {
        waffle->setFillColor(red);
        button->setFillColor(blue);
    }
    void onEntryPhotoScreen(Group&) override { button->isVisible = false; }
    void onExitPhotoScreen() override {
        button->isVisible = true;
        // Counted so that a test can see that the subject is told once for each closing.
        ++exits;
    }

    // Members are built in the order declared, so the waffle is added first and the button covers
    // its middle. A picture taken with the button showing would be blue at its centre instead of
    // red.
    Ref<Rect> waffle = emplace<Rect>(Point{160, 240}, Size{120, 120});
    Ref<Rect> button = emplace<Rect>(Point{160, 240}, Size{60, 60});
    int exits = 0;
};

class PhotoTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const auto built = make<ShySubject>();
        built->toBack();
        subject = built;
    }
    void open() {
        scenes().showOverlay(photoScreen(subject), {.crossFade = 100ms, .isModal = true});
        advance(200ms);
    }
    /// The middle of the saved picture, with each component rounded to 0 or 1.
    Color photoCenter() const {
        const Bitmap picture = readBitmap(files().pathFor(photo.filename, photo.baseDir).value()).value();
        const Pixel pixel = picture.at(picture.size.width / 2, picture.size.height / 2);
        // JPEG does not keep colours exactly, so a red of 254 must still count as 1 (254 / 255 =
        // 0.996) and a stray 3 as 0.
        return {std::round(pixel.r / 255.0), std::round(pixel.g / 255.0), std::round(pixel.b / 255.0)};
    }

    const FileRef photo{"photo.jpg", Directory::temporary};
    // Weak, because the stage keeps the subject alive after SetUp drops its own reference.
    Weak<ShySubject> subject;
};

TEST_F(PhotoTest, TakesANewPictureAtEachOpeningAndLeavesTheSubjectAsItWas) {
    open();
    EXPECT_EQ(photoCenter(), red);
    // Still just the waffle and the button: taking the picture leaves nothing behind in the
    // subject.
    EXPECT_EQ(subject->numChildren(), 2);
    EXPECT_FALSE(fakeNative().isBusy);

    // A second finger rests here while the first taps back, and is lifted once the screen is
    // closing; that late release must not save the photo.
    touchDown({76, 367}, 1);
    tapFrame("bt_back_notpressed");
    touchUp({76, 367}, 1);
    advance(400ms);
    EXPECT_EQ(scenes().overlayName(), "");
    EXPECT_EQ(subject->exits, 1);
    EXPECT_THAT(fakeNative().savedPhotos, IsEmpty());

    // Repainting the subject between openings proves that the second picture is not the first one
    // shown again.
    subject->waffle->setFillColor(blue);
    open();
    EXPECT_EQ(photoCenter(), blue);
    pressKey("back");
    EXPECT_EQ(subject->exits, 2);
}

TEST_F(PhotoTest, SavingIsConfirmedByAPopupThatCoversTheButtons) {
    open();
    tapFrame("bt_save_notpressed");
    EXPECT_THAT(fakeNative().savedPhotos, ElementsAre(photo));
    EXPECT_TRUE(findText("Photo Saved!!!"));

    // The popup must swallow this tap: after it is closed, the photo screen is still there.
    tapFrame("bt_back_notpressed");
    tapText("CLOSE");
    advance(400ms);
    EXPECT_THAT(visibleTexts(), IsEmpty());
    EXPECT_EQ(scenes().overlayName(), "ScreenPhoto");
}

TEST_F(PhotoTest, SaysSoWhenThePhotoCannotBeSavedOrMailed) {
    open();
    fakeNative().popups.erase(Popup::mail);
    tapFrame("bt_send_notpressed");
    EXPECT_THAT(visibleTexts(), ElementsAre("Could not mail the photo.", "CLOSE"));
    tapText("CLOSE");

    // Removing the file behind the screen's back is what makes the saving fail.
    std::filesystem::remove(folder.path() / "temporary" / "photo.jpg");
    tapFrame("bt_save_notpressed");
    EXPECT_THAT(visibleTexts(), ElementsAre("Could not save the photo.", "CLOSE"));
}

TEST_F(PhotoTest, SharingUsesTheSystemsPopUpOrSaysThatItFailed) {
    open();
    tapFrame("bt_sharephoto_notpressed");
    tick(2);
    EXPECT_EQ(fakeNative().alerts.at(0).message, "Error sharing on Facebook");

    options.device.platformName = "Android";
    // The game has to be set up anew for the changed platform name to take hold; this also builds
    // a fresh subject.
    SetUp();
    open();
    tapFrame("bt_sharephoto_notpressed");
    tick();
    EXPECT_THAT(
        fakeNative().socialPopups,
        ElementsAre(Share{.message = "Let's cook delicious Waffles! Available on the App Store and Google Play.",
                          .image = photo}));
}

TEST_F(PhotoTest, TheMailCarriesThePhotoAndALinkOnlyIfThereIsASite) {
    open();
    tapFrame("bt_send_notpressed");
    // There is no restart between the two taps, so the site must be looked up for each mail. The
    // setting ends in a slash, yet the link has just one before its path.
    setHostSetting("app.siteHost", "https://example.org/");
    tapFrame("bt_send_notpressed");

    const auto& mails = fakeNative().mails;
    ASSERT_EQ(mails.size(), 2);
    EXPECT_THAT(mails[0].body, EndsWith("Android!!</body></html>"));
    EXPECT_THAT(mails[1].body,
                EndsWith("<br><br><a href='https://example.org/app/mellotop'>Download Now!</a></body></html>"));
    EXPECT_THAT(mails[1].attachments, ElementsAre(photo));
    EXPECT_THAT(visibleTexts(), IsEmpty());
}

}  // namespace
}  // namespace mellotop
