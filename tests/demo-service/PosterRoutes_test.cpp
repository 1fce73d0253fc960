/*
 * Draws posters with PosterGenerator, decodes the JPEG bytes and judges the pixels: near-white
 * ones count as title type, which shows whether a title was drawn and whether it kept to its box.
 * The last test writes JSON lists into a sandbox folder, hands the folder to PosterRoutes and
 * compares the answers with what a fresh generator draws. That comparison rests on equal posters
 * giving equal bytes, which the first test checks.
 */
#include "support/TestSandbox.hpp"

#include "demo_service/PosterRoutes.hpp"

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

using demo_service::Poster;
using demo_service::PosterGenerator;
using demo_service::PosterRoutes;

// When `ok` is true, `rgb` holds width * height * 3 bytes. After a failure it stays false and the
// other fields may be half filled, so check it first.
struct Decoded {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    bool ok = false;
};

Decoded decode(const std::string& jpeg) {
    Decoded out;
    tjhandle decoder = tjInitDecompress();
    int subsampling = 0, colours = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(jpeg.data());
    // TurboJPEG returns 0 on success. The header comes first because the pixel buffer can be sized
    // only once width and height are known.
    if (tjDecompressHeader3(decoder, bytes, jpeg.size(), &out.width, &out.height, &subsampling, &colours) ==
        0) {
        out.rgb.resize(static_cast<std::size_t>(out.width * out.height * 3));
        // The pitch of 0 asks for rows without padding, which the pixel arithmetic in
        // lightPixelsOutside relies on.
        out.ok = tjDecompress2(decoder, bytes, jpeg.size(), out.rgb.data(), out.width, 0, out.height,
                               TJPF_RGB, 0) == 0;
    }
    tjDestroy(decoder);
    return out;
}

// Pixels much lighter than the poster's corner: the title's white type.
int lightPixels(const Decoded& image) {
    int count = 0;
    for (std::size_t i = 0; i + 2 < image.rgb.size(); i += 3) {
        // All three channels must pass 200, so a bright but strongly coloured pixel is not
        // counted.
        count += image.rgb[i] > 200 && image.rgb[i + 1] > 200 && image.rgb[i + 2] > 200;
    }
    return count;
}

TEST(PosterGenerator, DrawsTheTitleOnAColourOfItsOwnTheSameEveryTime) {
    PosterGenerator generator;
    const Poster poster{"tov-p.jpg", "Tides of Varo", 200, 300};
    const std::string first = generator.jpeg(poster);
    EXPECT_EQ(PosterGenerator().jpeg(poster), first); // another generator, the same bytes
    auto image = decode(first);
    ASSERT_TRUE(image.ok);
    EXPECT_EQ(image.width, 200);
    EXPECT_EQ(image.height, 300);
    // 200 * 300 / 50 is 1,200 pixels, 2% of the poster. The empty title below must leave none, so
    // the background does not count as type.
    EXPECT_GT(lightPixels(image), 200 * 300 / 50) << "no title drawn";
    EXPECT_EQ(lightPixels(decode(generator.jpeg({"tov-p.jpg", "", 200, 300}))), 0);

    // Keys give colours of their own; a title of many words still fits, in smaller type.
    std::set<unsigned> colours;
    for (const char* key :
         {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg", "g.jpg", "h.jpg", "i.jpg"}) {
        colours.insert(demo_service::posterColour(key));
    }
    EXPECT_EQ(colours.size(), 9u);
    auto wordy =
        decode(generator.jpeg({"k.jpg", "The Long Harbour and the Night Market: part 12 of 20", 320, 180}));
    ASSERT_TRUE(wordy.ok);
    EXPECT_GT(lightPixels(wordy), 0);
}

// White type outside the centred box of `width` x `height` (a pixel's leeway for the JPEG's edges).
int lightPixelsOutside(const Decoded& image, int width, int height) {
    // For a 276 x 144 box in a 320 x 180 picture, left is (320 - 276) / 2 - 1 = 21 and top is 17.
    // The box itself covers columns 22 to 297, and columns 21 to 298 count as inside.
    const int left = (image.width - width) / 2 - 1, top = (image.height - height) / 2 - 1;
    int count = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const auto* rgb = &image.rgb[static_cast<std::size_t>((y * image.width + x) * 3)];
            const bool inside = x >= left && x <= left + width + 1 && y >= top && y <= top + height + 1;
            count += !inside && rgb[0] > 200 && rgb[1] > 200 && rgb[2] > 200;
        }
    }
    return count;
}

