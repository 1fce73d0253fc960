// The story page's header: its segments, laid out from the screen's width as the story interface
// read it once.
#include "Classes/UI/Story/IGScreen.hpp"
#include "Classes/UI/Story/IGStoryPreviewHeaderView.hpp"

#include "support/UIKitFixture.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo {
namespace {

class IGStoryPreviewHeaderViewTest : public support::UIKitFixture {
protected:
    // The tracks' frames and the bars' widths, as "x,y,w" each.
    static std::vector<std::string> segments(int snaps) {
        IGStoryPreviewHeaderView header({0, 0, 390, 80});
        header.snapsPerStory = snaps;
        header.createSnapProgressors();
        std::vector<std::string> shown;
        for (const auto& segment : header.getProgressView().subviews()) {
            const auto frame = segment->frame();
            shown.push_back(std::to_string(segment->tag()) + "@" +
                            std::to_string(static_cast<int>(frame.origin.x)) + "," +
                            std::to_string(static_cast<int>(frame.origin.y)) + "," +
                            std::to_string(static_cast<int>(frame.size.width)));
        }
        return shown;
    }
};

TEST_F(IGStoryPreviewHeaderViewTest, SegmentsShareTheScreensWidthBetweenEightPointMargins) {
    platform::UIScreen::main().configure({390, 844}, 3, {});
    const struct {
        int snaps;
        std::vector<std::string> segments; // tag@x,y,width: track then bar, per snap
    } cases[] = {
        {0, {}},
        {1, {"88@8,7,374", "99@8,7,0"}},
        {2, {"88@8,7,183", "99@8,7,0", "89@199,7,183", "100@199,7,0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.snaps);
        EXPECT_EQ(segments(c.snaps), c.segments);
    }
}

// The story interface reads the screen's size once: a later change of the main screen does not
// move the segments (nor a page's scroll width), until a new installation reads it again.
TEST_F(IGStoryPreviewHeaderViewTest, TheScreenSizeIsReadOnceOnFirstUse) {
    platform::UIScreen::main().configure({390, 844}, 3, {});
    EXPECT_EQ(IGScreen::width(), 390);
    EXPECT_EQ(IGScreen::height(), 844);
    platform::UIScreen::main().configure({320, 568}, 2, {});
    EXPECT_EQ(IGScreen::width(), 390);
    EXPECT_EQ(segments(1), (std::vector<std::string>{"88@8,7,374", "99@8,7,0"}));
    platform::RunLoop::main().reset();
    platform::UIScreen::main().configure({320, 568}, 2, {});
    EXPECT_EQ(IGScreen::width(), 320);
    EXPECT_EQ(IGScreen::height(), 568);
}

} // namespace
} // namespace orvo
