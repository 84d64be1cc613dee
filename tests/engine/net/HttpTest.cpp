/*
 * Runs the HTTP client against a small server in the same test and looks at both ends: the answers
 * delivered and the requests the server saw. Requests are only started by the call; their answers
 * arrive later from the engine's loop and are gathered in one list. Most tests go through a helper
 * that sends, waits and returns the single answer. The rest send by hand to control time,
 * ownership or what a listener does.
 */
#include "engine/files/Files.hpp"
#include "engine/net/Http.hpp"
#include "support/engine/EngineTest.hpp"
#include "support/engine/LoopbackServer.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HttpTest : public EngineTest {
protected:
    void send(HttpRequest request) {
        // The fixture is the owner of the request, so the answer is delivered as long as the test
        // lives.
        http().request(std::move(request), {*this, [this](const HttpResponse& answer) { answers.push_back(answer); }});
    }

    HttpResponse fetch(HttpRequest request) {
        answers.clear();
        send(std::move(request));
        // Even a request that fails at once must not be answered from within the call, so the list
        // is still empty here.
        EXPECT_THAT(answers, IsEmpty());
        awaitHttp();
        EXPECT_EQ(answers.size(), 1);
        // The checked access throws if no answer came, so a failure cannot turn into a read past
        // the end.
        return answers.at(0);
    }

    LoopbackServer server;
    std::vector<HttpResponse> answers;
};

TEST_F(HttpTest, SendsEachMethodWithItsHeadersAndBody) {
    // The length is given because the zero byte would otherwise end the string after the a. It
    // shows that bodies pass through in both directions as raw bytes.
    const std::string binary("a\0b", 3);
    server.reply("/box", {.status = 201, .body = binary});
    const std::tuple<HttpMethod, std::string, std::string> cases[] = {
        {HttpMethod::get, "GET", ""}, {HttpMethod::post, "POST", binary}, {HttpMethod::put, "PUT", ""}};
    for (const auto& [method, name, body] : cases) {
        const HttpResponse answer =
            fetch({.url = server.url("/box?q=%20&"), .method = method, .headers = {{"X-Key", "k"}}, .body = body});
        EXPECT_TRUE(answer.isSuccess()) << answer.errorMessage;
        EXPECT_EQ(answer.body, binary);
        const auto seen = server.requests().back();
        EXPECT_EQ(std::tie(seen.method, seen.body), std::tie(name, body));
        // The target arrives exactly as written: the escape is neither decoded nor escaped again,
        // and the trailing & stays.
        EXPECT_EQ(seen.target, "/box?q=%20&");
        EXPECT_EQ(seen.headers.at("X-Key"), "k");
    }
}

TEST_F(HttpTest, ARefusalIsAnAnswerButNoServerIsAnError) {
    const HttpResponse refusal = fetch({.url = server.url("/nowhere")});
    EXPECT_EQ(refusal.status, 404);
    // A 404 is neither: the server did answer, so it is no error, but the status is no success.
    EXPECT_FALSE(refusal.isError || refusal.isSuccess());
    EXPECT_TRUE(fetch({.url = LoopbackServer::deadUrl()}).isError);
}

TEST_F(HttpTest, UnsafeRequestsFailWithoutTraffic) {
    const std::string schemeless = server.url().substr(7);
    for (const std::string& url :
         {std::string(), std::string("file:///etc/passwd"), "ftp://" + schemeless, schemeless}) {
        EXPECT_TRUE(fetch({.url = url}).isError) << url;
    }
    // The line break in the value would smuggle a second header into the request.
    EXPECT_TRUE(fetch({.url = server.url(), .headers = {{"X-Key", "k\r\nX-Other: 1"}}}).isError);
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(HttpTest, FollowsRedirectionsOnlyOnTheWebAndNotForEver) {
    server.reply("/new", {.body = "here"});
    server.reply("/old", {.status = 302, .headers = {{"Location", "/new"}}});
    server.reply("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    server.reply("/local", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    EXPECT_EQ(fetch({.url = server.url("/old")}).body, "here");
    // A page that redirects to itself must end as an error after a limited number of hops, or the
    // wait for the answer would not return.
    EXPECT_TRUE(fetch({.url = server.url("/loop")}).isError);
    EXPECT_TRUE(fetch({.url = server.url("/local")}).isError);
}

TEST_F(HttpTest, OnlyAWholeDownloadReplacesTheFile) {
    server.reply("/pic", {.body = "picture"});
    server.reply("/huge", {.body = std::string(101, 'x')});
    const FileRef file{"pic.jpg"};
    EXPECT_EQ(fetch({.url = server.url("/pic"), .saveAs = file}).bytesTransferred, 7);

    // When the body is to be saved, a 404 counts as an error, unlike in a plain request, because
    // an error page must not replace the picture.
    EXPECT_TRUE(fetch({.url = server.url("/gone"), .saveAs = file}).isError);
    // The body is one byte over the limit of 100.
    EXPECT_TRUE(fetch({.url = server.url("/huge"), .saveAs = file, .maxBytes = 100}).isError);
    EXPECT_TRUE(fetch({.url = server.url("/huge"), .saveAs = FileRef{"../documents/pic.jpg"}}).isError);
    files().injectFault = [](auto operation, auto&) { return operation == Files::Operation::write ? ENOSPC : 0; };
    EXPECT_TRUE(fetch({.url = server.url("/huge"), .saveAs = file}).isError);

    // After four failed attempts the first download is still whole, and the folder holds no partly
    // written file beside it.
    EXPECT_EQ(files().read("pic.jpg", Directory::temporary).bytes, "picture");
    EXPECT_THAT(files().list("", Directory::temporary), ElementsAre("pic.jpg"));
}

TEST_F(HttpTest, ASilentServerTimesOutWhileTheLoopRunsOn) {
    server.hang("/");
    send({.url = server.url()});
    advance(29s);
    EXPECT_THAT(answers, IsEmpty());
    // The answer is due at 30 seconds: nothing has come after 29, and the one second more brings
    // the error.
    advance(1s);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_TRUE(answers[0].isError);

    // Leaves a request open while the engine quits, which must not wait for the silent server.
    send({.url = server.url()});
    tick();
    quit();
}

TEST_F(HttpTest, AnAnswerMayThrowOrAskAgainAndADestroyedOwnerGetsNone) {
    // The temporary owner dies at the end of this statement, before the loop can deliver anything,
    // so its listener must not run.
    http().request({.url = server.url()}, {Owner(), [](const auto&) { FAIL(); }});
    http().request({.url = server.url()}, {*this, [](const auto&) { throw std::runtime_error("oops"); }});
    // An empty request fails, and its listener sends a new one. The wait below has to cover that
    // follow-up too, which supplies the only entry in the list.
    http().request({}, {*this, [this](const auto&) { send({.url = server.url()}); }});
    awaitHttp();
    EXPECT_EQ(answers.size(), 1);
    EXPECT_THAT(takeErrors(), ElementsAre("oops"));
}

}  // namespace
}  // namespace engine
