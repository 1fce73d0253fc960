// The own-profile presenter over a recording page and a recording interactor: what it asks for,
// the lists, paging and task state it keeps from each answer, what it tells the page to draw, and
// answers after the page has gone; no network and no window.
#include "Classes/UGC/TalentUsersNew/UsersTalentNewPresenter.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

// Gives drawLists a plain text per way of redrawing, so a redraw can be compared like the other
// records. The switch has no default, which lets a compiler warn when an enumerator has no case
// here. The toTop case breaks out to the last return, and a value outside the enum would end there
// too.
const char* redrawName(UsersTalentNewRedraw how) {
    switch (how) {
    case UsersTalentNewRedraw::rows:
        return "lists";
    case UsersTalentNewRedraw::scrollEnded:
        return "lists scroll ended";
    case UsersTalentNewRedraw::toTop:
        break;
    }
    return "lists to top";
}

// Stands in for the page and turns each call into one line of text. The tests compare the whole
// vector, so a call too many, a missing call or a changed order all fail. The state passed in is
// mostly left out of the record: only drawTabs keeps something of it, the selected tab.
class RecordingOwnProfile : public UsersTalentNewViewProtocol {
public:
    void showProfileLoading(bool on) override {
        seen.push_back(std::string("profile loading ") + (on ? "on" : "off"));
    }
    void showProfileError(const std::string& message) override { seen.push_back("profile error " + message); }
    void drawProfile(const UsersTalentNewState&) override { seen.push_back("profile"); }
    void drawTabs(const UsersTalentNewState& state) override {
        seen.push_back("tabs " + std::to_string(state.selectedTab));
    }
    // The flag becomes part of the text, so a badge switched off, "badge off", differs from a
    // badge that was not touched, which leaves no line.
    void drawTaskBadge(bool hasNew) override {
        seen.push_back(std::string("badge ") + (hasNew ? "on" : "off"));
    }
    void drawSignedOut() override { seen.push_back("signed out"); }
    void showPhotoLoading(bool on) override {
        seen.push_back(std::string("photo loading ") + (on ? "on" : "off"));
    }
    void showPhotoError(const std::string& message) override { seen.push_back("photo error " + message); }
    void displayProfilePicture(const ProfilePictureModel&) override { seen.push_back("picture"); }
    void showListLoading(bool on) override {
        seen.push_back(std::string("list loading ") + (on ? "on" : "off"));
    }
    void drawLists(const UsersTalentNewState&, UsersTalentNewRedraw how) override {
        seen.push_back(redrawName(how));
    }
    void stopLoadMore() override { seen.push_back("footer stopped"); }
    void holdLoadMore() override { seen.push_back("hold"); }
    void showErrorMessageTaskChecker(const std::string& message) override {
        seen.push_back("checker error " + message);
    }

    // Grows in call order and is emptied only by OwnProfileModule::clear().
    std::vector<std::string> seen;
};

// Stands in for the interactor: it notes each request and answers none. A test plays the answer
// itself by calling the presenter's matching Answered method, so it decides when, in what order
// and whether an answer comes.
class RecordingOwnRequests : public UsersTalentNewInteractorInputProtocol {
public:
    void getMyProfile() override { asked.push_back("profile"); }
    void myVideos(std::int64_t page, std::int64_t length, bool more) override {
        list("videos", page, length, more);
    }
    void myCompetitions(std::int64_t page, std::int64_t length, bool more) override {
        list("competitions", page, length, more);
    }
    void myTasks(std::int64_t page, std::int64_t length, bool more) override {
        list("tasks", page, length, more);
    }
    void taskChecker() override { asked.push_back("checker"); }
    // The image bytes are dropped; the record says only that an upload was asked for.
    void uploadProfileImage(const std::string&) override { asked.push_back("photo"); }

    std::vector<std::string> asked;

private:
    // Writes a list request as name, page and length, with " more" for a further page: page 2 with
    // length 10 becomes "competitions 2/10 more", and a first page with length 0 becomes "tasks
    // 1/0".
    void list(const char* name, std::int64_t page, std::int64_t length, bool more) {
        asked.push_back(std::string(name) + " " + std::to_string(page) + "/" + std::to_string(length) +
                        (more ? " more" : ""));
    }
};

