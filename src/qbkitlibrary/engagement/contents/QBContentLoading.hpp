#pragma once

#include "qbkitlibrary/ui/contents/QBContentStack.hpp"

namespace qb {

/// The launch image and a small animation, for a fixed time; then it leaves its stack and calls back.
class QBContentLoading : public QBContent {
public:
    explicit QBContentLoading(QBContentStack& contentStack, const LoadingContentParams& params = {});

    /// Leaves the stack at once, without calling back.
    void finish() { contentStack_.popOrStopContent(*this); }

private:
    void onStart() override;

    QBContentStack& contentStack_;
    Millis loadingTime_;
    std::function<void()> callback_;
};

}  // namespace qb
