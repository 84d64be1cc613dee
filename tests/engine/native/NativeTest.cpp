/*
 * Drives the native services through the engine: plugins, text fields, web views, scheduled
 * notifications and mail bodies. Input and web requests are queued first and reach their listeners
 * during a tick, so most checks follow one. Web views are inspected through a fake platform layer.
 * Time is moved by hand through the fixture's wall clock, and schedules bound to a file are built
 * afresh to stand for a later run.
 */
#include "engine/files/Files.hpp"
#include "engine/native/Plugins.hpp"
#include "support/engine/EngineTest.hpp"
#include "support/engine/FakeNative.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NativeTest : public EngineTest {
protected:
    // Text only reaches a field when the tick passes the queued input on, so callers can check the
    // result straight away.
    void type(const std::string& text) {
        runtime().input().text(text);
        tick();
    }
};

TEST_F(NativeTest, PluginsAreFoundByNameAndKind) {
    struct Tracker : Plugin {};
    struct Store : Plugin {};
    EXPECT_EQ(findPlugin<Tracker>("tracker"), nullptr);
    // A lookup must match both the name and the type. Store is therefore not found under the name
    // that Tracker holds.
    const Tracker& tracker = providePlugin<Tracker>("tracker");
    EXPECT_EQ(findPlugin<Tracker>("tracker"), &tracker);
    EXPECT_EQ(findPlugin<Tracker>("other"), nullptr);
    EXPECT_EQ(findPlugin<Store>("tracker"), nullptr);
}

TEST_F(NativeTest, AFocusedFieldEditsWholeCharactersAtItsCaret) {
    std::vector<InputPhase> phases;
    const auto field = native().newTextField({.text = "añ", .onInput = [&](auto phase) { phases.push_back(phase); }});
    type("x");
    native().setKeyboardFocus(field.get());
    tick();
    type("b");
    // The caret starts behind "añb". Two steps left put it after the a, the first deletion removes
    // that a, and the second finds nothing before the caret. One step right passes the whole ñ,
    // though it takes two bytes in UTF-8.
    for (const char* key : {"left", "left", "deleteBack", "deleteBack", "right"}) pressKey(key);
    type("é");
    pressKey("deleteForward");
    // The first forward deletion took the b; this one is at the end of the text and changes
    // nothing, so it reports no editing.
    pressKey("deleteForward");
    pressKey("enter");
    native().setKeyboardFocus(nullptr);
    type("x");

    EXPECT_EQ(field->text(), "ñé");
    using enum InputPhase;
    // Four edits changed the text: typing b, deleting a, typing é and deleting b. The text typed
    // without focus, before and after, left no trace.
    EXPECT_THAT(phases, ElementsAre(began, editing, editing, editing, editing, submitted, ended));
}

TEST_F(NativeTest, OnlyTheFocusedFieldTypesAndOnlyTheBackKeyPassesIt) {
    std::vector<std::string> heard;
    runtime().addEventListener<KeyEvent>(*this, [&](const KeyEvent& key) { heard.push_back(key.keyName); });
    const auto number = native().newTextField({.inputType = InputType::number});
    const auto box = native().newTextField({.isMultiline = true});
    for (TextField* field : {number.get(), box.get()}) {
        native().setKeyboardFocus(field);
        type("4");
        type("a");
        // Enter submits the single-line field but adds a line break to the multiline one. In
        // neither case does the key reach the runtime's listener.
        pressKey("enter");
    }
    pressKey("back");
    EXPECT_EQ(number->text(), "4");
    EXPECT_EQ(box->text(), "4a\n");
    // The single press of the back key is heard as two key events, even though the box still has
    // the focus.
    EXPECT_THAT(heard, ElementsAre("back", "back"));
}

TEST_F(NativeTest, AListenerMayDestroyItsView) {
    std::unique_ptr<TextField> field;
    field = native().newTextField({.onInput = [&](auto phase) {
        // Destroys the field while its own callback is running. The keyboard focus must be dropped
        // with it, or the next typed letter would go to a dead object.
        if (phase == InputPhase::editing) field.reset();
    }});
    native().setKeyboardFocus(field.get());
    type("a");
    type("b");
    EXPECT_EQ(native().keyboardFocus(), nullptr);

    std::unique_ptr<WebView> view;
    // The view is gone before the answer is given, so the listener returns a plain constant and
    // the caller must cope with an approval for a view that no longer exists.
    view = native().newWebView({.onUrlRequest = [&](const auto&) { return view.reset(), true; }});
    view->request("https://example.org/");
    tick();
    EXPECT_EQ(fakeNative().webView(), nullptr);
}

TEST_F(NativeTest, AWebPopupClosesWhenItsListenerRefusesButASuccessorStays) {
    const auto listener = [this](const UrlRequest& request) {
        // Opens a second popup and then refuses the first one's request. The refusal may close
        // only the popup it was asked for, not the one that has just replaced it.
        if (request.url == "next") native().showWebPopup(*this, "second", {});
        return request.url == "first";
    };
    native().showWebPopup(*this, "first", {.onUrlRequest = listener});
    tick();
    EXPECT_THAT(fakeNative().webView()->loaded, ElementsAre("first"));
    EXPECT_FALSE(fakeNative().webView()->follow("away"));
    // Refusing "away" has already closed the popup, so there is nothing left to cancel.
    EXPECT_FALSE(native().cancelWebPopup());

    native().showWebPopup(*this, "next", {.onUrlRequest = listener});
    tick(2);
    EXPECT_THAT(fakeNative().webView()->loaded, ElementsAre("second"));
    EXPECT_TRUE(native().cancelWebPopup());
}

