// A creator profile's presenter over a recording page: which loading switch each answer ends and
// what reaches the page of a decoded answer, a failure, a further page and an answer after the page
// left; no network and no window.
#include "Classes/UGC/TalentOtherUsers/OtherUsersTalentPresenter.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

class RecordingCreatorPage : public OtherUsersTalentViewProtocol {
public:
    void showProfileLoading(bool on) override {
        seen.push_back(std::string("profile loading ") + (on ? "on" : "off"));
    }
    void showFollowLoading(bool on) override {
        seen.push_back(std::string("follow loading ") + (on ? "on" : "off"));
    }
    void showUnfollowLoading(bool on) override {
        seen.push_back(std::string("unfollow loading ") + (on ? "on" : "off"));
    }
    void showVideosLoading(bool on) override {
        seen.push_back(std::string("videos loading ") + (on ? "on" : "off"));
    }
    void showCompetitionsLoading(bool on) override {
        seen.push_back(std::string("competitions loading ") + (on ? "on" : "off"));
    }
    void showUserProfile(const OtherUsersTalentProfileEntity&) override { seen.push_back("profile"); }
    void showFollowResult(const OtherUsersTalentProfileEntity&) override { seen.push_back("followed"); }
    void showUnfollowResult(const OtherUsersTalentProfileEntity&) override { seen.push_back("unfollowed"); }
    void showUserVideos(const VideoTalentEntity&) override { seen.push_back("videos"); }
    void appendUserVideos(const VideoTalentEntity&) override { seen.push_back("more videos"); }
    void showUserCompetitions(const OtherUsersTalentCompetitionEntity&) override {
        seen.push_back("competitions");
    }
    void appendUserCompetitions(const OtherUsersTalentCompetitionEntity&) override {
        seen.push_back("more competitions");
    }
    void showUserProfileError(const std::string& message) override {
        seen.push_back("profile error " + message);
    }
    void showFollowError(const std::string& message) override { seen.push_back("follow error " + message); }
    void showUnfollowError(const std::string& message) override {
        seen.push_back("unfollow error " + message);
    }
    void showVideosError(const std::string& message) override { seen.push_back("videos error " + message); }
    void showCompetitionsError(const std::string& message) override {
        seen.push_back("competitions error " + message);
    }
    void setRequestLoadMore(bool on) override {
        seen.push_back(std::string("load more ") + (on ? "on" : "off"));
    }

    std::vector<std::string> seen;
};

ApiFailure creatorOffline() {
    return ApiFailure{ApiFailure::Kind::network, "offline", 0};
}

TEST(OtherUsersTalentPresenter, EachAnswerEndsItsOwnLoadingThenShowsWhatCame) {
    using Presenter = OtherUsersTalentPresenter;
    struct Case {
        std::string name;
        std::function<void(Presenter&)> answer;
        std::vector<std::string> seen;
    };
    const std::vector<Case> cases = {
        {"profile",
         [](Presenter& p) { p.profileAnswered(OtherUsersTalentProfileEntity{}); },
         {"profile loading off", "profile"}},
        {"profile failed",
         [](Presenter& p) { p.profileAnswered(creatorOffline()); },
         {"profile loading off", "profile error offline"}},
        {"follow",
         [](Presenter& p) { p.followAnswered(OtherUsersTalentProfileEntity{}); },
         {"follow loading off", "followed"}},
        {"unfollow failed",
         [](Presenter& p) { p.unfollowAnswered(creatorOffline()); },
         {"unfollow loading off", "unfollow error offline"}},
        {"first videos",
         [](Presenter& p) { p.videosAnswered(false, VideoTalentEntity{}); },
         {"videos loading off", "videos"}},
        {"first videos failed",
         [](Presenter& p) { p.videosAnswered(false, creatorOffline()); },
         {"videos loading off", "videos error offline"}},
        {"more videos",
         [](Presenter& p) { p.videosAnswered(true, VideoTalentEntity{}); },
         {"load more off", "more videos"}},
        {"more videos failed",
         [](Presenter& p) { p.videosAnswered(true, creatorOffline()); },
         {"load more off"}},
        {"first competitions undecodable",
         [](Presenter& p) {
             p.competitionsAnswered(false, ApiFailure{ApiFailure::Kind::decode, "Internal Error", 0});
         },
         {"competitions loading off", "competitions error Internal Error"}},
        {"more competitions",
         [](Presenter& p) { p.competitionsAnswered(true, OtherUsersTalentCompetitionEntity{}); },
         {"load more off", "more competitions"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = std::make_unique<RecordingCreatorPage>();
        auto presenter = std::make_shared<Presenter>();
        presenter->view = page.get();
        c.answer(*presenter);
        EXPECT_EQ(page->seen, c.seen);
        page.reset();
        c.answer(*presenter); // after the page left: nothing to draw on, nothing breaks
    }
}

} // namespace
} // namespace orvo
