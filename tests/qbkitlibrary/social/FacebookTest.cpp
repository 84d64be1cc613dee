/*
 * Checks the Facebook layer from single requests up to sharing, against a fake SDK that records
 * calls and lets the test play the server's part. A test usually sets a token, makes a request
 * through qbfb() or the service, then feeds in an answer with reply(), fail(), closeDialog() or
 * session(), and compares the recorded calls with what the callbacks received. Requests wait in a
 * queue, so the next call is recorded once the running one has been answered or has timed out.
 * Service tests also read the saved JSON file, and restart() stands for a new run of the app, with
 * fresh fakes and the saved data kept.
 */
#include <gmock/gmock.h>

#include "engine/files/Files.hpp"
#include "engine/net/Http.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/bridges/WPEvent.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"
#include "qbkitlibrary/social/QBShare.hpp"
#include "qbkitlibrary/social/facebook/QBFBService.hpp"
#include "qbkitlibrary/social/sdk/InstallRegistration.hpp"
#include "support/engine/FakeNative.hpp"
#include "support/engine/LoopbackServer.hpp"
#include "support/qbkitlibrary/FakeFacebook.hpp"
#include "support/qbkitlibrary/FakeTracker.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Phase = QBFBEvent::Phase;

// Starts without a token, which the code under test takes as not logged in.
struct FakeFacebook : RecordingFacebook<FacebookSdk> {
    std::optional<AccessToken> token;

    // Sets the token without sending an event, as if the user had been logged in before the test
    // began.
    void grant(Permissions permissions) { token = AccessToken{"SECRET-TOKEN", {}, std::move(permissions)}; }
    // The token is set before the event goes out, because whoever hears of the login looks for the
    // token straight away. The default grants just the basic permission, so a request that asked
    // for more finds it still missing.
    void acceptLogin(Permissions permissions = {"public_profile"}) {
        grant(std::move(permissions));
        session(Phase::login);
    }

    std::optional<AccessToken> getCurrentAccessToken() override { return token; }
    void login(const Permissions& permissions) override { recordLogin(permissions); }
    void setFBConnectListener(Listener newListener) override { listener = std::move(newListener); }
    void publishInstall() override { calls.emplace_back("publishInstall"); }
};

const WallPost kPost{.name = "Waffles", .caption = "For %{device_name}", .description = "On %{store_name}"};

class FacebookTest : public LibraryTest {
protected:
    // Runs again on each restart, so sdk and tracker point to new fakes afterwards and earlier
    // calls and tokens are gone. Changes to facebook or hasPlugin take effect only at that point.
    void launch() override {
        LibraryTest::launch();
        sdk = hasPlugin ? &providePlugin<FakeFacebook>(FacebookSdk::name) : nullptr;
        tracker = &provideFakeTracker();
        analytics().initCollectingHits();
        provide<QBFBConfig>(facebook);
        setHostSetting("facebook.graphURL", "https://graph.test");
    }
    void grantAll() { sdk->grant({"public_profile", "user_friends", "publish_actions"}); }
    // Leaves sdk null, so a test must not use it afterwards.
    void restartWithoutPlugin() {
        hasPlugin = false;
        restart();
    }
    // Looked up on each call rather than kept, since a restart replaces the service.
    static QBFBService& service() { return require<QBFBServiceSingleton>(); }
    // Reads the saved file rather than the running service, so it proves what a later run would
    // find. A missing key gives null, which differs from a stored false.
    static Json stored(const char* key) { return QBAsyncData::peekDataFile(key, "qbfbservice.json"); }

    bool hasPlugin = true;
    QBFBConfig facebook{.appId = "app-1"};
    FakeFacebook* sdk = nullptr;
    FakeTracker* tracker = nullptr;
    Answers<QBFBEvent> events;
    Answers<GraphAnswer> answers;
};

