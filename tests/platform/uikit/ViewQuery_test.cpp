/*
 * Checks how much of a view can be seen, and that the walk over the whole tree and the printed
 * outline agree with it. SetUp builds one screen, files its views by name and lays the window out,
 * so the tests only query a finished tree. Frames are given relative to the superview, while the
 * expected visible rects are in the window's coordinates, so each expected rect adds up the
 * origins above the view and is then cut.
 */
#include "platform/uikit/ViewQuery.hpp"
#include "platform/uikit/ViewTreePrinter.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace platform;

namespace {

// A screen whose views are cut by a clipping box, by the window's edge, by a hidden or clear
// ancestor, and one whose only visible part is a subview of a view with no size; a clipping box
// scrolled by its bounds' origin, and a box drawn twice its size about its centre.
class ViewQueryTest : public support::UIKitFixture {
protected:
    void SetUp() override {
        auto screen = std::make_shared<UIViewController>();
        show(screen);
        UIView& root = *screen->view();
        UIView& clip = add(root, "clip", {50, 50, 100, 100});
        clip.setClipsToBounds(true);
        add(clip, "inside", {10, 10, 20, 20});
        add(clip, "straddling", {80, 80, 50, 50});
        add(clip, "outside", {200, 0, 10, 10});
        UIView& plain = add(clip, "plain", {0, 0, 100, 100});
        add(plain, "deep", {90, 90, 40, 40});
        // The parent does not clip, so the child may lie wholly outside it. It starts at 300 + 80
        // = 380, and the window, 390 wide, leaves 10 of its 50 points.
        UIView& loose = add(root, "loose", {300, 0, 50, 50});
        add(loose, "pastTheEdge", {80, 0, 50, 50});
        UIView& hidden = add(root, "hidden", {0, 300, 100, 100});
        hidden.setHidden(true);
        add(hidden, "underHidden", {0, 0, 10, 10});
        UIView& clear = add(root, "clear", {0, 400, 100, 100});
        clear.setAlpha(0);
        add(clear, "underClear", {0, 0, 10, 10});
        UIView& empty = add(root, "empty", {0, 600, 0, 0});
        add(empty, "underEmpty", {10, 100, 20, 20});
        UIView& scrolled = add(root, "scrolled", {200, 200, 100, 100});
        scrolled.setClipsToBounds(true);
        // A bounds origin of 40 moves the content up by 40: the child at y 50 lands at 200 + 50 -
        // 40 = 210, and the one at y 0 lands at 160 to 180, above the box's top edge at 200.
        scrolled.setBounds({0, 40, 100, 100});
        add(scrolled, "scrolledIn", {10, 50, 20, 20});
        add(scrolled, "scrolledAway", {10, 0, 20, 20});
        UIView& scaled = add(root, "scaled", {200, 400, 100, 100});
        // The centre (250, 450) stays put and the 100 point box grows to 200, so it starts at
        // (150, 350). Its child at the corner starts there too and covers 20 points instead of 10.
        scaled.setTransform(CGAffineTransform::makeScale(2, 2));
        add(scaled, "scaledIn", {0, 0, 10, 10});
        window->layoutIfNeeded();
    }

    // The superview keeps the view alive after this returns, so the reference and the raw pointer
    // in the map hold as long as the view stays in the tree. Names must be unique, since a
    // repeated one would replace the earlier entry.
    UIView& add(UIView& parent, const std::string& name, CGRect frame) {
        auto view = std::make_shared<UIView>(frame);
        view->setAccessibilityIdentifier(name);
        parent.addSubview(view);
        views[name] = view.get();
        return *view;
    }

    std::map<std::string, UIView*> views;
};

TEST_F(ViewQueryTest, VisibleRectIsCutByClippingAncestorsAndTheWindow) {
    const struct {
        const char* view;
        CGRect visible;
    } cases[] = {
        {"clip", {50, 50, 100, 100}},
        {"inside", {60, 60, 20, 20}},
        {"straddling", {130, 130, 20, 20}},
        {"outside", {}},
        {"deep", {140, 140, 10, 10}},
        {"loose", {300, 0, 50, 50}},
        {"pastTheEdge", {380, 0, 10, 50}},
        {"hidden", {}},
        {"underHidden", {}},
        {"underClear", {}},
        {"empty", {}},
        {"underEmpty", {10, 700, 20, 20}},
        {"scrolledIn", {210, 210, 20, 20}},
        {"scrolledAway", {}},
        {"scaled", {150, 350, 200, 200}},
        {"scaledIn", {150, 350, 20, 20}},
    };
    for (const auto& c : cases) {
        const CGRect visible = ViewQuery::visibleRect(*views.at(c.view));
        // Two empty rects may differ in origin, so an unseen view is compared by emptiness alone.
        EXPECT_EQ(visible.isEmpty(), c.visible.isEmpty()) << c.view;
        if (!c.visible.isEmpty())
            EXPECT_EQ(visible, c.visible) << c.view;
    }
    EXPECT_EQ(ViewQuery::visibleRect(*window), window->bounds());
}

// The walk over a tree finds the views each looked at alone would: back to front, none left
// over from a branch it has left.
TEST_F(ViewQueryTest, VisibleViewsAreThoseWithAVisibleRectInDrawingOrder) {
    std::string found;
    // The window and the controller's own view carry no identifier and are left out of the text.
    for (UIView* view : ViewQuery::visibleViews(*window))
        if (!view->accessibilityIdentifier().empty())
            found += view->accessibilityIdentifier() + " ";
    EXPECT_EQ(found,
              "clip inside straddling plain deep loose pastTheEdge underEmpty scrolled scrolledIn scaled "
              "scaledIn ");

    // A walk may start in the middle of the tree, and the starting view is itself the first
    // result.
    std::string inClip;
    for (UIView* view : ViewQuery::visibleViews(*views.at("plain")))
        inClip += view->accessibilityIdentifier() + " ";
    EXPECT_EQ(inClip, "plain deep ");
}

TEST_F(ViewQueryTest, TheOutlineKeepsAViewWhoseSubviewIsSeen) {
    const std::string outline = ViewTreePrinter::print(*window);
    for (const char* shown : {"#deep", "#pastTheEdge", "#empty", "#underEmpty"})
        EXPECT_NE(outline.find(shown), std::string::npos) << shown << "\n" << outline;
    // The hash sign before each name keeps the search for a parent from matching a child whose
    // name merely ends alike.
    for (const char* unseen : {"#outside", "#hidden", "#underHidden", "#clear"})
        EXPECT_EQ(outline.find(unseen), std::string::npos) << unseen << "\n" << outline;
}

} // namespace
