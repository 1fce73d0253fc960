/*
 * Checks how a GraphQL fetch result becomes an ApiOutcome and reaches a method of a weakly held
 * output. deliverGraphQL takes a holder, a method and optional bound values and returns a
 * completion, which most tests here call themselves with hand-made results, so no client takes
 * part. The last test goes through fetchGraphQL with a null client; there the answer arrives by
 * the main run loop, which has to be run for it.
 */
#include "Core/Network/DeliverGraphQL.hpp"
#include "GraphQL/Operations/StoryQuery.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/Object.hpp"
#include "platform/uikit/UIViewController.hpp"
#include "support/WaitTimeout.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo::graphql_delivery_test {
namespace {

using kits::graphql::Error;
using kits::graphql::FetchResult;
using kits::graphql::GraphQLError;
using kits::graphql::GraphQLResult;

struct Page {
    int number = 0;
};

// An output that records what it heard; `lineup` is a value the request bound.
struct Output {
    // Empty until a handler runs, which tells an output that heard nothing from one that heard a
    // failure.
    std::optional<ApiOutcome<GraphQLAnswer<Page>>> heard;
    std::string lineup;

    void pageAnswered(ApiOutcome<GraphQLAnswer<Page>> outcome) { heard = std::move(outcome); }
    void lineupAnswered(const std::string& name, ApiOutcome<GraphQLAnswer<Page>> outcome) {
        lineup = name;
        heard = std::move(outcome);
    }
};

// Deriving from platform::Object lets a WeakRef hold it, while the handlers come from Output
// unchanged.
struct ViewOutput : platform::Object, Output {};

GraphQLResult<Page> answered(std::optional<Page> data, std::optional<std::vector<GraphQLError>> errors) {
    return GraphQLResult<Page>{std::move(data), std::move(errors)};
}

Error transportError() {
    Error error;
    error.kind = Error::Kind::status;
    error.localizedDescription = "The server answered 502";
    error.statusCode = 502;
    return error;
}

TEST(DeliverGraphQLTest, EachKindOfAnswerReachesTheOutputAsItsOutcome) {
    struct Case {
        const char* name;
        FetchResult<Page> result;
        std::optional<ApiFailure> failure; // nullopt: the data
        int number;
        std::vector<GraphQLError> errors;
    };
    // Data decides: with it the answer is a success and its errors ride along, as "partial" does;
    // without it the answer is a decode failure with kInternalError, and the server's own "denied"
    // is not passed on. A failed fetch is a network failure that keeps the error's description.
    const Case cases[] = {
        {"data", answered(Page{4}, std::nullopt), std::nullopt, 4, {}},
        {"data with errors",
         answered(Page{2}, std::vector<GraphQLError>{{"partial"}}),
         std::nullopt,
         2,
         {{"partial"}}},
        {"an empty errors list", answered(Page{1}, std::vector<GraphQLError>{}), std::nullopt, 1, {}},
        {"errors and no data",
         answered(std::nullopt, std::vector<GraphQLError>{{"denied"}}),
         ApiFailure{ApiFailure::Kind::decode, kInternalError},
         0,
         {}},
        {"no data",
         answered(std::nullopt, std::nullopt),
         ApiFailure{ApiFailure::Kind::decode, kInternalError},
         0,
         {}},
        {"transport or client error",
         transportError(),
         ApiFailure{ApiFailure::Kind::network, "The server answered 502"},
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto output = std::make_shared<Output>();
        deliverGraphQL<Page>(std::weak_ptr<Output>(output), &Output::pageAnswered)(c.result);
        ASSERT_TRUE(output->heard.has_value());
        if (c.failure) {
            // failure() and model() give pointers, null for the other kind of outcome, so each is
            // asserted before it is read.
            ASSERT_NE(output->heard->failure(), nullptr);
            EXPECT_EQ(*output->heard->failure(), *c.failure);
        } else {
            ASSERT_NE(output->heard->model(), nullptr);
            EXPECT_EQ(output->heard->model()->data.number, c.number);
            EXPECT_EQ(output->heard->model()->errors, c.errors);
            EXPECT_EQ(output->heard->model()->hasErrors(), !c.errors.empty());
        }
    }
}

TEST(DeliverGraphQLTest, BoundValuesComeFirstAndAGoneOutputHearsNothing) {
    auto presenter = std::make_shared<Output>();
    deliverGraphQL<Page>(std::weak_ptr<Output>(presenter), &Output::lineupAnswered,
                         std::string("Drama"))(answered(Page{3}, std::nullopt));
    EXPECT_EQ(presenter->lineup, "Drama");
    ASSERT_TRUE(presenter->heard.has_value());
    EXPECT_TRUE(presenter->heard->isSuccess());

    ViewOutput view;
    deliverGraphQL<Page>(platform::WeakRef<ViewOutput>(&view), &Output::pageAnswered)(transportError());
    ASSERT_TRUE(view.heard.has_value());
    EXPECT_FALSE(view.heard->isSuccess());

    auto gone = std::make_shared<Output>();
    const std::weak_ptr<Output> weak = gone;
    const auto completion = deliverGraphQL<Page>(weak, &Output::pageAnswered);
    gone.reset();
    completion(answered(Page{1}, std::nullopt)); // nothing to hear it: dropped, no crash
    // The completion is still in scope here, so an expired pointer also shows that it does not own
    // the output.
    EXPECT_TRUE(weak.expired());
}

// A lineup screen whose handler closes it (drops its last owner) and then records the page.
struct ClosingLineup : platform::UIViewController {
    std::shared_ptr<ClosingLineup>* owner = nullptr;
    int page = 0;

    void pageAnswered(ApiOutcome<GraphQLAnswer<Page>> outcome) {
        // Drops the last owner from inside the object's own method; the write to `page` after it
        // is valid only if the delivery keeps the screen alive until the handler returns.
        owner->reset();
        page = outcome.model()->data.number;
    }
};

TEST(DeliverGraphQLTest, AHandlerThatClosesItsScreenRunsToItsEnd) {
    // Made apart from its control block: the screen's memory is freed with its last owner.
    std::shared_ptr<ClosingLineup> screen(new ClosingLineup);
    screen->owner = &screen;
    // A weak_ptr adds no owner but does keep the control block, which is why a screen made by
    // make_shared would still have its memory after the close.
    const std::weak_ptr<ClosingLineup> watch = screen;
    const auto completion =
        deliverGraphQL<Page>(platform::WeakRef<ClosingLineup>(screen.get()), &ClosingLineup::pageAnswered);
    // Under the address sanitizer a handler left in freed memory stops the test here.
    completion(answered(Page{4}, std::nullopt));
    EXPECT_TRUE(watch.expired()) << "the screen is freed once the call has returned";
}

// A function taking the output first serves as the method, as an interactor's reading does.
void storiesAnswered(Output& output, ApiOutcome<GraphQLAnswer<graphql::StoryQuery::Data>> outcome) {
    output.lineup = outcome.failure() ? outcome.failure()->message : "stories";
}

TEST(DeliverGraphQLTest, WithoutAClientTheRefusalComesFromTheRunLoopAfterTheCall) {
    auto output = std::make_shared<Output>();
    fetchGraphQL(nullptr, graphql::StoryQuery{}, std::weak_ptr<Output>(output), &storiesAnswered);
    EXPECT_EQ(output->lineup, "") << "nothing is heard before the call returns";
    // The refusal is queued, so nothing arrives until the loop is run; the wait is bounded so that
    // a lost answer fails the test rather than hanging it.
    ASSERT_TRUE(platform::RunLoop::main().runUntil([&] { return !output->lineup.empty(); },
                                                   support::kWaitTimeoutSeconds));
    EXPECT_EQ(output->lineup, "Server in problem");

    auto gone = std::make_shared<Output>();
    const std::weak_ptr<Output> weak = gone;
    fetchGraphQL(nullptr, graphql::StoryQuery{}, weak, &storiesAnswered);
    gone.reset();
    bool ran = false;
    // Queued after the refusal, this marker shows that the refusal has had its turn once `ran` is
    // set, given a loop that takes its queue in order. The output was gone by then, so
    // storiesAnswered had nothing to write to.
    platform::RunLoop::main().async([&] { ran = true; });
    ASSERT_TRUE(platform::RunLoop::main().runUntil([&] { return ran; }, support::kWaitTimeoutSeconds));
    EXPECT_TRUE(weak.expired());
}

} // namespace
} // namespace orvo::graphql_delivery_test
