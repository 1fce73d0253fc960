/*
 * Draws posters with Cairo and FreeType and encodes them as JPEG with TurboJPEG.
 * PosterGenerator::jpeg paints a gradient coloured by a hash of the poster's key, adds either the
 * wrapped title or a set of discs, and compresses the pixels. The colours and disc positions
 * follow from the key and the size alone, so they repeat from run to run. The font is loaded once
 * in Impl and shared, with a mutex admitting one drawing at a time. posterColour gives the base
 * colour of a key without drawing.
 */
#include "demo_service/PosterGenerator.hpp"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <numbers>
#include <vector>

namespace demo_service {

namespace {

constexpr int jpegQuality = 85;
constexpr int maxLines = 5;
constexpr int keyArtDiscs = 6;

// 32-bit FNV-1a, which relies on unsigned wraparound. Its results are the same on each platform,
// which std::hash does not promise. Reading the bytes as unsigned char matters too: a signed char
// above 127 would be sign-extended and change the hash.
std::uint32_t fnv1a(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 16777619u;
    }
    return hash;
}

struct Rgb {
    double r, g, b;
};

// HSL to RGB, all in 0..1.
Rgb fromHsl(double h, double s, double l) {
    auto channel = [&](double t) {
        double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
        double p = 2 * l - q;
        // Wraps the shifted hue into 0..1. For pure red (h 0, s 1, l 0.5), q is 1 and p is 0: red
        // looks up 1/3 and gets 1, green looks up 0 and gets 0, and blue's -1/3 wraps to 2/3 and
        // gets 0.
        t -= std::floor(t);
        if (t < 1.0 / 6)
            return p + (q - p) * 6 * t;
        if (t < 0.5)
            return q;
        if (t < 2.0 / 3)
            return p + (q - p) * (2.0 / 3 - t) * 6;
        return p;
    };
    return {channel(h + 1.0 / 3), channel(h), channel(h - 1.0 / 3)};
}

// The hue may be any whole degree, but saturation stays within 0.45 to 0.69 and lightness within
// 0.28 to 0.37, which keeps the colour dark behind the white title.
Rgb backgroundOf(const std::string& key) {
    std::uint32_t hash = fnv1a(key);
    double hue = (hash % 360) / 360.0;
    double saturation = 0.45 + ((hash >> 9) % 25) / 100.0;
    double lightness = 0.28 + ((hash >> 17) % 10) / 100.0;
    return fromHsl(hue, saturation, lightness);
}

// Only spaces separate words, and a run of them yields no empty word.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    for (char c : text) {
        if (c == ' ') {
            if (!word.empty())
                out.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        out.push_back(word);
    return out;
}

// Measures the advance, not the inked width, so it agrees with how far cairo_show_text moves.
double widthOf(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return extents.x_advance;
}

// Greedy wrapping at the current font size; a word wider than the line stands alone.
std::vector<std::string> wrap(cairo_t* cr, const std::vector<std::string>& list, double width) {
    std::vector<std::string> lines;
    std::string line;
    for (const auto& word : list) {
        std::string longer = line.empty() ? word : line + " " + word;
        // Without the empty test, a first word wider than the line would push an empty line ahead
        // of itself.
        if (!line.empty() && widthOf(cr, longer) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// Three lines at size 40 need 3 * 40 * 1.2 = 144 of height. The width is checked again because
// wrap lets a single over-wide word through.
bool fits(cairo_t* cr, const std::vector<std::string>& lines, double width, double height, double size) {
    if (lines.size() > static_cast<std::size_t>(maxLines) || lines.size() * size * 1.2 > height)
        return false;
    return std::all_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return widthOf(cr, l) <= width; });
}

// The title in the centred box of `poster` (most of the picture unless the poster names a box).
void drawTitle(cairo_t* cr, const Poster& poster, int width, int height) {
    const std::string& title = poster.title;
    // A size of zero or less means the poster names no box: a 300 wide picture then gets 258. A
    // named box is cut to the picture.
    const double boxWidth = poster.titleWidth > 0 ? std::min(poster.titleWidth, width) : width * 0.86;
    const double boxHeight = poster.titleHeight > 0 ? std::min(poster.titleHeight, height) : height * 0.8;
    const auto list = words(title);
    double size = std::min(width / 5.0, height / 3.0);
    std::vector<std::string> lines;
    // Each try is a tenth smaller, for instance 60, 54, 48.6, and wraps afresh because word widths
    // change with the font size. The loop gives up below 6 even if the text still does not fit, so
    // a very long title cannot keep it running.
    for (;; size *= 0.9) {
        cairo_set_font_size(cr, size);
        lines = wrap(cr, list, boxWidth);
        if (fits(cr, lines, boxWidth, boxHeight, size) || size < 6)
            break;
    }
    const double lineHeight = size * 1.2;
    // Cairo places text by its baseline, hence the added size. Two lines at size 50 in a height of
    // 450 take 120, so the first baseline is (450 - 120) / 2 + 50 = 215.
    double y = (height - lineHeight * static_cast<double>(lines.size())) / 2 + size;
    cairo_set_source_rgb(cr, 1, 1, 1);
    for (const auto& line : lines) {
        cairo_move_to(cr, (width - widthOf(cr, line)) / 2, y);
        cairo_show_text(cr, line.c_str());
        y += lineHeight;
    }
}

void drawBackground(cairo_t* cr, const std::string& key, int height) {
    Rgb c = backgroundOf(key);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, height);
    // Cairo clamps colour components to 0..1, so the lightened top cannot overflow.
    cairo_pattern_add_color_stop_rgb(shade, 0, c.r * 1.25, c.g * 1.25, c.b * 1.25);
    cairo_pattern_add_color_stop_rgb(shade, 1, c.r * 0.7, c.g * 0.7, c.b * 0.7);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this releases only ours.
    cairo_pattern_destroy(shade);
}

// Soft discs of lighter and darker shades of the background, placed by the key's hash.
void drawKeyArt(cairo_t* cr, const std::string& key, int width, int height) {
    // The suffix gives the discs a hash of their own, apart from the one that chose the
    // background.
    std::uint32_t hash = fnv1a(key + "#art");
    Rgb c = backgroundOf(key);
    const double side = std::max(width, height);
    // A linear congruential step, wrapping at 32 bits, gives each disc new numbers from the same
    // starting hash.
    for (int i = 0; i < keyArtDiscs; ++i, hash = hash * 1103515245u + 12345u) {
        const double x = (hash % 1000) / 1000.0 * width;
        const double y = ((hash >> 10) % 1000) / 1000.0 * height;
        // Radii run from 0.15 to 0.44 of the longer side, so discs may reach past the edges, where
        // Cairo clips them.
        const double radius = side * (0.15 + ((hash >> 20) % 30) / 100.0);
        const double shade = i % 2 == 0 ? 1.6 : 0.55;
        cairo_pattern_t* disc = cairo_pattern_create_radial(x, y, 0, x, y, radius);
        cairo_pattern_add_color_stop_rgba(disc, 0, c.r * shade, c.g * shade, c.b * shade, 0.55);
        // Opacity falls to zero at the rim, which is why no hard edge shows.
        cairo_pattern_add_color_stop_rgba(disc, 1, c.r * shade, c.g * shade, c.b * shade, 0);
        cairo_set_source(cr, disc);
        cairo_arc(cr, x, y, radius, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
        cairo_pattern_destroy(disc);
    }
}

std::string encodeJpeg(cairo_surface_t* surface, int width, int height) {
    // Cairo may hold back drawing, so it must be flushed before the pixel memory is read directly.
    cairo_surface_flush(surface);
    tjhandle encoder = tjInitCompress();
    if (encoder == nullptr)
        return {};
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // RGB24 keeps each pixel in a native 32-bit word with blue lowest, which is BGRX byte order on
    // little-endian machines. The stride is passed because rows may be padded.
    int failed = tjCompress2(encoder, cairo_image_surface_get_data(surface), width,
                             cairo_image_surface_get_stride(surface), height, TJPF_BGRX, &out, &size,
                             TJSAMP_420, jpegQuality, TJFLAG_ACCURATEDCT);
    // Copied before tjFree releases the encoder's buffer. A failed compression gives an empty
    // string.
    std::string bytes = failed ? std::string() : std::string(reinterpret_cast<const char*>(out), size);
    tjFree(out);
    tjDestroy(encoder);
    return bytes;
}

} // namespace

unsigned posterColour(const std::string& key) {
    Rgb c = backgroundOf(key);
    auto byte = [](double v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

// Owns the FreeType and Cairo font handles. Loading never throws on a bad font file: a failed step
// leaves font null, and useFont then picks a system font.
struct PosterGenerator::Impl {
    std::mutex mutex;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    cairo_font_face_t* font = nullptr;

    explicit Impl(const std::filesystem::path& file) {
        if (FT_Init_FreeType(&library) != 0) {
            library = nullptr;
            return;
        }
        if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
            face = nullptr;
            return;
        }
        font = cairo_ft_font_face_create_for_ft_face(face, 0);
    }
    ~Impl() {
        // Released in reverse order of creation, since the Cairo font uses the face and the face
        // belongs to the library.
        if (font)
            cairo_font_face_destroy(font);
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }

    void useFont(cairo_t* cr) const {
        if (font) {
            cairo_set_font_face(cr, font);
        } else {
            cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        }
        // Fixed rendering options: the bytes must not depend on the machine's settings.
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_set_font_options(cr, options);
        cairo_font_options_destroy(options);
    }
};

PosterGenerator::PosterGenerator(std::filesystem::path fontFile) : impl_(std::make_unique<Impl>(fontFile)) {}

PosterGenerator::~PosterGenerator() = default;

std::filesystem::path PosterGenerator::defaultFontFile() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

std::string PosterGenerator::jpeg(const Poster& poster) {
    // Sizes outside the range are pulled in rather than refused, so a zero or negative side
    // becomes 16.
    const int width = std::clamp(poster.width, 16, maxSide);
    const int height = std::clamp(poster.height, 16, maxSide);
    // Held until the bytes are ready, because all calls share one FreeType face.
    std::lock_guard lock(impl_->mutex);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    // Must come first, as it paints over the whole surface.
    drawBackground(cr, poster.key, height);
    if (poster.titled) {
        impl_->useFont(cr);
        drawTitle(cr, poster, width, height);
    } else {
        drawKeyArt(cr, poster.key, width, height);
    }
    cairo_destroy(cr);
    // If the surface could not be created, Cairo returns an error object instead of null, and
    // drawing on it does nothing. The status shows this here, and the caller gets an empty string.
    std::string bytes = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS
                            ? encodeJpeg(surface, width, height)
                            : std::string();
    cairo_surface_destroy(surface);
    return bytes;
}

} // namespace demo_service
