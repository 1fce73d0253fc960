/*
 * Renders small screens and checks the resulting pixels: that output is repeatable, and that text,
 * corners, images, spinners and truncated labels land where they should. The fixture shows a white
 * screen with one label; a test changes that tree, renders it to a PNG and decodes it again
 * through cairo to count dark pixels in chosen rectangles. One point is one pixel here, so view
 * frames serve directly as pixel rectangles.
 */
#include "platform/uikit/CAGradientLayer.hpp"
#include "platform/uikit/UIActivityIndicatorView.hpp"
#include "platform/uikit/UIImageCatalogue.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/ViewRenderer.hpp"
#include "support/UIKitFixture.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

using namespace platform;

namespace {

// The decoded pixels of a PNG.
class Pixels {
public:
    // The whole PNG is decoded here, and later calls read only the surface. The byte vector
    // therefore has to live just until the constructor returns, which lets a test pass the png of
    // a temporary render result.
    explicit Pixels(const std::vector<unsigned char>& png) : png_(png) {
        surface_ = cairo_image_surface_create_from_png_stream(&Pixels::read, this);
    }
    ~Pixels() { cairo_surface_destroy(surface_); }

    bool ok() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface_); }
    int height() const { return cairo_image_surface_get_height(surface_); }
    // ARGB as one premultiplied word.
    uint32_t at(int x, int y) const {
        // Rows are stepped by the stride, which may be wider than four bytes times the width.
        // Nothing checks the range, so x and y must lie inside the image.
        const unsigned char* row =
            cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
        uint32_t pixel;
        std::memcpy(&pixel, row + 4 * x, 4);
        return pixel;
    }
    // Dark means a green channel below 128, so white does not count, while black counts, and so
    // would pure red or blue. The right and bottom edges are excluded: a rect of 20 by 20 whole
    // points gives at most 400.
    int darkPixels(const CGRect& rect) const {
        int count = 0;
        for (int y = int(rect.minY()); y < int(rect.maxY()); ++y)
            for (int x = int(rect.minX()); x < int(rect.maxX()); ++x)
                if (((at(x, y) >> 8) & 0xFF) < 0x80)
                    ++count;
        return count;
    }

private:
    // Cairo asks for exact lengths and has no notion of a partial read, so running past the end
    // reports an error, which then shows in ok().
    static cairo_status_t read(void* closure, unsigned char* data, unsigned int length) {
        auto* self = static_cast<Pixels*>(closure);
        if (self->offset_ + length > self->png_.size())
            return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, self->png_.data() + self->offset_, length);
        self->offset_ += length;
        return CAIRO_STATUS_SUCCESS;
    }

    const std::vector<unsigned char>& png_;
    std::size_t offset_ = 0;
    cairo_surface_t* surface_;
};

class ViewRendererTest : public support::UIKitFixture {
protected:
    // The white background matters to the counts: with it, any dark pixel comes from something a
    // test has drawn. The root pointer does not own the view; the shown controller does.
    void SetUp() override {
        UIKitFixture::SetUp();
        auto screen = std::make_shared<UIViewController>();
        show(screen);
        root = screen->view().get();
        root->setBackgroundColor(UIColor::white());
        label = std::make_shared<UILabel>(CGRect{20, 100, 200, 30});
        label->setText("Hello");
        root->addSubview(label);
    }

    UIView* root = nullptr;
    std::shared_ptr<UILabel> label;
};

TEST_F(ViewRendererTest, FindsTheFont) {
    EXPECT_EQ(ViewRenderer::checkFonts(), "");
}