TEST_F(FacebookTest, RequestsRunInOrderAfterTheOneThatNeededTheLoginAndPushedOnesFirst) {
    qbfb().getScore({.userId = "first"});
    qbfb().getScore({.userId = "second"});
    // The slash and the question mark must be escaped, or the id would change the path of the
    // request.
    qbfb().getScore({.userId = "a/b?c"});
    sdk->acceptLogin();
    // Pushed while "first" is running, so it overtakes "second" but cannot interrupt. Each of the
    // four replies below lets one more request out.
    qbfb().getPermissions({.queuePush = true});
    for (int answer = 0; answer < 4; ++answer) sdk->reply("{}");
    EXPECT_THAT(sdk->calls, ElementsAre("login public_profile", "GET first/scores", "GET me/permissions",
                                        "GET second/scores", "GET a%2Fb%3Fc/scores"));
    EXPECT_TRUE(QBFB::didLogin());
}

TEST_F(FacebookTest, ACancelledOrEmptyHandedLoginFailsWhatNeededIt) {
    qbfb().postToWall({.requestParams = kPost, .callback = events.callback()});
    qbfb().getUserInfo({.callback = answers.callback()});
    EXPECT_FALSE(fakeNative().isBusy);
    sdk->session(Phase::loginCancelled);
    // Stops the test here if an answer is missing, since the indexing below would then read past
    // the end.
    ASSERT_EQ(events.size() + answers.size(), 2u);
    EXPECT_TRUE(events[0].isError);
    EXPECT_FALSE(answers[0]);
    EXPECT_THAT(takeErrorHits(), ElementsAre("FB-Request Failed (Login Failure): QB-Post to Wall"));

    qbfb().getUserInfo({.callback = answers.callback()});
    // A login event without a token counts as a failure too: the second answer arrives, and the
    // two recorded calls are both logins, with no GET.
    sdk->session(Phase::login);
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(sdk->calls.size(), 2u);
}

TEST_F(FacebookTest, MissingPermissionsAreAskedForOnce) {
    sdk->grant({"public_profile"});
    qbfb().showMessageDialog({});
    // Grants less than was asked. The dialog opens all the same, whereas the friends request
    // further down is refused in the same situation and sends no GET. A later request asks for the
    // permission again.
    sdk->acceptLogin();
    EXPECT_THAT(sdk->takeCalls(), ElementsAre("login public_profile,publish_actions", "dialog send"));
    sdk->closeDialog("");

    qbfb().getUserFriendsWithoutApp({.callback = answers.callback()});
    sdk->acceptLogin();
    EXPECT_EQ(answers.at(0).outcome, GraphAnswer::Outcome::refused);
    qbfb().getUserFriendsWithoutApp({});
    sdk->acceptLogin({"public_profile", "user_friends"});
    EXPECT_THAT(sdk->calls, ElementsAre("login public_profile,user_friends", "login public_profile,user_friends",
                                        "GET me/invitable_friends"));
}

TEST_F(FacebookTest, LogoutFailsTheWaitingAndForgetsTheUsersPermissions) {
    grantAll();
    qbfb().getPermissions({});
    sdk->reply(R"({"data": [1]})");
    // Answered from the remembered permissions, so it adds no second GET to the list of calls.
    qbfb().getPermissions({.callback = events.callback()});
    EXPECT_EQ(events.at(0).response["data"], Json::array({1}));

    qbfb().getPlatformInfo();
    qbfb().getScore({.callback = answers.callback()});
    qbfb().logout();
    // Answers the platform call that was running at the logout. The score request waiting behind
    // it fails and never shows up among the calls.
    sdk->reply("");
    EXPECT_FALSE(answers.at(0));
    sdk->session(Phase::logout);
    // The fake still holds its token, so no login is needed, yet the permissions are fetched again
    // because the logout event has dropped the remembered ones.
    qbfb().getPermissions({});
    EXPECT_THAT(sdk->calls, ElementsAre("GET me/permissions", "platform", "logout", "GET me/permissions"));
}

