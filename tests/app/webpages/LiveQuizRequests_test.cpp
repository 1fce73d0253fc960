// The live quiz's records and its three requests: what goes out (with and without a token) and
// which view calls each kind of answer gives.
#include "Classes/UI/LiveQuiz/LiveQuizPresenter.hpp"
#include "Classes/UI/LiveQuiz/Model/QuizModel.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/DeviceIdentifier.hpp"
#include "kits/json/Decode.hpp"
#include "kits/json/Encode.hpp"
#include "support/ScriptedAppFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orvo::test {
namespace {

using support::ScriptedAnswer;

// Reduces a decode to whether it succeeded. The result type differs per record, so returning a
// plain bool is what lets one table hold instances for several records as the same std::function
// type.
template <class Record> bool decodes(const std::string& json) {
    return kits::json::decode<Record>(json).ok();
}

// Type rules come first, as a table of JSON texts, then the difference between absent, null and
// empty fields on decoded records. Nothing here sends a request.
TEST(LiveQuizRecords, DecodeStrictlyAndLeaveAbsentFieldsAbsent) {
    struct Case {
        const char* name;
        std::function<bool(const std::string&)> decode;
        std::string json;
        bool decodes;
    };
    // A fragment without outer braces: each case sets it after a comma and closes the object
    // itself. It is a complete status block, so a case that adds it and must fail can fail only
    // through its own defect.
    const std::string status = R"("status":{"code":0,"message_client":"","message_server":""})";
    // A wrong type is never converted or skipped: the option whose id is the string "2" makes the
    // whole question fail, although the option before it is good. An optional block may be missing
    // or null, but once present it needs its required fields, as the meta without pagination and
    // the status without message_server show. Keys the record doesn't list are ignored.
    const Case cases[] = {
        {"question with id and text only", decodes<QuizModel>, R"({"question_id":5,"question":"Q"})", true},
        {"option with an id only", decodes<QuizModel>, R"({"options":[{"id":1}]})", true},
        {"one bad option fails the question", decodes<QuizModel>, R"({"options":[{"id":1},{"id":"2"}]})",
         false},
        {"string verdict", decodes<AnswerModel>, R"({"data":{"right_answer":"2"},)" + status + "}", false},
        {"verdict alone", decodes<AnswerModel>, R"({"data":{"right_answer":2},)" + status + "}", true},
        {"numeric verdict flag", decodes<AnswerModel>, R"({"data":{"status":1},)" + status + "}", false},
        {"meta without pagination", decodes<AnswerModel>, R"({"meta":{"image_path":"x"},)" + status + "}",
         false},
        {"null meta", decodes<AnswerModel>, R"({"meta":null,)" + status + "}", true},
        {"fractional points", decodes<ResultModel>, R"({"data":{"total_point":1.5},)" + status + "}", false},
        {"status without message_server", decodes<LinkURLQuizModel>,
         R"({"status":{"code":0,"message_client":""}})", false},
        {"unlisted keys", decodes<LinkURLQuizModel>, R"({"extra":1,"data":{"url":"u","more":[1]}})", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.decode(c.json), c.decodes) << c.name;
    }

    const auto question = kits::json::decode<QuizModel>(R"({"question_id":5,"options":[]})");
    ASSERT_TRUE(question);
    EXPECT_FALSE(question->duration);
    // An empty array is a present value: the optional holds a list of no options. The null in the
    // next check leaves the optional itself empty, so code that reads options must tell the two
    // apart.
    EXPECT_EQ(question->options, std::vector<QuizOptions>{});
    EXPECT_FALSE(kits::json::decode<QuizModel>(R"({"options":null})")->options);
    // This body has no status block and still decodes. Rejecting such an answer is the presenter's
    // work, not the decoder's.
    const auto empty = kits::json::decode<ResultModel>(R"({"data":{}})");
    ASSERT_TRUE(empty && empty->data);
    EXPECT_EQ(*empty->data, ResultQuizData{});
    // An absent field is left out of the written JSON rather than written as null.
    EXPECT_EQ(kits::json::encode(QuizOptions{7, std::nullopt}), R"({"id":7})");
}

// What the presenter told its view, in order.
class RecordingQuizView : public LiveQuizView {
public:
    // One flat list of strings, so a single vector comparison checks which calls came, their order
    // and their values. "none" marks a value that didn't arrive.
    std::vector<std::string> calls;

