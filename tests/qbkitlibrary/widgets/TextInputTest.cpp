#include "WidgetTest.hpp"
#include "qbkitlibrary/ui/input/QBBackKeyListeners.hpp"
#include "qbkitlibrary/widgets/text/QBTextBox.hpp"
#include "qbkitlibrary/widgets/text/QBTextFieldHighlighted.hpp"
#include "support/engine/FakeNative.hpp"
#include "support/engine/Pixels.hpp"

namespace qb {
namespace {

class TextInputTest : public WidgetTest {
protected:
    static constexpr Point place{100, 300};

    void launch() override {
        // Unbalanced locks are errors in debug builds.
        config.debug = true;
        WidgetTest::launch();
        addWitness();
        QBBackKeyListeners::insertBackKeyListener(*this, logs("back"));
    }

    void type(const std::string& text) {
        runtime().input().text(text);
        tick();
    }
    auto logsSubmit() {
        return [this](TextInput&, const std::string& text) { log.push_back("submit " + text); };
    }
    QBTextFieldParams fieldParams(TextInputParams input = {}) {
        input.x = place.x;
        input.y = place.y;
        return {.input = input, .onSubmitCallback = logsSubmit()};
    }
    Ref<QBTextField> startField(const QBTextFieldParams& params) {
        auto field = make<QBTextField>(params);
        field->gameObject_start();
        return field;
    }
    Ref<QBTextField> startHighlighted() {
        const auto form = newGroup();
        form->x = 20;
        stack = make<QBContentStack>();
        stack->gameObject_start();
        const auto field = form->emplace<QBTextFieldHighlighted>(fieldParams(), HighlightTextFieldParams{stack});
        field->gameObject_start();
        return field;
    }
    /// Expects the back key and a tap to reach the screen itself.
    void expectNothingHeld() {
        log.clear();
        pressKey("back");
        tap({5, 5});
        EXPECT_THAT(takeLog(), ElementsAre("back", "beneath"));
        EXPECT_EQ(fakeNative().textField(), nullptr);
    }

