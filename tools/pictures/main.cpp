// tripletile-pictures: paints the collection's pictures outside the game, to look at them and
// to time them.
// Usage:
//   tripletile-pictures sheet FILE [--from N] [--count N] [--columns N] [--size PX]
//       a contact sheet (PNG) of pictures N .. N+count-1, numbered in reading order;
//       with --kind K only the pictures of that kind
//   tripletile-pictures one FILE NUMBER [--size PX]     one picture as a PNG
//   tripletile-pictures time [--count N] [--size PX]    milliseconds per picture
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/pictures/EmojiImages.h"
#include "app/pictures/PictureGenerator.h"
#include "app/pictures/PictureSprites.h"
#include "engine/backends/sdl/image/SdlImageCodec.h"

namespace {

// Dispatches the three commands over one PictureGenerator, which draws a picture from its number
// and a pixel size. Numeric settings come from Option, which searches the argument list by name,
// so options can stand in any order after the positional arguments. The sheet and single picture
// commands end in SavePng, whose result becomes the exit status; the timing command only prints.
int Option(const std::vector<std::string>& args, const std::string& name, int fallback) {
    // The first match wins. A name in last place has no value and is never matched, so it gives
    // the fallback; text that isn't a number gives 0 through atoi.
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == name) return std::atoi(args[i + 1].c_str());
    return fallback;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: tripletile-pictures sheet FILE [--from N] [--count N] [--columns N] "
                 "[--size PX]\n"
                 "       tripletile-pictures one FILE NUMBER [--size PX]\n"
                 "       tripletile-pictures time [--count N] [--size PX]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    // Built once, ahead of the command checks, so its construction isn't part of the measured
    // times.
    app::pictures::PictureGenerator generator(app::pictures::EmojiImages::FromFont());
    const std::string& command = args[0];
    if (command == "sheet" && args.size() >= 2) {
        int from = Option(args, "--from", 1), count = Option(args, "--count", 40);
        int columns = Option(args, "--columns", 8), size = Option(args, "--size", 256);
        int kind = Option(args, "--kind", -1);
        std::vector<int> numbers;
        // With a kind filter, matches may be sparse: the search goes on until count numbers are
        // found, but looks at no more than 100000 candidates. A negative kind accepts each number.
        for (int n = from; static_cast<int>(numbers.size()) < count && n < from + 100000; ++n)
            if (kind < 0 || app::pictures::PictureGenerator::KindOf(n) == kind)
                numbers.push_back(n);
        // Rounds up so that a partly filled last row gets its space: 40 pictures in 8 columns need
        // 5 rows, 41 need 6.
        int gap = 8, rows = (count + columns - 1) / columns;
        // The extra gap closes the right and bottom edges. The defaults give 8 * 264 + 8 = 2120 by
        // 5 * 264 + 8 = 1328 pixels.
        engine::Image sheet(columns * (size + gap) + gap, rows * (size + gap) + gap);
        for (int y = 0; y < sheet.Height(); ++y)
            for (int x = 0; x < sheet.Width(); ++x) sheet.SetPixel(x, y, {0.15f, 0.15f, 0.18f, 1});
        for (int i = 0; i < count; ++i) {
            engine::Image picture = generator.Generate(numbers[i], size);
            // Index 9 with 8 columns falls in column 1, row 1, so its corner is at (272, 272) with
            // the default size.
            sheet.Blit(picture, gap + (i % columns) * (size + gap),
                       gap + (i / columns) * (size + gap));
        }
        return engine::sdl::SdlImageCodec::SavePng(sheet, args[1]) ? 0 : 1;
    }
    if (command == "one" && args.size() >= 3) {
        int size = Option(args, "--size", app::pictures::PictureSprites::FullSize);
        engine::Image picture = generator.Generate(std::atoi(args[2].c_str()), size);
        return engine::sdl::SdlImageCodec::SavePng(picture, args[1]) ? 0 : 1;
    }
    if (command == "time") {
        int count = Option(args, "--count", 28);
        int size = Option(args, "--size", app::pictures::PictureSprites::FullSize);
        std::vector<double> ms;
        for (int i = 1; i <= count; ++i) {
            // The clock covers Generate alone; the printing comes after the second reading.
            auto start = std::chrono::steady_clock::now();
            engine::Image picture = generator.Generate(i, size);
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            std::printf("%3d %-14s %7.1f ms\n", i,
                        app::pictures::PictureGenerator::KindName(
                            app::pictures::PictureGenerator::KindOf(i))
                            .c_str(),
                        ms.back());
        }
        double total = 0, worst = 0;
        // The comma joins both updates into the single statement of the loop body.
        for (double m : ms) total += m, worst = std::max(worst, m);
        std::printf("size %d: mean %.1f ms, worst %.1f ms over %d pictures\n", size, total / count,
                    worst, count);
        return 0;
    }
    return Usage();
}
