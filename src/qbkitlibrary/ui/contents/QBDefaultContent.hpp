#pragma once

#include "qbkitlibrary/ui/contents/QBContent.hpp"

namespace qb {

/// Stands in for a kind of content that cannot be found: a small labelled square that leaves at the first touch.
class QBDefaultContent : public QBContent {
public:
    explicit QBDefaultContent(QBContentStack& contentStack);

    /// Stops listening to touches.
    void deactivate() { touchListener_.remove(); }
    /// Fades out and leaves the stack.
    void finish();

private:
    void onStart() override;
    void onStop() override { deactivate(); }

    void fadeUnderLock(double toAlpha, const std::function<void()>& atEnd);

    QBContentStack& contentStack_;
    Listener touchListener_;
};

}  // namespace qb