    Ref<QBContentStack> stack;
};

TEST_F(TextInputTest, EveryWayOfEndingKeepsTheTextAndReportsItOnce) {
    const auto other = native().newTextField({});
    const std::function<void()> endings[] = {
        [this] { pressKey("enter"); },
        [this] { pressKey("back"); },
        [this] { type("x\n"); },
        [this] {
            tap({5, 5});
        },
        [&] { native().setKeyboardFocus(other.get()); },
    };
    const auto field = startField(fieldParams());
    for (const auto& end : endings) {
        field->setText("w");
        tap(place);
        EXPECT_THAT(field->nativeTextField()->params().center, isNearPoint(place.x, place.y));
        type("é");
        EXPECT_THAT(visibleTexts(), IsEmpty());
        end();
        tick(2);
        EXPECT_THAT(takeLog(), ElementsAre("submit wé"));
        EXPECT_THAT(visibleTexts(), ElementsAre("wé"));
        EXPECT_FALSE(field->isEditing() || field->nativeTextField());
    }
}

TEST_F(TextInputTest, TheLimitCountsBytesButKeepsCharactersWholeAndAPasswordShowsOneStarForEach) {
    const auto field =
        startField(fieldParams({.maxLength = 5, .isPasswordField = true, .callback = [this](const std::string& text) {
                                    log.push_back(text);
                                }}));
    tap(place);
    for (const char* typed : {"ña", "€", "bcd"}) type(typed);
    EXPECT_THAT(log, ElementsAre("ña", "ña", "ñabc"));
    EXPECT_EQ(field->nativeTextField()->text(), "ñabc");
    EXPECT_TRUE(field->nativeTextField()->params().isSecure);
    pressKey("enter");
    EXPECT_THAT(visibleTexts(), ElementsAre("****"));
}

TEST_F(TextInputTest, AFieldStoppedOrRemovedWhileEditingLetsGoOfEverything) {
    const auto field = startField(fieldParams());
    tap(place);
    field->gameObject_stop();
    expectNothingHeld();
    field->gameObject_start();
    tap(place);
    ASSERT_TRUE(field->nativeTextField());
    field->removeSelf();
    expectNothingHeld();
}

TEST_F(TextInputTest, ACallerThatTakesOverOpensTheFieldItself) {
    QBTextFieldParams params = fieldParams();
    params.onStartCallback = [](QBTextField&) { return true; };
    const auto field = startField(params);
    tap(place);
    tap({5, 5});
    EXPECT_FALSE(field->nativeTextField());
    field->addEditableTextField();
    tap({5, 5});
    EXPECT_THAT(log, ElementsAre("submit "));
}

TEST_F(TextInputTest, AMaskClipsTheTextButNotTheBackground) {
    constexpr Color red{1, 0, 0};
    constexpr Color blue{0, 0, 1};
    writeResource("half.png", pngOf({100, 40}, [](int x, int) { return x < 50 ? Color{1, 1, 1} : Color{0, 0, 0}; }));
    QBTextFieldParams params = fieldParams({.color = red, .backgroundColor = red, .text = "WWWWWWWWWW"});
    params.backgroundImageParams = block(100, 30, blue);
    params.maskParams = TextFieldMask{.path = "half.png"};
    startField(params);
    const Bitmap picture = screenshot();
    EXPECT_THAT(colorAt(picture, place + Point{-10, -4}), isColor(red));
    EXPECT_THAT(colorAt(picture, place + Point{10, -4}), isColor(blue));
}

TEST_F(TextInputTest, OnWindowsPhoneOnlyTheCallerOpensTheField) {
    restartOn("winphone");
    const auto field = startField(fieldParams());
    tap(place);
    EXPECT_FALSE(field->isEditing() || field->nativeTextField());
    field->addEditableTextField();
    pressKey("enter");
    EXPECT_THAT(log, ElementsAre("submit "));
}

TEST_F(TextInputTest, AHighlightedFieldIsEditedAtTheTopAndComesBack) {
    const auto field = startHighlighted();
    Group* form = field->parent();
    tap(place);
    pressKey("back");
    tap({5, 5});
    EXPECT_FALSE(field->nativeTextField());
    advance(160ms);
    EXPECT_THAT(field->nativeTextField()->params().center, isNearPoint(160, 100));
    type("Ada");
    tap({5, 5});
    EXPECT_THAT(log, ElementsAre("submit Ada"));
    EXPECT_EQ(field->parent(), form);
    advance(160ms);
    EXPECT_THAT(field->position(), isNearPoint(place.x, place.y));
    EXPECT_TRUE(stack->isEmpty());
    expectNothingHeld();
}

TEST_F(TextInputTest, AHighlightThatIsBrokenOffLeavesNoLockAndTheFieldAtHome) {
    for (const Millis wait : {Millis(50), Millis(300)}) {
        for (const bool stopsStack : {false, true}) {
            const auto field = startHighlighted();
            tap(place);
            advance(wait);
            stopsStack ? stack->gameObject_stop() : field->gameObject_stop();
            advance(200ms);
            EXPECT_TRUE(stack->isEmpty());
            EXPECT_THAT(field->localToContent(), isNearPoint(place.x + 20, place.y));
            EXPECT_FALSE(field->isEditing() || field->isRemoved());
            expectNothingHeld();
            field->removeSelf();
        }
    }
}

TEST_F(TextInputTest, ABoxBreaksLinesBetweenWordsAndDropsEmptyParagraphs) {
    const auto widthOf = [](const char* text) { return Text({.text = text, .fontSize = 12}).width(); };
    make<QBTextBox>(QBTextBoxParams{
        .input = {
            .x = 100, .y = 100, .width = widthOf("warm waffles - ") + 1, .text = "  warm waffles - jam\n\n\ncream"}});
    EXPECT_THAT(visibleTexts(), ElementsAre("warm waffles - ", "jam", "cream"));
}

TEST_F(TextInputTest, ABoxEndsOnReturnOrATouchButNotOnTheBackKey) {
    const auto box = make<QBTextBox>(QBTextBoxParams{
        .input = {.x = place.x, .y = place.y}, .onStartEditing = logs("start"), .onSubmitCallback = logsSubmit()});
    tap(place);
    EXPECT_TRUE(box->nativeTextField()->params().isMultiline);
    type("ñ");
    pressKey("back");
    pressKey("enter");
    tap(place);
    tap({5, 5});
    tap(place);
    box->remove();
    EXPECT_THAT(log, ElementsAre("start", "back", "submit ñ", "start", "submit ñ", "start"));
    expectNothingHeld();
}

}  // namespace
}  // namespace qb
