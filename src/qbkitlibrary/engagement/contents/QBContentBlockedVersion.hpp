#pragma once

#include "qbkitlibrary/engagement/contents/BoxedContent.hpp"
#include "qbkitlibrary/engagement/contents/QBContentFeedbackStylesheet.hpp"
#include "qbkitlibrary/versions/QBVersionChecker.hpp"

namespace qb {

/// How the notice looks. Its labels stay put when their buttons are pressed.
struct QBContentBlockedVersionStylesheet : ContentStylesheet {
    struct Button {
        ButtonStyle style;
        Point position;
        Point scale;
    };

    QBContentBlockedVersionStylesheet() : ContentStylesheet(screenAtLoad<QBContentBlockedVersionStylesheet>()) {
        for (Button* button : {&laterButton, &confirmButton}) button->style.pressedLabelYOffset.reset();
    }

    ImageReference boxImage{feedbackSheet(), "box_rating"};
    TextStyle titleText{.size = 15, .color = Color::gray(0)};
    Point titlePosition{0, -60};
    Button laterButton{feedbackButton("bt_quarboshort"), {0, 62}, {0.75, 0.75}};
    Button confirmButton{feedbackButton("bt_quarbolong"), {0, 18}, {1.25, 1.25}};
};

/// Optional: the game's own look and words for the notice.
struct QBContentBlockedVersionConfig {
    std::optional<QBContentBlockedVersionStylesheet> stylesheet;
    std::string title = "This game is outdated,\n please update!";
};

struct BlockedVersionParams {
    /// Hears "later" or "update" once the notice has gone.
    std::function<void(const std::string& button)> callback;
    bool finishStack = false;  ///< The whole stack is stopped and removed with the notice.
    bool canClose = true;
    /// These two in place of the configuration's.
    std::optional<QBContentBlockedVersionStylesheet> stylesheet;
    std::optional<std::string> title;
};

/// Says that this build is too old, and leads to the store. It keeps its stack in front of whatever opens later.
class QBContentBlockedVersion : public BoxedContent {
public:
    explicit QBContentBlockedVersion(QBContentStack& contentStack, const BlockedVersionParams& params = {});

    /// Shows the notice on a stack of its own, as the version check asks.
    static void showOnNewStack(const BlockedVersionRequest& request);

private:
    void onStart() override;
    void onBackKey() override;

    void addButton(const QBContentBlockedVersionStylesheet::Button& look, const std::string& label,
                   std::function<void()> action);
    void update();
    void finishWith(const std::string& button);

    std::function<void(const std::string&)> callback_;
    bool finishStack_;
    bool canClose_;
};

}  // namespace qb