TEST_F(ViewRendererTest, TheSameTreeGivesTheSameBytesAndPixels) {
    auto card = std::make_shared<UIView>(CGRect{20, 200, 300, 120});
    card->setBackgroundColor(UIColor::systemBlue());
    card->layer()->setCornerRadius(12);
    card->layer()->setBorderWidth(2);
    card->setAlpha(0.8);
    auto gradient = CAGradientLayer::make();
    gradient->colors = {UIColor::red(), UIColor::blue()};
    gradient->setFrame({0, 0, 300, 60});
    // Index 0 puts the gradient at the back of the card's sublayers, so the image view added next
    // is drawn over it.
    card->layer()->insertSublayer(gradient, std::size_t{0});
    auto image = std::make_shared<UIImageView>(UIImage::make({60, 60}, "poster"));
    image->setFrame({10, 40, 60, 60});
    card->addSubview(image);
    root->addSubview(card);

    ViewRenderer renderer;
    RenderResult first = renderer.renderScreen();
    RenderResult second = renderer.renderScreen();
    ASSERT_TRUE(first.ok()) << first.error;
    EXPECT_EQ(first.png, second.png);
    Pixels pixels(first.png);
    ASSERT_TRUE(pixels.ok());
    EXPECT_EQ(pixels.width(), 390);
    EXPECT_EQ(pixels.height(), 844);

    // The screen's pixels without a PNG are the very ones the PNG holds (the visibility check
    // reads them so).
    RenderResult painted = renderer.renderScreen(RenderOutput::pixels);
    ASSERT_TRUE(painted.ok()) << painted.error;
    ASSERT_NE(painted.pixels, nullptr);
    // The length is passed along because PNG data holds zero bytes, at which a plain C string
    // would end.
    auto decoded =
        UIImage::decode(std::string_view(reinterpret_cast<const char*>(first.png.data()), first.png.size()));
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(painted.pixels->width, 390);
    EXPECT_EQ(painted.pixels->height, 844);
    EXPECT_TRUE(painted.pixels->rgba == decoded->bitmap()->rgba);
}

TEST_F(ViewRendererTest, TextIsDrawnWithARealFont) {
    RenderResult result = ViewRenderer().renderScreen();
    ASSERT_TRUE(result.ok()) << result.error;
    Pixels pixels(result.png);
    ASSERT_TRUE(pixels.ok());
    EXPECT_GT(pixels.darkPixels({20, 100, 200, 30}), 40);
    // The strip just below the label is the control: it must stay blank, so the dark pixels
    // counted above belong to the text.
    EXPECT_EQ(pixels.darkPixels({20, 140, 200, 30}), 0);
    label->setHidden(true);
    Pixels hidden(ViewRenderer().renderScreen().png);
    EXPECT_EQ(hidden.darkPixels({20, 100, 200, 30}), 0);
}

// A run with a baseline offset is drawn that many points above the line's baseline (where the
// larger run before it stands).
TEST_F(ViewRendererTest, ARaisedRunIsDrawnAboveTheBaseline) {
    // Returns how many rows the small run's lowest ink stands above the large run's. Measuring one
    // run against the other cancels any shift of the whole line inside the label.
    auto raise = [this](std::optional<double> offset) {
        TextAttributes small;
        small.font = UIFont::systemFont(10);
        small.baselineOffset = offset;
        NSAttributedString text("WW", TextAttributes{UIFont::systemFont(16)});
        text.append(NSAttributedString("-1", small));
        label->setAttributedText(text);
        Pixels pixels(ViewRenderer().renderScreen().png);
        // Rows 100 to 129 are the label's own. As y grows downwards, the last match is the lowest,
        // and -1 means the columns hold no ink, which the checks below turn into a failure.
        auto lowestDarkRow = [&pixels](double x, double width) {
            int lowest = -1;
            for (int y = 100; y < 130; ++y)
                if (pixels.darkPixels({x, double(y), width, 1}) > 0)
                    lowest = y;
            return lowest;
        };
        const int baseline = lowestDarkRow(20, 24); // the large "WW"
        const int raised = lowestDarkRow(53, 20);   // the small "-1"
        EXPECT_GT(baseline, 0);
        EXPECT_GT(raised, 0);
        return baseline - raised;
    };
    // Subtracting the result without an offset removes the difference in height between the two
    // runs' lowest ink, leaving the 5 points of the offset. One row of tolerance allows for edges
    // that fall between pixels.
    EXPECT_NEAR(raise(5) - raise(std::nullopt), 5, 1);
}