TEST_F(FacebookTest, NeitherSilenceNorAStrayEventNorAThrowingCallbackStopsTheQueue) {
    grantAll();
    qbfb().postPhotoToUserAlbum({.callback = events.callback()});
    qbfb().getUserInfo({.callback = {*this, [](const GraphAnswer&) { throw Error("broken"); }}});
    qbfb().postToWall({.requestParams = kPost, .callback = events.callback(), .blockInterface = false});
    // The two steps enclose the 30 s limit: at 29.9 s the request still blocks the interface, at
    // 30.1 s it has failed and the interface is free.
    advance(29900ms);
    EXPECT_TRUE(fakeNative().isBusy);
    advance(200ms);
    EXPECT_TRUE(events.at(0).isError);
    EXPECT_FALSE(fakeNative().isBusy);

    // A dialog result while a plain request is running fits nothing, so it is ignored and "GET me"
    // stays the latest call. The reply after it reaches the throwing callback, and the queue still
    // moves on to the wall post.
    sdk->closeDialog("");
    EXPECT_EQ(sdk->calls.back(), "GET me");
    sdk->reply("{}");
    advance(31s);
    EXPECT_EQ(sdk->calls.back(), "dialog feed");
    EXPECT_EQ(events.size(), 1u) << "a dialog has no time-out";

    configQB().debug = true;
    // The wall dialog is open, so a plain reply does not belong to it. With debug on, such a stray
    // answer throws instead of being passed over.
    EXPECT_THROW(sdk->reply("{}"), Error);
}

