#pragma once

#include "qbkitlibrary/engagement/Prompts.hpp"
#include "qbkitlibrary/engagement/contents/BoxedContent.hpp"
#include "qbkitlibrary/engagement/contents/QBContentFeedbackStylesheet.hpp"

namespace qb {

class Label;
class StateButton;
class StateImage;

/// Asks for one to five stars, and once it has closed, opens the action of the star that was chosen.
class QBContentScreening : public BoxedContent {
public:
    explicit QBContentScreening(QBContentStack& contentStack, const PromptParams& params = {})
        : QBContentScreening(contentStack, params, params.stylesheet.resolve<QBContentFeedbackStylesheet>()) {}

    /// Lights that many stars; with none, there is no voting.
    void selectIndex(int index);
    int selectedIndex() const { return selectedIndex_; }
    const std::vector<Ref<StateImage>>& stars() const { return stars_; }

private:
    QBContentScreening(QBContentStack& contentStack, const PromptParams& params,
                       const QBContentFeedbackStylesheet& stylesheet);

    void onStart() override;
    void onBackKey() override;

    void addBoxAndTitle(const std::string& title, const QBContentFeedbackStylesheet& stylesheet);
    void addStars(const QBContentFeedbackStylesheet& stylesheet);
    void addButtons(const QBContentFeedbackStylesheet& stylesheet);
    void postpone();
    void vote();

    std::vector<Star> starsParams_;
    std::vector<Ref<StateImage>> stars_;
    Ref<Label> starText_;
    Ref<StateButton> confirmButton_;
    int selectedIndex_ = 0;
};

}  // namespace qb