// Builds the failure a request may end with. The last value is 7 for a status failure and 0 for
// the other kinds, so only a status failure carries a code.
ApiFailure ownProfileFailure(ApiFailure::Kind kind, std::string message) {
    return ApiFailure{kind, std::move(message), kind == ApiFailure::Kind::status ? 7 : 0};
}

// The message is empty unless given, which lets a test tell a refusal without a text from one that
// has a text to show.
StatusModel statusOf(std::int64_t code, std::string message = "") {
    StatusModel status;
    status.code = code;
    status.messageClient = std::move(message);
    return status;
}

// An accepted profile of user 77. The role is a parameter because the presenter treats "Judges"
// differently: that role cannot stay on the Tasks tab.
OtherUsersTalentProfileEntity ownProfile(std::string role = "user") {
    OtherUsersTalentProfileEntity answer;
    answer.status = statusOf(200);
    // The model has to be in place before the user id and role are written through it.
    answer.data = OtherUsersTalentProfileEntityModel{};
    answer.data->userID = 77;
    answer.data->role = std::move(role);
    return answer;
}

// A list answer with code 200: `rows` rows on page `page` of `pages`, `length` to a page.
template <class Answer>
Answer listPage(std::size_t rows, std::int64_t page, std::int64_t pages, std::int64_t length = 10) {
    Answer answer;
    answer.status = statusOf(200);
    // Fills the list with that many default-built rows. Their contents do not matter to the tests,
    // only their number, except that default-built tasks count as new and turn the badge on.
    answer.data.emplace(rows);
    // The meta part must exist before the pagination is written through it.
    answer.meta.emplace();
    answer.meta->pagination.currentPage = page;
    answer.meta->pagination.perPage = length;
    answer.meta->pagination.totalPage = pages;
    return answer;
}

// Wires a presenter to both recorders. Each test, or each table case, makes its own module, so no
// list, tab or flag carries over from another.
struct OwnProfileModule {
    // Held apart from the presenter so that a test can destroy the page alone and go on sending
    // answers.
    std::unique_ptr<RecordingOwnProfile> page = std::make_unique<RecordingOwnProfile>();
    std::shared_ptr<RecordingOwnRequests> requests = std::make_shared<RecordingOwnRequests>();
    std::shared_ptr<UsersTalentNewPresenter> presenter = std::make_shared<UsersTalentNewPresenter>();

    OwnProfileModule() {
        // The presenter is handed a plain pointer and does not own the page. Tests reset the page
        // and call the presenter again, so its view has to read as gone from then on.
        presenter->view = page.get();
        presenter->interactor = requests;
    }
    const UsersTalentNewState& state() const { return presenter->state(); }
    // Empties both records but leaves the presenter's state alone, so the next comparison covers
    // only what follows while lists, tab and flags carry on.
    void clear() {
        page->seen.clear();
        requests->asked.clear();
    }
};

