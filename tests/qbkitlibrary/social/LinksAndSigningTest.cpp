/*
 * Checks the code that leaves the application: OAuth request signing, tweets, links between
 * applications and the Parse cloud layer, with fakes in place of the outside services. Signing is
 * first compared with published vectors, then proved end to end by recomputing each signature from
 * what a loopback server received. The link tests feed a URL made by the sending half back in as
 * an application-open event, so both halves have to agree. The cloud tests swap in a recording
 * client and a counting query. Where a platform matters, restartOn begins a new run, so
 * configuration and plugins are provided after it, not before.
 */
#include <gmock/gmock.h>

#include "engine/net/Digest.hpp"
#include "engine/net/Url.hpp"
#include "qbkitlibrary/analytics/QBAnalytics.hpp"
#include "qbkitlibrary/core/QBNotification.hpp"
#include "qbkitlibrary/core/Strings.hpp"
#include "qbkitlibrary/social/cloud/QBParse.hpp"
#include "qbkitlibrary/social/links/QBInterAppCommunication.hpp"
#include "qbkitlibrary/social/links/QBURLSchemeHandler.hpp"
#include "qbkitlibrary/social/twitter/OAuth.hpp"
#include "qbkitlibrary/social/twitter/QBTwitter.hpp"
#include "support/engine/FakeNative.hpp"
#include "support/engine/LoopbackServer.hpp"
#include "support/qbkitlibrary/FakeFacebook.hpp"
#include "support/qbkitlibrary/FakeTracker.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

using OAuthTest = LibraryTest;

