#pragma once

#include "qbkitlibrary/widgets/scrollpages/ScrollController.hpp"

namespace qb {

/// A long sequence of pages that scrolls along one axis, of which only those near the window exist. `Controller` is
/// `LineMosaicScroll`, `LineMosaicSnapScroll` or `LineSnapScroll`. Fill the model, then start the widget.
template <std::derived_from<ScrollController> Controller>
class ScrollPages : public Group, public GameObject {
public:
    struct Config {
        LineMosaicConfig modelConfig;
        ScrollControllerConfig controllerConfig;
        std::function<Ref<Group>()> contentBuilder = newGroup;
        GameObjectNotifications gameObjectNotifications;
    };

    explicit ScrollPages(const Config& config)
        : GameObject(config.gameObjectNotifications),
          content_(add(config.contentBuilder())),
          model_(*this, *content_, config.modelConfig),
          controller_(*this, model_, config.controllerConfig) {
        gameObject_insert(controller_);
    }

    /// The group that holds the pages, and moves.
    Group& content() const { return *content_; }
    LineMosaic& model() { return model_; }
    Controller& controller() { return controller_; }

private:
    Ref<Group> content_;
    LineMosaic model_;
    Controller controller_;
};

}  // namespace qb
