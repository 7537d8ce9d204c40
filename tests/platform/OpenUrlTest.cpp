#include "platform/desktop/OpenUrl.h"

#include <gtest/gtest.h>

namespace {

// Refused before anything is started, so no browser opens while the tests run.
TEST(OpenUrl, RefusesWhatIsNotAPlainWebAddress) {
    for (const char* url :
         {"file:///etc/passwd", "ftp://example.org/", "--help", "", "https://example.org/a b",
          "https://example.org/\n--new-window", "javascript:alert(1)"}) {
        EXPECT_FALSE(platform::desktop::OpenUrlInBrowser(url)) << url;
    }
}

}  // namespace