    void startLoading() override { calls.push_back("started"); }
    void finishLoading() override { calls.push_back("finished"); }
    void showFailure(const std::string& message) override { calls.push_back("failed:" + message); }
    void showSignInRequired() override { calls.push_back("sign-in"); }
    void onQuizLinkSuccess(const std::optional<DataLinkUrlQuiz>& data) override {
        // Keeps two cases apart: "none" is an answer without data, "-" is data without a url. The
        // verdict and the points below fold both cases into "none".
        calls.push_back("link:" + (data ? data->url.value_or("-") : std::string("none")));
    }
    void onAnswerSuccess(const std::optional<AnswerData>& data) override {
        calls.push_back("answer:" + (data && data->rightAnswer ? std::to_string(*data->rightAnswer)
                                                               : std::string("none")));
    }
    void onResultSuccess(const std::optional<ResultQuizData>& data) override {
        calls.push_back("result:" +
                        (data && data->totalPoint ? std::to_string(*data->totalPoint) : std::string("none")));
    }
};

class LiveQuizRequestsTest : public support::ScriptedAppFixture {
protected:
    // Sends one request through a presenter and returns the view's calls once it has answered.
    std::vector<std::string> run(const std::function<void(LiveQuizPresenter&)>& send, std::size_t calls) {
        // The presenter gets a plain pointer, so the view is declared first and is therefore
        // destroyed last.
        RecordingQuizView view;
        LiveQuizPresenter presenter(&view);
        send(presenter);
        // Sending gives at most the "started" call at once; the answer is delivered while the loop
        // drains, so the log is complete only after this line.
        EXPECT_TRUE(drain());
        // These checks don't stop the function, so the log is still returned and the caller's own
        // comparison can show what came instead.
        EXPECT_EQ(view.calls.size(), calls);
        return view.calls;
    }
    // The quiz's three requests for quiz `id`, each answered `answer`; the answer posted is
    // question 1, answer 2.
    void scriptQuiz(int id, const ScriptedAnswer& answer) {
        // The link lives under live-quiz and carries the device identifier in its query, while the
        // answer and the result live under quiz. Scripting the three together lets a caller send
        // them in turn and compare how the same answer is reported.
        const std::string quiz = "/api/v1/quiz/" + std::to_string(id);
        service().get("/api/v1/live-quiz/" + std::to_string(id) + "/url?appierid=" + deviceIdentifier(),
                      answer);
        service().post(quiz + "/answer", R"({"answer_id":2,"question_id":1})", answer);
        service().get(quiz + "/result", answer);
    }
    // Returns the first header with exactly this spelling, or nothing. The optional result can be
    // compared directly with the stored token, so one check covers both the header's value and its
    // absence.
    static std::optional<std::string> authorization(const kits::http::Request& request) {
        for (const auto& [name, value] : request.headers) {
            if (name == "Authorization") {
                return value;
            }
        }
        return std::nullopt;
    }
};

// Runs each of the three requests twice, first without and then with a stored token, which makes
// six exchanges.
TEST_F(LiveQuizRequestsTest, EachRequestGoesToItsPathWithTheTokenWhenOneIsStored) {
    // Code 0 without data is enough to count as success, so the view calls are known: "started",
    // the success call and "finished" make 3, while posting an answer shows no loading and makes
    // 1.
    const std::string ok = R"({"status":{"code":0,"message_client":"","message_server":""}})";
    struct Case {
        std::function<void(LiveQuizPresenter&)> send;
        std::size_t calls;
        std::string method, path, query, body;
    };
    // The arguments of postAnswer are quiz, question and answer: 12, 34, 0 puts 12 in the path and
    // 34 in question_id. An answer of 0 is still written to the body, not dropped as if it were
    // missing.
    const Case cases[] = {
        {[](LiveQuizPresenter& p) { p.fetchQuizLink(12); }, 3, "GET", "/api/v1/live-quiz/12/url",
         "appierid=" + deviceIdentifier(), ""},
        {[](LiveQuizPresenter& p) { p.postAnswer(12, 34, 0); }, 1, "POST", "/api/v1/quiz/12/answer", "",
         R"({"answer_id":0,"question_id":34})"},
        {[](LiveQuizPresenter& p) { p.fetchResult(12); }, 3, "GET", "/api/v1/quiz/12/result", "", ""},
    };
    for (const auto& token : {std::optional<std::string>(), std::optional<std::string>("tk-9")}) {
        // The first pass stores an empty optional, so the run without a token doesn't depend on
        // what was stored before.
        Defaults::set(DefaultsKeys::token, token);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.path + (token ? " with a token" : " without a token"));
            // Only the request the call must send is scripted: another fails the test.
            service().clear();
            service().script({c.method, c.path, c.query, c.body}, ScriptedAnswer::jsonText(ok));
            run(c.send, c.calls);
            // Fatal, because the next line reads the first request. It also shows that storing a
            // token adds no request of its own.
            ASSERT_EQ(service().requests().size(), 1u);
            // The header is the bare token, "tk-9", with no scheme word before it. With no token
            // stored there must be no header at all, not an empty one.
            EXPECT_EQ(authorization(service().requests()[0]), token);
        }
    }
}

