/*
 * Checks the path from an HTTP result to a handler on a weakly held output. deliver makes a
 * completion from a holder, a method and optional bound values; called with a result, it builds an
 * ApiOutcome by the chosen AnswerReading (judged, decoded or raw) and passes it on if the output
 * still exists. deliverAfter adds a step before the handler, which runs even when the output has
 * gone. The tests call the completions directly with hand-made results, so no request is sent.
 * Outputs are held by std::weak_ptr or, for platform objects, by WeakRef.
 */
#include "Core/Network/Deliver.hpp"
#include "Core/Network/Models/RawAnswer.hpp"

#include "ScreenKit/Base/BasePresenter.hpp"
#include "kits/http/Error.hpp"
#include "kits/json/Key.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {
namespace {

struct ListAnswer {
    StatusModel status;
    std::vector<std::int64_t> items;

    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("status", &ListAnswer::status),
                        kits::json::key("items", &ListAnswer::items).orDefault());
};

// An output that records what it heard; `page` is a value the request bound.
struct Output {
    std::optional<ApiOutcome<ListAnswer>> heard;
    // The tests bind 3, 4 and 7, so a -1 left here means pageAnswered did not run.
    std::int64_t page = -1;

    void listAnswered(ApiOutcome<ListAnswer> outcome) { heard = std::move(outcome); }
    void pageAnswered(std::int64_t requested, ApiOutcome<ListAnswer> outcome) {
        page = requested;
        heard = std::move(outcome);
    }
};

// A view-like output: a platform object the callback holds by WeakRef.
struct ViewOutput : platform::Object, Output {};

// The status code is fixed at 200, so results built with this differ by body alone; another code
// appears in the raw test.
kits::http::Result answer(std::string body) {
    kits::http::Response response;
    response.statusCode = 200;
    response.body = std::move(body);
    return response;
}

const char* const kOk = R"({"status":{"code":0,"message_client":"ok","message_server":"ok"},"items":[1,2]})";
// Code 5 against 0 in kOk makes this a refusal. The two messages differ so that a test can tell
// which one reaches the output: message_client does.
const char* const kRefused =
    R"({"status":{"code":5,"message_client":"Not allowed","message_server":"denied"},"items":[]})";

TEST(DeliverTest, EachKindOfAnswerReachesTheOutputAsItsOutcome) {
    struct Case {
        const char* name;
        kits::http::Result result;
        AnswerReading reading;
        std::optional<ApiFailure::Kind> failure; // nullopt: a value
        std::string message;
    };
    // kRefused stands in two rows: judged turns its code 5 into a status failure, decoded hands
    // over the model and leaves the code to the output. `<html>` does not parse, so it fails with
    // kInternalError rather than a text from the server.
    const Case cases[] = {
        {"value", answer(kOk), AnswerReading::judged, std::nullopt, ""},
        {"status failure", answer(kRefused), AnswerReading::judged, ApiFailure::Kind::status, "Not allowed"},
        {"status left to the output", answer(kRefused), AnswerReading::decoded, std::nullopt, ""},
        {"undecodable body", answer("<html>"), AnswerReading::judged, ApiFailure::Kind::decode,
         kInternalError},
        {"client failure", kits::http::Error::make(kits::http::ErrorKind::timedOut), AnswerReading::judged,
         ApiFailure::Kind::network,
         kits::http::Error::make(kits::http::ErrorKind::timedOut).localizedDescription},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto output = std::make_shared<Output>();
        // The reading is a template argument, so a value known at run time needs a branch for each
        // one used here.
        const auto completion =
            c.reading == AnswerReading::judged
                ? deliver<ListAnswer>(std::weak_ptr<Output>(output), &Output::listAnswered)
                : deliver<ListAnswer, AnswerReading::decoded>(std::weak_ptr<Output>(output),
                                                              &Output::listAnswered);
        completion(c.result);
        ASSERT_TRUE(output->heard.has_value());
        if (c.failure) {
            ASSERT_NE(output->heard->failure(), nullptr);
            EXPECT_EQ(output->heard->failure()->kind, *c.failure);
            EXPECT_EQ(output->heard->failure()->message, c.message);
        } else {
            ASSERT_NE(output->heard->model(), nullptr);
            // The comparison is by content, body being a string: kOk lists two items, and
            // kRefused, the other body that reaches this branch, lists none.
            EXPECT_EQ(output->heard->model()->items.size(), c.result.response()->body == kOk ? 2U : 0U);
        }
    }
}