TEST_F(FacebookTest, PagesAreFilteredAndJoined) {
    grantAll();
    int began = 0;
    int finished = 0;
    notifications().registerListener(facebookRequestBegan(RequestTypes::FB_REQUEST), *this, [&] { ++began; });
    notifications().registerListener(facebookRequestFinished(RequestTypes::FB_REQUEST), *this, [&] { ++finished; });
    qbfb().getUserFriends({.fields = {"id", "on"}, .filters = {{"on", true}}, .callback = answers.callback()});
    EXPECT_EQ(sdk->lastParams, (Json{{"fields", "id,on"}}));
    // Together the two waits make 40 s, more than the 30 s limit, so each page must get a time-out
    // of its own.
    advance(20s);
    sdk->reply(
        R"({"data": [{"id": 1, "on": true}, {"id": 2}], "paging": {"next": "https://graph.test/v2.5/9/f?p=2"}})");
    advance(20s);
    sdk->reply(R"({"data": [7, {"id": 3, "on": true}]})");

    // The host and the version are cut from the next link before it is requested. Entry 2 lacks
    // the filtered field and 7 is no object, so both are dropped from the joined list.
    EXPECT_THAT(sdk->calls, ElementsAre("GET me/friends", "GET 9/f?p=2&"));
    EXPECT_EQ(answers.at(0).value, R"([{"id": 1, "on": true}, {"id": 3, "on": true}])"_json);
    // Each page announces its beginning, but the end is announced once for the whole list.
    EXPECT_EQ(began, 2);
    EXPECT_EQ(finished, 1);
}

TEST_F(FacebookTest, AGarbledPageOrALinkElsewhereFailsTheList) {
    grantAll();
    const auto linkingTo = [](const char* link) { return Json{{"data", {1}}, {"paging", {{"next", link}}}}.dump(); };
    // One page is not JSON; the others carry links that must not be followed. The first link's
    // host merely begins with the configured one, so a plain prefix comparison would accept it;
    // the other two hide another host behind the right one. The whole list fails, although those
    // pages bring an entry of their own.
    for (const std::string& page :
         {std::string("<html>"), linkingTo("https://graph.test.evil.test/x"),
          linkingTo("https://graph.test/https://evil.test/"), linkingTo("https://graph.test/v2//evil.test")}) {
        qbfb().getScore({.callback = answers.callback()});
        sdk->reply(page);
        EXPECT_THAT(sdk->takeCalls(), ElementsAre("GET me/scores")) << page;
        ASSERT_EQ(answers.size(), 1u) << page;
        EXPECT_FALSE(answers[0]) << page;
        answers.clear();
    }
}

TEST_F(FacebookTest, TokensReachNoErrorHit) {
    grantAll();
    qbfb().getUserInfo({});
    // Covers three shapes: the current token anywhere in the text, a query parameter and a JSON
    // value. The parameter ends at the ampersand, so x=1 must survive the masking.
    sdk->fail(R"(bad SECRET-TOKEN at /me?access_token=other&x=1 {"access_token": "third"})");
    EXPECT_THAT(takeErrorHits(),
                ElementsAre(R"(FB-Error (Unk): bad *** at /me?access_token=***&x=1 {"access_token": "***"})"));
}

TEST_F(FacebookTest, WallPostsAreLocalisedAndTheirResultsRead) {
    store = {.amazon = true};
    restart();
    grantAll();
    // Lacks a caption and a description, which is reported at once by throwing, not through the
    // callback.
    EXPECT_THROW(qbfb().postToWall({.requestParams = {.name = "Waffles"}}), Error);

    // An empty result counts as posted, but a PostID that is empty or "(null)" counts as
    // cancelled, even though the text says success.
    for (const auto& [result, isCancelled] : {std::pair{"", false},
                                              {"fbconnect://success?PostID=12", false},
                                              {"fbconnect://success?PostID=", true},
                                              {"fbconnect://success?PostID=(null)", true},
                                              {"It was cancelled by user.", true}}) {
        WallPost post = kPost;
        // Replaces the store's own name in the description, while the caption's device name is
        // still filled in from the platform.
        post.descriptionOptions["store_name"] = "my shelf";
        qbfb().postToWall({.requestParams = post, .callback = events.callback()});
        EXPECT_TRUE(fakeNative().isBusy);
        sdk->closeDialog(result);
        EXPECT_FALSE(fakeNative().isBusy);
        EXPECT_EQ(events.back().isError, isCancelled) << result;
        EXPECT_EQ(events.back().response, isCancelled ? Json("User cancelled") : Json()) << result;
        // takeCalls() empties the tracker, so each round counts its own hits: one for a post and
        // none for a cancelled one.
        EXPECT_EQ(std::ranges::count(tracker->takeCalls(), "social Facebook|QB-Post to Wall|"), isCancelled ? 0 : 1);
    }
    EXPECT_EQ(sdk->lastParams,
              R"({"name": "Waffles", "caption": "For Kindle Fire", "description": "On my shelf"})"_json);
}

TEST_F(FacebookTest, InviteResultsAreClassified) {
    grantAll();
    // A code outweighs the word success. Of 12 and 4201 the latter is reported, 42017 is read as
    // 4201 too, and an empty code gives way to the 7 after it. Without digits it is no code at
    // all, so "error_code=x&success" passes. With neither code nor success the error has an empty
    // code, hence the leading space in " Unknown error".
    for (const auto& [result, failure] : {std::pair{"x?error_code=4201&y", "4201 User cancelled the Dialog flow"},
                                          {"success?error_code=100", "100 See error code"},
                                          {"error_code=12&error_code=4201", "4201 User cancelled the Dialog flow"},
                                          {"error_code=42017", "4201 User cancelled the Dialog flow"},
                                          {"error_code=&error_code=7", "7 See error code"},
                                          {"error_code=x&success", ""},
                                          {"closed", " Unknown error"},
                                          {"success?to=1", ""}}) {
        qbfb().showInviteFriendsWithoutAppDialog({.callback = events.callback()});
        sdk->closeDialog(result);
        const QBFBEvent& event = events.back();
        EXPECT_EQ(event.isError ? event.error.value().code + " " + event.error->message : "", failure);
    }
    EXPECT_EQ(sdk->lastParams, R"({"app_id": "app-1", "filters": "app_non_users"})"_json);

    qbfb().showRequestDialog({.requestParams = {{"filters", "app_users"}}, .callback = answers.callback()});
    // Given as "filters" but sent as "filter", unlike in the invite dialog above.
    EXPECT_EQ(sdk->lastParams["filter"], "app_users");
    sdk->closeDialog("sent");
    EXPECT_EQ(answers.at(0).value, "sent");
}

TEST_F(FacebookTest, ScoreSyncFollowsThePermissionUntilItIsSwitched) {
    // Without the permission this score is dropped silently: no login is asked for, nothing is
    // posted and the callback stays unused.
    qbfb().setScore({.score = 1, .callback = events.callback()});
    grantAll();
    qbfb().setScore({.score = 2});
    EXPECT_THAT(sdk->takeCalls(), ElementsAre("POST me/scores"));
    EXPECT_EQ(sdk->lastParams, (Json{{"score", 2}}));
    EXPECT_TRUE(events.empty());
    sdk->reply("true");

    sdk->grant({"public_profile"});
    Answers<bool> switched;
    // Asks for the missing permission, and the login below does not bring it, so the switch ends
    // up off. That choice is saved: after the restart sync stays off, though the permission is
    // there by then.
    qbfb().setEnableScoreSync(true, switched.callback());
    sdk->acceptLogin();
    EXPECT_FALSE(switched.at(0));
    restart();
    grantAll();
    EXPECT_FALSE(qbfb().getEnableScoreSync());
}

TEST_F(FacebookTest, TheMakersPageOpensInTheAppOrElseOnTheWeb) {
    setHostSetting("facebook.pageId", "42");
    setHostSetting("facebook.pageURL", "https://social.test/maker");
    EXPECT_FALSE(QBFB::openQuarboFBPage());
    EXPECT_THAT(tracker->calls, Contains("event QB-Social|Facebook Like||"));
    restartOn("Android");
    EXPECT_TRUE(QBFB::openQuarboFBPage());
    EXPECT_THAT(fakeNative().openedUrls, ElementsAre("fb://page/42"));
    restartOn("iPhone OS");
    // Makes both attempts fail, so the list shows the app being tried first and the web page
    // second. The app's address says profile here, but page on Android.
    fakeNative().opensUrls = false;
    EXPECT_FALSE(QBFB::openQuarboFBPage());
    EXPECT_THAT(fakeNative().openedUrls, ElementsAre("fb://profile/42", "https://social.test/maker"));
}

TEST_F(FacebookTest, PicturesAreFetchedOnceAndKeptApart) {
    LoopbackServer server;
    setHostSetting("facebook.graphURL", server.url());
    // Each user's picture answer names a photo address, and the photo's bytes are the user's name.
    // Both photos are called photo.jpg, so storing them under that name would let one overwrite
    // the other.
    for (const std::string user : {"me", "bob"}) {
        const std::string path = "/" + user + "/photo.jpg";
        server.reply("/v2.5/" + user + "/picture", {.body = Json{{"data", {{"url", server.url(path)}}}}.dump()});
        server.reply(path, {.body = user});
    }
    const PictureRequestParams size{.width = 40, .height = 40, .otherParams = {{"a", "b&c"}}};
    Answers<std::vector<UserPicture>> lists;
    qbfb().getUserListPictures(
        {{Json{{"id", "me"}}, Json{{"id", "nobody"}}, Json{{"id", "bob"}}}, size, lists.callback()});
    // A photo can be requested only after its address has arrived, so several rounds of finishing
    // transfers and running a frame are needed.
    for (int user = 0; user < 4; ++user) awaitHttp(), tick();

    const auto& list = lists.at(0);
    const auto bytesOf = [](const FileRef& file) { return files().read(file.filename, file.baseDir).bytes; };
    EXPECT_EQ(bytesOf(list.at(0).picture.value()), "me");
    // A user without a picture keeps a place in the list, so results line up with the users passed
    // in.
    EXPECT_FALSE(list.at(1).picture);
    EXPECT_EQ(bytesOf(list.at(2).picture.value()), "bob");
    EXPECT_FALSE(files().exists("photo.jpg", Directory::temporary));
    // The 40 asked for is sent as 80 both ways, and the ampersand inside a parameter's value is
    // escaped so that it does not start a new one.
    EXPECT_EQ(server.requests().at(0).target, "/v2.5/me/picture?redirect=false&a=b%26c&height=80&width=80&");

    const auto requestsForMyPicture = [&] {
        const auto before = server.requests().size();
        qbfb().getPicture({.requestParams = size});
        awaitHttp();
        return server.requests().size() - before;
    };
    // Nothing is requested while the file is there. Once the file is gone, or after a logout, the
    // same call has to ask the server again.
    EXPECT_EQ(requestsForMyPicture(), 0u);
    files().remove(list[0].picture->filename, Directory::temporary);
    EXPECT_EQ(requestsForMyPicture(), 1u);
    qbfb().logout();
    EXPECT_EQ(requestsForMyPicture(), 1u);

    service().fetchPicture({.userId = "bob"});
    awaitHttp();
    EXPECT_EQ(stored("pictures")["bob"]["filename"], list[2].picture->filename);
    files().remove(list[2].picture->filename, Directory::temporary);
    service().fetchPicture({.userId = "bob"});
    // The remembered entry is enough for the service, so the deleted file causes no request here.
    // broadcastCurrentState() is what notices the loss and drops the entry.
    EXPECT_EQ(http().pendingCount(), 0u);
    service().broadcastCurrentState();
    EXPECT_EQ(stored("pictures"), Json::object());
}

TEST_F(FacebookTest, TheServiceKeepsTheUserAcrossRunsUntilALoginFails) {
    service().connect();
    sdk->acceptLogin();
    sdk->reply(R"({"id": "1", "name": "Ada"})");

    // The saved user must be available in the next run without a single call to the SDK. With the
    // setting off again, the service logs in by itself as it starts.
    facebook.dontReconnectOnStart = true;
    restart();
    EXPECT_EQ(service().asyncData().getLocalData("userInfo")["name"], "Ada");
    EXPECT_THAT(sdk->calls, IsEmpty());

    facebook.dontReconnectOnStart = false;
    restart();
    std::vector<std::string> heard;
    notifications().registerListener(service().signal(QBFBService::loggedIn), *this,
                                     [&](const DataChange& change) { heard.push_back(change.value.dump()); });
    sdk->session(Phase::loginCancelled);
    EXPECT_THAT(sdk->calls, ElementsAre("login public_profile", "logout"));
    EXPECT_THAT(heard, ElementsAre("false", "false"));
    // Null rather than false: the failed login removes the saved user altogether.
    EXPECT_TRUE(stored("userInfo").is_null());
}

TEST_F(FacebookTest, AFailedUserFetchStoresFalseAndLogsOutWhenAskedThoughAUserIsSaved) {
    service().connect();
    sdk->acceptLogin();
    sdk->reply(R"({"id": "1", "name": "Ada"})");
    // A fetch made on its own stores false when it fails but leaves the user logged in. The
    // failing fetch further down belongs to the login after a restart, so it logs out and clears
    // the entry.
    service().fetchUserInfo({});
    sdk->fail("offline");
    EXPECT_EQ(stored("userInfo"), false);
    EXPECT_THAT(sdk->takeCalls(), ElementsAre("login public_profile", "GET me", "GET me"));

    service().fetchUserInfo({});
    sdk->reply(R"({"id": "1", "name": "Ada"})");
    restart();
    EXPECT_EQ(service().asyncData().getLocalData("userInfo")["name"], "Ada");
    sdk->acceptLogin();
    sdk->fail("offline");
    EXPECT_THAT(sdk->takeCalls(), ElementsAre("login public_profile", "GET me", "logout"));
    EXPECT_TRUE(stored("userInfo").is_null());
}

TEST_F(FacebookTest, AnAnswerAfterTheServiceHasStoppedDoesNotReplaceItsFile) {
    grantAll();
    service().fetchUserFriendsList();
    sdk->reply(R"({"data": []})");
    service().fetchUserInfo({});
    // The user request is still open at this point. Its late answer and the second stop must leave
    // the file as the first stop wrote it, with no userInfo added.
    service().stop();
    sdk->reply(R"({"id": "1"})");
    service().stop();
    EXPECT_EQ(QBAsyncData::peekDataFile("qbfbservice.json"), R"({"friendsList": []})"_json);
}

TEST_F(FacebookTest, AFailedFriendsFetchStoresFalseOverTheSavedFriendsButARefusalKeepsThem) {
    const Json friends = R"([{"id": "2"}])"_json;
    // Sets the token again each time, because the last part of the test takes permissions away.
    const auto saveFriends = [&] {
        grantAll();
        service().fetchUserFriendsList();
        sdk->reply(Json{{"data", friends}}.dump());
        EXPECT_EQ(stored("friendsList"), friends);
    };
    const auto failOverSavedFriends = [&](const std::function<void()>& failure) {
        saveFriends();
        service().fetchUserFriendsList();
        failure();
        return stored("friendsList");
    };
    // One page cannot be parsed and the other has text where a list belongs; both count as failed
    // fetches.
    for (const char* page : {"<html>", R"({"data": "gone"})"}) {
        EXPECT_EQ(failOverSavedFriends([&] { sdk->reply(page); }), false) << page;
    }
    EXPECT_EQ(failOverSavedFriends([&] { sdk->fail("no"); }), false) << "after an error";
    EXPECT_EQ(failOverSavedFriends([&] { advance(31s); }), false) << "after a time-out";

    saveFriends();
    service().fetchUserFriendsList();
    // An empty list is a valid answer, so it replaces the saved friends with [] and not with
    // false.
    sdk->reply(R"({"data": []})");
    EXPECT_EQ(stored("friendsList"), Json::array());

    saveFriends();
    sdk->grant({"public_profile"});
    service().fetchUserFriendsList();
    sdk->acceptLogin();
    EXPECT_EQ(stored("friendsList"), friends) << "a refusal says nothing of the friends";
}

TEST_F(FacebookTest, DuplicateAndEmptyAppRequestsAreDeleted) {
    grantAll();
    service().fetchInboundRequests({.filterDuplicatedRequests = true});
    // Requests 1 and 3 match in sender and in parsed data, whatever the order of the keys, so 3 is
    // a duplicate. Request 2 has the same data from another sender and stays; 4 has no data and
    // goes.
    sdk->reply(R"({"data": [{"id": "1", "from": {"id": "a"}, "data": "{\"x\":1,\"y\":2}"},
                            {"id": "2", "from": {"id": "b"}, "data": "{\"x\":1,\"y\":2}"},
                            {"id": "3", "from": {"id": "a"}, "data": "{\"y\":2, \"x\":1}"},
                            {"id": "4", "from": {"id": "a"}}]})");
    // Fails the deletion of 3, which is printed but does not hold up that of 4. Request 3 still
    // leaves the stored list, so two remain.
    sdk->fail("no");
    sdk->reply("true");
    EXPECT_THAT(sdk->takeCalls(), ElementsAre("GET me/apprequests", "POST 3", "POST 4"));
    EXPECT_TRUE(printed("Delete request ERROR"));
    ASSERT_EQ(stored("inboundRequests").size(), 2u);

    service().deleteRequest({{"id", "1"}});
    sdk->reply("true");
    service().deleteAllInboundRequests();
    EXPECT_THAT(sdk->calls, ElementsAre("POST 1", "POST 2"));
    // The list is already empty although the deletion of 2 has not been answered.
    EXPECT_EQ(stored("inboundRequests"), Json::array());
}

