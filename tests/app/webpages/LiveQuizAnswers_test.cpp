#include "Classes/UI/LiveQuiz/LiveQuizPresenter.hpp"

#include "support/AppServiceFixture.hpp"

#include "demo_service/Response.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

// The quiz presenter's answer list over a fake screen, with made-up questions and verdicts: the
// rows it draws, the choice it keeps across question changes, and the verdict's colouring.

struct AnswerListView : LiveQuizView {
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
};

QuizModel question(std::int64_t id, std::vector<std::string> choices) {
    QuizModel quiz;
    quiz.questionId = id;
    quiz.question = "Question " + std::to_string(id);
    std::vector<QuizOptions> options;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        options.push_back({static_cast<std::int64_t>(i + 1), choices[i]});
    }
    quiz.options = std::move(options);
    return quiz;
}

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
    void TearDown() override {
        presenter.reset();
        EXPECT_TRUE(drain());
        AppServiceFixture::TearDown();
    }

    std::unique_ptr<AnswerListView> view = std::make_unique<AnswerListView>();
    std::unique_ptr<LiveQuizPresenter> presenter = std::make_unique<LiveQuizPresenter>(view.get());
};

TEST_F(LiveQuizAnswersTest, RowsAreLetteredAndMarkedByTheChoiceAndTheVerdict) {
    presenter->questionArrived(question(1, {"Merah", "Putih", "Biru", "Hijau"}));
    ASSERT_EQ(view->rows.size(), 4u);
    EXPECT_EQ(view->rows[0].title, "A. Merah");
    EXPECT_EQ(view->rows[2].title, "C. Biru");
    EXPECT_EQ(view->rows[3].title, "Hijau") << "a row past the letters keeps its text alone";
    EXPECT_EQ(marksOf(view->rows), (std::vector<Mark>{Mark::idle, Mark::idle, Mark::idle, Mark::idle}));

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
        presenter->restoreChoice(0, 0, -1);
        presenter->chooseAnswer(c.chosen);
        if (c.right) {
            presenter->answerAnswered(verdict(*c.right));
            EXPECT_EQ(view->calls.back(), "answered")
                << "the rows are drawn before the screen hears of the verdict";
        }
        EXPECT_EQ(marksOf(view->rows), c.marks);
        EXPECT_EQ(presenter->state().selectedOptionId, static_cast<std::int64_t>(c.chosen + 1));
    }
}

TEST_F(LiveQuizAnswersTest, AnotherQuestionClearsTheChoiceTheSameOneKeepsIt) {
    presenter->questionArrived(question(1, {"Ya", "Tidak"}));
    presenter->chooseAnswer(1);
    presenter->answerAnswered(verdict(2));
    presenter->questionArrived(question(1, {"Ya", "Tidak"}));
    EXPECT_EQ(presenter->state().indexAnswered, 1) << "the same question again keeps its choice";
    EXPECT_EQ(presenter->state().correctAnswerId, std::optional<std::int64_t>(2));

    presenter->questionArrived(question(2, {"Satu", "Dua", "Tiga"}));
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
    const auto drawn = view->calls.size();
    presenter->chooseAnswer(2);
    EXPECT_EQ(presenter->state().indexAnswered, 0);
    EXPECT_EQ(view->calls.size(), drawn);

    AnswerModel refused;
    refused.status = StatusModel{5, "Terlambat", ""};
    presenter->answerAnswered(refused);
    EXPECT_FALSE(presenter->state().correctAnswerId);
    EXPECT_EQ(view->calls.back(), "failed:Terlambat");
    EXPECT_EQ(marksOf(view->rows), (std::vector<Mark>{Mark::chosen, Mark::idle}));
}

TEST_F(LiveQuizAnswersTest, TheChoiceGoesOutForTheQuestionShownAndAVerdictAfterThePageHasGoneIsKept) {
    demo().addRoute("POST", "/api/v1/quiz/55/answer", demo_service::Response::statusBlock(200, 0, "", ""));
    presenter->open(55);
    presenter->questionArrived(question(9, {"Ya", "Tidak"}));
    presenter->chooseAnswer(1);
    EXPECT_EQ(presenter->sendChoice(), std::optional<std::int64_t>(9));
    EXPECT_TRUE(presenter->state().answer->isLoading());
    ASSERT_TRUE(runUntilRequests(1));
    EXPECT_EQ(demo().requests().front().path, "/api/v1/quiz/55/answer");

    view.reset();
    presenter->answerAnswered(verdict(1));
    EXPECT_EQ(presenter->state().correctAnswerId, std::optional<std::int64_t>(1));
    EXPECT_EQ(marksOf(presenter->answerRows()), (std::vector<Mark>{Mark::correct, Mark::wrong}));
}

// The countdown the presenter keeps: the question counted, the seconds left, one timer at a time,
// and what the overlay shows; a new question's document leaves the countdown to the screen.
TEST_F(LiveQuizAnswersTest, TheCountdownAndOverlayAreKeptForTheQuestionShown) {
    EXPECT_EQ(presenter->state().state, LiveQuizOverlay::loading);
    EXPECT_FALSE(presenter->state().isTimerEnabled);
    presenter->questionArrived(question(4, {"A", "B"}));
    presenter->questionShown(4);
    presenter->countFrom(10);
    EXPECT_TRUE(presenter->startTimer());
    EXPECT_FALSE(presenter->startTimer());
    presenter->tick();
    presenter->tick();
    presenter->showOverlay(LiveQuizOverlay::newQuestion);
    EXPECT_EQ(presenter->state().activeQuizId, 4);
    EXPECT_EQ(presenter->state().totalTime, 8);
    EXPECT_TRUE(presenter->state().isTimerEnabled);
    EXPECT_EQ(presenter->state().state, LiveQuizOverlay::newQuestion);

    presenter->questionArrived(question(5, {"C", "D"}));
    EXPECT_EQ(presenter->state().activeQuizId, 4);
    EXPECT_EQ(presenter->state().totalTime, 8);
    presenter->stopTimer();
    EXPECT_FALSE(presenter->state().isTimerEnabled);
    EXPECT_TRUE(presenter->startTimer());
}

} // namespace
} // namespace orvo
