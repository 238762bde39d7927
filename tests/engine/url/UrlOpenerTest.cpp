// The one gate every address passes before the system opens it.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/log/Log.h"
#include "engine/url/UrlOpener.h"

namespace engine {
namespace {

using UrlOpenerTest = EngineFixture;

// Each row pairs an address with the exact text the system opener must receive. An upper-case
// scheme is accepted and passed on in lower case. Refused are a missing or unlisted scheme, an
// empty host, a user name before the host, spaces, quotes and line breaks, and market addresses
// other than a details page with a well-formed id.
TEST_F(UrlOpenerTest, OnlyPlainWebAndStoreAddressesPass) {
    struct Case {
        const char* url;
        const char* opened;  // null: refused
    };
    const Case cases[] = {
        {"https://example.com/privacy", "https://example.com/privacy"},
        {"HTTP://example.com", "http://example.com"},
        {"https://example.com:8443/a?b=c#d", "https://example.com:8443/a?b=c#d"},
        // No store application here: the store's web page.
        {"market://details?id=com.corvane.tripletile",
         "https://play.google.com/store/apps/details?id=com.corvane.tripletile"},
        {"market://details?id=com.corvane.tripletile&hl=de",
         "https://play.google.com/store/apps/details?id=com.corvane.tripletile&hl=de"},
        {"", nullptr},
        {"example.com", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript://alert(1)", nullptr},
        {"intent://details?id=x", nullptr},
        {"https://", nullptr},
        {"https://exa mple.com", nullptr},
        {"https://example.com/\"; rm -rf ~", nullptr},
        {"https://example.com/\n", nullptr},
        {"https://user@example.com", nullptr},
        {"market://search?q=tiles", nullptr},
        {"market://details?id=", nullptr},
        {"market://details?id=com.x;ls", nullptr},
    };
    auto& opener = RecordingUrlOpener::Default();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The recorder is shared by all the rows; without the reset, the size check would also
        // count addresses opened by earlier ones.
        opener.Reset();
        // A new capture for each row, so the single warning expected below belongs to this
        // address.
        LogCapture log;
        bool opened = UrlOpener::Open(c.url);
        EXPECT_EQ(opened, c.opened != nullptr);
        if (c.opened) {
            // Fatal on purpose: the next line reads element 0, which does not exist if nothing was
            // opened.
            ASSERT_EQ(opener.Opened().size(), 1u);
            EXPECT_EQ(opener.Opened()[0], c.opened);
        } else {
            EXPECT_TRUE(opener.Opened().empty());
            EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Refused to open the address"), 1);
        }
    }
}

TEST_F(UrlOpenerTest, AStoreApplicationTakesTheMarketAddressItself) {
    auto& opener = RecordingUrlOpener::Default();
    // With this set, the market address goes out unchanged instead of being turned into the
    // store's web page as in the table above.
    opener.SetTakesMarket(true);
    EXPECT_TRUE(UrlOpener::Open("market://details?id=com.corvane.tripletile"));
    ASSERT_EQ(opener.Opened().size(), 1u);
    EXPECT_EQ(opener.Opened()[0], "market://details?id=com.corvane.tripletile");
}

// A system that cannot open the address is a failure, not a success.
TEST_F(UrlOpenerTest, ASystemRefusalIsReported) {
    struct Refusing : IUrlOpener {
        // Claims every scheme, so the failure comes from OpenUrl returning false and not from the
        // scheme being turned down earlier.
        bool CanOpenScheme(std::string_view) const override { return true; }
        bool OpenUrl(const std::string&) override { return false; }
    } refusing;
    IUrlOpener::SetCurrent(&refusing);
    LogCapture log;
    EXPECT_FALSE(UrlOpener::Open("https://example.com"));
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "Could not open the address"), 1);
    // `refusing` is a local object, so the pointer to it must be dropped before the test returns.
    // The checks above are EXPECT, which do not return early, so this line is reached even when
    // they fail.
    IUrlOpener::SetCurrent(nullptr);
}

}  // namespace
}  // namespace engine
