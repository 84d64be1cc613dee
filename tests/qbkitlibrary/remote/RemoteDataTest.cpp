/*
 * Checks data that comes from outside the app: tag values, downloaded JSON, signed envelopes, the
 * connection probe and the web popup. Each launch writes two default files and lists them with a
 * missing one, so tag lookups have merged defaults to fall back on. Network tests talk to a
 * loopback server and wait for HTTP to finish before they compare results. Errors that the library
 * reports without throwing are read from errorHits.
 */
#include "engine/files/Files.hpp"
#include "engine/net/Digest.hpp"
#include "qbkitlibrary/remote/QBDataAuth.hpp"
#include "qbkitlibrary/remote/QBInternet.hpp"
#include "qbkitlibrary/remote/QBRemoteJson.hpp"
#include "qbkitlibrary/remote/QBTagsManager.hpp"
#include "support/engine/FakeNative.hpp"
#include "support/engine/LoopbackServer.hpp"
#include "support/qbkitlibrary/FakeTagsManager.hpp"
#include "support/qbkitlibrary/LibraryTest.hpp"

namespace qb {
namespace {

using namespace testing;

class RemoteDataTest : public LibraryTest {
protected:
    void launch() override {
        LibraryTest::launch();
        writeResource("a.json",
                      R"({"text": "default", "n": 3, "flag": true, "levels": {"a": 1, "b": 2, "off": false}})");
        writeResource("b.json", R"({"levels": {"b": 20, "c": 30}})");
        // Later files win key by key: levels becomes a 1, b 20, c 30 and off false. The missing
        // file in the middle must not stop b.json from being merged.
        provide<QBTagsManagerConfig>().fileList = {"a.json", "missing.json", "b.json"};
    }

