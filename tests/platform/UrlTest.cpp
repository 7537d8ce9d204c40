/*
 * Checks the escaping of query values and the test for web addresses.
 */
#include "platform/Url.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlEscape, KeepsOnlyUnreservedCharacters) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // Escaping works byte by byte, so the two UTF-8 bytes of é become %C3%A9. A percent sign is
    // escaped too, which means that escaping twice changes the text again.
    const Case cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"a&b=c d", "a%26b%3Dc%20d"},
        {"utm_source=google-play&utm_medium=organic",
         "utm_source%3Dgoogle-play%26utm_medium%3Dorganic"},
        {"/?#+%", "%2F%3F%23%2B%25"},
        {"\xC3\xA9", "%C3%A9"},  // UTF-8 é
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::UrlEscape(c.text), c.escaped) << c.text;
}

TEST(IsWebAddress, AcceptsOnlyHttpAndHttps) {
    for (const char* yes : {"http://example.org/", "https://example.org/store", "HTTPS://x"}) {
        EXPECT_TRUE(platform::IsWebAddress(yes)) << yes;
    }
    // A bare scheme without a host, a leading space and a longer scheme that merely starts with
    // http are refused.
    for (const char* no : {"", "http://", "ftp://example.org", "file:///etc/passwd",
                           "javascript:alert(1)", "example.org", "httpx://a", " http://a"}) {
        EXPECT_FALSE(platform::IsWebAddress(no)) << no;
    }
}

}  // namespace
