#include "qbkitlibrary/ads/debug/AdPlaceholders.hpp"

#include <cmath>
#include <numbers>

#include "engine/display/Shapes.hpp"
#include "engine/native/Native.hpp"
#include "qbkitlibrary/ads/AdCloseButton.hpp"
#include "qbkitlibrary/ads/AdConstants.hpp"
#include "qbkitlibrary/core/HostSettings.hpp"
#include "qbkitlibrary/core/Platform.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"
#include "qbkitlibrary/core/Screen.hpp"
#include "qbkitlibrary/ui/input/QBBackKeyListeners.hpp"
#include "qbkitlibrary/ui/text/Label.hpp"

namespace qb {
namespace {

void openMakersSite() {
    if (const std::string site = hostSetting("app.siteHost"); !site.empty()) native().openUrl(site);
}

/// A grey rectangle that swallows every touch.
void addPlaceholderBackdrop(Group& group, Point center, Size size, const std::function<void()>& onTap) {
    const auto backdrop = group.add(newRect(center, size));
    backdrop->setFillColor(Color::gray(0.5));
    backdrop->addEventListener<TouchEvent>(group, [onTap](const TouchEvent& event) {
        if (event.phase == TouchPhase::ended && onTap) onTap();
        return true;
    });
}

Ref<Label> addPlaceholderText(Group& group, Point center, LabelParams params) {
    params.align = TextAlign::center;
    auto label = group.add(QBText::newText(std::move(params)));
    label->setFillColor(Color::gray(0));
    label->setPosition(center);
    return label;
}

/// Closes by its button or the back key.
class FullScreenPlaceholder : public Group, public GameObject {
protected:
    explicit FullScreenPlaceholder(const std::function<void()>& onBackdropTap = {}) {
        addPlaceholderBackdrop(*this, screen().center(), screen().size(), onBackdropTap);
        closeButton_ = add(newAdCloseButton([this] { gameObject_stop(); }));
    }

    void onStart() override {
        closeButton_->toFront();
        QBBackKeyListeners::insertBackKeyListener(*this, [this] { gameObject_stop(); });
    }

    void onStop() override {
        QBBackKeyListeners::removeBackKeyListener(*this);
        removeSelf();
    }

private:
    Ref<DisplayObject> closeButton_;
};

class InterstitialPlaceholder : public FullScreenPlaceholder {
public:
    InterstitialPlaceholder(const std::string& screenTag, std::function<void()> onClose)
        : FullScreenPlaceholder([this] { followLink(); }), onClose_(std::move(onClose)) {
        const auto [width, height] = screen().size();
        const auto title = addPlaceholderText(
            *this, screen().center(),
            {.label = "Dummy Interstitial Ad\n" + screenTag, .width = 0.8 * std::hypot(width, height), .size = 40});
        title->rotation = -std::atan2(height, width) * 180 / std::numbers::pi;
    }

private:
    void followLink() {
        if (platform().simulator) return;
        openMakersSite();
        gameObject_stop();
    }

    void onStop() override {
        FullScreenPlaceholder::onStop();
        onClose_();
    }

    std::function<void()> onClose_;
};

class VideoPlaceholder : public FullScreenPlaceholder {
public:
    explicit VideoPlaceholder(std::function<void(bool)> onClose) : onClose_(std::move(onClose)) {
        addPlaceholderText(*this, screen().center() - Point{0, 20}, {.label = "Dummy Interstitial Video", .size = 30});
        countdown_ = addPlaceholderText(*this, screen().center() + Point{0, 20}, {.label = status(), .size = 20});
    }

private:
    std::string status() const {
        return secondsLeft_ > 0 ? fmt::format("{} seconds left for reward", secondsLeft_) : "Thanks for \"watching\".";
    }

    void onStart() override {
        FullScreenPlaceholder::onStart();
        notifications().notify(kQBWillBlockUI);
        notifications().notify(kQBAdsWillStartVideo);
        x = screen().screenWidth;
        transitionTo(*this, {.x = 0, .time = 250ms});
        const auto countDown = [this] {
            --secondsLeft_;
            countdown_->setText(status());
        };
        startTimer(1s, countDown, secondsLeft_);
    }

    void onStop() override {
        FullScreenPlaceholder::onStop();
        notifications().notify(kQBAdsDidStopVideo);
        onClose_(secondsLeft_ == 0);
    }

    std::function<void(bool)> onClose_;
    int secondsLeft_ = 5;
    Ref<Label> countdown_;
};

}  // namespace

Ref<DisplayObject> newBannerPlaceholder(Size size) {
    const auto banner = newGroup();
    const Point center{size.width / 2, size.height / 2};
    addPlaceholderBackdrop(*banner, center, size, openMakersSite);
    addPlaceholderText(*banner, center, {.label = "Dummy Banner Ad", .size = 30});
    return banner;
}

void showInterstitialPlaceholder(const std::string& screenTag, std::function<void()> onClose) {
    make<InterstitialPlaceholder>(screenTag, std::move(onClose))->gameObject_start();
}

void showVideoPlaceholder(std::function<void(bool)> onClose) {
    make<VideoPlaceholder>(std::move(onClose))->gameObject_start();
}

}  // namespace qb