// The title is wrapped and sized into its box: the poster's own margins, or the box it names, which
// every crop of a picture shown in cards of different shapes keeps.
TEST(PosterGenerator, KeepsTheTitleInsideItsBox) {
    struct Case {
        Poster poster;
        int boxWidth, boxHeight;
    };
    // The first poster names no box, so 276 x 144 comes from its margins: 22 pixels at the left
    // and right, 18 above and below. The others name a box in their last two values, and the
    // expected size repeats it.
    const Case cases[] = {
        {{"k.jpg", "The Long Harbour and the Night Market", 320, 180}, 276, 144},
        {{"s.jpg", "Behind the scenes of my first duet", 200, 300, true, 168, 180}, 168, 180},
        {{"m.jpg", "Morning stretch routine", 200, 300, true, 110, 90}, 110, 90},
    };
    for (const auto& c : cases) {
        auto image = decode(PosterGenerator().jpeg(c.poster));
        ASSERT_TRUE(image.ok);
        // Needed beside the next check, which a poster with no type at all would pass.
        EXPECT_GT(lightPixels(image), 500) << c.poster.title;
        EXPECT_EQ(lightPixelsOutside(image, c.boxWidth, c.boxHeight), 0) << c.poster.title;
    }
}

// Key art carries no title: the same picture whatever the title, unlike the titled poster.
TEST(PosterGenerator, KeyArtLeavesTheTitleOut) {
    PosterGenerator generator;
    // The fifth value, false, leaves the title out. Leaving the flag off, as the first EXPECT_NE
    // does, gives a titled poster.
    const std::string art = generator.jpeg({"tov-art.jpg", "Tides of Varo", 320, 180, false});
    auto image = decode(art);
    ASSERT_TRUE(image.ok);
    EXPECT_EQ(image.width, 320);
    EXPECT_EQ(generator.jpeg({"tov-art.jpg", "Salt Road", 320, 180, false}), art);
    EXPECT_NE(generator.jpeg({"tov-art.jpg", "Tides of Varo", 320, 180}), art);
    EXPECT_NE(generator.jpeg({"sr-art.jpg", "Tides of Varo", 320, 180, false}), art) << "a key of its own";
}

// A font path that does not exist must still give a picture that decodes at the right size. Sides
// are clamped one by one: 0 and -5 rise to 16, 90000 falls to maxSide, and 320 x 180 passes
// unchanged.
TEST(PosterGenerator, ClampsSidesAndStillDrawsWithoutItsFont) {
    PosterGenerator missingFont("/no/such/font.ttf");
    struct Case {
        int width, height, expectedWidth, expectedHeight;
    };
    for (const Case& c :
         {Case{0, 0, 16, 16}, Case{-5, 90000, 16, PosterGenerator::maxSide}, Case{320, 180, 320, 180}}) {
        auto image = decode(missingFont.jpeg({"x.jpg", "Drift", c.width, c.height}));
        ASSERT_TRUE(image.ok);
        EXPECT_EQ(image.width, c.expectedWidth);
        EXPECT_EQ(image.height, c.expectedHeight);
    }
}

