/*
 * Exercises the old versions of the Facebook, Twitter and analytics modules from the caller's
 * side, with fakes standing where the outside services would be. The Facebook tests start requests
 * first and then play the plugin's part by hand, feeding back session events and replies one at a
 * time, so the order of those feeds has to match the order in which the module asks. The Twitter
 * tests and the Facebook score and achievement calls go over HTTP to a loopback server, whose
 * recorded requests are then compared. The analytics test records what reaches the event plugin.
 * Several tests also check that tokens and secrets are masked before anything is printed or
 * reported.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/files/Files.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/core/modules/QBRequire.hpp"
#include "qbkitlibrary/old/OldModules.hpp"
#include "qbkitlibrary/old/analytics/QBAnalyticsV1.hpp"
#include "qbkitlibrary/old/facebook/QBFBv1.hpp"
#include "qbkitlibrary/old/facebook/QBFBv2.hpp"
#include "qbkitlibrary/old/twitter/QBTwitterV1.hpp"
#include "qbkitlibrary/progression/achievements/QBAchievementsManager.hpp"
#include "qbkitlibrary/progression/achievements/QBAchievementsReporter.hpp"
#include "qbkitlibrary/social/facebook/QBFB.hpp"
#include "qbkitlibrary/social/twitter/QBTwitter.hpp"
#include "support/engine/FakeNative.hpp"
#include "support/engine/LoopbackServer.hpp"
#include "support/qbkitlibrary/FakeFacebook.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb::old {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using SessionPhase = QBFBEvent::Phase;

using OldServiceNamesTest = LibraryTest;

// Defining the names must not create the modules, so the check that the first Facebook version is
// absent comes after the definitions and before the first load.
TEST_F(OldServiceNamesTest, VersionedNamesLoadTheOldModulesAndPlainOnesTheCurrent) {
    defineOldModules();
    auto& loader = require<QBRequire>();
    EXPECT_FALSE(findModule<QBFBv1>());
    EXPECT_TRUE(loader.load<QBFBv1>("qbkitlibrary.QBFB-v1"));
    EXPECT_TRUE(loader.load<QBFBv2>("qbkitlibrary.QBFB-v2"));
    EXPECT_TRUE(loader.load<QBFB>("qbkitlibrary.QBFB"));
    EXPECT_TRUE(loader.load<QBTwitterV1>("qbkitlibrary.QBTwitter-v1"));
    EXPECT_TRUE(loader.load<TwitterV1>("qbkitlibrary.old.ExternalLibraries.Twitter-v1"));
    EXPECT_TRUE(loader.load<QBTwitter>("qbkitlibrary.QBTwitter"));
    EXPECT_TRUE(loader.load<QBAnalyticsV1>("qbkitlibrary.QBAnalytics-v1"));
    EXPECT_TRUE(loader.load<QBAnalytics>("qbkitlibrary.QBAnalytics"));
}

// Login keeps the module's listener instead of answering it, so nothing happens until a test feeds
// in a session event. A test can therefore look at the state while a login is still open, or let
// it fail.
struct FakeOldFacebook : RecordingFacebook<FacebookPlugin> {
    void login(const std::string&, Listener newListener, const Permissions& permissions) override {
        listener = std::move(newListener);
        recordLogin(permissions);
    }
};

class OldFacebookTest : public LibraryTest {
protected:
    void launch() override {
        LibraryTest::launch();
        sdk = &providePlugin<FakeOldFacebook>(FacebookPlugin::name);
        provide<QBFBConfig>(QBFBConfig{.appToken = "APP|TOKEN"});
        // Paging links in the replies start with this address, and the module strips it before
        // passing the rest to the plugin. A next link to v1/me/friends under this host is thus
        // recorded as a call to "v1/me/friends?...".
        setHostSetting("facebook.graphURL", "https://graph.test/");
    }
    static QBFBv1& v1() { return require<QBFBv1>(); }
    static QBFBv2& v2() { return require<QBFBv2>(); }
    void acceptLogin() { sdk->session(SessionPhase::login, "USER-TOKEN"); }
    /// Accepts a login of the second version, and answers its question about the permissions.
    void grant(const Permissions& permissions) {
        // The session event has to come first, because the module asks for me/permissions only
        // once it is logged in, and the reply answers that question. For {"basic_info"} the reply
        // is {"data": [{"basic_info": 1}]}.
        acceptLogin();
        Json granted;
        for (const auto& name : permissions) granted[name] = 1;
        sdk->reply(Json{{"data", Json::array({granted})}}.dump());
    }

    FakeOldFacebook* sdk = nullptr;
    Answers<Json> buffers;
    Answers<QBFBEvent> events;
    Answers<GraphAnswer> answers;
};

TEST_F(OldFacebookTest, FirstVersionLogsInJoinsPagesAndHandsOnItsBuffer) {
    // Four requests are queued before anything is answered, and the module works through them one
    // by one. The first login serves the friends request and its second page; the explicit login
    // for "email" then needs a session event of its own, after which the like and the wall post
    // are sent without another login.
    v1().getUserFriendsWithApp(buffers.callback());
    v1().login(buffers.callback(), {"email"});
    v1().likeObject("7", buffers.callback());
    v1().postToWall({{"message", "hi"}});
    acceptLogin();
    sdk->reply(R"({"data": [{"id": 1, "installed": true}, {"id": 2}],
                   "paging": {"next": "https://graph.test/v1/me/friends?access_token=PAGE-TOKEN"}})");
    sdk->reply(R"({"data": [{"id": 3, "installed": true}]})");
    acceptLogin();
    sdk->reply("true");
    sdk->reply("{}");

    EXPECT_THAT(sdk->calls, ElementsAre("login basic_info,publish_stream,user_likes,friends_likes,publish_actions",
                                        "me/friends?fields=name,installed", "v1/me/friends?access_token=PAGE-TOKEN",
                                        "login email", "POST 7/likes", "POST me/feed"));
    const Json friends = R"([{"id": 1, "installed": true}, {"id": 3, "installed": true}])"_json;
    // The two pages are joined and friend 2, who lacks the installed flag, is dropped. The login
    // brings no data of its own, so its callback receives the friends left in the buffer by the
    // request before it. The like then hands on an empty array.
    EXPECT_EQ(buffers, (std::vector<Json>{friends, friends, Json::array()}));
    EXPECT_EQ(fakeNative().alerts.at(0).message, "Message posted!");
    EXPECT_TRUE(printed("MAKING REQUEST OLD"));
    // Both the user token and the page token end in these characters, so one search covers the two
    // of them, including the one that sits inside the paging link.
    EXPECT_FALSE(printed("-TOKEN"));
}

TEST_F(OldFacebookTest, FirstVersionFailsOneRequestAndGoesOn) {
    // A cancelled login ends the request without calling back, while a login that fails calls back
    // with isError. Neither blocks the queue: the second like starts a login of its own.
    v1().likeObject("1", buffers.callback());
    sdk->session(SessionPhase::loginCancelled);
    EXPECT_TRUE(buffers.empty());

    v1().likeObject("2", buffers.callback());
    sdk->listener({.type = QBFBEvent::Type::session, .isError = true});
    EXPECT_EQ(buffers.at(0)["isError"], true);
    EXPECT_EQ(sdk->takeCalls().size(), 2u) << "one login each";

    // One login serves both requests. The failure belongs to the wall post, which shows it in an
    // alert with the token masked, and the next reply then reaches getUserInfo.
    v1().postToWall({});
    v1().getUserInfo(buffers.callback());
    acceptLogin();
    sdk->fail("USER-TOKEN has expired");
    EXPECT_EQ(fakeNative().alerts.back(), (Alert{"FB-Error", "*** has expired", {"OK"}}));
    sdk->reply(R"({"id": "5"})");
    ASSERT_EQ(buffers.size(), 2u);
    EXPECT_EQ(buffers[1]["id"], "5");
}

TEST_F(OldFacebookTest, FirstVersionReportsAchievementsForWhoeverIsLoggedIn) {
    LoopbackServer server;
    // Scores and achievements are sent over HTTP with the app token rather than through the
    // plugin, so the Graph address has to point at the loopback server before the first of them.
    setHostSetting("facebook.graphURL", server.url());
    v1().setScore(12);
    acceptLogin();
    // The user's id comes from this reply and becomes the start of the later paths, as in
    // "/5/scores".
    sdk->reply(R"({"id": "5"})");
    awaitHttp();
    defineOldModules();
    require<QBAchievementsReporter>();
    QBAchievementsManager manager({.achievements = {{.facebookURL = "https://a.test/?x&y"}, {.facebookURL = "b"}}});
    const auto complete = [&](std::size_t which) {
        manager.forceCompleteAchievement(*manager.getAchievementsForLevel(0).at(which));
        awaitHttp();
    };
    // The reporter hears of this version only through the loader's redirection of the plain name.
    complete(1);
    provide<QBRequireConfig>().redirections = {{"QBFB", "QBFB-v1"}};
    complete(0);
    // One request is the score and the other the first achievement; completing "b" before the
    // redirection sent nothing. In the targets the "|" of the app token becomes %7C, and the "&"
    // inside the achievement's address becomes %26 so that it doesn't start a new parameter.
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests().at(0).target, "/5/scores?score=12&access_token=APP%7CTOKEN");
    EXPECT_EQ(server.requests().at(1).target,
              "/5/achievements?achievement=https%3A%2F%2Fa.test%2F%3Fx%26y&access_token=APP%7CTOKEN");

    // Sets the server's reply for the achievement path, completes one achievement and gives the
    // verdict the callback received. The answers are local, so at(0) belongs to this call and not
    // to an earlier one.
    const auto didComplete = [&](LoopbackServer::Reply reply) {
        server.reply("/5/achievements", std::move(reply));
        Answers<QBFBv1::AchievementResult> results;
        v1().completeAchievement("a", results.callback());
        awaitHttp();
        return results.at(0).didComplete;
    };
    EXPECT_TRUE(didComplete({200, "true"}));
    // A 400 status alone does not decide the result: error code 3501 still counts as completed,
    // while code 100 does not.
    EXPECT_TRUE(didComplete({400, R"({"error": {"code": 3501}})"}));
    EXPECT_FALSE(didComplete({400, R"({"error": {"code": 100}})"}));
    // The 200 reply set for this call is never fetched, since the module now talks to an address
    // where nothing answers. A broken connection must therefore count as not completed.
    setHostSetting("facebook.graphURL", LoopbackServer::deadUrl());
    EXPECT_FALSE(didComplete({200, "true"}));

    // The logout still hands on the last buffer, the user's details, and the login after it finds
    // an empty one.
    v1().logout(buffers.callback());
    sdk->session(SessionPhase::logout);
    v1().login(buffers.callback());
    acceptLogin();
    EXPECT_EQ(buffers, (std::vector<Json>{Json{{"id", "5"}}, Json::array()}));
    // The user's id is forgotten as well, so a new score has to ask for "me" again. Until that is
    // answered no HTTP request is pending.
    v1().setScore(13);
    EXPECT_EQ(sdk->calls.back(), "me");
    EXPECT_EQ(http().pendingCount(), 0u);
}

TEST_F(OldFacebookTest, SecondVersionLogsInTwiceAndSendsItsToken) {
    // The second version asks for basic_info on its own first and checks what was granted. As
    // user_friends is then still lacking, a second login asks for just that, followed by a second
    // check.
    v2().login({.permissions = {"user_friends"}, .callback = events.callback()});
    grant({"basic_info"});
    grant({"basic_info", "user_friends"});
    EXPECT_EQ(events.at(0).response, R"([{"basic_info": 1, "user_friends": 1}])"_json);
    EXPECT_THAT(sdk->takeCalls(),
                ElementsAre("login basic_info", "GET me/permissions", "login user_friends", "GET me/permissions"));

    // The token is already held, so no login is recorded. The second request waits until the first
    // has fetched its last page, which is why the calls show both pages before the request for
    // friends with the app.
    v2().getUserFriends({.callback = answers.callback()});
    v2().getUserFriendsWithApp({});
    sdk->reply(R"({"data": [1, 2], "paging": {"next": "https://graph.test/me/friends?p=2"}})");
    sdk->reply(R"({"data": [3]})");
    EXPECT_EQ(answers.at(0).value, Json::array({1, 2, 3}));
    EXPECT_THAT(sdk->takeCalls(), ElementsAre("GET me/friends?access_token=USER-TOKEN&", "GET me/friends?p=2&",
                                              "GET me/friends?fields=installed,name&access_token=USER-TOKEN&"));
    v2().getPicture({.requestParams = {.width = 100, .height = 100}});
    // This fails the friends request that was still open, not the picture, which goes out only
    // once that request has ended. The size of 100 asked for is sent as 200.
    sdk->fail("USER-TOKEN");
    EXPECT_THAT(takeErrorHits(), ElementsAre("FB-Error: ***"));
    EXPECT_THAT(sdk->calls, ElementsAre("GET me/picture?redirect=false&height=200&width=200&"));
}

TEST_F(OldFacebookTest, SecondVersionNeverAsksWithoutEnd) {
    v2().getUserInfo({.callback = answers.callback()});
    // An unanswered login is given up somewhere between 299 and 301 seconds. The request is then
    // answered without a value, and no further login is tried.
    advance(299s);
    EXPECT_TRUE(answers.empty());
    advance(2s);
    EXPECT_FALSE(answers.at(0));
    EXPECT_THAT(sdk->takeCalls(), ElementsAre("login basic_info"));

    // Posting needs publish_stream, which the second login asks for in addition. When the grant
    // after it still lacks the permission, the request ends with an error instead of starting a
    // third login.
    v2().postToWall({.callback = events.callback()});
    grant({"basic_info"});
    grant({"basic_info"});
    EXPECT_TRUE(events.at(0).isError);
    EXPECT_THAT(sdk->takeCalls(), ElementsAre("login basic_info", "GET me/permissions",
                                              "login basic_info,publish_stream", "GET me/permissions"));

    v2().postToWall({.callback = events.callback()});
    grant({"basic_info", "publish_stream"});
    // Closing the dialog at a success address is not enough: without a post_id the wall post
    // counts as cancelled. The message dialog below closes with one and gives no error.
    sdk->closeDialog("fbconnect://success");
    EXPECT_EQ(events.at(1).response, "User cancelled");
    v2().showMessageDialog({.callback = events.callback()});
    sdk->closeDialog("fbconnect://success?post_id=1");
    EXPECT_FALSE(events.at(2).isError);
}

TEST_F(OldFacebookTest, SecondVersionForgetsTheUserAtLogout) {
    v2().setScore({.score = 3});
    grant({"basic_info"});
    grant({"basic_info", "publish_actions"});
    EXPECT_EQ(sdk->calls.back(), "POST me/scores?score=3&access_token=USER-TOKEN&");
    v2().logout();
    // This is asked behind the logout while the score is still being sent. The reply finishes the
    // score, the session event finishes the logout, and getScore then fails instead of going out
    // without a user.
    v2().getScore({.callback = answers.callback()});
    sdk->reply("true");
    sdk->session(SessionPhase::logout);
    EXPECT_FALSE(answers.at(0));
    EXPECT_FALSE(QBFBv2::didLogin());

    // With the session forgotten, even asking for the permissions begins with a login, so no
    // second answer has arrived yet.
    v2().getPermissions({.callback = answers.callback()});
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(sdk->calls.back(), "login basic_info");
}

TEST_F(OldFacebookTest, WithoutThePluginLoginsFail) {
    // The plugins go before either version is first required here. Both still have to answer, the
    // first with isError and the second with an answer that holds no value, or their callers would
    // wait for ever.
    require<Plugins>().byName.clear();
    v1().login(buffers.callback());
    v2().getUserInfo({.callback = answers.callback()});
    tick();
    EXPECT_EQ(buffers.at(0)["isError"], true);
    EXPECT_FALSE(answers.at(0));
}

// The server plays the first and last steps of the authorisation, and the fake web view plays the
// user's step between them. The token names differ from step to step, so a request shows which
// token it was built with.
class OldTwitterTest : public LibraryTest {
protected:
    void launch() override {
        LibraryTest::launch();
        provide<QBTwitterConfig>(QBTwitterConfig{"app", "APP-SECRET", "https://game.test/done"});
        setHostSetting("twitter.apiURL", server.url());
        server.reply("/oauth/request_token", {.body = "oauth_token=REQUEST&oauth_token_secret=REQUEST-SECRET"});
        server.reply("/oauth/access_token", {.body = "oauth_token=ACCESS&oauth_token_secret=HUSH&screen_name=ada"});
    }
    static QBTwitterV1& twitter() { return require<QBTwitterV1>(); }
    /// Waits for the pop-up, and lets it go to that address.
    void leavePopupFor(const std::string& url = "https://game.test/done?oauth_token=REQUEST&oauth_verifier=77") {
        tick();
        awaitHttp();
        tick();
        // The assertion returns from this helper before the pointer is used, but it doesn't end
        // the calling test.
        ASSERT_TRUE(fakeNative().webView());
        EXPECT_THAT(fakeNative().webView()->loaded, ElementsAre(server.url("/oauth/authenticate?oauth_token=REQUEST")));
        // False means that the web view doesn't load the address itself; the module takes it as
        // the user's answer, whether that is the callback, a refusal or a foreign page.
        EXPECT_FALSE(fakeNative().webView()->follow(url));
        awaitHttp();
    }
    // Needs a user who is already logged in: the confirming alert is answered right after tweet(),
    // with no wait for an authorisation. The answer given to the server replaces the one set for
    // the path before.
    QBTwitterV1::Result tweetAnsweredBy(LoopbackServer::Reply reply) {
        server.reply("/1.1/statuses/update.json", std::move(reply));
        twitter().tweet("Yum", results.callback());
        fakeNative().answerAlert("Tweet!");
        awaitHttp();
        return results.back();
    }

    LoopbackServer server;
    Answers<QBTwitterV1::Result> results;
};

TEST_F(OldTwitterTest, AuthorisesInThreeStepsTweetsAndRestoresTheToken) {
    server.reply("/1.1/statuses/update.json", {.body = "{}"});
    // Nobody is logged in yet, so the tweet first runs the authorisation and only then asks for
    // confirmation, using the screen name that came with the access token.
    twitter().tweet("Yum & more", results.callback());
    leavePopupFor();
    EXPECT_EQ(fakeNative().alerts.at(0).message, "The following message will be posted to ada's timeline:\nYum & more");
    fakeNative().answerAlert("Tweet!");
    awaitHttp();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].isError);
    EXPECT_FALSE(fakeNative().isBusy);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_THAT(requests[0].body, HasSubstr("oauth_callback=https%3A%2F%2Fgame.test%2Fdone&"));
    // Two secrets are in play at this step, the app's and the request token's, and both contain
    // this word. They may shape the signature but must not appear in the body.
    EXPECT_THAT(requests[1].body, AllOf(HasSubstr("oauth_token=REQUEST&oauth_verifier=77&"), Not(HasSubstr("SECRET"))));
    // A space has to become %20 rather than a plus sign, because OAuth 1.0 signs the
    // percent-encoded form.
    EXPECT_THAT(requests[2].body, HasSubstr("oauth_token=ACCESS&oauth_version=1.0&status=Yum%20%26%20more&"));

    using std::filesystem::perms;
    const auto tokenFile = [] { return files().read("qbtwitter-token.json", Directory::documents).bytes; };
    EXPECT_EQ(tokenFile(), R"({"secret":"HUSH","token":"ACCESS"})");
    EXPECT_EQ(status(*files().pathFor("qbtwitter-token.json", Directory::documents)).permissions(),
              perms::owner_read | perms::owner_write);

    restart();
    // A failed check leaves the user logged out but must keep the saved token. The login below
    // relies on that: it succeeds by checking the same token again, with no pop-up to follow.
    server.reply("/1.1/account/verify_credentials.json", {.status = 503, .body = "{}"});
    twitter().restoreSavedAccessToken({});
    awaitHttp();
    EXPECT_FALSE(twitter().isLoggedIn());
    server.reply("/1.1/account/verify_credentials.json", {.body = R"({"screen_name": "ada", "id": 1})"});
    twitter().login({});
    awaitHttp();
    EXPECT_EQ(twitter().getScreenName(), "ada");
    twitter().logout();
    // Logging out overwrites the file with an empty object and does not delete it.
    EXPECT_EQ(tokenFile(), "{}");
}

TEST_F(OldTwitterTest, ATokenThatCannotBeWrittenLeavesTheOneBefore) {
    const std::string saved = R"({"secret":"HUSH","token":"ACCESS"})";
    ASSERT_FALSE(files().write("qbtwitter-token.json", Directory::documents, saved, Files::Access::ownerOnly));
    // Only writes fail, as on a full disk. The logout tries to save an empty object, and since the
    // new contents go to a "-new" file first, the failure leaves the old token whole and the
    // unfinished file is removed.
    files().injectFault = [](auto operation, auto&) { return operation == Files::Operation::write ? ENOSPC : 0; };
    twitter().logout();
    files().injectFault = nullptr;

    EXPECT_EQ(files().read("qbtwitter-token.json", Directory::documents).bytes, saved);
    EXPECT_FALSE(files().exists("qbtwitter-token.json-new", Directory::documents));
    EXPECT_THAT(takeErrorHits(), ElementsAre(HasSubstr("QBTwitter: Failed to write 'qbtwitter-token.json'")));
}

TEST_F(OldTwitterTest, OnlyTheRealCallbackWithTheRequestedTokenLogsIn) {
    const char* cancelled = "User cancelled login.";
    // The first case is the user's refusal. The next has the callback address merely inside a
    // foreign page's query, and the third continues it with further characters, so neither a
    // search nor a comparison of beginnings would do. The last returns to the right place with
    // another token.
    for (const auto& [url, message] :
         {std::pair{"https://game.test/done?denied=REQUEST", cancelled},
          {"https://evil.test/?https://game.test/done&oauth_token=REQUEST", cancelled},
          {"https://game.test/done.evil?oauth_token=REQUEST", cancelled},
          {"https://game.test/done?oauth_token=OTHER", "The authorised token is not the one that was requested."}}) {
        twitter().login({results.callback()});
        leavePopupFor(url);
        EXPECT_EQ(results.back().message, message) << url;
        EXPECT_FALSE(fakeNative().webView());
    }
    // One request per login, for the request token: no case got as far as asking for an access
    // token.
    EXPECT_EQ(server.requests().size(), 4u);

    // An answer that has a secret but no token must not log in, and the secret is masked in the
    // error that quotes the answer.
    server.reply("/oauth/access_token", {.body = "oauth_token_secret=HUSH"});
    twitter().login({results.callback()});
    leavePopupFor();
    EXPECT_EQ(takeErrorHits().back(),
              "QBTwitter - requestAccessToken onError: Request -> Access Token conversion "
              "response in unexpect format: oauth_token_secret=***");
    EXPECT_FALSE(twitter().isLoggedIn());

    twitter().login({.skipRestore = true});
    awaitHttp();
    // A page that cannot be loaded closes the pop-up, so the user isn't left in front of an empty
    // one.
    fakeNative().webView()->failWith(UrlRequest::unsupported);
    EXPECT_FALSE(fakeNative().webView());
}

TEST_F(OldTwitterTest, TweetsThatFailAreErrors) {
    twitter().login({});
    leavePopupFor();
    // Of the two errors, code 187 gives the user a message of its own and makes the failure an
    // expected one, while code 34 is reported as an error hit.
    EXPECT_TRUE(tweetAnsweredBy({403, R"({"errors": [{"code": 34, "message": "Gone"}, {"code": 187}]})"}).expected);
    EXPECT_EQ(fakeNative().alerts.back().message,
              "Failed to post message: You've already recently shared this message.");
    EXPECT_TRUE(tweetAnsweredBy({500, "{}"}).isError);
    // A status of 200 doesn't make a tweet succeed when the body isn't JSON. The reported body has
    // the access token masked.
    EXPECT_TRUE(tweetAnsweredBy({200, "ACCESS denied"}).isError);
    EXPECT_THAT(takeErrorHits(),
                ElementsAre("Twitter-Error: 34 -- Gone", "QBTwitter - send_request failed: *** denied"));

    twitter().tweet("Yum", results.callback());
    fakeNative().answerAlert("Cancel");
    EXPECT_EQ(results.back().message, "User refused Tweet.");
    EXPECT_EQ(http().pendingCount(), 0u);
}

// A call is recorded before the fault is thrown, so attempts that fail still show up in the list.
// Of the parameters only the first one's value is kept.
struct FakeEventLog : EventLoggingService {
    std::vector<std::string> calls;
    bool isBroken = false;

    void init(const std::string& key) override { calls.push_back("init " + key); }
    void logEvent(const std::string& event, const Parameters& parameters) override {
        calls.push_back(parameters.empty() ? event : event + " " + parameters.begin()->second);
        if (isBroken) throw Error("broken");
    }
};

using OldAnalyticsTest = LibraryTest;

TEST_F(OldAnalyticsTest, HitsAndErrorsBecomeEventsAndAFailureIsLoggedOnce) {
    restartOn("Android");
    provide<QBAnalyticsV1Config>().android = "KEY";
    auto& log = providePlugin<FakeEventLog>(EventLoggingService::name);
    auto& analytics = require<QBAnalyticsV1>();
    // The parts are joined by hyphens. A value of 0 is still written, giving "A-B-C-0", whereas
    // the empty label below is left out and gives "A-B-3".
    analytics.sendEventHit("A", "B", "C", 0);
    analytics.sendEventHit("A", "B", {}, 3);
    reportUnhandled(Error("M"));
    EXPECT_THAT(takeErrors(), ElementsAre("M"));
    log.isBroken = true;
    // The hit fails and is logged once more as analyticsError. That call fails too, since the log
    // is still broken, and it must not be reported in turn or the reporting would never end.
    analytics.sendSocialHit("N", "B");
    EXPECT_THAT(log.calls, ElementsAre("init KEY", "A-B-C-0", "A-B-3", "hostkitError M", "N-B", "analyticsError N-B"));

    // Without a device the event is printed and the plugin stays untouched, not even initialised,
    // although it is there.
    options.device = {};
    restartInDebug();
    auto& unused = providePlugin<FakeEventLog>(EventLoggingService::name);
    require<QBAnalyticsV1>().sendEventHit("On", "Desktop");
    EXPECT_TRUE(printed("On-Desktop"));
    EXPECT_THAT(unused.calls, IsEmpty());
}

}  // namespace
}  // namespace qb::old
