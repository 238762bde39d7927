// A link button: a tap hands its address to the URL gate.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/UIFixture.h"
#include "engine/url/UrlOpener.h"
#include "framework/components/BottonURL.h"

namespace corvane {
namespace {

using BottonURLTest = engine::UIFixture;

// Each address gets a fresh button and one full tap, down and up at the same point; the recorder
// then shows what reached the gate.
TEST_F(BottonURLTest, ATapOpensTheButtonsAddressAndAnUnsafeOneNothing) {
    auto& opener = engine::RecordingUrlOpener::Default();
    for (const char* url : {"https://example.com/privacy", "file:///etc/passwd"}) {
        SCOPED_TRACE(url);
        // The recorder is shared by both passes: without the reset, the https address from the
        // first pass would still be counted when the file address expects 0.
        opener.Reset();
        auto* rt = Panel("Link", 0, 0, 100, 100);
        rt->gameObject()->AddComponent<engine::Button>();
        rt->gameObject()->AddComponent<BottonURL>()->SetUrl(url);
        Frame();
        engine::InputRouter::Main().PointerDown(0, {50, 50});
        engine::InputRouter::Main().PointerUp(0, {50, 50});
        bool safe = std::string(url).rfind("https", 0) == 0;
        ASSERT_EQ(opener.Opened().size(), safe ? 1u : 0u);
        if (safe) {
            EXPECT_EQ(opener.Opened()[0], url);
        }
        // The next pass puts its panel over the same point (50, 50), so the old button has to go
        // first.
        engine::Object::Destroy(rt->gameObject());
        Frame();
    }
}

}  // namespace
}  // namespace corvane