TEST_F(NativeTest, NotificationsFallDueInOrderUnlessCancelled) {
    std::vector<std::string> arrived;
    runtime().addEventListener<NotificationEvent>(
        *this, [&](const auto& event) { arrived.push_back(event.notification.alert); });
    NotificationSchedule& schedule = native().notifications();
    schedule.schedule(20s, {.alert = "later"});
    schedule.cancel(schedule.schedule(5s, {.alert = "cancelled"}));
    schedule.schedule(wallTime + 10s, {.alert = "sooner"});
    // The delay is far beyond what a clock can represent. It must stay pending instead of
    // overflowing into a time that has already passed.
    schedule.schedule(Seconds(1e300), {.alert = "never"});
    advance(9s);
    EXPECT_THAT(arrived, IsEmpty());
    // Jumps past both due times at once. They still arrive by due time, 10 s before 20 s, although
    // they were scheduled the other way round.
    wallTime += 1h;
    tick(5);
    EXPECT_THAT(arrived, ElementsAre("sooner", "later"));
    EXPECT_EQ(schedule.pending().size(), 1);
}

TEST_F(NativeTest, AScheduleWithAFileOutlivesTheRunAndSurvivesDamage) {
    const FileRef file{"pending.json", Directory::documents};
    const Notification reminder{.alert = "Come back", .badge = 0, .sound = "default", .custom = {{"pretty", "Basic"}}};
    // Each temporary schedule lives for one statement, so what the next one knows can only have
    // come through the file.
    NotificationSchedule(file).schedule(1h, {.alert = "missed"});
    NotificationSchedule(file).schedule(168h, reminder);
    wallTime += 2h;
    {
        // Two hours on, the one-hour reminder is overdue and is dropped on loading. The other was
        // set for 168 hours and has 166 left.
        NotificationSchedule next(file);
        ASSERT_EQ(next.pending().size(), 1);
        EXPECT_EQ(next.pending()[0].notification, reminder);
        EXPECT_NEAR(Seconds(next.pending()[0].due - wallTime).count(), 166 * 3600, 0.01);
        next.cancelAll();
    }
    EXPECT_THAT(NotificationSchedule(file).pending(), IsEmpty());

    struct Damage {
        const char* text;
        std::size_t kept;
        const char* told;
    };
    // The cases are broken JSON, valid JSON that is no list, an entry with a wrong type, and a
    // list whose second entry lacks its alert. In the last one the entry before the damage is
    // kept, while the sound one after it is lost too.
    const Damage damages[] = {
        {"[{", 0, "is damaged; its reminders are lost"},
        {"7", 0, "is damaged; its reminders are lost"},
        {R"([{"due": 1e12, "alert": 3}])", 0, "is damaged; its reminders are lost"},
        {R"([{"due": 1e12, "alert": "kept", "custom": {}}, {"due": 1e12}, {"due": 1e12, "alert": "after"}])", 1,
         "is damaged; the reminders from its entry 2 on are lost"},
    };
    for (const Damage& damage : damages) {
        console.clear();
        ASSERT_FALSE(files().write(file.filename, file.baseDir, damage.text));
        EXPECT_EQ(NotificationSchedule(file).pending().size(), damage.kept) << damage.text;
        EXPECT_TRUE(printed(fmt::format("'pending.json' {}", damage.told))) << damage.text;
    }
}

TEST_F(NativeTest, AScheduleThatCannotBeReadIsNotWrittenOverAndKeepsItsChangesUntilItIs) {
    const FileRef file{"pending.json", Directory::documents};
    NotificationSchedule(file).schedule(168h, {.alert = "stored"});
    const std::string stored = files().read(file.filename, file.baseDir).bytes;
    const auto alerts = [](const NotificationSchedule& schedule) {
        std::vector<std::string> names;
        for (const auto& pending : schedule.pending()) names.push_back(pending.notification.alert);
        return names;
    };

    // Fails just the reading of this one file. Writing would still work, so it is the schedule's
    // own restraint that leaves the stored reminders intact.
    files().injectFault = [](auto operation, const auto& path) {
        return operation == Files::Operation::read && path.filename() == "pending.json" ? EIO : 0;
    };
    NotificationSchedule schedule(file);
    schedule.cancel(schedule.schedule(2h, {.alert = "cancelled"}));
    schedule.schedule(1h, {.alert = "new"});
    EXPECT_THAT(alerts(schedule), ElementsAre("new"));
    files().injectFault = nullptr;
    EXPECT_EQ(files().read(file.filename, file.baseDir).bytes, stored);

    // The next change after the fault is lifted reads the file, puts the stored reminder before
    // those held in memory and writes the result. The order is not by due time, as "stored" is the
    // last to fall due.
    schedule.schedule(3h, {.alert = "later"});
    EXPECT_THAT(alerts(schedule), ElementsAre("stored", "new", "later"));
    EXPECT_THAT(alerts(NotificationSchedule(file)), ElementsAre("stored", "new", "later"));
}

TEST(MailTest, AnHtmlBodyKeepsItsBreaksAndLinksAsPlainText) {
    Mail mail{.body = "<html><body>Tom &amp; me<br><br><a href='http://x/?a=1&amp;b'>Go!</a></body></html> 1 < 2"};
    EXPECT_EQ(mail.plainBody(), mail.body);
    mail.isBodyHtml = true;
    // Breaks become newlines, and a link's address follows its text with the entities resolved.
    // The last "<" starts no tag and stays as it is.
    EXPECT_EQ(mail.plainBody(), "Tom & me\n\nGo! http://x/?a=1&b 1 < 2");
}

}  // namespace
}  // namespace engine
