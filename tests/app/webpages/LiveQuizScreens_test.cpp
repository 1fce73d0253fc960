// The live quiz screens driven by an operator: a second document-store client writes the quiz's
// status and question documents while the run loop's virtual clock runs the countdown.
#include "../web/WebPageFixture.hpp"

#include "Classes/CustomView/OrvoPlusPopupView.hpp"
#include "Classes/CustomView/PopUpNibs.hpp"
#include "Classes/UI/Home/Model/LandscapeLargeCollectionCellEntity.hpp"
#include "Classes/UI/LiveQuiz/AnswerChoiceCell.hpp"
#include "Classes/UI/LiveQuiz/GuideQuizViewController.hpp"
#include "Classes/UI/LiveQuiz/LiveQuizViewController.hpp"
#include "Classes/UI/LiveQuiz/QuizItemOpening.hpp"
#include "Classes/UI/LiveQuiz/QuizTimerRecord.hpp"
#include "Classes/UI/LiveQuiz/ResultQuizViewController.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "ScreenKit/Helpers/PopupMessage.hpp"
#include "kits/http/TransportSettings.hpp"
#include "platform/docstore/Firestore.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/uikit/VectorAnimationView.hpp"
#include "support/WaitTimeout.hpp"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvo::test {
namespace {

using Screen = LiveQuizViewController;

const std::string kQuizStream = "https://stream.orvo.example/media/live/quiz/6/500/index.m3u8";

// Builds the fields of a question document. Position 2 of 10 gives the heading "Questions 2-10",
// and the three options give three rows. Option ids run from 1 while rows run from 0, so a test
// that mixes them up gets the wrong value.
boost::json::object question(std::int64_t id, std::int64_t duration,
                             const std::string& text = "Is it live?") {
    return boost::json::object{
        {"question_id", id},
        {"question", text},
        {"sort", 2},
        {"total", 10},
        {"duration", duration},
        {"options", boost::json::array{boost::json::object{{"id", 1}, {"value", "Yes"}},
                                       boost::json::object{{"id", 2}, {"value", "No"}},
                                       boost::json::object{{"id", 3}, {"value", "Both"}}}}};
}

// Routes on the demo service answer the screens' HTTP requests, and its document store carries the
// operator's writes to them. Tests wait with runUntil for what arrives over these channels and use
// tick for time that must pass.
class LiveQuizScreenTest : public WebPageFixture {
protected:
    void SetUp() override {
        WebPageFixture::SetUp();
        registerPopUpNibs();
        // Puts the store back to its seed, so status and question documents written by an earlier
        // test can't reach this test's screens.
        demo().documentStore().resetToSeed();
        platform::FirestoreSettings settings;
        settings.transport = kits::http::TransportSettings::fromBundle(platform::Bundle::main());
        settings.longPollSeconds = 2;
        // The operator gets a client of its own, so a write reaches a screen by way of the store
        // and not through state the two share.
        operatorStore.emplace(settings);
    }
    void TearDown() override {
        // The shown pop-up is reached through free functions, not through the fixture, so one left
        // open is closed here before the base class takes down the rest.
        hidePopupMessage();
        WebPageFixture::TearDown();
    }

    // The operator's write, waited for; the screens hear it through their own listeners.
    void write(const std::string& collection, const std::string& id, boost::json::object fields) {
        bool done = false;
        operatorStore->collection(collection).document(id).setData(std::move(fields), [&](const auto&) {
            done = true;
        });
        // A fatal failure here ends only this helper, not the calling test, which goes on to its
        // own waits.
        ASSERT_TRUE(loop().runUntil([&] { return done; }, support::kWaitTimeoutSeconds));
    }