TEST_F(FacebookTest, TheSimulatedSdkRemembersItsUserAndKnowsTheFriends) {
    options.device.isSimulator = true;
    restart();
    service().connect();
    fakeNative().answerAlert("Fake Facebook User #2");
    // The simulated SDK answers after a delay, so time has to pass before its results can be
    // checked.
    advance(400ms);
    restart();
    service().fetchUserFriendsList();
    advance(600ms);
    // The chosen user is remembered, so the second run asks nothing. After disconnect() further
    // down the question comes back.
    EXPECT_THAT(fakeNative().alerts, IsEmpty());
    EXPECT_EQ(stored("userInfo")["id"], "fake-2222222222");
    EXPECT_EQ(stored("friendsList")[0]["first_name"], "Fake #1");
    EXPECT_EQ(stored("friendsList")[1]["score"], R"({"data": [{"score": 3}]})"_json);

    for (const char* button : {"Share!", "No"}) {
        qbfb().postToWall({.requestParams = kPost, .callback = events.callback()});
        fakeNative().answerAlert(button);
        advance(200ms);
    }
    EXPECT_FALSE(events.at(0).isError);
    EXPECT_TRUE(events.at(1).isError);

    service().disconnect();
    advance(200ms);
    service().connect();
    EXPECT_EQ(fakeNative().alerts.back().message, "Who do you wish to login as?");
}

