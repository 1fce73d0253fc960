/*
 * Checks how the mini bar's presenter handles an audio list: it keeps the list, asks its
 * interactor to start an item and has its view draw the item to start. Both neighbours are fakes
 * that record strings, so a test compares short texts and needs no screen or player. The fixture
 * wires them in before each test; a test then calls loadAudioList or nothingToPlay and reads the
 * records beside the presenter's state. The view can go away before the presenter does, and the
 * last test pins down what still works then.
 */
#include "Classes/UI/Radio/MiniRadioPlayer/MiniRadioPlayerPresenter.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

// A bar that writes down what it is told to draw.
struct FakeBar : MiniRadioPlayerViewProtocol {
    std::vector<std::string> drawn;
    void drawStartingItem(const RadioPlayerEntityModel& item) override {
        drawn.push_back("starting " + item.title.value_or("-"));
    }
    void showFailedPlayingAlert() override { drawn.push_back("alert"); }
};

// An interactor that writes down what it is asked to start.
struct FakeStarter : MiniRadioPlayerInteractorInputProtocol {
    std::vector<std::string> asked;
    void playFirstFlagged(const std::vector<RadioPlayerEntityModel>& list) override {
        // Only the length of the list is recorded, so three items give "flagged of 3".
        asked.push_back("flagged of " + std::to_string(list.size()));
    }
    void playItem(const std::vector<RadioPlayerEntityModel>& list, std::int64_t audioId) override {
        asked.push_back("item " + std::to_string(audioId) + " of " + std::to_string(list.size()));
    }
};

RadioPlayerEntityModel item(std::optional<std::int64_t> id, const char* title, bool first = false) {
    RadioPlayerEntityModel model;
    model.audioId = id;
    model.title = title;
    model.isPlayingFirst = first;
    return model;
}

class MiniRadioPlayerPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bar is handed over as a plain pointer while the fixture's shared_ptr owns it, so
        // resetting that shared_ptr is what makes the bar go.
        presenter->view = bar.get();
        presenter->interactor = starter;
    }

    std::shared_ptr<FakeBar> bar = std::make_shared<FakeBar>();
    std::shared_ptr<FakeStarter> starter = std::make_shared<FakeStarter>();
    std::shared_ptr<MiniRadioPlayerPresenter> presenter = std::make_shared<MiniRadioPlayerPresenter>();
};

// The list is kept whatever it holds; the bar draws the item the list starts with, if any.
TEST_F(MiniRadioPlayerPresenterTest, AListIsKeptAndItsStartingItemDrawn) {
    const std::vector<RadioPlayerEntityModel> three = {item(1, "One"), item(2, "Two", true),
                                                       item(3, "Three", true)};
    struct Case {
        const char* name;
        std::vector<RadioPlayerEntityModel> list;
        // No id means the first flagged item is wanted.
        std::optional<std::int64_t> audioId;
        std::string asked;
        std::optional<std::string> starting;
    };
    // A given id beats the flag: with id 3 the earlier flagged "Two" is passed over for "Three".
    // An id that is not in the list starts nothing, although flagged items are there.
    const std::vector<Case> cases = {
        {"an item by id", three, 3, "item 3 of 3", "Three"},
        {"the first flagged", three, std::nullopt, "flagged of 3", "Two"},
        {"a flagged item without an id",
         {item(4, "Four"), item(std::nullopt, "No id", true)},
         std::nullopt,
         "flagged of 2",
         "No id"},
        {"an id not in the list", three, 42, "item 42 of 3", std::nullopt},
        {"nothing flagged", {item(1, "One")}, std::nullopt, "flagged of 1", std::nullopt},
        {"an empty list", {}, std::nullopt, "flagged of 0", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One presenter and one pair of fakes serve every case, so the records are emptied first.
        // The presenter's state is not, which makes the fourth case also show that a failed lookup
        // drops the "No id" item found before it.
        bar->drawn.clear();
        starter->asked.clear();
        presenter->loadAudioList(c.list, c.audioId);
        EXPECT_EQ(presenter->state().audioList, c.list);
        EXPECT_EQ(starter->asked, std::vector<std::string>{c.asked});
        // An empty list still counts as a list here, which differs from the nullopt given once the
        // bar is gone.
        EXPECT_EQ(presenter->barAudioList(), std::optional(c.list)) << "the interactor reads the kept list";
        if (c.starting) {
            ASSERT_TRUE(presenter->state().starting);
            EXPECT_EQ(presenter->state().starting->title, *c.starting);
            EXPECT_EQ(bar->drawn, std::vector<std::string>{"starting " + *c.starting});
        } else {
            EXPECT_FALSE(presenter->state().starting);
            EXPECT_TRUE(bar->drawn.empty());
        }
    }
}

// Nothing to start shows the bar's alert; once the bar has gone there is no list to install and
// nothing to draw.
TEST_F(MiniRadioPlayerPresenterTest, NothingToPlayAlertsAndABarThatHasGoneGetsNothing) {
    // Id 9 is not in the list, so nothing is drawn and the alert below is the only record.
    presenter->loadAudioList({item(1, "One")}, 9);
    presenter->nothingToPlay();
    EXPECT_EQ(bar->drawn, std::vector<std::string>{"alert"});

    bar.reset();
    EXPECT_EQ(presenter->barAudioList(), std::nullopt);
    presenter->nothingToPlay();
    presenter->loadAudioList({item(2, "Two", true)}, std::nullopt);
    // The starting item is worked out even with no bar to draw it; only the drawing is skipped.
    ASSERT_TRUE(presenter->state().starting);
    EXPECT_EQ(presenter->state().starting->title, "Two");
}

} // namespace
} // namespace orvo
