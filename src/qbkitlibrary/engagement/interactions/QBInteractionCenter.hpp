#pragma once

#include <nlohmann/json.hpp>

#include "qbkitlibrary/core/QBNotification.hpp"

namespace qb {

/// Something that has happened, with a value that a rule may store; null stands for none.
using Fact = Signal<Json>;

/// Carries the facts, apart from the application's own notifications.
using QBInteractionCenter = QBNotification;

/// What the library's prompts report. The "displayed" facts carry the time, in seconds since 1970.
namespace facts {

inline const Fact displayedFeedbackContent{"displayedFeedbackContent"};
inline const Fact acceptedFeedback{"acceptedFeedback"};
inline const Fact cancelFeedback{"cancelFeedback"};
inline const Fact refusedFeedback{"refusedFeedback"};

inline const Fact displayedRateDialogue{"displayedRateDialogue"};
inline const Fact acceptedRating{"acceptedRating"};
inline const Fact delayedRating{"delayedRating"};
inline const Fact refusedRating{"refusedRating"};

inline const Fact displayedMailDialogue{"displayedMailDialogue"};
inline const Fact acceptedMail{"acceptedMail"};
inline const Fact refusedMail{"refusedMail"};

}  // namespace facts

/// The wall clock as facts carry it and rules store it.
inline double secondsSince1970() { return Seconds(wallNow().time_since_epoch()).count(); }

}  // namespace qb
