#pragma once

#include <optional>
#include <vector>

#include "qbkitlibrary/runtime/GameObjectCallbacks.hpp"
#include "qbkitlibrary/ui/contents/QBContent.hpp"

namespace qb {

struct ContentStackConfig {
    /// The extent of the empty stack; by default the screen with `QBContent::lockMargin` to spare.
    std::optional<double> width, height, anchorX, anchorY;
    GameObjectConfig gameObjectConfig;
};

/// The parameters of the loading content, which shows for a while, pops itself and calls back.
struct LoadingContentParams {
    Millis loadingTime = 5000ms;
    std::function<void()> callback;
    std::function<Ref<DisplayObject>()> loadingBuilder;  ///< Builds the waiting animation.
    std::optional<double> loadingX, loadingY;
};

/// The module path under which the stack looks for the loading content.
std::string loadingContentPath();

/// Holds modal contents, one above the other. Start it before use; stopping it pops them all.
///
/// Positions count from 1, the bottom. Below 1 they count down from above the top: 0 is the free place, -1 the top.
class QBContentStack : public Group, public ConfiguredGameObject {
public:
    explicit QBContentStack(const ContentStackConfig& config = {});

    int getAmountContents() const { return stack_->numChildren(); }
    bool isEmpty() const { return getAmountContents() < 1; }
    /// The position of a content, if it is on the stack.
    std::optional<int> getIndexOfContent(const QBContent& content) const;
    /// The content at that position, or null; here 0 names the top.
    Ref<QBContent> peekContent(int index = 0) const;

    /// Builds a content and inserts it at that position, not started.
    Ref<QBContent> pushContentAtIndex(int index, const ContentConfig& contentConfig);
    /// Builds a content on top, not started.
    Ref<QBContent> pushContent(const ContentConfig& contentConfig) { return pushContentAtIndex(0, contentConfig); }
    /// Builds a content on top and starts it.
    Ref<QBContent> pushContentAndStart(const ContentConfig& contentConfig);
    /// Builds a content directly below another; null, and nothing is built, when that one is not on the stack.
    Ref<QBContent> pushUnderContent(const QBContent& oldContent, const ContentConfig& contentConfig);
    /// The same, and starts it.
    Ref<QBContent> pushUnderContentAndStart(const QBContent& oldContent, const ContentConfig& contentConfig);
    /// Shows the loading content first, except in the simulator; then calls back, and pushes and starts the content.
    void pushContentAndStartWithConfigurableLoading(LoadingContentParams loadingConfig,
                                                    const ContentConfig& contentConfig);
    /// The same with the loading content's defaults.
    void pushContentAndStartWithLoading(const ContentConfig& contentConfig);

    /// Stops a content, which stays on the stack.
    Ref<QBContent> stopContent(QBContent& content);
    /// Stops and removes the content at that position, then the marked ones that are on top. Null on an empty stack.
    Ref<QBContent> popContentAtIndex(int index);
    /// Pops the top content.
    Ref<QBContent> popContent() { return popContentAtIndex(-1); }
    /// Pops every content, top first.
    void popAllContents();
    /// Marks a content to be popped as soon as a pop leaves it on top.
    void setWillPopContent(QBContent& content) { willAutoPop_.emplace_back(content); }
    /// Pops a content that is on top; stops and marks any other. This is how a content leaves.
    Ref<QBContent> popOrStopContent(QBContent& content);

private:
    void onStart() override;
    void onStop() override;

    int adjustIndex(int index) const { return index < 1 ? index + getAmountContents() + 1 : index; }
    Ref<QBContent> contentAtPosition(int position) const;
    bool willAutoPop(const QBContent& content) const;

    Ref<Group> stack_;
    std::vector<Weak<QBContent>> willAutoPop_;
};

}  // namespace qb