TEST_F(ViewRendererTest, RoundedCornersShapeTheBackground) {
    auto box = std::make_shared<UIView>(CGRect{100, 400, 100, 100});
    box->setBackgroundColor(UIColor::black());
    box->layer()->setCornerRadius(30);
    root->addSubview(box);
    Pixels pixels(ViewRenderer().renderScreen().png);
    // With a radius of 30 the curve crosses the corner's diagonal about 8.8 points in from each
    // side, so a 5 by 5 square at the corner lies wholly outside the shape. The 20 by 20 square in
    // the middle must be solid, hence exactly 400.
    EXPECT_EQ(pixels.darkPixels({100, 400, 5, 5}), 0);
    EXPECT_EQ(pixels.darkPixels({140, 440, 20, 20}), 400);
}

// A catalogue image with a fill colour is drawn as that colour alone (no placeholder, no name),
// through every rendering mode; one without is the named placeholder.
TEST_F(ViewRendererTest, ACatalogueImageWithAFillIsDrawnInItsColour) {
    // Both names are registered before they are looked up below. The filled one must cover its
    // whole view, 40 x 40 = 1600 dark pixels, while the placeholder stays under a quarter of that.
    registerFilledNamedImage("test.dot", {40, 40}, UIColor::black());
    UIImage::registerNamed("test.plain", {40, 40});
    auto dot = std::make_shared<UIImageView>(CGRect{100, 400, 40, 40});
    dot->setImage(UIImage::named("test.dot")->withRenderingMode(UIImage::RenderingMode::alwaysOriginal));
    auto plain = std::make_shared<UIImageView>(CGRect{200, 400, 40, 40});
    plain->setImage(UIImage::named("test.plain"));
    root->addSubview(dot);
    root->addSubview(plain);
    Pixels pixels(ViewRenderer().renderScreen().png);
    EXPECT_EQ(pixels.darkPixels({100, 400, 40, 40}), 1600);
    EXPECT_LT(pixels.darkPixels({200, 400, 40, 40}), 400);
}

// The spinner's arc is a path of its own: no line joins it to text drawn before it.
TEST_F(ViewRendererTest, ASpinnerBesideATextDrawsOnlyItsArc) {
    label->setFrame({20, 400, 80, 20});
    label->setText("Hide");
    auto spinner = std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorViewStyle::large);
    spinner->setColor(UIColor::black());
    spinner->setFrame({250, 500, 37, 37});
    spinner->startAnimating();
    root->addSubview(spinner);
    Pixels pixels(ViewRenderer().renderScreen().png);
    ASSERT_TRUE(pixels.ok());
    EXPECT_GT(pixels.darkPixels({250, 500, 37, 37}), 20);
    // The rectangle lies right of the label, which ends at x 100, and left of and above the
    // spinner at (250, 500). A line from the text to the arc would have to cross it.
    EXPECT_EQ(pixels.darkPixels({110, 400, 130, 95}), 0) << "between the text and the spinner";
}

// A wrapping label only one line high shows that line ending in an ellipsis, as a one-line label
// of the same text does.
TEST_F(ViewRendererTest, ALabelTooShortForItsTextEndsInAnEllipsis) {
    const std::string text = "Watch Orvo, Kavi, Pelo and Varo live with the guide";
    label->setNumberOfLines(0);
    label->setText(text);
    // The measured height is used for both labels, so the wrapping one has room for a single line.
    // The text has to be wider than 200 points, or neither label would be cut.
    const CGFloat line = label->sizeThatFits({0, 0}).height;
    label->setFrame({20, 100, 200, line});
    auto ellipsis = std::make_shared<UILabel>(CGRect{20, 200, 200, line});
    ellipsis->setText(text);
    root->addSubview(ellipsis);
    Pixels pixels(ViewRenderer().renderScreen().png);
    // Both labels share the same x and differ by exactly 100 rows, so their glyphs meet the pixel
    // grid alike and can be compared one to one. The assertion stops at the first difference
    // instead of reporting thousands.
    for (int x = 20; x < 220; ++x)
        for (int y = 0; y < int(line); ++y)
            ASSERT_EQ(pixels.at(x, 100 + y), pixels.at(x, 200 + y)) << x << "," << y;
}

} // namespace
