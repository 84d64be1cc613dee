#pragma once

#include "qbkitlibrary/core/Prelude.hpp"
#include "qbkitlibrary/runtime/QBTimer.hpp"
#include "qbkitlibrary/social/sdk/FacebookSdk.hpp"

namespace qb {

/// Base of the SDKs that have no network behind them, and answer from a timer.
class LateAnsweringFacebook : public FacebookSdk, public Owner {
public:
    void setFBConnectListener(Listener listener) override { listener_ = std::move(listener); }

protected:
    using Type = QBFBEvent::Type;
    using Phase = QBFBEvent::Phase;

    /// Gives the event to whichever listener is installed when the delay is over.
    void answer(QBFBEvent event) {
        const auto deliver = [this, event = std::move(event)] {
            if (const Listener listener = listener_) listener(event);
        };
        QBTimer::performWithDelay(*this, answerDelay(), deliver, 1, QBTimer::Listed::no);
    }
    /// Answers with an error.
    void refuse(Type type, Json response = "unsupported operation") {
        answer({.type = type, .isError = true, .response = std::move(response)});
    }

private:
    virtual Millis answerDelay() = 0;

    Listener listener_;
};

}  // namespace qb
