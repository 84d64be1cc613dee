/*
 * Plays the social SDK without a network: it keeps the number of the current user, 1 to 3, and
 * builds the user's data from it. Logging in or out changes the state at once, but the events come
 * later through the base class's timer, so a token can be there before its login event. The chosen
 * number is also stored in the settings, which lets a later login go through without a question.
 */
#include "qbkitlibrary/social/sdk/DummyFacebook.hpp"

#include "engine/native/Native.hpp"
#include "qbkitlibrary/storage/JsonFields.hpp"
#include "qbkitlibrary/storage/JsonText.hpp"
#include "qbkitlibrary/storage/QBSettings.hpp"

namespace qb {
namespace {

constexpr const char* kDummyQBFBCurrentUser = "kDummyQBFBCurrentUser";
constexpr int kFakeUserCount = 3;

std::string fakeUserName(int number) { return fmt::format("Fake Facebook User #{}", number); }

// The number becomes a character repeated ten times, so user 2 has the id "fake-2222222222". This
// works for one-digit numbers only. User 3 scores 3, the others 2.
Json fakeUser(int number) {
    return {{"id", "fake-" + std::string(10, static_cast<char>('0' + number))},
            {"name", fakeUserName(number)},
            {"first_name", fmt::format("Fake #{}", number)},
            {"last_name", "Friend"},
            {"score", {{"data", Json::array({{{"score", number == 3 ? 3 : 2}}})}}}};
}

Json fakeFriendWithoutApp() {
    return {{"id", "fake-88123123123"},
            {"name", "Without App Friend #1"},
            {"first_name", "Fake #1"},
            {"last_name", "Friend"}};
}

}  // namespace

Millis DummyFacebook::answerDelay() { return Millis(randomSource().integer(100, 150)); }

std::optional<AccessToken> DummyFacebook::getCurrentAccessToken() {
    if (!user_) return std::nullopt;
    return AccessToken{.token = std::to_string(*user_),
                       .grantedPermissions = {"public_profile", "user_friends", "publish_actions"}};
}

Json DummyFacebook::rawCurrentUserInfo() const { return user_ ? fakeUser(*user_) : Json(); }

void DummyFacebook::login(const Permissions&) {
    // The default 0, or a stored number beyond the last fake user, falls outside the range and
    // brings up the question.
    const int known = user_ ? *user_ : settings().read(kDummyQBFBCurrentUser, 0);
    known >= 1 && known <= kFakeUserCount ? logInAs(known) : askWhoLogsIn();
}

void DummyFacebook::askWhoLogsIn() {
    Alert question{"DummyFacebook", "Who do you wish to login as?", {"Abort"}};
    for (int user = 1; user <= kFakeUserCount; ++user) question.buttons.push_back(fakeUserName(user));
    const auto onChoice = [this](const AlertEvent& choice) {
        // Button indexes start at 1 and "Abort" is the first, so index 2 means user 1. Index 1
        // gives 0, which stores null and cancels the login.
        const int user = choice.index - 1;
        settings().write(kDummyQBFBCurrentUser, user >= 1 ? Json(user) : Json());
        user >= 1 ? logInAs(user) : answer({.type = Type::session, .phase = Phase::loginCancelled});
    };
    native().showAlert(std::move(question), {*this, onChoice});
}

void DummyFacebook::logInAs(int user) {
    user_ = user;
    answer({.type = Type::session, .phase = Phase::login});
}

void DummyFacebook::logout() {
    user_.reset();
    // Without this the next login would take the same user again unasked.
    settings().write(kDummyQBFBCurrentUser, nullptr);
    answer({.type = Type::session, .phase = Phase::logout});
}

void DummyFacebook::request(const std::string& path, const std::string&, const Json&) {
    const auto holds = [&](std::string_view text, std::size_t from = 0) {
        return path.find(text, from) != std::string::npos;
    };
    if (path == "me") {
        user_ ? answerRequest(fakeUser(*user_)) : refuse(Type::request, "Not logged, or not self + dummyqbfb");
    } else if (holds("me/invitable_friends")) {
        answerRequest({{"data", Json::array({fakeFriendWithoutApp()})}});
    } else if (holds("me/friends")) {
        answerRequest({{"data", friendsOfCurrentUser()}});
    } else if (holds("/apprequests", 1)) {
        // The search from index 1 demands something before the slash: "me/apprequests" matches, a
        // bare "/apprequests" does not.
        answerRequest({{"data", Json::array()}});
    } else {
        print("DummyFacebook request doesn't know how to handle this path: {}", path);
        refuse(Type::request);
    }
}

void DummyFacebook::answerRequest(const Json& response) {
    answer({.type = Type::request, .response = encodeJson(response)});
}

Json DummyFacebook::friendsOfCurrentUser() const {
    Json friends = Json::array();
    for (int user = 1; user <= kFakeUserCount; ++user) {
        // User 2 gets 1 and 3. While nobody is logged in, the empty user_ equals no number, so all
        // three are listed.
        if (user != user_) friends.push_back(fakeUser(user));
    }
    return friends;
}

void DummyFacebook::showDialog(const std::string& action, const Json& params) {
    if (action != "feed") {
        print("DummyFacebook showDialog doesn't know how to handle this action:{}", action);
        return refuse(Type::dialog);
    }
    const auto onChoice = [this](const AlertEvent& choice) {
        // The first button reports success. Any other choice is an error with a null response,
        // where an unknown action carries the default text.
        choice.index == 1 ? answer({.type = Type::dialog, .response = ""}) : refuse(Type::dialog, nullptr);
    };
    native().showAlert(
        {textOf(params, "caption").value_or("DummyQBFB"), textOf(params, "description").value_or(""), {"Share!", "No"}},
        {*this, onChoice});
}

}  // namespace qb