TEST_F(FacebookTest, WindowsPhoneTalksThroughItsBridge) {
    restartOn("WinPhone");
    Json login;
    // Must be listening before login() is called, as the bridge sends the request out as an event.
    // The answer comes back the same way, through the listener event dispatched below.
    listenToWPEvent(*this, "WP8-WPFacebookWrapper.login", [&](const WPEvent& event) { login = event.fields; });
    qbfb().login({.callback = events.callback()});
    EXPECT_EQ(login["appId"], "app-1");
    dispatchWPEvent("WP8-WPFacebookWrapper.listener", {{"type", "session"}, {"phase", "login"}});
    EXPECT_EQ(events.at(0).phase, Phase::login);
}

TEST_F(FacebookTest, WithoutTheSdkEverythingFailsOnALaterTick) {
    QBRegister::registerInstall();
    tick();
    EXPECT_THAT(sdk->calls, ElementsAre("publishInstall"));

    restartWithoutPlugin();
    QBRegister::registerInstall();
    require<QBFBInstall>().registerInstall();
    EXPECT_TRUE(printed("Hostkit Enterprise: QBNFacebook missing."));
    qbfb().postToWall({.requestParams = kPost, .callback = events.callback()});
    // The failure must not arrive inside the call itself, so a caller can finish its own work
    // before the callback runs.
    EXPECT_TRUE(events.empty());
    tick();
    EXPECT_TRUE(events.at(0).isError);

    QBShare::share({.image = FileRef{"photo.jpg"}});
    tick(2);
    EXPECT_THAT(fakeNative().alerts, ElementsAre(Alert{"Facebook Share", "Error sharing on Facebook", {"Ok"}}));
    EXPECT_FALSE(fakeNative().isBusy);
}

