/*
 * Feeds argument lists to an OptionParser and checks which LaunchOptions fields they set and which
 * values are refused. Each case builds its own options and parser, so nothing carries over from
 * the one before. Register has to come before Parse, as it ties the parser to the fields being
 * checked. The tables hold good and bad values side by side, and so mark the limits of what each
 * option accepts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cli/LaunchOptions.h"

namespace app {
namespace {

TEST(LaunchOptionsTest, DeviceEmulationOptions) {
    LaunchOptions options;
    OptionParser parser("tripletile");
    options.Register(parser);
    ASSERT_TRUE(
        parser.Parse({"--window", "1080x1920", "--safe-area", "0,88,0,34", "--lang", "zh_tw"}))
        << parser.Error();
    // The window reads as width x height, and the safe area as four insets with the top second and
    // the bottom fourth: 0,88,0,34 gives 88 and 34.
    EXPECT_EQ(options.windowWidth, 1080);
    EXPECT_EQ(options.windowHeight, 1920);
    EXPECT_EQ(options.safeTop, 88);
    EXPECT_EQ(options.safeBottom, 34);
    // One sum can stand for both sides because negative insets are refused, as the table below
    // checks, so they cannot cancel out.
    EXPECT_EQ(options.safeLeft + options.safeRight, 0);
    EXPECT_EQ(options.language, "zh_tw");

    // Covers a missing or empty height, a size too small or negative, too few or too many insets,
    // a negative or non-numeric inset, and a language that is a path or empty.
    const std::vector<std::string> bad[] = {
        {"--window", "540"},         {"--window", "540x"},
        {"--window", "10x10"},       {"--window", "-540x960"},
        {"--safe-area", "1,2,3"},    {"--safe-area", "1,2,3,4,5"},
        {"--safe-area", "1,-2,3,4"}, {"--safe-area", "a,b,c,d"},
        {"--lang", "../x"},          {"--lang", ""},
    };
    for (const auto& args : bad) {
        LaunchOptions o;
        OptionParser p("tripletile");
        o.Register(p);
        EXPECT_FALSE(p.Parse(args)) << args[0] << " " << args[1];
        // The text shows that the value was refused, not that the option was unknown.
        EXPECT_NE(p.Error().find("bad value"), std::string::npos) << p.Error();
    }
}

TEST(LaunchOptionsTest, SoundAndVibrationOptions) {
    struct Case {
        std::vector<std::string> args;
        std::string capture;
        int api;
        bool log;
    };
    // Naming a vibrator also turns its log on, even for none, which is stored as -1. The last row
    // checks that the form with an equals sign works like two separate arguments.
    const Case cases[] = {
        {{}, "", 0, false},
        {{"--capture-audio", "/tmp/mix.wav"}, "/tmp/mix.wav", 0, false},
        {{"--vibrator", "25"}, "", 25, true},
        {{"--vibrator", "none"}, "", -1, true},
        {{"--vibrator=33", "--capture-audio=a.wav"}, "a.wav", 33, true},
    };
    for (const Case& c : cases) {
        LaunchOptions o;
        OptionParser p("tripletile");
        o.Register(p);
        ASSERT_TRUE(p.Parse(c.args)) << p.Error();
        EXPECT_EQ(o.captureAudio, c.capture);
        EXPECT_EQ(o.vibratorApi, c.api);
        EXPECT_EQ(o.logVibration, c.log);
    }
    // Numbers have limits too: 0 and 100 are refused, while 25 and 33 pass above.
    const std::vector<std::string> bad[] = {{"--capture-audio", ""},
                                            {"--vibrator", "0"},
                                            {"--vibrator", "soft"},
                                            {"--vibrator", "100"}};
    for (const auto& args : bad) {
        LaunchOptions o;
        OptionParser p("tripletile");
        o.Register(p);
        EXPECT_FALSE(p.Parse(args)) << args[0] << " " << args[1];
    }
}

// The simulated store review fails by a code name the service knows, on request or launch.
TEST(LaunchOptionsTest, ReviewFailureOption) {
    for (const char* value : {"InternalError", "launch:PlayStoreNotFound"}) {
        LaunchOptions o;
        OptionParser p("tripletile");
        o.Register(p);
        ASSERT_TRUE(p.Parse({"--review-fail", value})) << p.Error();
        // The text is kept whole, with the launch: prefix still in it.
        EXPECT_EQ(o.reviewFail, value);
    }
    // Names are matched by case, a prefix needs a name after it, and NoError is not accepted as a
    // failure.
    for (const char* value : {"", "NoError", "launch:", "internalerror", "launch:Oops"}) {
        LaunchOptions o;
        OptionParser p("tripletile");
        o.Register(p);
        EXPECT_FALSE(p.Parse({"--review-fail", value})) << value;
        // A refused value must not be left in the field.
        EXPECT_TRUE(o.reviewFail.empty());
    }
}

TEST(LaunchOptionsTest, RedrawOption) {
    struct Case {
        std::vector<std::string> args;
        bool ok, full;
    } cases[] = {
        {{}, true, false},
        {{"--redraw", "changed"}, true, false},
        {{"--redraw", "full"}, true, true},
        {{"--redraw", "all"}, false, false},
        {{"--redraw", ""}, false, false},
    };
    for (const Case& c : cases) {
        LaunchOptions o;
        OptionParser p("tripletile");
        o.Register(p);
        EXPECT_EQ(p.Parse(c.args), c.ok) << p.Error();
        // Checked after a refused value as well, where the default of false has to remain.
        EXPECT_EQ(o.redrawFull, c.full);
    }
}

}  // namespace
}  // namespace app
