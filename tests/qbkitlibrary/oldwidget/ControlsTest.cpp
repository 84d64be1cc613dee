/*
 * Exercises the old widget library's buttons, embossed text and sliders, along with how the
 * library is loaded and how a removal cleans nested widgets. The tests make controls through
 * widgets(), drive them with simulated touches and read back geometry, drawn colours or recorded
 * callbacks. Default measures appear as plain numbers, such as 124 by 42 for a button, so a
 * changed default shows in several tests at once. Themes and pictures have to be in place before
 * the control that uses them is made.
 */
#include <limits>
#include <utility>

#include "OldWidgetTest.hpp"
#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/old/OldModules.hpp"
#include "qbkitlibrary/ui/buttons/PushButton.hpp"

namespace qb::old::widget {

TEST_F(OldWidgetTest, TheVersionedNameLoadsTheLibrary) {
    defineOldModules();
    // The load by versioned name must give the very object that widgets() uses, not a second
    // library with a theme of its own.
    EXPECT_EQ(require<QBRequire>().load<WidgetV1>("qbkitlibrary.widget-v1").get(), &widgets());

    // The redirection turns the short name into a full module path, and what loads there is the
    // PushButton class module rather than WidgetV1.
    provide<QBRequireConfig>().redirections = {{"widget", "qbkitlibrary.widgetLibrary.widget"}};
    EXPECT_TRUE(require<QBRequire>().load<ClassModule<PushButton>>("widget"));
}

TEST_F(OldWidgetTest, OptionsComeFromTheCallerThenTheStyleThenTheDefaults) {
    useTheme({.button = {{.look = {.width = 80, .height = 30}, .styles = {{"tall", {.height = 90}}}}}});
    const auto sizeWith = [&](ButtonOptions given) {
        return widgets().newButton(std::move(given))->contentBounds().size();
    };
    EXPECT_EQ(sizeWith({}), (Size{80, 30}));
    EXPECT_EQ(sizeWith({.look = {.width = 60}}), (Size{60, 30}));
    // A named style stands in for the theme's whole base look instead of adding to it: "tall"
    // gives only the height 90, so the width falls to the default 124 and not to the theme's 80.
    // An unknown style likewise leaves both defaults, 124 by 42.
    EXPECT_EQ(sizeWith({.style = "tall"}), (Size{124, 90}));
    EXPECT_EQ(sizeWith({.style = "unknown"}), (Size{124, 42}));

    widgets().setTheme("missing");
    EXPECT_EQ(sizeWith({}), (Size{124, 42}));
}

TEST_F(OldWidgetTest, AnEmbossedTextKeepsItsLayersAlike) {
    const auto text = widgets().embossedText({.text = "One"});
    EXPECT_EQ(text->label().fontSize(), 12);
    text->setText("Two");
    text->setSize(30);
    EXPECT_EQ(text->shadow()->text(), "Two");
    EXPECT_EQ(text->highlight()->fontSize(), 30);
    // Without an argument setSize goes back to the default 12 instead of keeping 30.
    text->setSize();
    EXPECT_EQ(text->size(), 12);
}

TEST_F(OldWidgetTest, ARemovalCleansTheWidgetBeforeTheWidgetsInsideAndLeavesItsPartsToItsOwnRemoval) {
    // Without this entry newPickerWheel returns nullptr and the test would stop at its assertion.
    useTheme({.pickerWheel = ThemeEntry<PickerWheelLook>{}});
    std::vector<std::string> cleaned;
    const auto view = widgets().newScrollView({.width = 100, .height = 100});
    view->clean = [&] { cleaned.emplace_back("view"); };
    const auto holder = newGroup();
    view->insert(holder);
    for (const char* name : {"first", "second"}) {
        const auto button = holder->add(widgets().newButton());
        button->clean = [&cleaned, name] { cleaned.emplace_back(name); };
    }
    const auto picker = widgets().newPickerWheel({.columns = {{.rows = {"A"}}, {.rows = {"B"}}}});
    ASSERT_NE(picker, nullptr);
    for (const std::size_t index : {0, 1}) {
        // The picker hands out its columns as const, so the cast is needed to set a clean callback
        // on them.
        const auto column = std::const_pointer_cast<PickerColumn>(picker->columns()[index]);
        column->clean = [&cleaned, index] { cleaned.push_back(index == 0 ? "first column" : "second column"); };
    }
    view->insert(picker);
    // After the view itself the contents go from the last inserted to the first, so the picker
    // precedes the holder and "second" precedes "first".
    view->removeSelf();
    // The picker removes its columns itself, the last first; nothing else reaches them.
    EXPECT_THAT(cleaned, ElementsAre("view", "second column", "first column", "second", "first"));
    EXPECT_TRUE(picker->columns().empty());
}

TEST_F(OldWidgetTest, AButtonFollowsItsTouchInAndOut) {
    using enum ButtonEvent::Phase;
    std::vector<ButtonEvent::Phase> phases;
    const auto record = [&](const ButtonEvent& event) { return phases.push_back(event.phase), true; };
    const auto button = widgets().newButton({.left = 20, .top = 30, .onRelease = record, .onReleaseOutside = record});
    EXPECT_EQ(button->contentBounds(), (Bounds{20, 30, 144, 72}));

    // The point lies within 20 to 144 by 30 to 72. Leaving those bounds restores the normal look
    // while the finger is still down, and lifting there counts as releaseOutside.
    touchDown({40, 50});
    EXPECT_THAT(colorAt({40, 50}), isColor(Color::gray(0.5)));
    EXPECT_EQ(button->label().label().fillColor(), Color::gray(1));
    touchMove({40, 200});
    EXPECT_THAT(colorAt({40, 50}), isColor(Color::gray(1)));
    touchUp({40, 200});
    touchDown({40, 50});
    touch(TouchPhase::cancelled, {40, 50});
    drag({40, 200}, {40, 50});
    EXPECT_THAT(phases, ElementsAre(releaseOutside, release));

    phases.clear();
    // The same recorder is still set as onRelease, yet release is recorded once: with onEvent set,
    // onRelease is not heard as well.
    button->onEvent = record;
    drag({40, 50}, {60, 50}, 1);
    EXPECT_THAT(phases, ElementsAre(press, moved, release));

    // The end is heard while the button still holds the touch, and only then does it let go.
    std::vector<bool> heldByButton;
    button->onEvent = [&](const ButtonEvent& event) {
        heldByButton.push_back(stage().focusOf(event.touch.id) == button.get() && button->isFocus());
        return true;
    };
    tap({40, 50});
    // One entry comes from the press and one from the release of the tap.
    EXPECT_THAT(heldByButton, ElementsAre(true, true));
    EXPECT_FALSE(button->isFocus());
}

TEST_F(OldWidgetTest, AButtonOfOnePictureIsTintedWhilePressed) {
    writeResource("plate.png", pngOf({40, 20}, Color::gray(1)));
    const auto button = widgets().newButton({.look = {.defaultFile = "plate.png", .overColor = Color{1, 0, 0}}});
    // No width is given, so the button takes the 40 of its picture. The picture is white, which
    // lets the over colour show unchanged as red.
    EXPECT_EQ(button->contentBounds().width(), 40);
    touchDown({5, 10});
    EXPECT_THAT(colorAt({5, 10}), isColor({1, 0, 0}));
    EXPECT_THROW(widgets().newButton({.look = {.defaultFile = "missing.png"}}), Error);
}

TEST_F(OldWidgetTest, ASliderReportsTheValueUnderTheFinger) {
    std::vector<int> values;
    const auto slider =
        widgets().newSlider({.left = 50, .top = 100, .value = 33.9, .listener = [&](const SliderEvent& event) {
                                 values.push_back(event.value);
                             }});
    EXPECT_EQ(slider->value(), 33);

    // The touch starts on the slider and goes on steering it at y 300, far below, so x alone
    // decides. Going past either end is clamped: 310 gives 100, and 5, left of the start at 50,
    // gives 0.
    touchDown({105, 105});
    touchMove({310, 300});
    touchMove({150, 300});
    touchMove({5, 105});
    touchUp({5, 105});
    // Lifting at the place of the last move adds no fifth report.
    EXPECT_THAT(values, ElementsAre(25, 100, 50, 0));
    // At value 0 the fill keeps a sliver of 0.2 instead of a width of zero.
    EXPECT_NEAR(slider->fill().contentWidth(), 0.2, 1e-9);
    EXPECT_EQ(slider->handle().x, 8);

    // The value is refused before anything changes, so value and handle stay where the drag left
    // them.
    EXPECT_THAT([&] { slider->setValue(std::numeric_limits<double>::quiet_NaN()); },
                testing::ThrowsMessage<Error>("a slider's value must be a number"));
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(slider->handle().x, 8);
}

TEST_F(OldWidgetTest, ASliderNeedsBothPicturesOrNeither) {
    // The file bar.png is not written yet, so the check for a missing partner comes before a
    // picture is loaded. The refusal is a printed line and nullptr, not an exception.
    EXPECT_EQ(widgets().newSlider({.look = {.background = "bar.png"}}), nullptr);
    EXPECT_TRUE(printed("You must also specify a fillImage"));
    EXPECT_EQ(widgets().newSlider({.look = {.fillImage = "bar.png"}}), nullptr);
    EXPECT_TRUE(printed("You must specify a custom background"));

    writeResource("bar.png", pngOf({4, 4}, Color::gray(1)));
    const auto slider = widgets().newSlider({.look = {.background = "bar.png", .fillImage = "bar.png"}});
    EXPECT_NEAR(slider->fill().contentBounds().xMin, 16, 1e-9);
    EXPECT_NEAR(slider->fill().contentWidth(), 92, 1e-9);
}

}  // namespace qb::old::widget
