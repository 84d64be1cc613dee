/*
 * Drives the desktop version of alerts, web panels, text fields, mail, links and photos as a
 * player would, by taps and keys, and reads the result from the texts on the native layer. Outside
 * programs are replaced by small scripts in a scratch folder, which is the whole PATH. A started
 * script reports its name and arguments through a pipe that call() reads. Touches and keys that
 * get through to the game are counted, so a test can tell whether a panel blocked them.
 */
#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <sys/stat.h>

#include "engine/desktop/DesktopNative.hpp"
#include "engine/desktop/DesktopServices.hpp"
#include "engine/desktop/PhotoFolder.hpp"
#include "engine/display/Text.hpp"
#include "engine/display/TouchArea.hpp"
#include "engine/files/Files.hpp"
#include "engine/native/Native.hpp"
#include "engine/native/TextField.hpp"
#include "support/engine/EngineTest.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

/// The visible texts of a group, back to front.
void collectTexts(const Group& group, std::vector<const Text*>& texts) {
    group.forEachChild([&](const DisplayObject& child) {
        // A hidden group is skipped with all it holds, so the texts of a covered alert don't count
        // as shown.
        if (!child.isVisible) return;
        if (const auto* text = dynamic_cast<const Text*>(&child)) texts.push_back(text);
        if (const auto* inner = dynamic_cast<const Group*>(&child)) collectTexts(*inner, texts);
    });
}

