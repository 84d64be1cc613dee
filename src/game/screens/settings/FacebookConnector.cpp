#include "game/screens/settings/FacebookConnector.hpp"

namespace mellotop {

FacebookConnector::FacebookConnector(GameObjectNotifications gameObjectNotifications)
    : GameObject(std::move(gameObjectNotifications)) {
    anchorChildren = true;
    // To come: QBFB didLogin as the initial state
    connectButton_ = add(QBStyle::newStateButton(
        {.states = {{.state = false, .style = "Facebook", .label = "LOGIN", .onRelease = [this] { connect(); }},
                    {.state = true, .style = "Facebook", .label = "LOGOUT", .onRelease = [this] { disconnect(); }}},
         .initialState = false}));
    userName_ = add(QBStyle::newText({.style = "Facebook", .x = 0, .y = -connectButton_->height() / 2 - 14}));
}

void FacebookConnector::showLoggedIn(bool isLoggedIn) { connectButton_->setState(isLoggedIn); }

void FacebookConnector::showUserName(const std::optional<std::string>& name) {
    constexpr double widest = 300;
    userName_->setScale(1);
    userName_->setText(name ? "Logged in as: " + *name : "Log in to Facebook");
    userName_->setScale(std::min(1.0, widest / contentWidth()));
}

void FacebookConnector::onStart() {
    // To come: in place of this, listen to fbService, ask it to broadcastCurrentState and, if logged in, fetchUserInfo
    showUserName({});
}

void FacebookConnector::onStop() {
    // To come: stop listening to fbService
}

void FacebookConnector::connect() {
    // To come: fbService connect
}

void FacebookConnector::disconnect() {
    // To come: fbService disconnect
}

}  // namespace mellotop
