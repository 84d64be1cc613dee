/*
 * Ties a two-state button and a caption to the signals of the social service. A press only asks
 * the service to connect or disconnect; the button and the caption change when the service reports
 * back. The listeners live from `onStart` to `onStop`.
 */
#include "game/screens/settings/FacebookConnector.hpp"

#include "game/config/Social.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"
#include "qbkitlibrary/social/facebook/QBFBService.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"

namespace mellotop {

FacebookConnector::FacebookConnector(GameObjectNotifications gameObjectNotifications)
    : GameObject(std::move(gameObjectNotifications)) {
    anchorChildren = true;
    connectButton_ = add(QBStyle::newStateButton(
        {.states = {{.state = false, .style = "Facebook", .label = "LOGIN", .onRelease = [this] { connect(); }},
                    {.state = true, .style = "Facebook", .label = "LOGOUT", .onRelease = [this] { disconnect(); }}},
         .initialState = QBFB::didLogin()}));
    // The caption sits 14 above the button's top edge: with a button 40 high, at y -34.
    userName_ = add(QBStyle::newText({.style = "Facebook", .x = 0, .y = -connectButton_->height() / 2 - 14}));
}

void FacebookConnector::showLoggedIn(bool isLoggedIn) { connectButton_->setState(isLoggedIn); }

void FacebookConnector::showUserName(const std::optional<std::string>& name) {
    constexpr double widest = 300;
    // The scale is reset before measuring, or an earlier shrinking would distort the result. The
    // width is that of the whole group: 400 gives a scale of 0.75, and 300 or less leaves the text
    // at full size.
    userName_->setScale(1);
    userName_->setText(name ? "Logged in as: " + *name : "Log in to Facebook");
    userName_->setScale(std::min(1.0, widest / contentWidth()));
}

void FacebookConnector::onStart() {
    notifications().registerListener(fbService().signal(QBFBService::loggedIn), *this,
                                     [this](const DataChange& change) { showLoggedIn(change.value == true); });
    notifications().registerListener(fbService().signal(QBFBService::userInfo), *this,
                                     [this](const DataChange& change) { showUserName(textOf(change.value, "name")); });
    // Comes after both registrations, so that the listeners hear the current state.
    fbService().broadcastCurrentState();
    if (QBFB::didLogin()) fbService().fetchUserInfo({});
}

void FacebookConnector::onStop() {
    // The listeners capture `this`, so they must not stay registered when the connector goes.
    notifications().deregister(fbService().signal(QBFBService::loggedIn), *this);
    notifications().deregister(fbService().signal(QBFBService::userInfo), *this);
}

void FacebookConnector::connect() {
    if (reachSocialNetwork()) fbService().connect();
}

void FacebookConnector::disconnect() { fbService().disconnect(); }

}  // namespace mellotop
