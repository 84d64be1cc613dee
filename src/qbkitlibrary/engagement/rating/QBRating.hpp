#pragma once

#include <optional>
#include <string>

#include "qbkitlibrary/engagement/rating/QBRatingConfig.hpp"
#include "qbkitlibrary/ui/contents/QBContentStack.hpp"

namespace qb {

/// Remembers whether the player has rated or declined to, counts uses and events, and asks for feedback when a
/// condition of `QBRatingConfig` is met. A build with a higher version code starts afresh.
class QBRating : public Owner {
public:
    /// The name of the condition that was met, if one was.
    using Condition = std::optional<std::string>;

    QBRating();

    /// Stores the value under the event or, without one, counts the event; then checks the conditions.
    Condition logEvent(const std::string& eventName, std::optional<double> value = {});
    /// Shows the feedback content when a condition is met, unless the player has answered already.
    Condition checkConditionsAndDisplay();
    /// Shows the feedback content now.
    void displayFeedbackAlert();

    /// Opens the store's rating page, and records that if it can be opened.
    void rate();
    bool didRate() const;
    /// Records that the player declines.
    void cancelRate();

    /// Forgets the answers and the counts.
    void reset();
    void resetEvent(const std::string& eventName);
    /// Counts the days from now.
    void resetDaysEvent();

    QBContentStack& contentStack() const { return *contentStack_; }

private:
    void listen();
    Condition metCondition() const;

    QBRatingConfig config_;
    Ref<QBContentStack> contentStack_;
};

}  // namespace qb