    // Answers the link and the posted answer, with the same verdict whatever choice is sent. The
    // result request is not routed; a test that needs it adds that route itself.
    void routeQuiz(std::int64_t quizId, std::int64_t rightAnswer) {
        demo().addRoute("GET", "/api/v1/live-quiz/" + std::to_string(quizId) + "/url",
                        demo_service::Response::json(boost::json::parse(
                            R"({"data":{"id":1,"url":")" + kQuizStream +
                            R"("},"status":{"code":0,"message_client":"","message_server":""}})")));
        demo().addRoute("POST", "/api/v1/quiz/" + std::to_string(quizId) + "/answer",
                        demo_service::Response::json(boost::json::parse(
                            R"({"data":{"right_answer":)" + std::to_string(rightAnswer) +
                            R"(},"status":{"code":0,"message_client":"","message_server":""}})")));
    }

    // Pushes the quiz screen and waits until it follows the status document.
    std::shared_ptr<Screen> open(std::int64_t quizId) {
        auto screen = std::make_shared<Screen>();
        screen->open(quizId);
        navigation->pushViewController(screen, false);
        // The screen starts to follow the status only once its link has arrived, so this wait also
        // covers the link request. The check is non-fatal because a fatal one can't be used in a
        // function that returns a value.
        EXPECT_TRUE(
            loop().runUntil([&] { return screen->isListeningToStatus(); }, support::kWaitTimeoutSeconds));
        return screen;
    }

    // Collects the answer bodies for one quiz in the order they were sent. The request log keeps
    // growing during a test, so the count covers everything since the log was last cleared.
    std::vector<boost::json::value> answersSent(std::int64_t quizId) {
        std::vector<boost::json::value> bodies;
        for (const auto& request : demo().requests()) {
            if (request.path == "/api/v1/quiz/" + std::to_string(quizId) + "/answer") {
                bodies.push_back(boost::json::parse(request.body));
            }
        }
        return bodies;
    }

    // Lays the table out first, so the rows match the current question. The pointer is borrowed
    // from the table and is null if there is no such cell; tests ask for the row again each time
    // instead of keeping it over a reload.
    AnswerChoiceCell* row(Screen& screen, int index) {
        screen.outlets().answerTableView->layoutIfNeeded();
        return dynamic_cast<AnswerChoiceCell*>(
            screen.outlets().answerTableView->cellForRow(platform::IndexPath::forRow(index, 0)));
    }

    // Moves the clock in single seconds instead of one jump, so the countdown is stepped the way
    // it runs on a device.
    void tick(Screen& screen, int seconds) {
        for (int second = 0; second < seconds; ++second) {
            loop().advance(1);
        }
        (void)screen;
    }

    // Empty until SetUp, because the settings it is built from are put together there.
    std::optional<platform::Firestore> operatorStore;
};

