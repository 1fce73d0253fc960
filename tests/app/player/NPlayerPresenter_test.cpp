#include "Classes/UI/Player/NPlayer/NPlayerPresenter.hpp"

#include "NPlayerFixture.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace orvo::testing {
namespace {

// Writes down the requests the presenter makes.
class FakeNPlayerInteractor : public NPlayerInteractorInputProtocol {
public:
    void fetchAdsDuration() override { asked.push_back("ads duration"); }
    void postHistory(std::int64_t id, const std::string& type, std::int64_t lastDuration) override {
        histories.emplace_back(id, type, lastDuration);
    }

    std::vector<std::string> asked;
    std::vector<std::tuple<std::int64_t, std::string, std::int64_t>> histories;
};

// The presenter over a fake interactor: what it keeps of the player's openings, links and
// sessions, and what it decides for the page. No network, no window.
class NPlayerPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        presenter->interactor = interactor;
        interactor->output = presenter;
    }

    // The link handed, loaded and set as `kind`, as the page does for a host's playLink.
    void play(GetLinkModel link, NPlayerType kind) {
        presenter->linkHanded(std::move(link));
        presenter->linkLoading(kind);
        presenter->linkItemSet(kind);
    }

    std::shared_ptr<NPlayerPresenter> presenter = std::make_shared<NPlayerPresenter>();
    std::shared_ptr<FakeNPlayerInteractor> interactor = std::make_shared<FakeNPlayerInteractor>();
};

TEST_F(NPlayerPresenterTest, TheOpeningDecidesWhatTheLoadedPageStarts) {
    struct Case {
        const char* name;
        NPlayerInput input;
        NPlayerStart start;
    } cases[] = {
        {"a host's live player", {.kind = NPlayerType::liveTv}, NPlayerStart::host},
        {"a host's live player with item 0",
         {.kind = NPlayerType::liveEvent, .itemId = 0},
         NPlayerStart::host},
        {"a plain address",
         {.itemId = 0, .urlLink = std::string("https://cdn.example/t.m3u8")},
         NPlayerStart::plainAddress},
        {"an episode", {.itemId = 7, .contentType = std::string("episode")}, NPlayerStart::contentLink},
        {"no item at all", {}, NPlayerStart::contentLink},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        presenter->open(c.input);
        EXPECT_EQ(presenter->startOnLoad(), c.start);
        EXPECT_EQ(presenter->state().kind, c.input.kind);
        EXPECT_EQ(presenter->state().itemId, c.input.itemId);
    }

    // The host names each item; a title it leaves out stays.
    presenter->open({.itemId = 3, .title = std::string("Trailer")});
    presenter->nameItem(9, std::nullopt);
    EXPECT_EQ(presenter->state().itemId, 9);
    EXPECT_EQ(presenter->state().title, "Trailer");
    presenter->nameItem(std::nullopt, std::string("Berita"));
    EXPECT_EQ(presenter->state().itemId, std::nullopt);
    EXPECT_EQ(presenter->state().title, "Berita");
    EXPECT_EQ(presenter->state().opened.itemId, 3);
}

