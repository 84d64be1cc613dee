#pragma once

#include <optional>
#include <string>

#include "game/config/Constants.hpp"
#include "qbkitlibrary/runtime/GameObject.hpp"
#include "qbkitlibrary/ui/QBStyle.hpp"

namespace mellotop {

/// The button that logs in to the social network or out of it, under a caption that says who is logged in. It follows
/// the social service while it is started.
class FacebookConnector : public Group, public GameObject {
public:
    explicit FacebookConnector(GameObjectNotifications gameObjectNotifications = {});

    /// Offers to log out, or to log in.
    void showLoggedIn(bool isLoggedIn);
    /// Shows the user's name, shrunk if it is long, or without one the invitation to log in.
    void showUserName(const std::optional<std::string>& name);

private:
    void onStart() override;
    void onStop() override;

    void connect();
    void disconnect();

    Ref<StateButton> connectButton_;
    Ref<Label> userName_;
};

}  // namespace mellotop