/// A desktop whose only programs are stand-ins: they handle https and mailto, and report their arguments.
class DesktopNativeTest : public EngineTest {
public:
    ~DesktopNativeTest() override {
        // The environment belongs to the whole process, so each variable gets its earlier value
        // back, or is removed if it had none.
        for (const auto& [name, value] : variables)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
    DesktopNativeTest(const DesktopNativeTest&) = delete;
    DesktopNativeTest& operator=(const DesktopNativeTest&) = delete;

protected:
    DesktopNativeTest() {
        fs::create_directory(programs);
        // Opening a pipe waits for the other side, so call() can't read before the script writes,
        // and reading ends when the script closes it.
        mkfifo((programs / "calls").c_str(), 0600);
        const std::string report = fmt::format(R"(printf '%s\0' "${{0##*/}}" "$@" > '{}/calls')", programs.string());
        install("xdg-open", report);
        install("xdg-email", report);
        // The third argument ends in the scheme. Other schemes, http among them, get no answer and
        // so have no handler.
        install("xdg-mime", "case $3 in */https | */mailto | */file) echo some.desktop ;; esac");
        // No real program can be started by name from here on. The scripts still run, as they name
        // /bin/sh in full and use what the shell has built in.
        setVariable("PATH", programs);
        setVariable("BROWSER", "");
    }

    void launch() override {
        // The services are read again at each launch, so a test can change them and call
        // restart().
        provide<Native, DesktopNative>(services);
        // A tap that gets through counts two, one for its start and one for its end.
        make<TouchArea>(viewport().visible)->addEventListener<TouchEvent>(*this, [this](auto&) { ++heardByGame; });
        runtime().addEventListener<KeyEvent>(*this, [this](auto&) { ++heardByGame; });
    }

    void setVariable(const std::string& name, const std::string& value) {
        const char* earlier = std::getenv(name.c_str());
        // try_emplace keeps the first value found, so setting a variable twice still restores the
        // original. The value is copied because setenv may invalidate the pointer.
        variables.try_emplace(name, earlier ? std::optional<std::string>(earlier) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }

    void install(const std::string& name, const std::string& script) const {
        std::ofstream(programs / name) << "#!/bin/sh\n" << script << '\n';
        fs::permissions(programs / name, fs::perms::owner_all);
    }

    /// Waits for the program that has been started, and gives its name and arguments.
    std::vector<std::string> call() const {
        std::vector<std::string> words;
        std::ifstream calls(programs / "calls");
        for (std::string word; std::getline(calls, word, '\0');) words.push_back(word);
        return words;
    }

    static std::vector<const Text*> texts() {
        std::vector<const Text*> found;
        collectTexts(stage().nativeLayer(), found);
        return found;
    }

    static const Text* shown(const std::string& text) {
        for (const Text* candidate : texts()) {
            if (candidate->text() == text) return candidate;
        }
        return nullptr;
    }

    void showAlert(Alert alert) {
        // Buttons are numbered from 1, and 0 stands for an alert closed without one.
        native().showAlert(std::move(alert),
                           {*this, [this](const AlertEvent& event) { answers.push_back(event.index); }});
        advance(300ms);
    }

    // Built before the constructor's body runs, which needs this path to create the folder.
    const fs::path programs = folder.path() / "programs";
    DesktopServices services{.photoFolder = folder.path() / "Pictures" / "Game"};
    std::map<std::string, std::optional<std::string>> variables;
    std::vector<int> answers;
    int heardByGame = 0;
};

TEST_F(DesktopNativeTest, AnAlertTakesAllInputUntilAButtonIsReleasedUnderTheFinger) {
    // Compared after the answer, to show that the alert leaves no live objects behind.
    const LiveCounts before = runtime().liveCounts();
    showAlert({"Exit", "Are you sure?", {"Yes", "No"}});
    // The points are kept rather than the texts, because the texts are gone once the alert closes
    // and the last tap uses the same place.
    const Point yes = shown("Yes")->localToContent();
    const Point no = shown("No")->localToContent();
    // None of these may answer: a tap beside the buttons, a finger that slides from one button to
    // the other, and one that only ends on a button.
    tap({5, 5});
    drag(yes, no);
    drag({5, 5}, yes);
    EXPECT_THAT(answers, IsEmpty());

    tap(no);
    EXPECT_THAT(answers, ElementsAre(2));
    EXPECT_EQ(heardByGame, 0);
    EXPECT_EQ(runtime().liveCounts(), before);
    tap(no);
    EXPECT_EQ(heardByGame, 2);
}

TEST_F(DesktopNativeTest, TheBackKeyCancelsTheNewestAlertAndUncoversTheOneBefore) {
    showAlert({"First", "", {"One"}});
    showAlert({"Second", "", {"Two"}});
    EXPECT_FALSE(shown("First"));
    // The first alert was only hidden, so it returns when the back key closes the second with 0.
    pressKey("back");
    EXPECT_FALSE(shown("Second"));
    ASSERT_TRUE(shown("One"));
    tap(*shown("One"));
    EXPECT_THAT(answers, ElementsAre(0, 1));
    EXPECT_EQ(heardByGame, 0);
}

TEST_F(DesktopNativeTest, AnyAlertFitsTheScreenAndHasAWayOut) {
    std::string endless;
    while (endless.size() < 50'000) endless += "wäffle\n";
    // The two extremes are far too much text, with letters of two bytes, and no content at all.
    // The empty alert still gets an OK button, and it answers 0.
    for (const Alert& alert : {Alert{endless, endless, {"Never", "Not now", endless}}, Alert{}}) {
        showAlert(alert);
        for (const Text* text : texts()) {
            // Joining the text's box with the screen leaves the screen unchanged only if the box
            // lies inside it.
            EXPECT_EQ(text->contentBounds().united(viewport().visible), viewport().visible) << text->text();
        }
        tap(*shown(alert.buttons.empty() ? "OK" : "Never"));
    }
    EXPECT_THAT(answers, ElementsAre(1, 0));
}

TEST_F(DesktopNativeTest, AnAlertBreaksAFolderTooLongForALineOnlyAfterItsSlashes) {
    // The screen size decides where lines break, so it is fixed here, and restart() makes it take
    // effect.
    options.screenPixels = {640, 960};
    restart();
    const std::string folder = "/home/aparentwithaverylongname/.local/share/mellotop/documents";
    const std::string message =
        "The progress of this game could not be saved, because its folder is read-only. "
        "Progress saved before is kept.\n\nIt lives in " +
        folder;
    showAlert({"Progress not saved", message, {"OK"}});

    ASSERT_TRUE(shown(message));
    const std::vector<std::string>& lines = shown(message)->lines();
    const auto intro = std::ranges::find(lines, "It lives in");
    ASSERT_NE(intro, lines.end()) << testing::PrintToString(lines);
    const std::vector<std::string> parts(std::next(intro), lines.end());
    // With a single line the checks below would prove nothing.
    ASSERT_GT(parts.size(), 1U) << testing::PrintToString(lines);
    EXPECT_THAT(std::vector(parts.begin(), std::prev(parts.end())), testing::Each(testing::EndsWith("/")));
    std::string joined;
    for (const std::string& part : parts) joined += part;
    // Joined without any separator, the parts must give the folder again, so no character was
    // added or lost at a break.
    EXPECT_EQ(joined, folder);
}

TEST_F(DesktopNativeTest, TheBusyIndicatorBlocksTheGameButNotAnAlert) {
    const LiveCounts before = runtime().liveCounts();
    showAlert({"Error", "", {"Ok"}});
    native().setActivityIndicator(true);
    // Showing it twice must not need hiding it twice: one call with false below takes it away.
    native().setActivityIndicator(true);
    tap(*shown("Ok"));
    tap({5, 5});
    pressKey("back");
    EXPECT_THAT(answers, ElementsAre(1));
    EXPECT_EQ(heardByGame, 0);

    native().setActivityIndicator(false);
    tap({5, 5});
    EXPECT_EQ(heardByGame, 2);
    EXPECT_EQ(runtime().liveCounts(), before);
}

TEST_F(DesktopNativeTest, AnAddressReachesItsHandlerAsOneArgumentAndNothingElseIsOpened) {
    // Brackets, quotes, a space and a semicolon would split or run something in a shell. They must
    // arrive as one unchanged word.
    const std::string hostile = "https://example.org/?a=$(reboot)&b='c' ;d";
    ASSERT_TRUE(native().openUrl(hostile));
    EXPECT_THAT(call(), ElementsAre("xdg-open", hostile));
    for (const char* url : {"", "market://details", "FILE:///bin/sh", "/bin/sh", "--manual", "-x:y"}) {
        EXPECT_FALSE(native().openUrl(url)) << url;
    }
    // With the script gone, even an address that worked before must give false.
    fs::remove(programs / "xdg-open");
    EXPECT_FALSE(native().openUrl(hostile));
}

TEST_F(DesktopNativeTest, AMailGoesToTheMailProgramAsPlainText) {
    // The address that looks like an option is left out, while the subject may look like one
    // because it follows --subject. The HTML body loses its tags, and <br> becomes a line break.
    Mail mail{.to = {"--attach", "maker@example.org"},
              .subject = "--help",
              .body = "<b>Look</b><br>here",
              .isBodyHtml = true,
              .attachments = {{"photo.jpg"}}};
    EXPECT_FALSE(native().showMail(mail)) << "the attachment is missing";
    ASSERT_FALSE(files().write("photo.jpg", Directory::temporary, "picture"));
    ASSERT_TRUE(native().showMail(mail));
    EXPECT_THAT(call(), ElementsAre("xdg-email", "--utf8", "--subject", "--help", "--body", "Look\nhere", "--attach",
                                    options.temporaryFolder + "/photo.jpg", "maker@example.org"));
}

TEST_F(DesktopNativeTest, WithoutOutsideProgramsEverythingSaysThatItIsUnavailable) {
    services.reachesOutside = false;
    restart();
    std::vector<ShareOutcome> outcomes;
    EXPECT_FALSE(native().openUrl("https://example.org/"));
    EXPECT_FALSE(native().canShowPopup(Popup::mail) || native().showMail({}));
    // The call gives false, but its callback still gets an answer at the next tick, so a game that
    // waits for one isn't stuck.
    EXPECT_FALSE(native().showSocialPopup({}, {*this, [&](auto outcome) { outcomes.push_back(outcome); }}));
    tick();
    EXPECT_THAT(outcomes, ElementsAre(ShareOutcome::cancelled));
}

TEST_F(DesktopNativeTest, AWebPanelOffersTheBrowserOrReportsAFailedLoad) {
    std::vector<UrlRequest> requests;
    auto view = native().newWebView({.area = {0, 44, 320, 480}, .onUrlRequest = [&](const UrlRequest& request) {
                                         requests.push_back(request);
                                         return true;
                                     }});
    // The panel shows the host and a button, and the page itself opens only in the browser after a
    // tap.
    view->request("https://example.org/privacy");
    tick();
    EXPECT_TRUE(shown("example.org"));
    tap(*shown("Open in browser"));
    EXPECT_THAT(call(), ElementsAre("xdg-open", "https://example.org/privacy"));
    tap({5, 100});
    EXPECT_EQ(heardByGame, 0);

    // No address, a scheme without a handler, and one that has a handler but is no web page.
    for (const char* url : {"", "http://no.handler/", "mailto:a@example.org"}) {
        view->request(url);
        tick();
        EXPECT_THAT(requests.back(), FieldsAre(url, UrlRequest::unsupported));
        EXPECT_FALSE(shown("Open in browser"));
    }
    view.reset();
    EXPECT_THAT(texts(), IsEmpty());
}

TEST_F(DesktopNativeTest, AFieldShowsTheTextAroundItsCaretAndNeverASecret) {
    // The text has three letters in four bytes, so three dots show that letters are counted.
    const auto secret =
        native().newTextField({.center = {160, 50}, .size = {100, 30}, .isSecure = true, .text = "añb"});
    EXPECT_TRUE(shown("•••"));

    const auto field =
        native().newTextField({.center = {160, 100}, .size = {100, 30}, .text = "The start, and far beyond the end"});
    tap({160, 100});
    // The tap gives the field the input with its caret at the end, so the new character is added
    // there and the view has to show the end.
    runtime().input().text("!");
    tick();
    EXPECT_THAT(texts().back()->text(), testing::EndsWith("end!"));
    EXPECT_LE(texts().back()->width(), 100);
    // The text is plain ASCII, so one key press for each byte brings the caret to the very start.
    for (std::size_t i = 0; i < field->text().size(); ++i) pressKey("left");
    EXPECT_THAT(texts().back()->text(), testing::StartsWith("The start"));
}

TEST_F(DesktopNativeTest, PhotosNeverOverwriteEachOther) {
    EXPECT_FALSE(native().saveToPhotoLibrary({"photo.jpg"}));
    // The pictures differ in length, so the file sizes below tell which one landed under which
    // name.
    for (const char* picture : {"1", "22", "333"}) {
        ASSERT_FALSE(files().write("photo.jpg", Directory::temporary, picture));
        EXPECT_TRUE(native().saveToPhotoLibrary({"photo.jpg"}));
    }
    EXPECT_EQ(fs::file_size(services.photoFolder / "photo.jpg"), 1);
    EXPECT_EQ(fs::file_size(services.photoFolder / "photo 3.jpg"), 3);

    // A folder can't be made below a file, so saving must fail and say so.
    services.photoFolder /= "photo.jpg/below a file";
    restart();
    EXPECT_FALSE(native().saveToPhotoLibrary({"photo.jpg"}));
}

TEST_F(DesktopNativeTest, ThePicturesFolderFollowsTheUserDirectories) {
    setVariable("HOME", "/home/kim");
    setVariable("XDG_CONFIG_HOME", folder.path());
    // A line that is commented out falls back to Pictures in the home folder, and $HOME is
    // replaced by its value. The music line before each case has to be passed over.
    const std::pair<const char*, const char*> cases[] = {
        {"#XDG_PICTURES_DIR=\"/old\"", "/home/kim/Pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/Mes images\"", "/home/kim/Mes images"},
        {"XDG_PICTURES_DIR=\"/media/photos\"", "/media/photos"}};
    for (const auto& [line, expected] : cases) {
        std::ofstream(folder.path() / "user-dirs.dirs") << "XDG_MUSIC_DIR=\"/music\"\n" << line << '\n';
        EXPECT_EQ(userPicturesFolder(), expected);
    }
}

TEST_F(DesktopNativeTest, PendingNotificationsOutliveTheRun) {
    native().notifications().schedule(168h, {.alert = "Come back"});
    restart();
    EXPECT_EQ(native().notifications().pending().size(), 1);
}

}  // namespace
}  // namespace engine
