// The own-profile presenter over a recording page: what each answer of the profile, the three
// lists, the tasks acknowledgement and the picture change shows; no network and no window.
#include "Classes/UGC/TalentUsersNew/UsersTalentNewPresenter.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

std::string listName(UsersTalentNewList list) {
    switch (list) {
    case UsersTalentNewList::videos:
        return "videos";
    case UsersTalentNewList::competitions:
        return "competitions";
    case UsersTalentNewList::tasks:
        break;
    }
    return "tasks";
}

class RecordingOwnProfile : public UsersTalentNewViewProtocol {
public:
    void showProfileLoading(bool on) override {
        seen.push_back(std::string("profile loading ") + (on ? "on" : "off"));
    }
    void showProfileError(const std::string& message) override { seen.push_back("profile error " + message); }
    void displayMyProfile(const OtherUsersTalentProfileEntity&) override { seen.push_back("profile"); }
    void showPhotoLoading(bool on) override {
        seen.push_back(std::string("photo loading ") + (on ? "on" : "off"));
    }
    void showPhotoError(const std::string& message) override { seen.push_back("photo error " + message); }
    void displayProfilePicture(const ProfilePictureModel&) override { seen.push_back("picture"); }
    void showListLoading(UsersTalentNewList list, bool on) override {
        seen.push_back(listName(list) + " loading " + (on ? "on" : "off"));
    }
    void showListError(UsersTalentNewList list, const std::string& message) override {
        seen.push_back(listName(list) + " error " + message);
    }
    void setRequestLoadMore(bool on) override {
        seen.push_back(std::string("load more ") + (on ? "on" : "off"));
    }
    void displayMyVideos(const VideoTalentEntity&) override { seen.push_back("videos"); }
    void displayMoreMyVideos(const VideoTalentEntity&) override { seen.push_back("more videos"); }
    void displayMyCompetitions(const UsersTalentNewCompetitionEntity&) override {
        seen.push_back("competitions");
    }
    void displayMoreMyCompetitions(const UsersTalentNewCompetitionEntity&) override {
        seen.push_back("more competitions");
    }
    void displayMyTasks(const UsersTalentNewTaskEntity&) override { seen.push_back("tasks"); }
    void displayMoreMyTasks(const UsersTalentNewTaskEntity&) override { seen.push_back("more tasks"); }
    void displayTaskChecker(const UserTalentNewTaskCheckerEntity&) override { seen.push_back("checked"); }
    void showErrorMessageTaskChecker(const std::string& message) override {
        seen.push_back("checker error " + message);
    }

    std::vector<std::string> seen;
};

ApiFailure ownProfileFailure(ApiFailure::Kind kind, std::string message) {
    return ApiFailure{kind, std::move(message), kind == ApiFailure::Kind::status ? 7 : 0};
}

TEST(UsersTalentNewPresenter, EachAnswerEndsItsLoadingThenShowsWhatCame) {
    using Presenter = UsersTalentNewPresenter;
    using Kind = ApiFailure::Kind;
    struct Case {
        std::string name;
        std::function<void(Presenter&)> answer;
        std::vector<std::string> seen;
    };
    const std::vector<Case> cases = {
        {"profile",
         [](Presenter& p) { p.profileAnswered(OtherUsersTalentProfileEntity{}); },
         {"profile loading off", "profile"}},
        {"profile offline",
         [](Presenter& p) { p.profileAnswered(ownProfileFailure(Kind::network, "offline")); },
         {"profile loading off", "profile error offline"}},
        {"first videos",
         [](Presenter& p) { p.videosAnswered(false, VideoTalentEntity{}); },
         {"videos loading off", "videos"}},
        {"more competitions",
         [](Presenter& p) { p.competitionsAnswered(true, UsersTalentNewCompetitionEntity{}); },
         {"load more off", "more competitions"}},
        {"first tasks undecodable",
         [](Presenter& p) { p.tasksAnswered(false, ownProfileFailure(Kind::decode, "Internal Error")); },
         {"tasks loading off", "tasks error Internal Error"}},
        {"more tasks failed",
         [](Presenter& p) { p.tasksAnswered(true, ownProfileFailure(Kind::network, "offline")); },
         {"load more off"}},
        {"acknowledged",
         [](Presenter& p) { p.taskCheckerAnswered(UserTalentNewTaskCheckerEntity{}); },
         {"checked"}},
        {"acknowledgement undecodable",
         [](Presenter& p) { p.taskCheckerAnswered(ownProfileFailure(Kind::decode, "Internal Error")); },
         {}},
        {"acknowledgement offline",
         [](Presenter& p) { p.taskCheckerAnswered(ownProfileFailure(Kind::network, "offline")); },
         {"checker error offline"}},
        {"picture taken",
         [](Presenter& p) { p.profileImageAnswered(ProfilePictureModel{}); },
         {"photo loading off", "picture"}},
        {"picture refused",
         [](Presenter& p) { p.profileImageAnswered(ownProfileFailure(Kind::status, "Too large")); },
         {"photo loading off", "photo error Too large"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = std::make_unique<RecordingOwnProfile>();
        auto presenter = std::make_shared<Presenter>();
        presenter->view = page.get();
        c.answer(*presenter);
        EXPECT_EQ(page->seen, c.seen);
        page.reset();
        c.answer(*presenter); // after the page left: nothing to draw on, nothing breaks
    }
}

// The presenter keeps how each request went: on its way once asked, then the answer or the
// failure's text, also once the page has gone; a further page replaces the first in the state.
TEST(UsersTalentNewPresenterState, EachRequestIsKeptFromAskingToItsAnswer) {
    using Presenter = UsersTalentNewPresenter;
    using Kind = ApiFailure::Kind;
    auto page = std::make_unique<RecordingOwnProfile>();
    auto presenter = std::make_shared<Presenter>();
    presenter->view = page.get();
    presenter->getMyProfile();
    presenter->getMyVideos(1, 10, false);
    presenter->uploadProfileImage("jpeg");
    EXPECT_TRUE(presenter->state().profile->isLoading());
    EXPECT_TRUE(presenter->state().videos->isLoading());
    EXPECT_TRUE(presenter->state().photo->isLoading());
    EXPECT_FALSE(presenter->state().tasks) << "never asked";

    page.reset();
    presenter->profileAnswered(ownProfileFailure(Kind::network, "offline"));
    EXPECT_EQ(*presenter->state().profile, LoadState<OtherUsersTalentProfileEntity>::failed("offline"));
    VideoTalentEntity videos;
    presenter->videosAnswered(false, videos);
    EXPECT_EQ(*presenter->state().videos, LoadState<VideoTalentEntity>::loaded(videos));
    presenter->videosAnswered(true, ownProfileFailure(Kind::status, "Later"));
    EXPECT_EQ(*presenter->state().videos, LoadState<VideoTalentEntity>::failed("Later"));
    presenter->profileImageAnswered(ownProfileFailure(Kind::status, "Too large"));
    EXPECT_EQ(*presenter->state().photo, LoadState<ProfilePictureModel>::failed("Too large"));
}

} // namespace
} // namespace orvo
