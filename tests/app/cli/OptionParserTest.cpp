/*
 * Feeds argument lists to the parser and checks that the registered launch options receive the
 * values, or that a bad list is refused with a readable reason. Each parse gets a fresh
 * LaunchOptions registered on a fresh parser, because parsing writes into the options object and
 * the parser keeps the error text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cli/LaunchOptions.h"
#include "app/cli/OptionParser.h"

namespace app {
namespace {

TEST(OptionParserTest, ReadsEveryLaunchOption) {
    LaunchOptions options;
    OptionParser parser("tripletile");
    options.Register(parser);
    // Values arrive both as the next argument and after an equals sign, and both forms must reach
    // their fields.
    ASSERT_TRUE(parser.Parse({"--headless", "--frames", "120", "--seed=42", "--data-dir", "/tmp/d",
                              "--screenshot", "x.png", "--assets", "a"}))
        << parser.Error();
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 120);
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.dataDir, "/tmp/d");
    EXPECT_EQ(options.screenshot, "x.png");
    EXPECT_EQ(options.assetsDir, "a");
    EXPECT_FALSE(options.help);
}

TEST(OptionParserTest, RejectsBadArgumentsWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    // Each reason is a fragment looked for inside the error text. "12x" shows that a number must
    // use up its whole value, and the twenty-digit seed is above 18446744073709551615, the largest
    // 64-bit value.
    const Case cases[] = {
        {{"--no-such-option"}, "unknown option '--no-such-option'"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--frames"}, "needs a value"},
        {{"--frames", "ten"}, "bad value 'ten' for --frames"},
        {{"--frames", "0"}, "bad value '0'"},
        {{"--frames", "12x"}, "bad value '12x'"},
        {{"--seed", "-1"}, "bad value '-1' for --seed"},
        {{"--seed", "99999999999999999999"}, "bad value"},
        {{"--headless=yes"}, "takes no value"},
        {{"--data-dir="}, "must not be empty"},
    };
    for (auto& c : cases) {
        LaunchOptions options;
        OptionParser parser("tripletile");
        options.Register(parser);
        EXPECT_FALSE(parser.Parse(c.args)) << c.args[0];
        EXPECT_NE(parser.Error().find(c.reason), std::string::npos) << parser.Error();
    }
}

}  // namespace
}  // namespace app
