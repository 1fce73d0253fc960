/*
 * Drives the quiz presenter by feeding it questions, status documents, choices and answers, then
 * compares its state with the calls a recording screen wrote down. Requests it sends go to the
 * demo service, whose log shows what went out and how often. The countdown runs on the loop's
 * virtual clock in steps of one second, so its drawing can be checked in order. The countdown
 * tests set or remove the stored timer record before a question arrives, because the presenter
 * resumes from it. The screen reads the overlay from the presenter's state, so the two must be
 * linked before an overlay is drawn.
 */
#include "Classes/UI/LiveQuiz/LiveQuizPresenter.hpp"

#include "support/AppServiceFixture.hpp"
#include "support/WaitTimeout.hpp"

#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "demo_service/Response.hpp"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

// The quiz presenter's answer list over a fake screen, with made-up questions and verdicts: the
// rows it draws, the choice it keeps across question changes, and the verdict's colouring.

struct AnswerListView : LiveQuizView {
    // Answer and status calls go in here and the countdown's drawing in a list of its own, so a
    // test can compare one in full without the other's entries in between. `rows` keeps only the
    // latest drawing.
    std::vector<std::string> calls;
    std::vector<QuizAnswerRow> rows;

    void startLoading() override {}
    void finishLoading() override {}
    void showFailure(const std::string& message) override { calls.push_back("failed:" + message); }
    void showSignInRequired() override {}
    void onQuizLinkSuccess(const std::optional<DataLinkUrlQuiz>&) override {}
    void onAnswerSuccess(const std::optional<AnswerData>&) override { calls.push_back("answered"); }
    void onResultSuccess(const std::optional<ResultQuizData>&) override {}
    void drawAnswers(const std::vector<QuizAnswerRow>& drawn) override {
        rows = drawn;
        calls.push_back("rows");
    }
    // The countdown's drawing, apart from the answers' calls.
    std::vector<std::string> countdown;
    // Not owned. drawOverlay reads through it, so it must be set before a presenter draws an
    // overlay; a screen that only receives status documents can leave it null.
    const LiveQuizState* quiz = nullptr;
    void drawQuestion(const QuizModel& shown, bool opens) override {
        // The prefix tells a question that opens the panel from one that only has its texts
        // redrawn.
        countdown.push_back((opens ? "open " : "texts ") + shown.question.value_or(""));
    }
    // The call carries no value, so the overlay's name is read from the state at this moment; the
    // presenter has to change its state before it asks for the drawing.
    void drawOverlay() override { countdown.push_back("overlay " + overlayName(quiz->state)); }
    void drawCountdown(const std::string& text) override { countdown.push_back(text); }
    void drawLargeTimer(const std::string& digit) override { countdown.push_back("large " + digit); }
    void showLargeTimer(bool shown) override { countdown.push_back(shown ? "large in" : "large out"); }
    void lockAnswers() override { countdown.push_back("lock"); }
    void drawStatus(LiveQuizStatus status) override { calls.push_back("status " + statusName(status)); }

    // The names are the same words that the status document uses in its show field, which lets a
    // test compare the two directly. The line after the switch answers for a value outside the
    // three.
    static std::string statusName(LiveQuizStatus status) {
        switch (status) {
        case LiveQuizStatus::question:
            return "question";
        case LiveQuizStatus::hide:
            return "hide";
        case LiveQuizStatus::result:
            return "result";
        }
        return "?";
    }

    static std::string overlayName(LiveQuizOverlay overlay) {
        switch (overlay) {
        case LiveQuizOverlay::loading:
            return "loading";
        case LiveQuizOverlay::newQuestion:
            return "new";
        case LiveQuizOverlay::answered:
            return "answered";
        case LiveQuizOverlay::empty:
            return "empty";
        case LiveQuizOverlay::error:
            return "error";
        }
        return "?";
    }
};