// Runs each kind of answer against a fresh presenter and compares the complete list of page calls.
// The table shows where the answers differ: an accepted first page ends with "hold" while a
// refused one does not, a failed further page of tasks draws nothing, and a refused further page
// of competitions stops the footer.
TEST(UsersTalentNewPresenter, EachAnswerEndsItsLoadingThenDrawsWhatCame) {
    using Presenter = UsersTalentNewPresenter;
    using Kind = ApiFailure::Kind;
    struct Case {
        std::string name;
        // Kept as a function rather than a value because each case is played twice, once with the
        // page and once without.
        std::function<void(Presenter&)> answer;
        std::vector<std::string> seen;
    };
    const std::vector<Case> cases = {
        {"profile",
         [](Presenter& p) { p.profileAnswered(ownProfile()); },
         {"profile loading off", "profile", "list loading on"}},
        {"profile refused without a text",
         [](Presenter& p) {
             // A refusal with no text still shows an error, with an empty message. The failure
             // with an empty text further down differs: it only ends the loading.
             OtherUsersTalentProfileEntity refused;
             refused.status = statusOf(500);
             p.profileAnswered(refused);
         },
         {"profile loading off", "profile error "}},
        {"profile offline",
         [](Presenter& p) { p.profileAnswered(ownProfileFailure(Kind::network, "offline")); },
         {"profile loading off", "profile error offline"}},
        {"profile failed without a text",
         [](Presenter& p) { p.profileAnswered(ownProfileFailure(Kind::network, "")); },
         {"profile loading off"}},
        {"first videos",
         [](Presenter& p) { p.videosAnswered(false, listPage<VideoTalentEntity>(2, 1, 3)); },
         {"list loading off", "lists to top", "hold"}},
        {"first videos refused",
         [](Presenter& p) { p.videosAnswered(false, VideoTalentEntity{}); },
         {"list loading off", "lists to top"}},
        {"more competitions",
         [](Presenter& p) {
             // A further page, 2 of 3: no list loading is switched off and no hold follows, and
             // the redraw is the one for an ended scroll instead of a jump to the top.
             p.competitionsAnswered(true, listPage<UsersTalentNewCompetitionEntity>(2, 2, 3));
         },
         {"lists scroll ended"}},
        {"more competitions refused",
         [](Presenter& p) { p.competitionsAnswered(true, UsersTalentNewCompetitionEntity{}); },
         {"lists", "footer stopped"}},
        {"first tasks undecodable",
         [](Presenter& p) { p.tasksAnswered(false, ownProfileFailure(Kind::decode, "Internal Error")); },
         {"list loading off", "lists"}},
        {"first tasks, one page",
         [](Presenter& p) { p.tasksAnswered(false, listPage<UsersTalentNewTaskEntity>(2, 1, 1)); },
         {"list loading off", "badge on", "lists to top", "hold"}},
        {"more tasks failed",
         [](Presenter& p) { p.tasksAnswered(true, ownProfileFailure(Kind::network, "offline")); },
         {}},
        {"acknowledged",
         [](Presenter& p) {
             // Only an answer with code 200 clears the badge and redraws. The three cases after it
             // leave the badge alone: a refused and an undecodable acknowledgement pass silently,
             // while a network failure shows its text.
             UserTalentNewTaskCheckerEntity checked;
             checked.status = statusOf(200);
             p.taskCheckerAnswered(checked);
         },
         {"badge off", "lists"}},
        {"acknowledgement refused",
         [](Presenter& p) { p.taskCheckerAnswered(UserTalentNewTaskCheckerEntity{}); },
         {}},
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
        // Names the case in a failure message, since all cases share the same expectation line.
        SCOPED_TRACE(c.name);
        OwnProfileModule module;
        c.answer(*module.presenter);
        EXPECT_EQ(module.page->seen, c.seen);
        // Destroys the page while the presenter lives on, as when an answer arrives after the user
        // has left.
        module.page.reset();
        c.answer(*module.presenter); // after the page left: nothing to draw on, nothing breaks
    }
}