// The HTTP code doesn't decide the outcome when the body decodes: a refusal sent with 500 is
// reported just like one sent with the default code. A body that doesn't decode gives "Internal
// Error", and one that decodes without a status block is a failure with an empty text.
TEST_F(LiveQuizRequestsTest, AnswersAreJudgedByTheirStatusBlockAlone) {
    struct Case {
        const char* name;
        ScriptedAnswer answer;
        std::vector<std::string> link, answerCalls, result;
    };
    const std::string refused =
        R"({"status":{"code":1,"message_client":"Quiz closed","message_server":"x"}})";
    // One body answers all three requests, since each record reads its own key in data and ignores
    // the others. In the undecodable case the link fails on the numeric url; the other two don't
    // read url but fail on the incomplete status block.
    const std::vector<Case> cases{
        {"code 0",
         ScriptedAnswer::jsonText(R"({"data":{"url":"https://v","right_answer":3,"total_point":15},)"
                                  R"("status":{"code":0,"message_client":"","message_server":""}})"),
         {"started", "link:https://v", "finished"},
         {"answer:3"},
         {"started", "result:15", "finished"}},
        {"code 0 without data",
         ScriptedAnswer::jsonText(
             R"({"data":null,"status":{"code":0,"message_client":"","message_server":""}})"),
         {"started", "link:none", "finished"},
         {"answer:none"},
         {"started", "result:none", "finished"}},
        {"code 1",
         ScriptedAnswer::jsonText(refused),
         {"started", "failed:Quiz closed", "finished"},
         {"failed:Quiz closed"},
         {"started", "failed:Quiz closed", "finished"}},
        {"code 1 in an HTTP 500",
         ScriptedAnswer::jsonText(refused, 500),
         {"started", "failed:Quiz closed", "finished"},
         {"failed:Quiz closed"},
         {"started", "failed:Quiz closed", "finished"}},
        {"no status",
         ScriptedAnswer::jsonText(R"({"data":{"url":"https://v"}})"),
         {"started", "failed:", "finished"},
         {"failed:"},
         {"started", "failed:", "finished"}},
        {"HTML 500",
         ScriptedAnswer::text("<html>Server Error</html>", 500, "text/html"),
         {"started", "failed:Internal Error", "finished"},
         {"failed:Internal Error"},
         {"started", "failed:Internal Error", "finished"}},
        {"undecodable",
         ScriptedAnswer::jsonText(R"({"data":{"url":5},"status":{"code":0}})"),
         {"started", "failed:Internal Error", "finished"},
         {"failed:Internal Error"},
         {"started", "failed:Internal Error", "finished"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the answers scripted for the previous case, which used the same paths.
        service().clear();
        scriptQuiz(5, c.answer);
        EXPECT_EQ(run([](LiveQuizPresenter& p) { p.fetchQuizLink(5); }, 3), c.link);
        EXPECT_EQ(run([](LiveQuizPresenter& p) { p.postAnswer(5, 1, 2); }, 1), c.answerCalls);
        EXPECT_EQ(run([](LiveQuizPresenter& p) { p.fetchResult(5); }, 3), c.result);
    }

    // A transport failure gives the client's description, which is never empty.
    service().clear();
    service().get("/api/v1/quiz/5/result",
                  ScriptedAnswer::failed(kits::http::ErrorKind::networkConnectionLost));
    const auto calls = run([](LiveQuizPresenter& p) { p.fetchResult(5); }, 3);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], "started");
    // The prefix "failed:" is 7 characters long, so a longer string means that some text follows
    // it. The wording belongs to the client and is not pinned here; the next check only separates
    // it from the text for an unreadable body.
    EXPECT_TRUE(calls[1].starts_with("failed:") && calls[1].size() > 7) << calls[1];
    EXPECT_NE(calls[1], "failed:Internal Error");
    EXPECT_EQ(calls[2], "finished");
}

// An answer that arrives after the screen has gone reaches nobody.
TEST_F(LiveQuizRequestsTest, AnAnswerAfterTheViewHasGoneIsDropped) {
    // This body has no status block, so a view still present would hear "failed:" and "finished".
    service().get("/api/v1/quiz/8/result", ScriptedAnswer::jsonText("{}"));
    auto view = std::make_unique<RecordingQuizView>();
    LiveQuizPresenter presenter(view.get());
    presenter.fetchResult(8);
    // The loading call is made inside fetchResult itself, before the loop runs, so it is in the
    // log although no answer has been delivered.
    EXPECT_EQ(view->calls, std::vector<std::string>{"started"});
    // The view goes while its request is still open. The presenter was given only a raw pointer,
    // yet afterwards it must report no view instead of a dangling address.
    view.reset();
    EXPECT_TRUE(drain());
    EXPECT_EQ(presenter.view(), nullptr);
}

// The presenter keeps each answer as the quiz service judges it, answers made up: code 0 is the
// answer, a refusal or an absent status block is the failure's text; also once the screen has gone.
TEST_F(LiveQuizRequestsTest, TheStateKeepsEachAnswerAsJudged) {
    auto view = std::make_unique<RecordingQuizView>();
    LiveQuizPresenter presenter(view.get());
    LinkURLQuizModel link;
    // A default status block counts as code 0. Without this line the link would be judged a
    // failure, as the result at the end of the test is.
    link.status = StatusModel{};
    presenter.quizLinkAnswered(link);
    // The loaded state holds the whole record, status included, not just its data.
    EXPECT_EQ(*presenter.state().link, LoadState<LinkURLQuizModel>::loaded(link));
    AnswerModel refused;
    refused.status = StatusModel{};
    refused.status->code = 4;
    refused.status->messageClient = "Too late";
    presenter.answerAnswered(refused);
    EXPECT_EQ(*presenter.state().answer, LoadState<AnswerModel>::failed("Too late"));
    // There is no "started" because the handlers are called directly, without a request. The
    // refused answer isn't followed by "finished", since posting an answer never showed loading.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"link:none", "finished", "failed:Too late"}));

    view.reset();
    // With the view gone there is nobody to tell, but the state must still change. The kept text
    // is empty because there is no status block to take a message from.
    presenter.resultAnswered(ResultModel{});
    EXPECT_EQ(*presenter.state().result, LoadState<ResultModel>::failed("")) << "no status block";
}

} // namespace
} // namespace orvo::test