TEST_F(LiveQuizScreenTest, AQuestionCountsDownLocksSendsOnceAndShowsTheVerdict) {
    // The right answer is option 2. The test picks option 1, so the red, green and idle colours
    // can be checked together.
    routeQuiz(77, 2);
    auto screen = open(77);
    write("quiz", "77", question(1, 10));
    write("statusQuiz", "77", {{"isActive", true}, {"show", "question"}});
    // The question was written before the status that shows it, so it is already in the store when
    // the screen begins to follow it.
    ASSERT_TRUE(
        loop().runUntil([&] { return screen->quiz().question.has_value(); }, support::kWaitTimeoutSeconds));
    // The panel is 50 high for each option plus 120 for the rest: 270 with three options.
    EXPECT_EQ(screen->outlets().questionView->frame().size.height, 50 * 3 + 120);
    EXPECT_EQ(screen->outlets().questionCountLabel->text(), "Questions 2-10");
    EXPECT_EQ(screen->outlets().questionLabel->text(), "Is it live?");
    ASSERT_NE(row(*screen, 0), nullptr);
    EXPECT_EQ(row(*screen, 0)->answerButton->currentTitle(), std::optional<std::string>("A. Yes"));
    EXPECT_EQ(row(*screen, 2)->answerButton->currentTitle(), std::optional<std::string>("C. Both"));

    row(*screen, 0)->answerButton->sendActions(platform::touchUpInside);
    // What is kept is the option's id, 1, not its row, 0. The id is also what goes out as
    // answer_id.
    EXPECT_EQ(screen->quiz().selectedOptionId, 1);
    EXPECT_EQ(row(*screen, 0)->answerButton->backgroundColor(), std::optional(Screen::kSelectedBlue));
    EXPECT_EQ(row(*screen, 1)->answerButton->backgroundColor(), std::optional(Screen::kIdleGrey));
    // White does not read on the chosen blue: its title turns dark, the others stay white.
    EXPECT_EQ(row(*screen, 0)->answerButton->titleColor(platform::normal), std::optional(Screen::kDarkTitle));
    EXPECT_EQ(row(*screen, 1)->answerButton->titleColor(platform::normal),
              std::optional(platform::UIColor::white()));

    // The first tick shows the full time and each later one shows a second less. With a duration
    // of 10, tick 1 shows 00:10, tick 8 shows 00:03 and tick 11 shows 00:00, so a countdown takes
    // one tick more than its duration.
    tick(*screen, 1);
    EXPECT_EQ(screen->outlets().timerLabel->text(), "00:10");
    tick(*screen, 7);
    EXPECT_EQ(screen->outlets().timerLabel->text(), "00:03");
    EXPECT_FALSE(screen->outlets().largeTimerLabel->isHidden());
    EXPECT_FALSE(screen->outlets().answerTableView->isUserInteractionEnabled());
    // The tap is sent to the button itself and not through the table, whose interaction is already
    // off. It must still leave the choice at 1.
    row(*screen, 1)->answerButton->sendActions(platform::touchUpInside);
    EXPECT_EQ(screen->quiz().selectedOptionId, 1) << "the choice is locked 3 s before the end";
    // The lock doesn't send the choice: nothing goes out until the countdown reaches zero.
    EXPECT_TRUE(answersSent(77).empty());

    tick(*screen, 3);
    EXPECT_EQ(screen->outlets().timerLabel->text(), "00:00");
    EXPECT_EQ(screen->outlets().largeTimerLabel->text(), "0");
    // Zero on the clock only starts the request. The verdict comes with its answer, so the row
    // colours can't be checked before this wait ends.
    ASSERT_TRUE(loop().runUntil([&] { return screen->quiz().correctAnswerId.has_value(); },
                                support::kWaitTimeoutSeconds));
    // Comparing the whole list shows that there is exactly one request as well as what it holds.
    // The bodies are compared as parsed JSON, so key order doesn't matter.
    EXPECT_EQ(answersSent(77),
              std::vector<boost::json::value>{boost::json::parse(R"({"question_id":1,"answer_id":1})")});
    // The chosen option 1 is wrong and turns red, the right option 2 turns green though it wasn't
    // chosen, and option 3 stays grey. Titles follow their background: white on red, dark on
    // green.
    EXPECT_EQ(row(*screen, 0)->answerButton->backgroundColor(), std::optional(Screen::kWrongRed));
    EXPECT_EQ(row(*screen, 1)->answerButton->backgroundColor(), std::optional(Screen::kCorrectGreen));
    EXPECT_EQ(row(*screen, 2)->answerButton->backgroundColor(), std::optional(Screen::kIdleGrey));
    EXPECT_EQ(row(*screen, 0)->answerButton->titleColor(platform::normal),
              std::optional(platform::UIColor::white()));
    EXPECT_EQ(row(*screen, 1)->answerButton->titleColor(platform::normal), std::optional(Screen::kDarkTitle));

    // The same question again: texts follow, but nothing restarts, unlocks or goes out again.
    write("quiz", "77", question(1, 10, "Is it still live?"));
    ASSERT_TRUE(
        loop().runUntil([&] { return screen->outlets().questionLabel->text() == "Is it still live?"; },
                        support::kWaitTimeoutSeconds));
    // Twelve ticks are more than the eleven a 10 second countdown needs, so a restarted one would
    // have run out and posted a second answer by now.
    tick(*screen, 12);
    EXPECT_FALSE(screen->quiz().isTimerEnabled);
    EXPECT_FALSE(screen->outlets().answerTableView->isUserInteractionEnabled());
    EXPECT_EQ(screen->quiz().correctAnswerId, std::optional<std::int64_t>(2));
    EXPECT_EQ(answersSent(77).size(), 1u);

    // A new question under 3 s: the choice is cleared and the answer (none: 0) still goes out, once.
    write("quiz", "77", question(2, 2));
    ASSERT_TRUE(
        loop().runUntil([&] { return screen->quiz().activeQuizId == 2; }, support::kWaitTimeoutSeconds));
    // The value -1 means that no row is chosen; 0 would be the first row. The old verdict has to
    // go too, or its colours would mark the new question's options.
    EXPECT_EQ(screen->quiz().indexAnswered, -1);
    EXPECT_FALSE(screen->quiz().correctAnswerId);
    // A duration of 2 starts inside the locked last 3 seconds and reaches zero on the third tick.
    // Six ticks leave room for a mistaken second send.
    tick(*screen, 6);
    ASSERT_TRUE(loop().runUntil([&] { return answersSent(77).size() == 2; }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(answersSent(77)[1], boost::json::parse(R"({"question_id":2,"answer_id":0})"));
    // Lets work still under way finish before counting again, since the wait above ended as soon
    // as the second answer appeared.
    drain();
    EXPECT_EQ(answersSent(77).size(), 2u);

    // "hide" closes the panel; "result" ends the quiz on its pop-up, whose button opens the result.
    write("statusQuiz", "77", {{"isActive", true}, {"show", "hide"}});
    // A hidden panel is one of zero height, so the height is what to wait for. The quiz itself
    // goes on and the status is still followed.
    ASSERT_TRUE(loop().runUntil([&] { return screen->outlets().questionView->frame().size.height == 0; },
                                support::kWaitTimeoutSeconds));
    // Routed before the pop-up's button is pressed, because the screen that button opens asks for
    // this result.
    demo().addRoute(
        "GET", "/api/v1/quiz/77/result",
        demo_service::Response::jsonText(
            R"({"data":{"total_point":15},"status":{"code":0,"message_client":"","message_server":""}})"));
    write("statusQuiz", "77", {{"isActive", true}, {"show", "result"}});
    ASSERT_TRUE(
        loop().runUntil([&] { return shownPopupMessage() != nullptr; }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(shownPopupMessage()->titleLabel->text(), "Questions End");
    // The button that leads on to the result is the pop-up's cancel button.
    shownPopupMessage()->cancelButton->sendActions(platform::touchUpInside);
    auto* result = dynamic_cast<ResultQuizViewController*>(navigation->topViewController());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->liveQuizId, std::optional<std::int64_t>(77));
    // Once the result screen covers it, the quiz screen must have stopped following, or later
    // status writes could act on a quiz that has ended.
    EXPECT_FALSE(screen->isLiveQuizVc());
    EXPECT_FALSE(screen->isListeningToStatus());
}

// Leaving saves the countdown and stops following: a later write changes nothing. A new screen for
// the same question resumes from the saved record.
TEST_F(LiveQuizScreenTest, LeavingStopsTheScreenAndReturningResumesTheCountdown) {
    routeQuiz(78, 3);
    // A record left by an earlier screen would change where this countdown starts, so the first
    // visit begins with none.
    Defaults::remove(DefaultsKeys::quizTimer);
    auto screen = open(78);
    write("quiz", "78", question(9, 20));
    write("statusQuiz", "78", {{"isActive", true}, {"show", "question"}});
    ASSERT_TRUE(
        loop().runUntil([&] { return screen->quiz().question.has_value(); }, support::kWaitTimeoutSeconds));
    row(*screen, 1)->answerButton->sendActions(platform::touchUpInside);
    tick(*screen, 5);
    // Five ticks of a 20 second countdown show 20, 19, 18, 17 and 16. The label is one ahead of
    // the time left, which is 15 and is the number saved below.
    EXPECT_EQ(screen->outlets().timerLabel->text(), "00:16");

    navigation->popViewController(false);
    EXPECT_FALSE(screen->isLiveQuizVc());
    EXPECT_FALSE(screen->isListeningToStatus());
    EXPECT_FALSE(screen->isListeningToQuestion());
    // The fields are the question's id 9, the 15 seconds left, the chosen option's id 2, the
    // verdict with 0 for none yet, and the chosen row 1. Their order is a stored format: a screen
    // opened later reads it back.
    EXPECT_EQ(Defaults::get(DefaultsKeys::quizTimer), std::optional<std::string>("9||15||2||0||1"));
    write("quiz", "78", question(10, 20, "Another"));
    bool heard = false;
    // A listener of the test's own shows that the new question has been delivered. Without it, the
    // left screen's silence might only mean that the write hadn't arrived yet.
    auto check = operatorStore->collection("quiz").document("78").addSnapshotListener(
        false, [&](const auto& state, const auto&) { heard = state && state->exists(); });
    ASSERT_TRUE(loop().runUntil([&] { return heard; }, support::kWaitTimeoutSeconds));
    drain();
    // Thirty ticks would use up the 15 seconds left, so a countdown still running would have
    // changed the label and sent an answer.
    tick(*screen, 30);
    // The local pointer keeps the popped screen alive, so its state can still be read.
    EXPECT_EQ(screen->quiz().activeQuizId, 9);
    EXPECT_EQ(screen->outlets().timerLabel->text(), "00:16");
    EXPECT_TRUE(answersSent(78).empty());
    // The callback writes to a local variable, so the listener is removed before the test goes on
    // to use the loop again.
    check.remove();

    // The saved record names question 9, so that question goes back into the store before the new
    // screen opens.
    write("quiz", "78", question(9, 20));
    auto again = open(78);
    ASSERT_TRUE(
        loop().runUntil([&] { return again->quiz().activeQuizId == 9; }, support::kWaitTimeoutSeconds));
    // The time comes from the record, 15, and not from the document's duration of 20.
    EXPECT_EQ(again->quiz().totalTime, 15);
    tick(*again, 1);
    // A resumed countdown also shows its full remaining time on the first tick: 15, not 14.
    EXPECT_EQ(again->outlets().timerLabel->text(), "00:15");
}

// Each record is for question 4, the one in the store, so what the screen does is decided by the
// record's other fields.
TEST_F(LiveQuizScreenTest, ACountdownRecordRestoresAsTheLeftScreenHadIt) {
    struct Case {
        const char* name;
        std::string record;
        bool sends;
        std::optional<std::int64_t> verdict;
    };
    // With no time left, a verdict field of 0 means the answer was never settled, so choice 2 is
    // posted again; a verdict of 3 is taken as it stands and nothing goes out. A time that isn't a
    // number starts no countdown and sends nothing.
    const Case cases[] = {
        {"ended with a choice and no verdict: sent again", "4||0||2||0||1", true, std::nullopt},
        {"ended with its verdict: shown, not sent", "4||0||2||3||1", false, 3},
        {"not a number: no countdown", "4||x||2||0||1", false, std::nullopt},
    };
    routeQuiz(79, 3);
    // The documents are written once for the whole table. Each case opens a new screen on the same
    // quiz, with only the stored record changed.
    write("quiz", "79", question(4, 20));
    write("statusQuiz", "79", {{"isActive", true}, {"show", "question"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one quiz and so one path; without this, the first case's answer would be
        // counted in the next ones.
        demo().clearRequests();
        // Leaving a screen can save a record of its own, so the case's record is set after the
        // previous screen has been popped and before the new one opens.
        Defaults::set(DefaultsKeys::quizTimer, c.record);
        auto screen = open(79);
        ASSERT_TRUE(
            loop().runUntil([&] { return screen->quiz().activeQuizId == 4; }, support::kWaitTimeoutSeconds));
        if (c.sends) {
            ASSERT_TRUE(
                loop().runUntil([&] { return answersSent(79).size() == 1; }, support::kWaitTimeoutSeconds));
            EXPECT_EQ(answersSent(79)[0], boost::json::parse(R"({"question_id":4,"answer_id":2})"));
        }
        // Where the answer is sent again, its verdict may or may not have arrived by now, so that
        // case is made false on both sides. For the others only the presence of a verdict is
        // compared, not its number.
        EXPECT_EQ(screen->quiz().correctAnswerId.has_value() && !c.sends, c.verdict.has_value());
        // Gives a countdown started by mistake time to show itself before the requests are
        // counted.
        tick(*screen, 3);
        drain();
        EXPECT_EQ(answersSent(79).size(), c.sends ? 1u : 0u);
        EXPECT_EQ(screen->quiz().isTimerEnabled, false);
        // Takes the screen off the stack, so it no longer follows the quiz while the next case
        // runs.
        navigation->popViewController(false);
    }
}

// Snapshots are handed straight to the handlers, which makes each outcome immediate and needs no
// writes or waits.
TEST_F(LiveQuizScreenTest, StatusSnapshotsActOnlyOnAnActiveQuiz) {
    routeQuiz(80, 1);
    auto screen = open(80);
    // The flag must be the boolean true. A missing flag, the string "true" and false each leave
    // the question unfollowed, although show asks for it.
    for (const auto& status : {boost::json::object{{"show", "question"}},
                               boost::json::object{{"isActive", "true"}, {"show", "question"}},
                               boost::json::object{{"isActive", false}, {"show", "question"}}}) {
        screen->handleStatus(platform::DocumentState{"80", status, {}}, std::nullopt);
        EXPECT_FALSE(screen->isListeningToQuestion());
    }
    // The same call with a real true does start following, so the refusals above come from the
    // flag and not from the rest of the document.
    screen->handleStatus(
        platform::DocumentState{"80", boost::json::object{{"isActive", true}, {"show", "question"}}, {}},
        std::nullopt);
    EXPECT_TRUE(screen->isListeningToQuestion());

    // A question document that does not decode leaves the question shown.
    screen->handleQuestion(platform::DocumentState{"80", question(6, 10), {}}, std::nullopt);
    // The id is a string here, so the record fails to decode as a whole. The screen keeps question
    // 6 and its text instead of showing a half-filled one.
    screen->handleQuestion(platform::DocumentState{"80", boost::json::object{{"question_id", "7"}}, {}},
                           std::nullopt);
    EXPECT_EQ(screen->quiz().activeQuizId, 6);
    EXPECT_EQ(screen->outlets().questionLabel->text(), "Is it live?");
}

TEST_F(LiveQuizScreenTest, AFailedLinkIsAskedForAgainByTheRetryButton) {
    demo().addRoute("GET", "/api/v1/live-quiz/81/url",
                    demo_service::Response::text("<html>down</html>", 500, "text/html"));
    // Pushed by hand because the open helper waits for the status to be followed, which can't
    // happen while the link fails.
    auto screen = std::make_shared<Screen>();
    screen->open(81);
    navigation->pushViewController(screen, false);
    ASSERT_TRUE(loop().runUntil([&] { return screen->quiz().state == Screen::State::error; },
                                support::kWaitTimeoutSeconds));
    EXPECT_FALSE(screen->outlets().retryButton->isHidden());
    // Lets the failed attempt settle before the routes change, so nothing of it is left to meet
    // the new answers.
    drain();
    // The failing route for the same path is removed before the working one is added.
    demo().clearRoutes();
    routeQuiz(81, 1);
    // Clears the first, failed link request from the log, so the count below belongs to the retry
    // alone.
    demo().clearRequests();
    screen->outlets().retryButton->sendActions(platform::touchUpInside);
    ASSERT_TRUE(loop().runUntil([&] { return screen->isListeningToStatus(); }, support::kWaitTimeoutSeconds));
    std::size_t links = 0;
    for (const auto& request : demo().requests()) {
        links += request.path == "/api/v1/live-quiz/81/url" ? 1 : 0;
    }
    // One tap asks for the link once. Following the status afterwards shows that the screen
    // recovers fully without being opened again.
    EXPECT_EQ(links, 1u);
}

TEST_F(LiveQuizScreenTest, TheGuidesButtonFollowsTheStatusAndOpensTheQuiz) {
    routeQuiz(82, 1);
    auto guide = std::make_shared<GuideQuizViewController>();
    guide->liveQuizId = 82;
    guide->descQuiz = "<p>Answer <b>ten</b> questions</p>";
    navigation->pushViewController(guide, false);
    // The header keeps a 16:9 shape across a width of 390, which gives 219.375. Writing 390.0
    // keeps the fraction that integer division would drop.
    EXPECT_EQ(guide->headerImage->frame().size.height, 390.0 * 9 / 16);
    // The tags are gone and the bold word joins its neighbours with single spaces. The text is
    // searched, not compared whole, so space that the conversion adds around the paragraph doesn't
    // matter.
    EXPECT_NE(guide->descTextView->text().find("Answer ten questions"), std::string::npos);
    ASSERT_TRUE(loop().runUntil([&] { return guide->isListeningToStatus(); }, support::kWaitTimeoutSeconds));
    EXPECT_FALSE(guide->playButton->isEnabled()) << "a missing status leaves the button as it was";
    // The guide needs only isActive. Unlike the quiz screen, it enables its button without a show
    // field.
    write("statusQuiz", "82", {{"isActive", true}});
    ASSERT_TRUE(
        loop().runUntil([&] { return guide->playButton->isEnabled(); }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(guide->playButton->backgroundColor(), std::optional(GuideQuizViewController::kPlayRed));
    // A document that exists but holds the string "true" counts as inactive and turns the button
    // off again, whereas a document that is missing changes nothing.
    guide->handleStatus(platform::DocumentState{"82", boost::json::object{{"isActive", "true"}}, {}},
                        std::nullopt);
    EXPECT_FALSE(guide->playButton->isEnabled());
    EXPECT_EQ(guide->playButton->backgroundColor(), std::optional(GuideQuizViewController::kPlayGrey));

    // The action is called directly, since the last status has just disabled the button that
    // normally leads to it.
    guide->playButtonAction();
    auto* quiz = dynamic_cast<LiveQuizViewController*>(navigation->topViewController());
    ASSERT_NE(quiz, nullptr);
    EXPECT_EQ(quiz->quiz().liveQuizId, 82);
    EXPECT_FALSE(guide->isListeningToStatus()) << "a covered guide follows nothing";
    // Following has passed from the guide to the quiz screen, which first needs the link routed at
    // the start of the test.
    ASSERT_TRUE(loop().runUntil([&] { return quiz->isListeningToStatus(); }, support::kWaitTimeoutSeconds));
}

// Opens the result screen once per score and checks the two layouts, which are exact opposites in
// what they hide.
TEST_F(LiveQuizScreenTest, TheResultScreenDrawsTheScoresLayout) {
    struct Case {
        const char* name;
        std::string data;
        bool winner;
        std::string points;
    };
    // The winner's layout is for a score that isn't zero, not for one above zero: -2 gets it and
    // is shown as it is. A missing points field is read as 0 and gives the same layout as a zero
    // score.
    const Case cases[] = {
        {"15 points", R"({"total_point":15})", true, "15"},
        {"0 points", R"({"total_point":0})", false, "0"},
        {"no points field", R"({})", false, "0"},
        {"a negative score", R"({"total_point":-2})", true, "-2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The path is the same for each case, so the previous score's answer is removed first.
        demo().clearRoutes();
        demo().addRoute(
            "GET", "/api/v1/quiz/83/result",
            demo_service::Response::jsonText(
                R"({"data":)" + c.data + R"(,"status":{"code":0,"message_client":"","message_server":""}})"));
        auto result = std::make_shared<ResultQuizViewController>();
        result->liveQuizId = 83;
        navigation->pushViewController(result, false);
        // The title is empty until the answer arrives, so text in it means the layout has been
        // applied.
        ASSERT_TRUE(loop().runUntil([&] { return !result->statusTitleLabel->text().empty(); },
                                    support::kWaitTimeoutSeconds));
        EXPECT_EQ(result->statusTitleLabel->text(), c.winner ? "CONGRATULATION!" : "Don't Worry!");
        // The points are written to the label in both layouts, even where the label is then
        // hidden.
        EXPECT_EQ(result->totalPoinLabel->text(), c.points);
        EXPECT_EQ(result->totalPoinLabel->isHidden(), !c.winner);
        EXPECT_EQ(result->footerLabel->isHidden(), c.winner);
        EXPECT_EQ(result->flagImage->isHidden(), !c.winner);
        for (const auto& container :
             {result->fireworksView1, result->fireworksView2, result->fireworksView3}) {
            EXPECT_EQ(container->isHidden(), !c.winner);
            if (c.winner) {
                // Exactly one animation in each container: a layout applied twice must not stack a
                // second on top. The check is fatal because the next statement reads the first
                // subview.
                ASSERT_EQ(container->subviews().size(), 1u);
                auto* fireworks =
                    dynamic_cast<platform::VectorAnimationView*>(container->subviews()[0].get());
                ASSERT_NE(fireworks, nullptr);
                EXPECT_TRUE(fireworks->isAnimationPlaying());
                EXPECT_EQ(fireworks->loopMode(), platform::VectorAnimationView::LoopMode::loop);
            }
        }
        drain();
        result->closeAction();
        // Closing leaves only the root screen, which is also the stack the next case starts from.
        EXPECT_EQ(navigation->viewControllers().size(), 1u);
        EXPECT_TRUE(result->isCloseClicked);
    }
}

// Opening an item first reads the quiz's status from the store and then decides, so both halves of
// the test wait for the outcome instead of checking right after the call.
TEST_F(LiveQuizScreenTest, AHomeQuizItemOpensTheGuideUnlessTheQuizShowsItsResult) {
    LandscapeLargeCollectionCellEntity item;
    item.contentId = 84;
    item.contentType = "quiz";
    item.terms = "<p>Rules</p>";
    item.landscapeImage = "https://img.orvo.example/images/posters/poster-1.jpg";
    // The quiz is still active here; it is the value "result" in show that turns the visitor away
    // with a pop-up.
    write("statusQuiz", "84", {{"isActive", true}, {"show", "result"}});
    auto home = navigation->topViewController();
    openQuizItem(item, *home);
    ASSERT_TRUE(
        loop().runUntil([&] { return shownPopupMessage() != nullptr; }, support::kWaitTimeoutSeconds));
    EXPECT_EQ(shownPopupMessage()->bodyLabel->text(), "Don't forget to join our next Trivia Quiz");
    // The stack still holds one screen, so the pop-up came instead of the guide and not on top of
    // it.
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    hidePopupMessage();

    write("statusQuiz", "84", {{"isActive", true}, {"show", "question"}});
    openQuizItem(item, *home);
    ASSERT_TRUE(loop().runUntil([&] { return navigation->viewControllers().size() == 2; },
                                support::kWaitTimeoutSeconds));
    auto* guide = dynamic_cast<GuideQuizViewController*>(navigation->topViewController());
    ASSERT_NE(guide, nullptr);
    // The item's content id becomes the quiz id, its terms the guide's description and its
    // landscape image the header. The terms pass on with their tags, which the guide turns into
    // text itself.
    EXPECT_EQ(guide->liveQuizId, 84);
    EXPECT_EQ(guide->descQuiz, "<p>Rules</p>");
    EXPECT_EQ(guide->headerUrl, "https://img.orvo.example/images/posters/poster-1.jpg");
    EXPECT_TRUE(guide->hidesBottomBarWhenPushed());
    // The guide begins its own work when it is pushed, so that is allowed to finish before the
    // fixture is taken down.
    drain();
}

} // namespace
} // namespace orvo::test