    std::string download(const std::string& url) {
        // Both callbacks append here, so a download that called back twice, or both ways, would
        // show up as joined text.
        std::string outcome;
        QBRemoteJson::download(
            *this, {url, [&](const Json& document) { outcome += document.dump(); }, [&] { outcome += "error"; }});
        awaitHttp();
        return outcome;
    }
};

TEST_F(RemoteDataTest, TagsAnswerFromTheMergedDefaultsWithoutAContainer) {
    provideFakeTagsManager().values = {{"n", 9}};
    // Without an id the container is not consulted, so n stays 3 although the fake holds 9.
    require<QBTagsManagerConfig>().googleId.clear();
    EXPECT_EQ(tags().getNumber("n"), 3);
    EXPECT_EQ(tags().getBoolean("flag"), true);
    EXPECT_EQ(tags().getTable("levels").get("a"), 1);
    EXPECT_EQ(tags().getTable("levels").get("b"), 20);
    EXPECT_EQ(tags().getTableWithoutDefault("levels"), nullptr);
    EXPECT_THAT([] { tags().getTable("n"); },
                ThrowsMessage<Error>("Default value for 'n' with wrong type. Expected 'table', got 'number'"));
    // Several lookups were made above, yet the missing id is reported once.
    EXPECT_THAT(errorHits, ElementsAre("Missing GTM id for store 'google'."));
}

TEST_F(RemoteDataTest, RemoteTagsAreCheckedAgainstTheirDefaults) {
    provideFakeTagsManager().values = {
        {"text", ""}, {"n", 0}, {"broken", "{"}, {"levels", {{"a", 5}, {"b", "six"}, {"off", 7}, {"extra", 8}}}};
    // An empty remote text gives way to the default, while a remote 0 counts as a real value.
    EXPECT_EQ(tags().getString("text"), "default");
    EXPECT_EQ(tags().getNumber("n"), 0);
    // The container has no flag, and here that gives no value instead of the default true.
    EXPECT_EQ(tags().getBoolean("flag"), std::nullopt);
    const QBTableProxy levels = tags().getTable("levels");
    // Lists the four remote keys. The key c is absent from the list although get finds its
    // default.
    EXPECT_THAT(levels.keys(), SizeIs(4));
    for (const auto& [key, value] :
         std::map<std::string, int>{{"a", 5}, {"b", 20}, {"c", 30}, {"off", 7}, {"extra", 8}}) {
        EXPECT_EQ(levels.get(key), value);
    }
    EXPECT_EQ(tags().getTableWithoutDefault("broken"), nullptr);
    EXPECT_THAT(
        errorHits,
        ElementsAre(
            "QBTagsManager: GTM table 'levels' has value with wrong type in key 'b'. Expected 'number' got 'string'",
            EndsWith("key 'c'. Expected 'number' got 'nil'"), HasSubstr("'broken'")));
}

TEST_F(RemoteDataTest, TheLastGoodDocumentAnswersForAFailedDownload) {
    options.device.isSimulator = true;
    restart();
    LoopbackServer server;
    // In Base64 the first holds a slash, and the second is too long for a file name.
    for (const std::string& url : {server.url("/d?a=???"), server.url("/d?" + std::string(400, 'x'))}) {
        server.reply("/d", {.body = "<html>"});
        // Nothing good has been stored for this address yet. On the second pass this also shows
        // that the first address's document is not used for it.
        EXPECT_EQ(download(url), "error");
        EXPECT_THAT(takeErrorHits(), SizeIs(1));
        server.reply("/d", {.body = "[1]"});
        EXPECT_EQ(download(url), "[1]");
        server.reply("/d", {.status = 500, .body = "[2]"});
        // The status decides: the body [2] is valid JSON but came with a 500, so the stored [1]
        // answers.
        EXPECT_EQ(download(url), "[1]");
    }
    EXPECT_THAT(files().list("", Directory::temporary), Contains(MatchesRegex("QBRemoteJson-.*json")).Times(2));
}

TEST_F(RemoteDataTest, OnlyAnUntouchedEnvelopeSignedWithTheSecretIsAuthentic) {
    using namespace QBDataAuth;
    // With no secret set, even an envelope made by the library itself is not accepted.
    EXPECT_FALSE(authenticateData(secureData(1)).isAuthentic);
    setHostSetting("dataAuth.signatureText", "secret");
    const Json anywhere = secureData({{"a", 1}});
    const Json hereOnly = secureData({{"a", 1}}, {SignatureTypes{.deviceID = true}});
    // The hash covers the secret followed by the serialized contents, and contents without options
    // carry no options key.
    EXPECT_EQ(anywhere["__hash"], sha1Hex(R"(secret{"data":{"a":1}})"));
    EXPECT_TRUE(authenticateData(hereOnly).isAuthentic);
    // Changes a value, the options, the whole contents, the hash and, with the empty pointer, the
    // entire document, which then is a bare number. Each pass starts from a fresh copy.
    for (const char* pointer : {"/contents/data/a", "/contents/options", "/contents", "/__hash", ""}) {
        Json tampered = hereOnly;
        tampered[Json::json_pointer(pointer)] = 2;
        EXPECT_FALSE(authenticateData(tampered).isAuthentic) << pointer;
    }
    options.device.deviceId = "another";
    restart();
    EXPECT_TRUE(authenticateData(anywhere).isAuthentic);
    EXPECT_FALSE(authenticateData(hereOnly).isAuthentic);
    // The data is handed out even when the check fails, so callers must look at isAuthentic.
    EXPECT_EQ(authenticateData(hereOnly).data, Json({{"a", 1}}));
}

TEST_F(RemoteDataTest, WaitingRequestsRunLastFirstOnceTheProbeAnswers) {
    LoopbackServer server;
    for (const auto& [address, expected] : {std::pair{server.url(), "CBA"}, {std::string(), "cba"}}) {
        setHostSetting("internet.probeUrl", address);
        restart();
        std::string ran;
        for (const char name : {'A', 'B', 'C'}) {
            // Returns false while the probe is still pending. The name is captured by value
            // because the callbacks run after the loop has moved on.
            EXPECT_FALSE(require<QBInternet>().executeIfInternet(
                *this, [&, name] { ran += name; }, [&, name] { ran += char(name + 32); }));
        }
        awaitHttp();
        // Upper case marks the success callback and lower case the failure one, as 'A' + 32 is
        // 'a'. An empty probe address leads to failure, also last first.
        EXPECT_EQ(ran, expected);
        EXPECT_EQ(require<QBInternet>().executeIfInternet(*this, {}), !address.empty());
    }
}

TEST_F(RemoteDataTest, TheSimulatorDrawsAPlaceholderForTheWebPopup) {
    for (const bool isSimulator : {false, true}) {
        options.device.isSimulator = isSimulator;
        restart();
        require<QBInternet>().showWebPopup(*this, "http://example.invalid", {.area = {0, 0, 100, 50}});
        // The flag compares as 1 or 0: the simulator has one stage child and no web view, and a
        // device the reverse.
        EXPECT_EQ(stage().numChildren(), isSimulator);
        EXPECT_EQ(fakeNative().webView() == nullptr, isSimulator);
        require<QBInternet>().cancelWebPopup();
        EXPECT_TRUE(stage().numChildren() == 0 && !fakeNative().webView());
    }
}

}  // namespace
}  // namespace qb
