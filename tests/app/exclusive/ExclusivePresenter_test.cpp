/*
 * Hands category answers to the presenter of the Exclusive screen and checks the tabs it derives,
 * its load state and the calls its view receives. The tabs are "All" followed by the category
 * names in answer order, and a tab's position is what pageType turns back into the type to ask
 * for. No request is sent: categoryAnswered is called with ready models or failures, which is also
 * how the case of a view already gone is reached.
 */
#include "Classes/UI/Exclusive/Exclusive/ExclusivePresenter.hpp"

#include "RecordingExclusiveView.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

CategoryModel categoriesNamed(const std::vector<std::string>& names) {
    CategoryModel model;
    for (const auto& name : names) {
        model.data.push_back(CategoryListModel{name});
    }
    return model;
}

using Tabs = std::vector<std::string>;

// A good answer makes the tabs; a failure shows its text, keeps the tabs there were, and tells the
// screen it is unreachable only when nothing came back.
TEST(ExclusivePresenterTest, AnswersMakeTheTabsOrKeepThem) {
    struct Case {
        const char* name;
        ApiOutcome<CategoryModel> answer;
        std::vector<std::string> calls;
        Tabs tabs;
    };
    // Each case starts from the tabs "All" and "Sport", so a result still holding "Sport" proves
    // the old tabs were kept. An empty category list counts as a good answer and replaces them,
    // leaving "All" alone.
    const std::vector<Case> cases = {
        {"two categories",
         categoriesNamed({"News & Music", "Drama"}),
         {"categories 2", "finished"},
         {"All", "News & Music", "Drama"}},
        {"no category", categoriesNamed({}), {"categories 0", "finished"}, {"All"}},
        {"a refusal",
         ApiFailure{ApiFailure::Kind::status, "Not now", 3},
         {"failed Not now", "finished"},
         {"All", "Sport"}},
        {"an undecodable answer",
         ApiFailure{ApiFailure::Kind::decode, "Internal Error"},
         {"failed Internal Error", "finished"},
         {"All", "Sport"}},
        {"no connection",
         ApiFailure{ApiFailure::Kind::network, "offline"},
         {"failed offline", "categoriesUnreachable", "finished"},
         {"All", "Sport"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        RecordingExclusiveView view;
        ExclusivePresenter& presenter = view.keep<ExclusivePresenter>();
        // The state is loading from the start, before a request or an answer.
        EXPECT_TRUE(presenter.state().categories.isLoading());
        presenter.categoryAnswered(categoriesNamed({"Sport"}));
        // Drops the calls made by the "Sport" answer, so that the list below holds those of the
        // tested answer alone.
        view.calls.clear();

        presenter.categoryAnswered(test.answer);
        EXPECT_EQ(view.calls, test.calls);
        EXPECT_EQ(presenter.state().tabs, test.tabs);
        // An outcome holds either a failure or a model; failure() gives null for a model, which
        // makes model() usable in the other branch.
        if (const ApiFailure* failure = test.answer.failure()) {
            EXPECT_EQ(presenter.state().categories,
                      LoadState<std::vector<CategoryListModel>>::failed(failure->message));
        } else {
            EXPECT_EQ(presenter.state().categories,
                      LoadState<std::vector<CategoryListModel>>::loaded(test.answer.model()->data));
        }
    }
}

TEST(ExclusivePresenterTest, EachTabsPageAsksForItsTabsType) {
    // A presenter without a view still updates its state, which is what this test reads.
    ExclusivePresenter presenter(nullptr);
    presenter.categoryAnswered(categoriesNamed({"News & Music", "Drama"}));
    // "All" takes position 0, so the category at index 1 of the answer, "Drama", is found at 2.
    // Three tabs end at position 2, and 3 gives an empty type.
    EXPECT_EQ(presenter.state().pageType(0), "All");
    EXPECT_EQ(presenter.state().pageType(2), "Drama");
    EXPECT_EQ(presenter.state().pageType(3), "") << "past the last tab";
}

TEST(ExclusivePresenterTest, AnAnswerAfterTheScreenHasGoneIsKeptAndReportedToNobody) {
    auto view = std::make_unique<RecordingExclusiveView>();
    // Shared ownership outside the view keeps the presenter alive past view.reset(), after which
    // its view() reads as null.
    auto presenter = std::make_shared<ExclusivePresenter>(view.get());
    view.reset();
    presenter->categoryAnswered(categoriesNamed({"Drama"}));
    EXPECT_EQ(presenter->view(), nullptr);
    EXPECT_EQ(presenter->state().tabs, (Tabs{"All", "Drama"}));
}

} // namespace
} // namespace orvo
