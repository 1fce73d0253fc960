#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace demo_service {

// What a drawn poster shows: `title` in large type on a colour of its own, derived from `key`. Key
// art (`titled` false) shows the colour and shapes of its own without the title, for a picture that
// the screen sets its own title on.
struct Poster {
    std::string key;
    std::string title;
    int width = 200;
    int height = 300;
    bool titled = true;
    // The centred box the title is wrapped and sized to fit, for a picture that screens crop to
    // different shapes; 0 leaves the title most of the picture.
    int titleWidth = 0;
    int titleHeight = 0;

    bool operator==(const Poster&) const = default;
};

// Draws posters as JPEG: the same bytes for the same poster on every run. Safe to use from several
// threads (one poster is drawn at a time).
class PosterGenerator {
public:
    static constexpr int maxSide = 2000;

    // `fontFile` is the bold face titles are set in; without it, cairo's own sans-serif is used.
    explicit PosterGenerator(std::filesystem::path fontFile = defaultFontFile());
    ~PosterGenerator();
    PosterGenerator(const PosterGenerator&) = delete;
    PosterGenerator& operator=(const PosterGenerator&) = delete;

    // The poster's JPEG bytes; sides are clamped to 16..maxSide. Empty if it cannot be drawn.
    std::string jpeg(const Poster& poster);

    // DejaVu Sans Bold, which scripts/setup installs.
    static std::filesystem::path defaultFontFile();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The poster's background colour as 0xRRGGBB: a hue of its own per key, dark enough for white text.
unsigned posterColour(const std::string& key);

} // namespace demo_service
