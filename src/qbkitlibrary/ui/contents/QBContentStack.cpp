#include "qbkitlibrary/ui/contents/QBContentStack.hpp"

#include <algorithm>

#include "engine/display/TouchArea.hpp"
#include "qbkitlibrary/core/Config.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/contents/QBDefaultContent.hpp"

namespace qb {
namespace {

Bounds backingBounds(const ContentStackConfig& config) {
    constexpr double margin = QBContent::lockMargin;
    const double width = config.width.value_or(screen().screenWidth + 2 * margin);
    const double height = config.height.value_or(screen().screenHeight + 2 * margin);
    const double left = config.anchorX ? -*config.anchorX * width : screen().screenLeft - margin;
    const double top = config.anchorY ? -*config.anchorY * height : screen().screenTop - margin;
    return {left, top, left + width, top + height};
}

Ref<QBContent> startedIfBuilt(Ref<QBContent> content) {
    if (content) content->gameObject_start();
    return content;
}

}  // namespace

QBContentStack* QBContent::currentContentStack() const { return currentContentStack_.get(); }

std::string loadingContentPath() { return configQB().libPath + "QBContents.QBContentLoading.QBContentLoading"; }

QBContentStack::QBContentStack(const ContentStackConfig& config) : ConfiguredGameObject(config.gameObjectConfig) {
    const auto backing = emplace<TouchArea>(backingBounds(config));
    backing->isVisible = backing->isHitTestable = false;
    stack_ = emplace<Group>();
}

std::optional<int> QBContentStack::getIndexOfContent(const QBContent& content) const {
    const int position = stack_->positionOf(content);
    return position > 0 ? std::optional(position) : std::nullopt;
}

Ref<QBContent> QBContentStack::peekContent(int index) const {
    return contentAtPosition(adjustIndex(index == 0 ? -1 : index));
}

Ref<QBContent> QBContentStack::pushContentAtIndex(int index, const ContentConfig& contentConfig) {
    const int position = adjustIndex(index);
    Ref<QBContent> pushed = contentConfig ? contentConfig(*this) : nullptr;
    if (!pushed) pushed = std::make_shared<QBDefaultContent>(*this);
    stack_->insert(position, pushed);
    pushed->currentContentStack_ = this;
    return pushed;
}

Ref<QBContent> QBContentStack::pushContentAndStart(const ContentConfig& contentConfig) {
    return startedIfBuilt(pushContent(contentConfig));
}

Ref<QBContent> QBContentStack::pushUnderContent(const QBContent& oldContent, const ContentConfig& contentConfig) {
    const auto position = getIndexOfContent(oldContent);
    return position ? pushContentAtIndex(*position, contentConfig) : nullptr;
}

Ref<QBContent> QBContentStack::pushUnderContentAndStart(const QBContent& oldContent,
                                                        const ContentConfig& contentConfig) {
    return startedIfBuilt(pushUnderContent(oldContent, contentConfig));
}

void QBContentStack::pushContentAndStartWithConfigurableLoading(LoadingContentParams loadingConfig,
                                                                const ContentConfig& contentConfig) {
    loadingConfig.callback = [stack = Weak(this), onLoaded = loadingConfig.callback, contentConfig] {
        if (onLoaded) onLoaded();
        if (stack) stack->pushContentAndStart(contentConfig);
    };
    if (platform().simulator) {
        loadingConfig.callback();
    } else {
        pushContentAndStart(contentAt(loadingContentPath(), loadingConfig));
    }
}

void QBContentStack::pushContentAndStartWithLoading(const ContentConfig& contentConfig) {
    pushContentAndStartWithConfigurableLoading({}, contentConfig);
}

Ref<QBContent> QBContentStack::stopContent(QBContent& content) {
    auto stopped = refTo(content);
    stopped->gameObject_stop();
    return stopped;
}

Ref<QBContent> QBContentStack::popContentAtIndex(int index) {
    if (isEmpty()) {
        print("WARNING : QBContentStack : attempting to popContent on an empty contentStack .");
        return nullptr;
    }
    const int position = adjustIndex(index);
    auto popped = contentAtPosition(position);
    expect(popped, "WARNING : QBContentStack : popContentAtIndex : there is no content at index {} .", position);
    popped->gameObject_stop();
    // Stopping cancels a content's exit animation, which may end in a pop of its own.
    if (popped->parent() != stack_.get()) return popped;
    popped->removeSelf();
    // A stack that has itself been removed keeps its children listed.
    popped->detach();
    if (const auto top = peekContent(); top && willAutoPop(*top)) popContent();
    popped->currentContentStack_ = nullptr;
    return popped;
}

void QBContentStack::popAllContents() {
    while (!isEmpty()) popContent();
    willAutoPop_.clear();
}

Ref<QBContent> QBContentStack::popOrStopContent(QBContent& content) {
    if (peekContent().get() == &content) return popContent();
    setWillPopContent(content);
    return stopContent(content);
}

void QBContentStack::onStart() {
    willAutoPop_.clear();
    ConfiguredGameObject::onStart();
}

void QBContentStack::onStop() {
    ConfiguredGameObject::onStop();
    popAllContents();
}

Ref<QBContent> QBContentStack::contentAtPosition(int position) const {
    return std::static_pointer_cast<QBContent>(stack_->childAt(position));
}

bool QBContentStack::willAutoPop(const QBContent& content) const {
    return std::ranges::find(willAutoPop_, &content, &Weak<QBContent>::get) != willAutoPop_.end();
}

}  // namespace qb
