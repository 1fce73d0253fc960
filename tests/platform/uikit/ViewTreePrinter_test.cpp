/*
 * Compares the printed outline of a small screen with the exact text expected, covering nesting,
 * identifiers, titles, the owning controller and number format. Each level is indented by two
 * spaces and shows frames relative to the superview, so the title reads 10,10 although it sits at
 * 30,110 in the window.
 */
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/ViewTreePrinter.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class ViewTreePrinterTest : public support::UIKitFixture {};

TEST_F(ViewTreePrinterTest, OutlinesWhatAPersonSees) {
    auto screen = std::make_shared<UIViewController>();
    show(screen);
    UIView& root = *screen->view();
    auto card = std::make_shared<UIView>(CGRect{20, 100, 350, 200.5});
    card->setAccessibilityIdentifier("card");
    auto title = std::make_shared<UILabel>(CGRect{10, 10, 200, 20});
    title->setText("Hello");
    auto hidden = std::make_shared<UILabel>(CGRect{10, 40, 200, 20});
    hidden->setText("Secret");
    hidden->setHidden(true);
    // Starts 10 points past the right edge of the window, which is 390 wide, so the outline must
    // leave it out.
    auto offscreen = std::make_shared<UIView>(CGRect{400, 0, 50, 50});
    auto button = std::make_shared<UIButton>(CGRect{10, 150, 100, 30});
    button->setTitle("OK", normal);
    card->addSubview(title);
    card->addSubview(hidden);
    card->addSubview(button);
    root.addSubview(card);
    root.addSubview(offscreen);
    // The button's title label gets its frame during layout, so this must come before both the
    // printing and the reading of that frame.
    window->layoutIfNeeded();

    EXPECT_EQ(
        ViewTreePrinter::print(*window), "UIWindow (0,0 390x844)\n"
                                         "  UIView [UIViewController] (0,0 390x844)\n"
                                         "    UIView #card (20,100 350x200.5)\n"
                                         "      UILabel \"Hello\" (10,10 200x20)\n"
                                         "      UIButton \"OK\" (10,150 100x30)\n"
                                         "        UILabel \"OK\" (" +
                                             [&] {
                                                 // The title's frame follows from the measured text,
                                                 // so it is read back rather than written out. The %g
                                                 // format drops trailing zeros, as in 200.5 above.
                                                 CGRect f = button->titleLabel()->frame();
                                                 char text[64];
                                                 std::snprintf(text, sizeof text, "%g,%g %gx%g", f.origin.x,
                                                               f.origin.y, f.size.width, f.size.height);
                                                 return std::string(text);
                                             }() +
                                             ")\n");
}

} // namespace
