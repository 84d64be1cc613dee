/*
 * Shows the launch image with an animation over it and starts a timer when the content starts.
 * When the time is up, the content leaves its stack and then calls back if it was given a
 * callback.
 */
#include "qbkitlibrary/engagement/contents/QBContentLoading.hpp"

#include "engine/display/Sprite.hpp"
#include "qbkitlibrary/core/display/SheetInfo.hpp"
#include "qbkitlibrary/engagement/contents/ContentStylesheet.hpp"
#include "qbkitlibrary/ui/input/QBTouchLocker.hpp"
#include "qbkitlibrary/ui/loading/LaunchImage.hpp"

namespace qb {
namespace {

// Being a GameObject as well as a Sprite lets it begin to play when it is started as a child of
// the content.
class WaitingAnimation : public Sprite, public GameObject {
public:
    explicit WaitingAnimation(const SheetReference& sheet = librarySheet("QBContentLoading/QBContentLoading"))
        : Sprite(sheet.load(), {{.name = "loop",
                                 .frames = frameIndexesFromImageSheetByName(
                                     sheet.sheetInfo, {"loading1", "loading2", "loading3", "loading4", "loading4"}),
                                 .time = 700ms}}) {}

private:
    void onStart() override { play(); }
};

}  // namespace

QBContentLoading::QBContentLoading(QBContentStack& contentStack, const LoadingContentParams& params)
    : contentStack_(contentStack), loadingTime_(params.loadingTime), callback_(params.callback) {
    QBTouchLocker::lockGlobalTouch(*this, lockMargin);
    // Inserted before the animation so that it lies behind it.
    if (const auto launchImage = newLaunchImage(LaunchFallbacks::all)) insert(launchImage);

    const Ref<DisplayObject> animation = params.loadingBuilder ? params.loadingBuilder() : make<WaitingAnimation>();
    add(animation)->setPosition(
        {params.loadingX.value_or(screen().centerX), params.loadingY.value_or(screen().centerY + 100)});
    // A builder may return a plain display object, which is only shown; one that is also a
    // GameObject joins the content's children too.
    if (auto* child = dynamic_cast<GameObject*>(animation.get())) gameObject_insert(*child);
}

void QBContentLoading::onStart() {
    startTimer(loadingTime_, [this] {
        finish();
        if (callback_) callback_();
    });
}

}  // namespace qb
