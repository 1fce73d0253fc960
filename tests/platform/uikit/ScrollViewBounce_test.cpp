// Dragging past an edge: a bouncing scroll view lets the content follow the finger at half speed,
// tells its delegate where the finger let go and then springs back; a pull far enough past the
// top starts its refresh control.
#include "platform/uikit/UIRefreshControl.hpp"
#include "platform/uikit/UIScrollView.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace platform;

namespace {

struct LetGo : UIScrollViewDelegate {
    std::optional<CGPoint> endedAt;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool) override {
        endedAt = scrollView.contentOffset();
    }
};

TEST(ScrollViewBounce, ADragPastAnEdgeIsSeenWhereTheFingerLetGoThenSpringsBack) {
    struct Case {
        const char* name;
        CGFloat contentHeight;
        bool bounces;
        bool alwaysBounce;
        CGFloat drag;
        CGFloat letGoAt;
        CGFloat restsAt;
    };
    // A 300-point view; with 1000 points of content the end lies at 700.
    const Case cases[] = {
        {"within the content", 1000, true, false, 200, 200, 200},
        {"past the end: half the excess", 1000, true, false, 800, 750, 700},
        {"past the top", 1000, true, false, -100, -50, 0},
        {"bouncing switched off", 1000, false, false, 800, 700, 700},
        {"short content does not bounce", 200, true, false, 100, 0, 0},
        {"short content that always bounces", 200, true, true, 100, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LetGo delegate;
        auto view = std::make_shared<UIScrollView>(CGRect{0, 0, 300, 300});
        view->setContentSize({300, c.contentHeight});
        view->setBounces(c.bounces);
        view->setAlwaysBounceVertical(c.alwaysBounce);
        view->setDelegate(&delegate);
        view->simulateDrag({0, c.drag});
        ASSERT_TRUE(delegate.endedAt);
        EXPECT_EQ(delegate.endedAt->y, c.letGoAt);
        EXPECT_EQ(view->contentOffset().y, c.restsAt);
    }
}

TEST(ScrollViewBounce, APullPastTheTopStartsTheRefreshControlOnce) {
    struct Case {
        const char* name;
        bool asProperty;
        CGFloat drag;
        int refreshes;
    };
    const Case cases[] = {
        {"a long pull, control among the subviews", false, -200, 1},
        {"a long pull, the view's own control", true, -200, 1},
        {"just far enough (60 points of content)", false, -120, 1},
        {"a short pull", false, -100, 0},
        {"a drag towards the end", false, 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = std::make_shared<UIScrollView>(CGRect{0, 0, 300, 300});
        view->setContentSize({300, 100}); // short content: a refresh control still bounces
        auto control = std::make_shared<UIRefreshControl>();
        int refreshes = 0;
        control->addAction(valueChanged, [&refreshes](UIControl&) { ++refreshes; });
        if (c.asProperty)
            view->setRefreshControl(control);
        else
            view->addSubview(control);
        view->simulateDrag({0, c.drag});
        view->simulateDrag({0, c.drag}); // still refreshing: a second pull sends nothing
        EXPECT_EQ(refreshes, c.refreshes);
        EXPECT_EQ(control->isRefreshing(), c.refreshes > 0);
        EXPECT_EQ(view->contentOffset().y, 0);
    }
}

} // namespace