TEST_F(NPlayerPresenterTest, TheFirstStartSeeksOncePerSessionToTheWatchPosition) {
    struct Case {
        const char* name;
        NPlayerType kind;
        std::optional<std::int64_t> lastDuration;
        std::optional<std::int64_t> seek;
    } cases[] = {
        {"no watch position", NPlayerType::vod, std::nullopt, 5},
        {"watched 0:03", NPlayerType::vod, 3, 5},
        {"watched 0:05", NPlayerType::catchup, 5, 5},
        {"watched 0:06", NPlayerType::missedEvent, 6, 6},
        {"watched 2:00", NPlayerType::vod, 120, 120},
        {"live TV", NPlayerType::liveTv, 120, std::nullopt},
        {"a live event", NPlayerType::liveEvent, 120, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        play(streamLink(vodStream(), c.lastDuration), c.kind);
        EXPECT_EQ(presenter->resumeSeek(), c.seek);
        EXPECT_EQ(presenter->resumeSeek(), std::nullopt) << "a second start goes on where it is";
        presenter->sessionEnded(30);
        EXPECT_FALSE(presenter->state().resumeSeeked);
    }
    // A new link in the same session does not seek again; one after the session ended does.
    play(streamLink(vodStream(), 60), NPlayerType::vod);
    EXPECT_EQ(presenter->resumeSeek(), 60);
    play(streamLink(vodStream(), 90), NPlayerType::vod);
    EXPECT_EQ(presenter->resumeSeek(), std::nullopt);
    presenter->sessionEnded(10);
    play(streamLink(vodStream(), 90), NPlayerType::vod);
    EXPECT_EQ(presenter->resumeSeek(), 90);
}

TEST_F(NPlayerPresenterTest, AnEndedSessionPostsItsWatchPositionAndLetsTheLinkGo) {
    struct Case {
        const char* name;
        std::optional<GetLinkModel> link;
        double seconds;
        std::vector<std::tuple<std::int64_t, std::string, std::int64_t>> posted;
    } cases[] = {
        {"an episode",
         streamLink(vodStream(), std::nullopt, 42, std::string("episode")),
         61.8,
         {{42, "episode", 61}}},
        {"a time that is not finite",
         streamLink(kLiveStream, std::nullopt, 7, std::string("catchup")),
         std::numeric_limits<double>::quiet_NaN(),
         {{7, "catchup", 0}}},
        {"no id", streamLink(vodStream(), std::nullopt, std::nullopt, std::string("episode")), 12, {}},
        {"no content type", streamLink(vodStream(), std::nullopt, 42, std::nullopt), 12, {}},
        {"no link (a plain address)", std::nullopt, 12, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        interactor->histories.clear();
        if (c.link) {
            play(*c.link, NPlayerType::vod);
        }
        presenter->sessionEnded(c.seconds);
        EXPECT_EQ(interactor->histories, c.posted);
        EXPECT_FALSE(presenter->state().link);
    }

    // Without its interactor the session still ends.
    play(streamLink(vodStream()), NPlayerType::vod);
    presenter->interactor.reset();
    presenter->sessionEnded(5);
    EXPECT_FALSE(presenter->state().link);
}

// A screen away for a while ends only a session that posts a watch position, and keeps its link
// to play again from there; one presented over or left for good keeps nothing.
TEST_F(NPlayerPresenterTest, ADisappearingScreenEndsASessionWithAWatchPositionAndKeepsItToResume) {
    using D = NPlayerDisappearance;
    struct Case {
        const char* name;
        std::optional<GetLinkModel> link;
        D disappearance;
        D session;
    } cases[] = {
        {"an episode, away", streamLink(vodStream(), 30), D::away, D::away},
        {"an episode, leaving", streamLink(vodStream(), 30), D::leaving, D::leaving},
        {"an episode, covered", streamLink(vodStream(), 30), D::covered, D::covered},
        {"no id, away", streamLink(vodStream(), 30, std::nullopt), D::away, D::covered},
        {"no content type, away", streamLink(vodStream(), 30, 42, std::nullopt), D::away, D::covered},
        {"a plain address, away", std::nullopt, D::away, D::covered},
        {"a plain address, leaving", std::nullopt, D::leaving, D::leaving},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        presenter->addressHanded();
        presenter->sessionEnded(0);
        if (c.link) {
            play(*c.link, NPlayerType::catchup);
        }
        EXPECT_EQ(presenter->sessionOnDisappear(c.disappearance), c.session);
    }

    // Away: the position is posted and kept as the link's watch position, with the kind, the
    // cluster and the host's next/previous choice.
    interactor->histories.clear();
    presenter->linkHanded(streamLink(vodStream(), 30, 7, std::string("catchup")), std::string("Orvo"));
    presenter->linkLoading(NPlayerType::catchup);
    presenter->linkItemSet(NPlayerType::catchup);
    ASSERT_TRUE(presenter->nextPrevChosen(true, false));
    presenter->sessionEnded(95.6, true);
    EXPECT_EQ(interactor->histories,
              (std::vector<std::tuple<std::int64_t, std::string, std::int64_t>>{{7, "catchup", 95}}));
    EXPECT_FALSE(presenter->state().link);
    auto resume = presenter->takeResume();
    ASSERT_TRUE(resume);
    EXPECT_EQ(resume->link.data->lastDuration, 95);
    EXPECT_EQ(resume->kind, NPlayerType::catchup);
    EXPECT_EQ(resume->clusterName, "Orvo");
    EXPECT_EQ(resume->nextPrev, std::make_optional(std::make_pair(true, false)));
    EXPECT_FALSE(presenter->takeResume()) << "taken once";

    // Whatever the host hands next replaces the kept link.
    for (const auto& handOver : std::vector<std::function<void()>>{
             [&] { presenter->linkHanded(streamLink(vodStream())); }, [&] { presenter->addressHanded(); },
             [&] { presenter->stopped(NPlayerType::catchup); }}) {
        play(streamLink(vodStream(), 30), NPlayerType::vod);
        presenter->sessionEnded(50, true);
        handOver();
        EXPECT_FALSE(presenter->takeResume());
    }
    // Ended for good, nothing is kept.
    play(streamLink(vodStream(), 30), NPlayerType::vod);
    presenter->sessionEnded(50);
    EXPECT_FALSE(presenter->takeResume());
}

TEST_F(NPlayerPresenterTest, TheHostsNextAndPreviousWaitForTheLoadingLinksKind) {
    presenter->open({.kind = NPlayerType::liveTv});
    // Live TV has neither: the choice is dropped.
    EXPECT_FALSE(presenter->nextPrevChosen(true, true));
    EXPECT_EQ(presenter->state().hostNextPrev, std::nullopt);

    // A catch-up link is loading: the choice is kept for it, not drawn yet, and applied once it
    // plays as catch-up.
    presenter->linkHanded(streamLink(vodStream()));
    presenter->linkLoading(NPlayerType::catchup);
    EXPECT_FALSE(presenter->nextPrevChosen(false, true));
    EXPECT_EQ(presenter->controlsNextPrev(), std::nullopt) << "still live TV";
    presenter->linkItemSet(NPlayerType::catchup);
    EXPECT_EQ(presenter->controlsNextPrev(), std::make_optional(std::make_pair(false, true)));
    // Once it plays, a new choice is drawn at once.
    EXPECT_TRUE(presenter->nextPrevChosen(true, true));
    EXPECT_EQ(presenter->controlsNextPrev(), std::make_optional(std::make_pair(true, true)));

    // A new link, a plain address or a stop starts the choice again.
    presenter->linkHanded(streamLink(vodStream()));
    EXPECT_EQ(presenter->state().hostNextPrev, std::nullopt);
    EXPECT_TRUE(presenter->nextPrevChosen(true, false));
    presenter->addressHanded();
    EXPECT_EQ(presenter->state().hostNextPrev, std::nullopt);
    EXPECT_TRUE(presenter->nextPrevChosen(true, false));
    presenter->stopped(NPlayerType::liveTv);
    EXPECT_EQ(presenter->state().hostNextPrev, std::nullopt);
    EXPECT_EQ(presenter->state().kind, NPlayerType::liveTv);
    EXPECT_FALSE(presenter->nextPrevChosen(true, false));
}

TEST_F(NPlayerPresenterTest, TheAdDurationsAreAskedForThroughTheInteractor) {
    presenter->fetchAdsDuration();
    EXPECT_EQ(interactor->asked, std::vector<std::string>{"ads duration"});
}

} // namespace
} // namespace orvo::testing