// The profile comes first, then the shown tab's first page; a tab starts its list over, and the
// end of the list asks for the next page once, with the length each list uses.
TEST(UsersTalentNewPresenter, AsksForTheShownTabPageByPage) {
    OwnProfileModule module;
    // The first appearance asks for the profile alone. The list request waits for the profile's
    // answer, so the records show "videos 1/100" only after profileAnswered.
    module.presenter->pageWillAppear(true);
    EXPECT_EQ(module.page->seen, (std::vector<std::string>{"tabs 0", "profile loading on"}));
    module.presenter->profileAnswered(ownProfile());
    EXPECT_EQ(module.requests->asked, (std::vector<std::string>{"profile", "videos 1/100"}));
    ASSERT_TRUE(module.state().profileData);
    EXPECT_EQ(module.state().profileData->userID, 77);

    module.clear();
    // There is no tab 4: the call returns false, and the request list checked below holds nothing
    // for it.
    EXPECT_FALSE(module.presenter->tabSelected(4));
    ASSERT_TRUE(module.presenter->tabSelected(2));
    EXPECT_EQ(module.state().shownList(), UsersTalentNewList::competitions);
    // Ten rows, page 1 of 3. The presenter now holds further loading until loadMoreHoldEnded.
    module.presenter->competitionsAnswered(false, listPage<UsersTalentNewCompetitionEntity>(10, 1, 3));
    EXPECT_EQ(module.state().listCompetition.size(), 10u);
    EXPECT_TRUE(module.state().isRequestLoadMore) << "held while the first rows are laid out";
    // Comes while the hold is on and asks for nothing. Only the call after loadMoreHoldEnded sends
    // "competitions 2/10 more"; the first page had been asked with length 0.
    module.presenter->listEndReached();
    module.presenter->loadMoreHoldEnded();
    module.presenter->listEndReached();
    module.presenter->listEndReached(); // already on its way
    EXPECT_EQ(module.requests->asked,
              (std::vector<std::string>{"competitions 1/0", "competitions 2/10 more"}));
    // The answer says it is page 3 of 3 although page 2 was asked for, which brings the list to
    // its end in one step. Its 10 rows are added to the 10 already there.
    module.presenter->competitionsAnswered(true, listPage<UsersTalentNewCompetitionEntity>(10, 3, 3));
    EXPECT_EQ(module.state().listCompetition.size(), 20u);
    // With the flag down, the next listEndReached is not blocked by a request under way. That it
    // still asks for nothing comes from the page count.
    EXPECT_FALSE(module.state().isRequestLoadMore);
    module.presenter->listEndReached(); // the last page came
    EXPECT_EQ(module.requests->asked.size(), 2u);

    // A first page of tasks too short to scroll asks for the next at once.
    module.clear();
    ASSERT_TRUE(module.presenter->tabSelected(3));
    // Four rows, page 1 of 3, four to a page. The request for page 2 goes out without a call to
    // listEndReached and carries the length 4.
    module.presenter->tasksAnswered(false, listPage<UsersTalentNewTaskEntity>(4, 1, 3, 4));
    EXPECT_EQ(module.requests->asked, (std::vector<std::string>{"tasks 1/0", "tasks 2/4 more"}));
    EXPECT_TRUE(module.state().isHaveNew);
}

// Sends four first-page answers in a row to one presenter: good, failed, refused, good. Each has
// to replace what the one before left, both rows and message.
TEST(UsersTalentNewPresenter, ARefusedOrFailedListShowsItsMessage) {
    OwnProfileModule module;
    module.presenter->tabSelected(3);
    module.presenter->tasksAnswered(false, listPage<UsersTalentNewTaskEntity>(12, 1, 1));
    // Here the text comes from the failure itself; for the refusal below it comes from the
    // status's client message.
    module.presenter->tasksAnswered(false, ownProfileFailure(ApiFailure::Kind::network, "offline"));
    EXPECT_EQ(module.state().errorMessage, std::optional<std::string>("offline"));
    EXPECT_TRUE(module.state().listTask.empty()) << "a failed task list loses its rows";

    UsersTalentNewTaskEntity refused;
    refused.status = statusOf(500, "Server busy");
    module.presenter->tasksAnswered(false, refused);
    EXPECT_EQ(module.state().errorMessage, std::optional<std::string>("Server busy"));
    // The good answer had set the page count to 1; a refusal puts it back to 0.
    EXPECT_EQ(module.state().totalPage, 0);

    module.presenter->tasksAnswered(false, listPage<UsersTalentNewTaskEntity>(12, 1, 1));
    // A good answer has to clear the old message, or the page would show an error along with rows.
    EXPECT_FALSE(module.state().errorMessage);
    EXPECT_EQ(module.state().listTask.size(), 12u);
}

// A judge has no Tasks tab: a profile of a judge arriving while it was chosen shows the first tab.
TEST(UsersTalentNewPresenter, AJudgesProfileFallsBackFromTheTasksTab) {
    OwnProfileModule module;
    module.presenter->tabSelected(3);
    // Drops the tasks request made by choosing the tab, so the check below sees only what the
    // profile's arrival asks for.
    module.clear();
    module.presenter->profileAnswered(ownProfile("Judges"));
    // The tab has to change before the list is requested: the single request is for videos, not
    // for tasks.
    EXPECT_EQ(module.state().selectedTab, 0);
    EXPECT_EQ(module.requests->asked, (std::vector<std::string>{"videos 1/100"}));
}