TEST(PosterRoutes, AnswersAPictureNameWithThePosterOfItsItem) {
    support::TestSandbox sandbox;
    // The expected shapes follow the field: portrait_image gives 200 x 300, landscape_image and a
    // plain thumbnail 320 x 180, and a thumbnail beside a video_id 200 x 300 with a 168 x 180
    // title box. The names ending in -art.jpg are drawn without a title.
    std::ofstream(sandbox / "list.json")
        << R"({"data":[{"title":"Salt Road","portrait_image":"sr-p.jpg","landscape_image":"/sr-l.jpg"},)"
           R"({"program_title":"Drift","square_image":"shared.jpg","icon_image":"/icon.png"},)"
           R"({"title":"Low Tide","square_image":"shared.jpg"},{"portrait_image":"untitled.jpg"},)"
           R"({"title":"Live","image":"https://api.orvo.example/images/intro/live.jpg"},)"
           R"({"title":"Rain","thumbnail":"https://www.orvo.example/images/posters/rain.jpg"},)"
           R"({"title":"Street steps","video_id":902,"thumbnail":"https://x.example/sv-902.jpg"},)"
           R"({"title":"Tides of Varo","landscape_image":"tov-art.jpg"},)"
           R"({"video_title":"Skate trick","video_id":"v1120","thumbnail":"zap/thumb/zv-1120.jpg"},)"
           R"({"id":1201,"thumbnail":"zap/competition/zc-1201-art.jpg"}]})";
    std::filesystem::create_directories(sandbox / "images" / "intro");
    // This file sits at the path of the Live item's address, so that request gets no poster.
    // Rain's address has no such file and gets one.
    std::ofstream(sandbox / "images" / "intro" / "live.jpg") << "a picture of its own";
    // Cut off before its closing brackets, so it does not parse; the items of list.json in the
    // same folder must be answered all the same.
    std::ofstream(sandbox / "broken.json") << R"({"data":[{"title":"Lost","portrait_image":"lost.jpg")";
    PosterRoutes routes;
    routes.use(sandbox.path());

    struct Case {
        std::string method, path;
        std::optional<Poster> expected;
    };
    // A leading 300, the folders and the query do not count in finding an item: /300sr-l.jpg finds
    // sr-l.jpg, and /explore/300/sr-p.jpg?w=3 finds sr-p.jpg.
    const Case cases[] = {
        {"GET", "/sr-p.jpg", Poster{"sr-p.jpg", "Salt Road", 200, 300}},
        {"GET", "/300sr-l.jpg", Poster{"sr-l.jpg", "Salt Road", 320, 180}},
        {"GET", "/explore/300/sr-p.jpg?w=3", Poster{"sr-p.jpg", "Salt Road", 200, 300}},
        {"POST", "/sr-p.jpg", std::nullopt},
        {"GET", "/shared.jpg", std::nullopt},            // two titles: left to the fixture routes
        {"GET", "/icon.png", std::nullopt},              // not a JPEG name
        {"GET", "/untitled.jpg", std::nullopt},          // no title beside it
        {"GET", "/lost.jpg", std::nullopt},              // in a file that does not parse
        {"GET", "/images/intro/live.jpg", std::nullopt}, // a whole address the folder holds
        {"GET", "/images/posters/rain.jpg", Poster{"rain.jpg", "Rain", 320, 180}},
        {"GET", "/sv-902.jpg", Poster{"sv-902.jpg", "Street steps", 200, 300, true, 168, 180}},
        {"GET", "/300tov-art.jpg", Poster{"tov-art.jpg", "Tides of Varo", 320, 180, false}},
        {"GET", "/images/zap/thumb/zv-1120.jpg",
         Poster{"zv-1120.jpg", "Skate trick", 200, 300, true, 168, 180}},
        {"GET", "/images/zc-1201-art.jpg",
         Poster{"zc-1201-art.jpg", "", 320, 180, false}}, // key art, untitled
        {"GET", "/api/v1/program/7/detail", std::nullopt},
    };
    for (const auto& c : cases) {
        demo_service::RecordedRequest request;
        request.method = c.method;
        request.path = c.path;
        auto answer = routes.answer(request);
        // Stops the test on a mismatch, because the lines below dereference both optionals.
        ASSERT_EQ(answer.has_value(), c.expected.has_value()) << c.method << " " << c.path;
        if (!c.expected) {
            continue;
        }
        EXPECT_EQ(answer->contentType, "image/jpeg");
        EXPECT_EQ(answer->body, PosterGenerator().jpeg(*c.expected)) << c.path;
        EXPECT_EQ(routes.answer(request)->body, answer->body) << "cached answer differs";
    }
}

} // namespace