TEST_F(FacebookTest, SharingUsesWhatThePlatformHas) {
    store = {.amazon = true};
    const QBShareRequest request{.caption = "Free",
                                 .message = "On %{store_name}.",
                                 .link = "https://a.test",
                                 .serviceName = "mail",
                                 .hashtags = {"a", "b"}};
    const auto shareOn = [&](const char* platform, const char* version) {
        // Restarting gives fresh fakes, so each check below sees the share of its own platform
        // alone.
        restartOn(platform, version);
        grantAll();
        QBShare::share(request);
        tick();
    };
    Share items{.message = "On the Amazon Appstore. #a #b", .url = "https://a.test"};
    shareOn("iPhone OS", "10.3");
    EXPECT_THAT(fakeNative().shareSheets, ElementsAre(items));
    shareOn("Android", "5");
    items.service = "mail";
    EXPECT_THAT(fakeNative().socialPopups, ElementsAre(items));
    // Neither the share sheet nor the popup is used here, so the share becomes a wall post. Its
    // name is filled in although the request has none, and the message goes out as the
    // description.
    shareOn("iPhone OS", "6.1");
    EXPECT_EQ(sdk->lastParams,
              (Json{{"name", "Mellotop"}, {"caption", "Free"}, {"description", *items.message}, {"link", *items.url}}));
    sdk->closeDialog("");
    EXPECT_EQ(fakeNative().alerts.at(0).message, "Facebook shared sucessfully.");

    // The two failures are reported differently: a missing caption is merely printed, while a
    // request with neither message nor image is recorded as an error.
    QBShare::share({.message = "No caption"});
    QBShare::share({});
    tick();
    EXPECT_TRUE(printed("Error :: QBShare :: postToWall is missing field 'caption'"));
    EXPECT_THAT(takeErrors(), ElementsAre("[ERROR - QBShare] Configure 'message' or 'image' on 'QBShare params'."));
}

}  // namespace
}  // namespace qb