// A raw reading decodes nothing: any answer, whatever its status code or body, is the value as it
// came; only a request that got no answer fails.
TEST(DeliverTest, ARawReadingTakesEveryAnswerAsItCame) {
    struct RawOutput {
        std::optional<ApiOutcome<RawAnswer>> heard;
        void rawAnswered(ApiOutcome<RawAnswer> outcome) { heard = std::move(outcome); }
    };
    kits::http::Response notFound;
    notFound.statusCode = 404;
    notFound.body = "<html>gone</html>";
    const kits::http::Error offline = kits::http::Error::make(kits::http::ErrorKind::cannotConnectToHost);
    struct Case {
        const char* name;
        kits::http::Result result;
        std::optional<RawAnswer> value; // nullopt: the client's failure
    };
    // The kRefused body that fails when judged is a value here, and so are a 404 page and an empty
    // body, each with the status code and body it came with.
    const Case cases[] = {
        {"a status block refusing", answer(kRefused), RawAnswer{200, kRefused}},
        {"a page that is not JSON", notFound, RawAnswer{404, "<html>gone</html>"}},
        {"an empty body", answer(""), RawAnswer{200, ""}},
        {"no answer", offline, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto output = std::make_shared<RawOutput>();
        deliver<RawAnswer, AnswerReading::raw>(std::weak_ptr<RawOutput>(output),
                                               &RawOutput::rawAnswered)(c.result);
        ASSERT_TRUE(output->heard.has_value());
        if (c.value) {
            ASSERT_NE(output->heard->model(), nullptr);
            EXPECT_EQ(*output->heard->model(), *c.value);
        } else {
            ASSERT_NE(output->heard->failure(), nullptr);
            EXPECT_EQ(output->heard->failure()->kind, ApiFailure::Kind::network);
            EXPECT_EQ(output->heard->failure()->message, offline.localizedDescription);
        }
    }
}

TEST(DeliverTest, BoundValuesComeBeforeTheOutcomeForBothKindsOfHolder) {
    auto presenter = std::make_shared<Output>();
    // The bound 3 is kept in the completion and passed ahead of the outcome, so a handler must
    // declare its parameters in that order.
    deliver<ListAnswer>(std::weak_ptr<Output>(presenter), &Output::pageAnswered,
                        std::int64_t{3})(answer(kOk));
    EXPECT_EQ(presenter->page, 3);
    ASSERT_TRUE(presenter->heard.has_value());
    EXPECT_TRUE(presenter->heard->isSuccess());

    ViewOutput view;
    deliver<ListAnswer>(platform::WeakRef<ViewOutput>(&view), &Output::pageAnswered,
                        std::int64_t{4})(answer(kOk));
    EXPECT_EQ(view.page, 4);
}

// Counts what it hears in a tally that outlives it.
struct CountingOutput : platform::Object {
    // Points at an int in the test, which can be read after the output has been destroyed.
    int* tally = nullptr;
    void listAnswered(ApiOutcome<ListAnswer>) { ++*tally; }
};

TEST(DeliverTest, AnAnswerThatFindsNoOutputIsDropped) {
    int tally = 0;
    auto presenter = std::make_shared<CountingOutput>();
    presenter->tally = &tally;
    const auto toPresenter =
        deliver<ListAnswer>(std::weak_ptr<CountingOutput>(presenter), &CountingOutput::listAnswered);
    presenter.reset();
    toPresenter(answer(kOk));

    // Declared outside the block so that the completion outlives the view it refers to.
    std::function<void(const kits::http::Result&)> toView;
    {
        CountingOutput view;
        view.tally = &tally;
        toView = deliver<ListAnswer>(platform::WeakRef<CountingOutput>(&view), &CountingOutput::listAnswered);
    }
    toView(answer(kOk));
    // One count serves both holders: 0 means that neither the dead weak_ptr nor the dead WeakRef
    // led to a call.
    EXPECT_EQ(tally, 0);
}

// A screen that keeps its presenter, as the two-part screens do; whoever holds `owner` keeps the
// screen. Each handler closes the screen (drops its last owner) and then goes on with its state.
struct ClosingScreen;
struct ClosingPresenter : BasePresenter<ClosingScreen> {
    using BasePresenter::BasePresenter;
    // The address of the test's own shared_ptr, so a handler can drop the last owner without being
    // an owner itself.
    std::shared_ptr<ClosingScreen>* owner = nullptr;
    std::vector<std::int64_t> heard;

    void listAnswered(ApiOutcome<ListAnswer> outcome);
};
struct ClosingScreen : platform::UIViewController {
    // Owned by the screen alone, so freeing the screen frees the presenter too; a handler running
    // on the presenter therefore needs the screen kept alive.
    std::unique_ptr<ClosingPresenter> presenter = std::make_unique<ClosingPresenter>(this);
    std::vector<std::int64_t> heard;

    void listAnswered(ApiOutcome<ListAnswer> outcome) {
        // `owner` is reached through the presenter while the screen still has its owner; the next
        // line uses `this`, which must still exist. `outcome` is a by-value parameter and does not
        // depend on the screen.
        presenter->owner->reset();
        heard = outcome.model()->items;
    }
};
void ClosingPresenter::listAnswered(ApiOutcome<ListAnswer> outcome) {
    owner->reset();
    heard = outcome.model()->items;
}

TEST(DeliverTest, AHandlerThatClosesItsScreenRunsToItsEndAndTheScreenGoesAfterIt) {
    using Completion = std::function<void(const kits::http::Result&)>;
    const auto noStep = [](const ApiOutcome<ListAnswer>&) {};
    const struct {
        const char* name;
        // Makes the completion for the screen of one pass, since a handler closes its screen and
        // the next row needs a fresh one.
        std::function<Completion(ClosingScreen&)> completion;
    } cases[] = {
        {"the screen",
         [](ClosingScreen& screen) {
             return deliver<ListAnswer>(platform::WeakRef<ClosingScreen>(&screen),
                                        &ClosingScreen::listAnswered);
         }},
        {"the presenter it keeps",
         [](ClosingScreen& screen) {
             return deliver<ListAnswer>(platform::WeakRef<ClosingPresenter>(screen.presenter.get()),
                                        &ClosingPresenter::listAnswered);
         }},
        {"after a step",
         [noStep](ClosingScreen& screen) {
             return deliverAfter<ListAnswer>(noStep,
                                             platform::WeakRef<ClosingPresenter>(screen.presenter.get()),
                                             &ClosingPresenter::listAnswered);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made apart from its control block: the screen's memory is freed with its last owner.
        std::shared_ptr<ClosingScreen> screen(new ClosingScreen);
        screen->presenter->owner = &screen;
        const std::weak_ptr<ClosingScreen> watch = screen;
        const Completion completion = c.completion(*screen);
        // Under the address sanitizer a handler left in freed memory stops the test here.
        completion(answer(kOk));
        // Shows that the handler ran, as nothing else empties this pointer. `completion` is still
        // in scope on the next line, so an expired watch also shows that it holds no lasting claim
        // on the screen.
        EXPECT_EQ(screen, nullptr);
        EXPECT_TRUE(watch.expired()) << "the screen is freed once the call has returned";
    }
}

TEST(DeliverTest, TheStepBeforeTheOutputRunsOnEveryAnswerEvenWhenTheOutputHasGone) {
    std::vector<std::string> steps;
    const auto step = [&steps](const ApiOutcome<ListAnswer>& outcome) {
        steps.push_back(outcome.failure() ? outcome.failure()->message : "value");
    };

    auto presenter = std::make_shared<Output>();
    deliverAfter<ListAnswer>(step, std::weak_ptr<Output>(presenter), &Output::pageAnswered,
                             std::int64_t{7})(answer(kOk));
    EXPECT_EQ(presenter->page, 7);
    ASSERT_TRUE(presenter->heard.has_value());
    EXPECT_TRUE(presenter->heard->isSuccess());

    const auto toGone =
        deliverAfter<ListAnswer>(step, std::weak_ptr<Output>(presenter), &Output::listAnswered);
    // The output goes between making the completion and calling it; the step must still see the
    // answer.
    presenter.reset();
    toGone(answer(kRefused));

    std::function<void(const kits::http::Result&)> toGoneView;
    {
        ViewOutput view;
        toGoneView = deliverAfter<ListAnswer, AnswerReading::decoded>(
            step, platform::WeakRef<ViewOutput>(&view), &Output::listAnswered);
    }
    toGoneView(answer(kRefused));
    // In order: kOk to the living presenter, kRefused judged after the presenter has gone, and
    // kRefused decoded, hence a value, after the view has gone.
    EXPECT_EQ(steps, (std::vector<std::string>{"value", "Not allowed", "value"}));
}

} // namespace
} // namespace orvo