// The function takes the text first and the key second, and returns a keyed HMAC as lowercase hex,
// not a plain SHA-1. Swapping the arguments would still compile, and only these vectors would show
// it.
TEST_F(OAuthTest, DigestsAreThoseOfRfc2202) {
    EXPECT_EQ(oAuth::sha1("Hi There", std::string(20, '\x0b')), "b617318655057264e28bc0b6fb378c8ef146be00");
    EXPECT_EQ(oAuth::sha1("what do ya want for nothing?", "Jefe"), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(oAuth::sha1(std::string(50, '\xdd'), std::string(20, '\xaa')),
              "125d7342b9ac11cd91a39af48aa17b4f63f175d3");
    // An 80-byte key is longer than SHA-1's 64-byte block, so HMAC must first replace it with its
    // 20-byte digest. The shorter keys above are only padded, which leaves this branch to this
    // case.
    EXPECT_EQ(oAuth::sha1("Test Using Larger Than Block-Size Key - Hash Key First", std::string(80, '\xaa')),
              "aa4ae5e15272d00e95705637ce8a3b55ed402112");
}

// The signatures match only if oAuthSign adds nothing of its own to the parameters, not even an
// oauth_version, and if it leaves oauth_token_secret out of the signed text while using it in the
// key.
TEST_F(OAuthTest, SignaturesAreThoseOfRfc5849) {
    // Takes args by value because it appends the two parameters shared by the three requests. The
    // order of appending does not matter, since oAuthSign sorts before signing.
    const auto sign = [](const char* url, HttpMethod method, oAuth::Parameters args) {
        args.insert(args.end(), {{"oauth_consumer_key", "dpf43f3p2l4k3l03"}, {"oauth_signature_method", "HMAC-SHA1"}});
        return oAuth::oAuthSign(url, method, args, "kd94hf93k423kf44");
    };
    // No token exists yet, so the signing key is the consumer secret followed by a bare "&". The
    // signature comes last and is itself escaped: the closing "=" of the Base64 text becomes %3D.
    EXPECT_THAT(sign("https://photos.example.net/initiate", HttpMethod::post,
                     {{"oauth_timestamp", "137131200"},
                      {"oauth_nonce", "wIjqoS"},
                      {"oauth_callback", "http://printer.example.com/ready"}}),
                EndsWith("&oauth_signature=74KNZJeDHnMBp0EMJ9ZHt%2FXKycU%3D"));
    EXPECT_THAT(sign("https://photos.example.net/token", HttpMethod::post,
                     {{"oauth_timestamp", "137131201"},
                      {"oauth_nonce", "walatlh"},
                      {"oauth_token", "hh8y41x9cueuliin"},
                      {"oauth_token_secret", "hdro6908p8h5va26"},
                      {"oauth_verifier", "hfdp7dh39dks9884"}}),
                EndsWith("&oauth_signature=gKgrFCywp7rO0OXSjdot%2FIHF7IU%3D"));
    // For a GET, the query parameters file and size are signed together with the oauth ones; the
    // URL itself is passed without a query.
    EXPECT_THAT(sign("http://photos.example.net/photos", HttpMethod::get,
                     {{"oauth_timestamp", "137131202"},
                      {"oauth_nonce", "chapoH"},
                      {"oauth_token", "nnpp935s01sl7vtp"},
                      {"oauth_token_secret", "pfsferu6ol9j7j98"},
                      {"file", "vacation.jpg"},
                      {"size", "original"}}),
                EndsWith("&oauth_signature=MdpQcU8iPSUjWoN%2FUDMsK2sui9I%3D"));

    // Sorting has to follow escaping. "c@" becomes "c%40", and "%" sorts before "2", so it
    // precedes "c2"; sorted raw, "@" would come after "2". Equal names are ordered by value, hence
    // "2 q" before "a", and empty values keep their "=".
    const oAuth::Parameters awkward{{"b5", "=%3D"}, {"a3", "a"}, {"c@", ""}, {"a2", "r b"}, {"c2", ""}, {"a3", "2 q"}};
    EXPECT_THAT(oAuth::oAuthSign("http://example.com/request", HttpMethod::post, awkward, ""),
                testing::StartsWith("a2=r%20b&a3=2%20q&a3=a&b5=%3D%253D&c%40=&c2=&"));
}

// Plays the server's part: it rebuilds the signed text from the raw request alone, so a difference
// between what was signed and what was sent would show up as a wrong signature.
TEST_F(OAuthTest, AServerCanVerifyWhatItReceives) {
    LoopbackServer server;
    server.reply("/api", {.body = "fine"});
    Answers<oAuth::Answer> answers;
    for (const auto& [path, method] : {std::pair{"/api", HttpMethod::post}, {"/missing", HttpMethod::get}}) {
        // The text holds a space, an unreserved "~" and a two-byte UTF-8 character, and the
        // consumer secret holds the "&" that also joins the two secrets. Waiting inside the loop
        // keeps the answers in the order of the requests.
        oAuth::makeRequest(server.url(path), {{"status", "a b~é"}}, {"app", "app&secret"}, {"user", "hush"}, method,
                           answers.callback());
        awaitHttp();
    }
    EXPECT_EQ(answers.at(0).response, "fine");
    EXPECT_FALSE(answers.at(0).failure);
    EXPECT_TRUE(answers.at(1).failure);
    EXPECT_EQ(answers.at(1).status, 404);

    std::set<std::string> nonces;
    for (auto request : server.requests()) {
        // Parameters travel in the query of a GET and in the body of a POST. As the signature is
        // the last of them, splitting there leaves in form[0] exactly the text that was signed.
        const auto target = stringSplit(request.target, "?");
        const auto form = stringSplit(request.method == "GET" ? target.at(1) : request.body, "&oauth_signature=");
        const auto escape = [](const std::string& text) { return urlEscape(text, UrlEscaping::unreserved); };
        // The base string is the method, the URL without its query and the parameter text, joined
        // by "&". The parameter text is escaped a second time here, so a "%20" in it becomes
        // "%2520".
        const std::string base = request.method + "&" + escape(server.url(target[0])) + "&" + escape(form.at(0));
        // The "&" in the consumer secret has to be escaped before joining, giving
        // "app%26secret&hush"; otherwise the key would not show where the first secret ends.
        EXPECT_EQ(urlUnescape(form.at(1)), base64(hmacSha1("app%26secret&hush", base)));
        // The expected time is a constant, so both requests depend on the fixture's clock and not
        // on the real one.
        EXPECT_THAT(form[0],
                    EndsWith("&oauth_timestamp=1704110401&oauth_token=user&oauth_version=1.0&status=a%20b~%C3%A9"));
        EXPECT_EQ(request.headers["Content-Type"], "application/x-www-form-urlencoded");
        // Sorted by name, oauth_consumer_key comes first and oauth_nonce second, hence index 1.
        // The two requests carry the same timestamp, so the nonce is what tells them apart.
        nonces.insert(stringSplit(form[0], "&").at(1));
    }
    EXPECT_EQ(nonces.size(), 2u);
    EXPECT_EQ(oAuth::get_nonce().size(), 56u);
}

using TweetTest = LibraryTest;

TEST_F(TweetTest, OpensTheIntentPageOrTheSystemsSheet) {
    Answers<QBTwitter::Result> results;
    // Without a configured intent page the failure is reported through the callback instead of
    // being thrown, and no URL is opened: the list checked below starts with the next tweet.
    QBTwitter::tweet({}, results.callback());
    EXPECT_TRUE(results.back().isError) << "there is no page to open";

    setHostSetting("twitter.intentURL", "https://t.test/intent/tweet");
    // With nothing to say, the page is opened without a query and without a trailing "?".
    QBTwitter::tweet({});
    // Hashtags are joined with a comma, which is then escaped. This escaping writes lowercase hex
    // and escapes the dot too, unlike the one used for signing, so the two cannot replace each
    // other.
    QBTwitter::tweet({.message = "a&b", .url = "x.y", .hashtags = {"c", "d"}}, results.callback());
    EXPECT_THAT(
        fakeNative().openedUrls,
        ElementsAre("https://t.test/intent/tweet", "https://t.test/intent/tweet?text=a%26b&url=x%2ey&hashtags=c%2cd"));
    // A web page does not tell what the user did there, so the result is a success that is not
    // traceable.
    EXPECT_FALSE(results.back().isError || results.back().traceable);

    restartOn("iPhone OS");
    // The system's sheet does report its outcome, so both results are traceable, and cancelling
    // counts as an error. The callback gets its answer once the popup is answered.
    for (const ShareOutcome outcome : {ShareOutcome::sent, ShareOutcome::cancelled}) {
        QBTwitter::tweet({.message = "hi"}, results.callback());
        fakeNative().answerSocialPopup(outcome);
        EXPECT_TRUE(results.back().traceable);
        EXPECT_EQ(results.back().isError, outcome == ShareOutcome::cancelled);
    }
}

class InterAppLinkTest : public LibraryTest {
protected:
    /// The payloads that are announced when the link opens the application.
    std::vector<Json> openBy(const std::string& link) {
        // The handler has to be loaded before the event is raised, or nothing would read the link.
        require<QBURLSchemeHandler>();
        std::vector<Json> heard;
        // A local owner rather than the fixture, because the lambda refers to heard, which lives
        // only as long as this call, while openBy may run many times in one test.
        const Owner listener;
        notifications().registerListener(kApplicationOpenedFromURL, listener,
                                         [&](const Json& payload) { heard.push_back(payload); });
        runtime().raiseEvent(SystemEvent{SystemEvent::Type::applicationOpen, link});
        return heard;
    }
};

// One runtime acts as both sender and receiver, so the same signature text serves to sign and to
// check the record.
TEST_F(InterAppLinkTest, TheSignedRecordArrivesOrTheStoreOpens) {
    auto& tracker = provideFakeTracker();
    analytics().initCollectingHits();
    setHostSetting("dataAuth.signatureText", "shared");
    // The target is not configured yet, so this call must open neither a link nor a store page;
    // the count of one below covers it.
    QBInterAppCommunication::redirectTo("cakes", 1);
    provide<QBInterAppCommunicationConfig>().targets["cakes"] = {.scheme = "cakes", .bundleID = "the.cakes"};
    // The value contains the characters that separate the parts of a link, and has to come back
    // unchanged after being built, opened and parsed.
    QBInterAppCommunication::redirectTo("cakes", {{"gift", "a;b?c&d#e"}});
    ASSERT_EQ(fakeNative().openedUrls.size(), 1u);
    EXPECT_THAT(fakeNative().storePages, IsEmpty());

    const auto [isAuthentic, record] = QBDataAuth::authenticateData(openBy(fakeNative().openedUrls[0]).at(0));
    EXPECT_TRUE(isAuthentic);
    EXPECT_EQ(record, R"({"appName": "Mellotop", "bundleId": "mellotop", "data": {"gift": "a;b?c&d#e"}})"_json);

    // When the system refuses to open the link, the target is taken as not installed and its store
    // page is opened, found through bundleID.
    fakeNative().opensUrls = false;
    QBInterAppCommunication::redirectTo("cakes", {});
    EXPECT_THAT(tracker.calls, Contains("event QB-Cross Promotion|Will open app : Mellotop||"));
    EXPECT_EQ(fakeNative().storePages.at(0).androidPackage, "the.cakes");
}

TEST_F(InterAppLinkTest, TheFirstLinkBuiltSetsUpTheReadingOfThoseThatOpenTheApplication) {
    // Unlike openBy, this test does not require the handler first: buildURL itself has to load it,
    // or the event below would go unheard.
    const std::string link = QBURLSchemeHandler::buildURL("waffles", {{"a", 1}});
    std::vector<Json> heard;
    notifications().registerListener(kApplicationOpenedFromURL, *this,
                                     [&](const Json& payload) { heard.push_back(payload); });
    runtime().raiseEvent(SystemEvent{SystemEvent::Type::applicationOpen, link});
    EXPECT_THAT(heard, ElementsAre(Json{{"a", 1}}));
}

TEST_F(InterAppLinkTest, HostileLinksLeaveAnEmptyPayload) {
    // In turn: no parameters, a broken escape, a number where an object belongs, bytes that are
    // not UTF-8, and 100000 nested arrays, which would exhaust the stack of a parser that recurses
    // without a limit.
    for (const std::string& params : {std::string(), std::string(";%zz%"), std::string(";7"), std::string(";%ff%00"),
                                      ";" + std::string(100000, '[') + std::string(100000, ']')}) {
        // A good link goes first, so that parameters left over from it would show if the bad one
        // failed to clear them.
        openBy(QBURLSchemeHandler::buildURL("waffles", {{"a", 1}}));
        // The opening is still announced once, with a null payload, while params() gives an empty
        // object. The message is cut to nine characters because the last case is over 200000 long.
        EXPECT_EQ(openBy("waffles://maker/data" + params), std::vector<Json>(1)) << params.substr(0, 9);
        EXPECT_EQ(require<QBURLSchemeHandler>().params(), Json::object());
    }
    EXPECT_THAT(openBy("no link"), IsEmpty());
}

// Serves as client and installation at once, so calls on either land in one list and their order
// relative to each other can be checked.
struct FakeParse : ParseClient, ParseInstallation {
    std::vector<std::string> calls;
    bool hasInstallation = true;

    void init(const std::string& appId, const std::string& key) override { calls.push_back("init " + appId + key); }
    void enableLocalDatastore() override { calls.emplace_back("datastore"); }
    void enableAutomaticUser() override { calls.emplace_back("automatic"); }
    ParseObjectRef currentUser() override { return nullptr; }
    // An empty owner with a plain pointer gives a reference that does not keep the fake alive or
    // delete it; a null pointer stands for a device without an installation.
    Ref<ParseInstallation> getCurrentInstallation() override { return {Ref<void>(), hasInstallation ? this : nullptr}; }
    void subscribe(const std::string& channel) override { calls.push_back("subscribe " + channel); }
    void run(const std::string&, ParseCallbacks<Json>) override {}
    void save() override { calls.emplace_back("save"); }
    void setDeviceToken(const std::string& token) override { calls.push_back("token " + token); }
};

// Pretends to hold total rows and hands out blank objects, since only their number matters. failAt
// is an offset, not a page number. The caller must stop at the first short page: beyond the end,
// total - offset would be negative and turn into a huge size.
struct CountedQuery : ParseQuery {
    int total = 0, failAt = -1, step = 0, offset = 0, pages = 0;

    void limit(int count) override { step = count; }
    void skip(int count) override { offset = count; }
    void find(ParseCallbacks<ParseObjects> callbacks) override {
        ++pages;
        offset == failAt ? callbacks.error(124) : callbacks.success(ParseObjects(std::min(step, total - offset)));
    }
};

using CloudTest = LibraryTest;

TEST_F(CloudTest, LoadingSetsTheClientUpAndSavesTheInstallation) {
    // The missing configuration is what makes loading throw; a missing plugin alone does not, as
    // the next test shows.
    EXPECT_THROW(require<QBParse>(), Error);
    restartOn("iPhone OS");
    provide<QBParseConfig>(QBParseConfig{1, true, "id", "key", true});
    auto& client = providePlugin<FakeParse>(ParseClient::name);
    require<QBParse>();
    runtime().raiseEvent(NotificationEvent{.type = NotificationEvent::Type::remoteRegistration, .token = "7"});
    // The order counts: the local datastore has to be enabled before the client is initialised.
    // The token arrives later by event and needs a save of its own.
    EXPECT_THAT(client.calls, ElementsAre("datastore", "init idkey", "automatic", "save", "token 7", "save"));

    restartOn("Android");
    provide<QBParseConfig>();
    auto& broken = providePlugin<FakeParse>(ParseClient::name);
    broken.hasInstallation = false;
    require<QBParse>().registerPush();
    // The default configuration asks for neither datastore nor automatic user. Without an
    // installation nothing is saved, subscribing still goes ahead, and a single error is reported.
    EXPECT_THAT(broken.calls, ElementsAre("init ", "subscribe "));
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(CloudTest, WithoutThePluginCallsFailAfterHalfASecond) {
    provide<QBParseConfig>();
    auto& parse = require<QBParse>();
    int failures = 0;
    const auto count = [&](const Json& error) { failures += error == Json::object(); };
    parse.client().run("hello", {.error = count});
    parse.logInWithFacebook({.callbacks = {.error = count}});
    parse.FacebookUtils().unlink({.callbacks = {.error = count}});
    // Has no callbacks at all, so its delayed failure must cope with an absent handler.
    parse.FacebookUtils().logIn({});
    // The two steps end at 480 and 520 ms, on either side of the half second, so the failures can
    // come neither at once nor much too late.
    advance(480ms);
    EXPECT_EQ(failures, 0);
    advance(40ms);
    EXPECT_EQ(failures, 3);
}

TEST_F(CloudTest, FindAllWalksThePages) {
    struct Case {
        int total, step, failAt, pages, delivered;
    };
    // A full page cannot tell that it is the last, so 200 rows in steps of 100 take a third, empty
    // page, while 99 rows need one. Steps of 0 and -3 fall back to a default. In the last case the
    // second page fails, and -124 shows that the 100 rows already fetched are not delivered.
    for (const Case& with : {Case{200, 100, -1, 3, 200},
                             {99, 100, -1, 1, 99},
                             {150, 0, -1, 2, 150},
                             {5, -3, -1, 1, 5},
                             {300, 100, 100, 2, -124}}) {
        const auto query = std::make_shared<CountedQuery>();
        query->total = with.total;
        query->failAt = with.failAt;
        int delivered = 0;
        QBParse::findAll({query,
                          with.step,
                          {[&](const ParseObjects& all) { delivered += static_cast<int>(all.size()); },
                           [&](const Json& code) { delivered -= code.get<int>(); }}});
        EXPECT_EQ(query->pages, with.pages) << with.total;
        EXPECT_EQ(delivered, with.delivered);
    }
}

TEST_F(CloudTest, CallbacksCombineAndObjectsReadLikeTables) {
    int sum = 0;
    // Each side supplies only one of the two handlers, so combining must cope with a gap on either
    // side.
    const auto combined = QBParse::combineCallbacks<int, int>({.error = [&](const Json&) { return ++sum; }},
                                                              {.success = [](int value) { return value * 2; }});
    EXPECT_EQ(combined.success(4), 8);
    // The error handler does run, as sum shows, yet its return value of 1 is not passed on: the
    // combined call gives 0.
    EXPECT_EQ(combined.error({}), 0);
    EXPECT_EQ(sum, 1);

    struct Record : ParseObject {
        Json fields{{"bonus", 3}};
        Json get(const std::string& key) const override { return fields.value(key, Json()); }
        void set(const std::string& key, const Json& value) override { fields[key] = value; }
    };
    const ParseTableProxy::Table table{{"ada", std::make_shared<Record>()}};
    const auto view = QBParse::createTableProxy(table);
    // Assigning one field proxy to another copies the value through get and set on the record, and
    // does not rebind the proxy.
    view["ada"]["score"] = view["ada"]["bonus"];
    EXPECT_EQ(view.pairs().at(0).second["score"].get(), 3);
    // Reading a row that does not exist gives null all the way down instead of throwing.
    EXPECT_TRUE(view["bob"]["score"].get().is_null());
    // Fields can be assigned but rows cannot, so a whole object is not replaced through the view
    // by mistake.
    static_assert(!std::is_assignable_v<decltype(view["ada"]), ParseObjectProxy>);
}

}  // namespace
}  // namespace qb