TEST(UsersTalentNewPresenter, TaskSectionsOpenAndTheAcknowledgementChecksThemAll) {
    OwnProfileModule module;
    module.presenter->tabSelected(3);
    module.presenter->tasksAnswered(false, listPage<UsersTalentNewTaskEntity>(12, 1, 1));
    module.clear();
    // Tapping 2, 0 and 2 opens section 2, opens section 0 and closes section 2 again, which leaves
    // {0}. Each tap sends a checker request, the closing one included.
    module.presenter->sectionTapped(2);
    module.presenter->sectionTapped(0);
    module.presenter->sectionTapped(2);
    EXPECT_EQ(module.state().selectedSection, std::vector<int>{0});
    EXPECT_EQ(module.requests->asked, (std::vector<std::string>{"checker", "checker", "checker"}));
    UserTalentNewTaskCheckerEntity checked;
    checked.status = statusOf(200);
    module.presenter->taskCheckerAnswered(checked);
    EXPECT_FALSE(module.state().isHaveNew);
    // One accepted acknowledgement marks all 12 rows, whichever sections are open.
    for (const auto& task : module.state().listTask) {
        EXPECT_TRUE(task.checked);
    }
    // The section's tab bar's own reading, and a later appearance after signing out.
    module.clear();
    module.presenter->setHasNewTasks(true);
    module.presenter->pageWillAppear(true); // first appearance
    module.clear();
    // A second appearance while signed in draws nothing and asks for nothing: the page's list
    // below begins with "signed out", and the single "profile" request belongs to the last
    // appearance.
    module.presenter->pageWillAppear(true);
    // Signing out clears the new-task flag as well as the badge, so a later user does not inherit
    // it.
    module.presenter->pageWillAppear(false);
    EXPECT_EQ(module.page->seen, (std::vector<std::string>{"signed out", "badge off"}));
    EXPECT_FALSE(module.state().isHaveNew);
    module.presenter->pageWillAppear(true);
    EXPECT_EQ(module.requests->asked, (std::vector<std::string>{"profile"})) << "signed out: loaded afresh";
}

// The presenter keeps how each request went: on its way once asked, then the answer or the
// failure's text, also once the page has gone.
TEST(UsersTalentNewPresenterState, EachRequestIsKeptFromAskingToItsAnswer) {
    using Kind = ApiFailure::Kind;
    OwnProfileModule module;
    // A reference to the module's pointer, which stays valid when the page alone is reset below.
    auto& presenter = module.presenter;
    presenter->getMyProfile();
    presenter->getMyVideos(1, 10, false);
    presenter->uploadProfileImage("jpeg");
    EXPECT_TRUE(presenter->state().profile->isLoading());
    EXPECT_TRUE(presenter->state().videos->isLoading());
    EXPECT_TRUE(presenter->state().photo->isLoading());
    // A request that was never made has no state at all, which differs from one that is loading,
    // loaded or failed.
    EXPECT_FALSE(presenter->state().tasks) << "never asked";

    // From here on there is no page, so the checks below rest on the presenter's state alone.
    module.page.reset();
    presenter->profileAnswered(ownProfileFailure(Kind::network, "offline"));
    EXPECT_EQ(*presenter->state().profile, LoadState<OtherUsersTalentProfileEntity>::failed("offline"));
    // Kept in a constant so that the stored state can be compared with the whole answer, not just
    // its row count.
    const auto videos = listPage<VideoTalentEntity>(3, 1, 2);
    presenter->videosAnswered(false, videos);
    EXPECT_EQ(*presenter->state().videos, LoadState<VideoTalentEntity>::loaded(videos));
    EXPECT_EQ(presenter->state().listVideo.size(), 3u);
    // The request's state and the rows part ways here: the state turns to failed with "Later"
    // while the three rows of the first page stay.
    presenter->videosAnswered(true, ownProfileFailure(Kind::status, "Later"));
    EXPECT_EQ(*presenter->state().videos, LoadState<VideoTalentEntity>::failed("Later"));
    EXPECT_EQ(presenter->state().listVideo.size(), 3u) << "a failed further page keeps the rows";
    presenter->profileImageAnswered(ownProfileFailure(Kind::status, "Too large"));
    EXPECT_EQ(*presenter->state().photo, LoadState<ProfilePictureModel>::failed("Too large"));
}

} // namespace
} // namespace orvo
