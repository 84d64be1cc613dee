/*
 * Checks pure text functions that need no engine: splitting and escaping URLs, and computing
 * SHA-1, HMAC and Base64. Each test compares results with fixed strings, including empty and
 * malformed input.
 */
#include <gmock/gmock.h>

#include "engine/net/Digest.hpp"
#include "engine/net/Url.hpp"

namespace engine {
namespace {

using testing::FieldsAre;
using testing::Optional;

TEST(UrlTest, SplitsAnySchemeWithoutUnescaping) {
    // The fields are scheme, host, path, the part after the semicolon, query and fragment. The
    // escapes remain, so a decoded delimiter cannot be mistaken for a real one.
    EXPECT_THAT(Url::parse("glazzo://maker/data;%7b%22a%22%3a1%7d?x=1#top"),
                Optional(FieldsAre("glazzo", "maker", "/data", "%7b%22a%22%3a1%7d", "x=1", "top")));
    EXPECT_EQ(Url::parse("https://cdn.example:8080/a/b/me.jpg?size=9")->lastSegment(), "me.jpg");
    // A last segment of ".." comes back empty, so it cannot serve as a file name that climbs out
    // of a folder.
    EXPECT_EQ(Url::parse("https://cdn.example/a/..")->lastSegment(), "");
    for (const char* text : {"", "no scheme", "example.org/page"}) EXPECT_FALSE(Url::parse(text)) << text;
}

TEST(UrlTest, EscapesInThreeWaysAndBack) {
    const std::string text = "a_1.-~ ñ+\n";
    EXPECT_EQ(urlEscape(text), "a_1%2e%2d%7e%20%c3%b1%2b%0a");
    EXPECT_EQ(urlEscape(text, UrlEscaping::unreserved), "a_1.-~%20%C3%B1%2B%0A");
    // The form style also escapes the underscore, writes a space as a plus and turns a newline
    // into carriage return and line feed, so it does not reverse to the same text.
    EXPECT_EQ(urlEscape(text, UrlEscaping::form), "a%5F1%2E%2D%7E+%C3%B1%2B%0D%0A");
    EXPECT_EQ(urlUnescape(urlEscape(text)), text);
    // Invalid or cut-off escapes stay as they are, and a plus is not read as a space. The explicit
    // length of 8 keeps the zero byte from %00 inside the expected string.
    EXPECT_EQ(urlUnescape("a+%zz%00%4"), std::string("a+%zz\0%4", 8));
}

TEST(DigestTest, MatchesThePublishedVectors) {
    EXPECT_EQ(sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(sha1Hex({}), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(base64(hmacSha1("Jefe", "what do ya want for nothing?")), "7/zfauXrL6LSdBbV8YTfnCWafHk=");
    EXPECT_EQ(base64(hmacSha1({}, {})), "+9sdGxiqbAgyS31ktx+3Y3BpDh0=");
    EXPECT_EQ(base64(""), "");
    EXPECT_EQ(base64("f"), "Zg==");
    // 60 bytes are 480 bits, or 80 groups of six ones, and each gives a slash. The long output has
    // no line breaks and needs no padding.
    EXPECT_EQ(base64(std::string(60, '\xff')), std::string(80, '/'));
}

}  // namespace
}  // namespace engine