// Option ids start at 1 while rows start at 0. With the choices Ya and Tidak, choosing row 1
// therefore selects option id 2. Keep this difference in mind when reading the expected choices
// and verdicts below.
QuizModel question(std::int64_t id, std::vector<std::string> choices, std::int64_t duration = 0) {
    QuizModel quiz;
    quiz.questionId = id;
    quiz.duration = duration;
    quiz.question = "Question " + std::to_string(id);
    std::vector<QuizOptions> options;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        options.push_back({static_cast<std::int64_t>(i + 1), choices[i]});
    }
    quiz.options = std::move(options);
    return quiz;
}

// The default status stands for an accepted answer; a refusal is built separately with a status
// code of its own. The number given is an option id, not a row.
AnswerModel verdict(std::int64_t rightAnswer) {
    AnswerModel answer;
    answer.status = StatusModel{};
    answer.data = AnswerData{};
    answer.data->rightAnswer = rightAnswer;
    return answer;
}

std::vector<QuizAnswerMark> marksOf(const std::vector<QuizAnswerRow>& rows) {
    std::vector<QuizAnswerMark> marks;
    for (const auto& row : rows) {
        marks.push_back(row.mark);
    }
    return marks;
}

using Mark = QuizAnswerMark;

class LiveQuizAnswersTest : public support::AppServiceFixture {
protected:
    // The presenter goes first and takes its timer along, so the drain that follows can find the
    // loop empty.
    void TearDown() override {
        presenter.reset();
        EXPECT_TRUE(drain());
        AppServiceFixture::TearDown();
    }

    void SetUp() override {
        AppServiceFixture::SetUp();
        // The presenter already exists, having been made with the fixture, so its state can be
        // linked to the screen before a test starts.
        view->quiz = &presenter->state();
    }

    // Seconds on the run loop's virtual clock.
    void tick(int seconds) {
        // One second at a time matches the countdown's own period, so ticks come one by one.
        for (int second = 0; second < seconds; ++second) {
            loop().advance(1);
        }
    }

    // The order of these two members matters: the presenter's initialiser takes the screen's
    // pointer, and members are destroyed in reverse, so the presenter never outlives the screen by
    // default.
    std::unique_ptr<AnswerListView> view = std::make_unique<AnswerListView>();
    std::unique_ptr<LiveQuizPresenter> presenter = std::make_unique<LiveQuizPresenter>(view.get());
};

// An accepted verdict that names option 2, the second row, as the right answer.
const std::string kVerdictTwo =
    R"({"data":{"right_answer":2},"status":{"code":0,"message_client":"","message_server":""}})";

// The status document asks for the panel only while the quiz is active (a true boolean) and with a
// "show" the screen knows; anything else keeps the status as it was and draws nothing.
TEST_F(LiveQuizAnswersTest, TheStatusDocumentIsReadOnlyWhileTheQuizIsActive) {
    struct Case {
        const char* fields;
        std::optional<std::string> status; // none: nothing read
    };
    // The last six rows each spoil one thing: the quiz is inactive, the flag is text instead of a
    // boolean, the flag is absent, show is absent, show is a number, or show has a capital letter.
    const std::vector<Case> cases = {
        {R"({"isActive":true,"show":"question"})", "question"},
        {R"({"isActive":true,"show":"hide","extra":1})", "hide"},
        {R"({"isActive":true,"show":"result"})", "result"},
        {R"({"isActive":false,"show":"question"})", std::nullopt},
        {R"({"isActive":"true","show":"question"})", std::nullopt},
        {R"({"show":"question"})", std::nullopt},
        {R"({"isActive":true})", std::nullopt},
        {R"({"isActive":true,"show":3})", std::nullopt},
        {R"({"isActive":true,"show":"Question"})", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        // Each row gets a fresh screen and presenter; a status read in one row would otherwise
        // still be there in a row that must read nothing.
        AnswerListView screen;
        LiveQuizPresenter quiz(&screen);
        quiz.statusArrived(boost::json::parse(c.fields).as_object());
        if (c.status) {
            ASSERT_TRUE(quiz.state().status);
            EXPECT_EQ(AnswerListView::statusName(*quiz.state().status), *c.status);
            EXPECT_EQ(screen.calls, std::vector<std::string>{"status " + *c.status});
        } else {
            EXPECT_FALSE(quiz.state().status);
            EXPECT_TRUE(screen.calls.empty());
        }
    }
    // A later document that does not read keeps the status the screen acts on.
    presenter->statusArrived(boost::json::parse(R"({"isActive":true,"show":"hide"})").as_object());
    // The word result would be understood, but the quiz is inactive, so hide stays in force.
    presenter->statusArrived(boost::json::parse(R"({"isActive":false,"show":"result"})").as_object());
    EXPECT_EQ(presenter->state().status, LiveQuizStatus::hide);
}

// Until the quiz's link has come with an address, a failed request makes Retry ask for the link
// again; from then on Retry sends the choice again. The requests' answers are made up; the one
// Retry sends goes to the demo service.
TEST_F(LiveQuizAnswersTest, RetryAsksForTheLinkUntilItCameThenSendsTheChoiceAgain) {
    // Builds an accepted link answer whose address may be absent, which is a different case from a
    // failed request.
    const auto linkAnswer = [](std::optional<std::string> url) {
        LinkURLQuizModel link;
        link.status = StatusModel{};
        link.data = DataLinkUrlQuiz{};
        link.data->url = std::move(url);
        return link;
    };
    // The HTTP status is 200 and the refusal is the status code 7 in the body, so the presenter
    // has to look past the transport to see a failure.
    demo().addRoute("GET", "/api/v1/live-quiz/81/url",
                    demo_service::Response::statusBlock(200, 7, "Not started", ""));
    demo().addRoute("POST", "/api/v1/quiz/81/answer", demo_service::Response::jsonText(kVerdictTwo));
    const auto& state = presenter->state();
    // Opening the quiz does not ask for the link by itself, which is why exactly one request is
    // counted after the first retry.
    presenter->open(81);
    EXPECT_FALSE(state.linkReady || state.linkFailed);
    presenter->quizLinkAnswered(ApiFailure{ApiFailure::Kind::network, "offline"});
    EXPECT_TRUE(state.linkFailed);

    // The failure mark and the overlay change at once, before an answer has come, so the screen
    // shows loading while the request is under way.
    presenter->retryTapped();
    EXPECT_FALSE(state.linkFailed);
    EXPECT_TRUE(state.link->isLoading()) << "the link is asked for again";
    EXPECT_EQ(state.state, LiveQuizOverlay::loading);
    ASSERT_TRUE(drain());
    EXPECT_EQ(requestsTo("GET", "/api/v1/live-quiz/81/url").size(), 1u);
    EXPECT_EQ(*state.link->failure(), "Not started");
    EXPECT_TRUE(state.linkFailed) << "refused again: Retry asks once more";

    presenter->quizLinkAnswered(linkAnswer(std::nullopt));
    EXPECT_FALSE(state.linkReady) << "a link without an address starts nothing";
    // This failure belongs to the result request, yet it counts as a link failure because the link
    // is not ready; after the link has come, the same sort of failure no longer does.
    presenter->resultAnswered(ApiFailure{ApiFailure::Kind::status, "Closed", 3});
    EXPECT_TRUE(state.linkFailed);
    presenter->quizLinkAnswered(linkAnswer("https://live.orvo.example/quiz.m3u8"));
    EXPECT_TRUE(state.linkReady);
    EXPECT_FALSE(state.linkFailed);

    presenter->answerAnswered(ApiFailure{ApiFailure::Kind::network, "offline"});
    EXPECT_FALSE(state.linkFailed) << "the link has come";
    presenter->questionReceived(question(9, {"Red", "Blue"}));
    presenter->chooseAnswer(1);
    // The log still holds the earlier link request, so it is cleared to leave only what this retry
    // sends.
    demo().clearRequests();
    presenter->retryTapped();
    EXPECT_EQ(state.state, LiveQuizOverlay::loading);
    EXPECT_TRUE(state.answer->isLoading()) << "the choice goes out again";
    EXPECT_EQ(state.answeredQuestion, 9);
    ASSERT_TRUE(drain());
    EXPECT_TRUE(requestsTo("GET", "/api/v1/live-quiz/81/url").empty());
    EXPECT_EQ(requestsTo("POST", "/api/v1/quiz/81/answer").size(), 1u);
}

TEST_F(LiveQuizAnswersTest, RowsAreLetteredAndMarkedByTheChoiceAndTheVerdict) {
    presenter->questionArrived(question(1, {"Merah", "Putih", "Biru", "Hijau"}));
    ASSERT_EQ(view->rows.size(), 4u);
    EXPECT_EQ(view->rows[0].title, "A. Merah");
    EXPECT_EQ(view->rows[2].title, "C. Biru");
    EXPECT_EQ(view->rows[3].title, "Hijau") << "a row past the letters keeps its text alone";
    EXPECT_EQ(marksOf(view->rows), (std::vector<Mark>{Mark::idle, Mark::idle, Mark::idle, Mark::idle}));

    // `chosen` is a row and `right` an option id. Choosing row 1 with right answer 2 marks that
    // row correct. Choosing row 0 with right answer 3 marks row 0 wrong and row 2 correct.
    const struct {
        const char* name;
        std::size_t chosen;
        std::optional<std::int64_t> right;
        std::vector<Mark> marks;
    } cases[] = {
        {"chosen, not judged yet", 1, std::nullopt, {Mark::idle, Mark::chosen, Mark::idle, Mark::idle}},
        {"chosen and right", 1, 2, {Mark::idle, Mark::correct, Mark::idle, Mark::idle}},
        {"chosen and wrong", 0, 3, {Mark::wrong, Mark::idle, Mark::correct, Mark::idle}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts back no choice and no verdict, with -1 for the row, so a row of the table does not
        // inherit the marks of the one before.
        presenter->restoreChoice(0, 0, -1);
        presenter->chooseAnswer(c.chosen);
        if (c.right) {
            presenter->answerAnswered(verdict(*c.right));
            EXPECT_EQ(view->calls.back(), "answered")
                << "the rows are drawn before the screen hears of the verdict";
        }
        EXPECT_EQ(marksOf(view->rows), c.marks);
        // The selected id is the row plus one, whether or not a verdict has come.
        EXPECT_EQ(presenter->state().selectedOptionId, static_cast<std::int64_t>(c.chosen + 1));
    }
}

// The question's id decides: the same id arriving again leaves the choice and verdict alone, and a
// different one resets them.
TEST_F(LiveQuizAnswersTest, AnotherQuestionClearsTheChoiceTheSameOneKeepsIt) {
    presenter->questionArrived(question(1, {"Ya", "Tidak"}));
    presenter->chooseAnswer(1);
    presenter->answerAnswered(verdict(2));
    presenter->questionArrived(question(1, {"Ya", "Tidak"}));
    EXPECT_EQ(presenter->state().indexAnswered, 1) << "the same question again keeps its choice";
    EXPECT_EQ(presenter->state().correctAnswerId, std::optional<std::int64_t>(2));

    presenter->questionArrived(question(2, {"Satu", "Dua", "Tiga"}));
    // No choice is kept as row -1 and option id 0; 0 cannot be mistaken for an option, as the ids
    // begin at 1.
    EXPECT_EQ(presenter->state().indexAnswered, -1);
    EXPECT_EQ(presenter->state().selectedOptionId, 0);
    EXPECT_FALSE(presenter->state().correctAnswerId);
    EXPECT_EQ(marksOf(view->rows), (std::vector<Mark>{Mark::idle, Mark::idle, Mark::idle}));
}

TEST_F(LiveQuizAnswersTest, ARowOutsideTheChoicesOrARefusedVerdictChangesNothing) {
    presenter->chooseAnswer(0);
    EXPECT_EQ(presenter->state().indexAnswered, -1) << "no question: nothing to choose";
    EXPECT_FALSE(presenter->sendChoice()) << "no question: nothing to send";

    presenter->questionArrived(question(4, {"Ya", "Tidak"}));
    presenter->chooseAnswer(0);
    // The number of calls is kept so that the next step can show that the refused row caused no
    // redraw either.
    const auto drawn = view->calls.size();
    // Row 2 lies one past the end of a question with two choices.
    presenter->chooseAnswer(2);
    EXPECT_EQ(presenter->state().indexAnswered, 0);
    EXPECT_EQ(view->calls.size(), drawn);

    AnswerModel refused;
    refused.status = StatusModel{5, "Terlambat", ""};
    presenter->answerAnswered(refused);
    EXPECT_FALSE(presenter->state().correctAnswerId);
    EXPECT_EQ(view->calls.back(), "failed:Terlambat");
    // A refused verdict leaves the row marked as chosen and not as wrong: nothing is known about
    // whether it was right.
    EXPECT_EQ(marksOf(view->rows), (std::vector<Mark>{Mark::chosen, Mark::idle}));
}

TEST_F(LiveQuizAnswersTest, TheChoiceGoesOutForTheQuestionShownAndAVerdictAfterThePageHasGoneIsKept) {
    demo().addRoute("POST", "/api/v1/quiz/55/answer", demo_service::Response::statusBlock(200, 0, "", ""));
    presenter->open(55);
    presenter->questionArrived(question(9, {"Ya", "Tidak"}));
    presenter->chooseAnswer(1);
    // sendChoice gives back the id of the question it sent for, 9, which is not the quiz's id, 55,
    // used in the address.
    EXPECT_EQ(presenter->sendChoice(), std::optional<std::int64_t>(9));
    EXPECT_TRUE(presenter->state().answer->isLoading());
    ASSERT_TRUE(runUntilRequests(1));
    EXPECT_EQ(demo().requests().front().path, "/api/v1/quiz/55/answer");

    // The screen is destroyed while the presenter lives on. The verdict must still be stored, and
    // the rows are then asked for directly because there is nobody left to draw them. Row 1 was
    // chosen and option 1 is right, so row 0 is correct and row 1 wrong.
    view.reset();
    presenter->answerAnswered(verdict(1));
    EXPECT_EQ(presenter->state().correctAnswerId, std::optional<std::int64_t>(1));
    EXPECT_EQ(marksOf(presenter->answerRows()), (std::vector<Mark>{Mark::correct, Mark::wrong}));
}

// A new question opens the panel and counts down from its duration, one tick a second: the
// choices lock 3 s before the end, and at 0 the countdown stops and the choice goes out, once;
// the verdict ends the overlay. The same question again only redraws its texts.
TEST_F(LiveQuizAnswersTest, ANewQuestionCountsDownLocksAndSendsItsChoiceOnce) {
    // A record left for question 4 would be resumed instead of starting from the full duration.
    Defaults::remove(DefaultsKeys::quizTimer);
    demo().addRoute("POST", "/api/v1/quiz/77/answer", demo_service::Response::jsonText(kVerdictTwo));
    presenter->open(77);
    presenter->questionReceived(question(4, {"Ya", "Tidak"}, 5));
    EXPECT_EQ(view->countdown, (std::vector<std::string>{"open Question 4", "overlay new"}));
    EXPECT_EQ(presenter->state().activeQuizId, 4);
    EXPECT_EQ(presenter->state().countedQuestion, std::optional<std::int64_t>(4));
    EXPECT_TRUE(presenter->state().isTimerEnabled);
    presenter->chooseAnswer(0);

    view->countdown.clear();
    // The first tick draws the full duration and does not take a second off it first, so a 5 s
    // question draws six times, from 00:05 to 00:00.
    tick(2);
    EXPECT_EQ(view->countdown, (std::vector<std::string>{"00:05", "00:04"}));
    EXPECT_FALSE(presenter->state().answersLocked);
    // The third tick draws 00:03 and locks the choices, which is why the choice of row 1 on the
    // next line is ignored.
    tick(1);
    EXPECT_TRUE(presenter->state().answersLocked);
    presenter->chooseAnswer(1);
    EXPECT_EQ(presenter->state().indexAnswered, 0) << "the choice is locked 3 s before the end";
    tick(3);
    // From 3 s on, the large digit follows the small text at each tick, and the large timer comes
    // in once, before the first digit. At 0 it goes out, the choices are locked again, and the
    // loading overlay shows that the choice is on its way.
    EXPECT_EQ(view->countdown,
              (std::vector<std::string>{"00:05", "00:04", "00:03", "large in", "lock", "large 3", "00:02",
                                        "large 2", "00:01", "large 1", "00:00", "large 0", "large out",
                                        "lock", "overlay loading"}));
    EXPECT_FALSE(presenter->state().isTimerEnabled);
    EXPECT_EQ(presenter->state().answeredQuestion, std::optional<std::int64_t>(4));
    ASSERT_TRUE(loop().runUntil([&] { return presenter->state().correctAnswerId.has_value(); },
                                support::kWaitTimeoutSeconds));
    EXPECT_EQ(view->countdown.back(), "overlay answered");
    ASSERT_EQ(demo().requests().size(), 1u);
    // Row 0 was chosen before the lock, so option 1 goes out. Comparing parsed documents makes
    // spacing and the order of keys irrelevant.
    EXPECT_EQ(boost::json::parse(demo().requests().front().body),
              boost::json::parse(R"({"question_id":4,"answer_id":1})"));

    // The same question's document again: its texts, and nothing restarts, unlocks or goes out.
    view->countdown.clear();
    presenter->questionReceived(question(4, {"Ya", "Tidak"}, 5));
    // Eight ticks are more than the six a restarted 5 s countdown would need, so a restart would
    // show up in the drawing or as a second request.
    tick(8);
    EXPECT_EQ(view->countdown, std::vector<std::string>{"texts Question 4"});
    EXPECT_TRUE(presenter->state().answersLocked);
    EXPECT_TRUE(drain());
    EXPECT_EQ(demo().requests().size(), 1u);

    // A new question under 3 s unlocks, counts down and still sends (no choice: 0), once.
    presenter->questionReceived(question(5, {"Satu", "Dua"}, 2));
    EXPECT_FALSE(presenter->state().answersLocked);
    // A 2 s question needs three ticks to reach 0; the extra ones would reveal a second sending.
    tick(6);
    ASSERT_TRUE(runUntilRequests(2));
    EXPECT_EQ(boost::json::parse(demo().requests()[1].body),
              boost::json::parse(R"({"question_id":5,"answer_id":0})"));
    EXPECT_TRUE(drain());
    EXPECT_EQ(demo().requests().size(), 2u);
}

// A stored record of the same question: the time left comes back; a countdown that had ended
// comes back locked with its choice, shown with its verdict or sent again without one; a record
// that does not read starts nothing. Another question's record is not this question's.
TEST_F(LiveQuizAnswersTest, AStoredRecordOfTheSameQuestionResumesOrRestoresIt) {
    demo().addRoute("POST", "/api/v1/quiz/79/answer", demo_service::Response::jsonText(kVerdictTwo));
    // A record holds five fields: question id, seconds left, chosen option id, right answer id and
    // chosen row. The values 0, 0 and -1 at the end mean no choice and no verdict. So
    // 4||0||2||3||1 is question 4 at its end, with option 2 in row 1 chosen and option 3 right. A
    // record for question 3 is ignored and the full 20 s count.
    const struct {
        const char* name;
        const char* record;
        std::int64_t totalTime;
        bool locked, timer, sends;
        std::optional<std::int64_t> verdict;
    } cases[] = {
        {"seconds left", "4||7||0||0||-1", 7, false, true, false, std::nullopt},
        {"another question", "3||7||0||0||-1", 20, false, true, false, std::nullopt},
        {"ended with its verdict", "4||0||2||3||1", 0, true, true, false, 3},
        {"ended with a choice and no verdict", "4||0||2||0||1", 0, true, true, true, std::nullopt},
        {"not a number", "4||x||2||0||1", 0, false, false, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        demo().clearRequests();
        Defaults::set(DefaultsKeys::quizTimer, std::string(c.record));
        // A separate screen and presenter are made for each row, after the record is stored, so
        // nothing but the record can carry a choice in. The presenter is declared second and
        // therefore goes first.
        auto shown = std::make_unique<AnswerListView>();
        auto quiz = std::make_unique<LiveQuizPresenter>(shown.get());
        shown->quiz = &quiz->state();
        quiz->open(79);
        quiz->questionReceived(question(4, {"Ya", "Tidak", "Bisa"}, 20));
        EXPECT_EQ(quiz->state().totalTime, c.totalTime);
        EXPECT_EQ(quiz->state().answersLocked, c.locked);
        EXPECT_EQ(quiz->state().isTimerEnabled, c.timer);
        EXPECT_EQ(quiz->state().countedQuestion.has_value(), c.timer);
        EXPECT_EQ(quiz->state().correctAnswerId, c.verdict);
        if (c.verdict) {
            EXPECT_EQ(shown->countdown.back(), "overlay answered");
            EXPECT_EQ(quiz->state().indexAnswered, 1);
        }
        if (c.sends) {
            ASSERT_TRUE(runUntilRequests(1));
            // No choice is made in this test, so the 2 can only come from the record.
            EXPECT_EQ(boost::json::parse(demo().requests().front().body),
                      boost::json::parse(R"({"question_id":4,"answer_id":2})"));
        }
        // One more second and a drain give an ended countdown the chance to send again before the
        // requests are counted.
        tick(1);
        EXPECT_TRUE(drain());
        EXPECT_EQ(demo().requests().size(), c.sends ? 1u : 0u) << "an ended countdown is not sent twice";
    }
}

// Leaving stores where the countdown stands and stops it; the question's next document counts on
// from the stored record. A presenter that has gone ticks no more.
TEST_F(LiveQuizAnswersTest, LeavingStoresTheCountdownAndTheQuestionResumesFromIt) {
    Defaults::remove(DefaultsKeys::quizTimer);
    presenter->questionReceived(question(9, {"Ya", "Tidak"}, 20));
    presenter->chooseAnswer(1);
    tick(5);
    presenter->pageLeft();
    // Five ticks have used 5 of the 20 s, so 15 are stored, with option 2 from row 1 and 0 for a
    // verdict that has not come.
    EXPECT_EQ(Defaults::get(DefaultsKeys::quizTimer), std::optional<std::string>("9||15||2||0||1"));
    EXPECT_FALSE(presenter->state().isTimerEnabled);
    // Leaving also forgets which question was being counted; that is what lets the same question
    // open again below instead of only having its texts redrawn.
    EXPECT_FALSE(presenter->state().countedQuestion);
    view->countdown.clear();
    tick(3);
    EXPECT_TRUE(view->countdown.empty());

    presenter->questionReceived(question(9, {"Ya", "Tidak"}, 20));
    EXPECT_EQ(view->countdown.front(), "open Question 9") << "counted again, from the record";
    // The document still says 20 s, but the stored 15 wins.
    EXPECT_EQ(presenter->state().totalTime, 15);
    EXPECT_EQ(presenter->state().indexAnswered, 1) << "the same question keeps its choice";

    // The clock moves on after the presenter is gone, with the screen still there: a timer that
    // survived would run into a destroyed object.
    presenter.reset();
    tick(3); // the presenter's timer went with it
}

} // namespace
} // namespace orvo
