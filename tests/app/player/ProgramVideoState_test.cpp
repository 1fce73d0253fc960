/*
 * Steps the three presenters through their requests by hand, with no network and no run loop. An
 * "asked" step puts a request into loading; an "answered" step takes its outcome together with a
 * weak reference to the view that asked, and counts only if the presenter still has that view. One
 * template runs the same tables over episodes, clips and extras, checking the state kept as well
 * as the calls drawn. Two more tests cover a view replaced between question and answer, and pages
 * adding up into one list.
 */
#include "Classes/UI/Player/ProgramVideos/ClipPresenter.hpp"
#include "Classes/UI/Player/ProgramVideos/EpisodePresenter.hpp"
#include "Classes/UI/Player/ProgramVideos/ExtrasPresenter.hpp"

#include "RecordingVideoView.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

// A family's presenter with its request steps open to the test: what a request does to the state
// before it is sent, without sending it.
template <class Presenter> struct Opened : Presenter {
    using Presenter::linkAsked;
    using Presenter::listAsked;
    using Presenter::Presenter;
    using Presenter::searchAsked;
};

// A page of `items` blank entries, of code 0 unless told otherwise. page(0) has an empty list, not
// a missing one. page(1, 7, "Not yet") is refused although it carries an item, so a presenter that
// looked at the items before the code would be caught.
template <class Model> Model page(std::size_t items, std::int64_t code = 0, std::string message = "") {
    Model model;
    model.data.emplace(items);
    model.status.code = code;
    model.status.messageClient = std::move(message);
    return model;
}

// With no code the link has no status at all, which is a different case from a code other than 0.
// The url is set either way, so a rejected link is not rejected for lack of an address.
GetLinkModel streamLink(std::optional<std::int64_t> code) {
    GetLinkModel link;
    link.data = DataLink{};
    link.data->url = "https://s.example/a.m3u8";
    if (code) {
        link.status = StatusModel{};
        link.status->code = *code;
    }
    return link;
}

const ApiFailure kOffline{ApiFailure::Kind::network, "offline"};
// Kept apart from kOffline because the list treats the two differently: an undecodable answer
// counts as loaded with no page, a network failure as failed.
const ApiFailure kUndecodable{ApiFailure::Kind::decode, "Internal Error"};

// One family's requests, each asked and then answered with every case of the table: the state
// kept, and what the view was told, in order.
template <class Presenter, class Model, class View> void eachAnswerIsKeptAndDrawn(const char* family) {
    SCOPED_TRACE(family);
    RecordingVideoView shown;
    // The one recorder stands in for each family's view; this reference picks the view type that
    // the weak reference below is made of.
    View& view = shown;
    Opened<Presenter> presenter(&shown);
    const platform::WeakRef<View> asked(&view);
    using List = LoadState<std::optional<Model>>;
    using Link = LoadState<std::optional<GetLinkModel>>;
    using Search = LoadState<Model>;
    // A request not yet asked has no state at all, which is distinct from loading.
    EXPECT_FALSE(presenter.state().list) << "nothing asked yet";

    // Only the list passes a refusal's message on to the view. An empty page is still drawn as a
    // list.
    const struct {
        const char* name;
        ApiOutcome<Model> outcome;
        List state;
        std::vector<std::string> calls;
    } lists[] = {
        {"a page", page<Model>(2), List::loaded(page<Model>(2)), {"start", "list", "finish"}},
        {"an empty page", page<Model>(0), List::loaded(page<Model>(0)), {"start", "list", "finish"}},
        {"refused",
         page<Model>(1, 7, "Not yet"),
         List::failed("Not yet"),
         {"start", "failure Not yet", "finish"}},
        {"undecodable", kUndecodable, List::loaded(std::nullopt), {"start", "empty", "finish"}},
        {"offline", kOffline, List::failed("offline"), {"start", "failure offline", "finish"}},
    };
    for (const auto& c : lists) {
        SCOPED_TRACE(std::string("list, ") + c.name);
        shown.calls.clear();
        presenter.listAsked(1);
        // The presenter is carried over from case to case, so this also shows that asking again
        // replaces whatever outcome came before, a failure included.
        EXPECT_TRUE(presenter.state().list->isLoading());
        presenter.listAnswered(asked, c.outcome);
        EXPECT_EQ(*presenter.state().list, c.state);
        EXPECT_EQ(shown.calls, c.calls);
    }

    // A link refused or without a status is kept as loaded with no link and drawn as "empty"; only
    // a decode or network failure is kept as failed and drawn with its text.
    const struct {
        const char* name;
        ApiOutcome<GetLinkModel> outcome;
        Link state;
        std::vector<std::string> calls;
    } links[] = {
        {"a link", streamLink(0), Link::loaded(streamLink(0)), {"link https://s.example/a.m3u8", "finish"}},
        {"refused", streamLink(7), Link::loaded(std::nullopt), {"empty", "finish"}},
        {"no status", streamLink(std::nullopt), Link::loaded(std::nullopt), {"empty", "finish"}},
        {"undecodable", kUndecodable, Link::failed("Internal Error"), {"failure Internal Error", "finish"}},
        {"offline", kOffline, Link::failed("offline"), {"failure offline", "finish"}},
    };
    for (const auto& c : links) {
        SCOPED_TRACE(std::string("link, ") + c.name);
        shown.calls.clear();
        presenter.linkAsked();
        EXPECT_TRUE(presenter.state().link->isLoading());
        EXPECT_TRUE(shown.calls.empty()) << "a link starts no loading step";
        presenter.linkAnswered(asked, c.outcome);
        EXPECT_EQ(*presenter.state().link, c.state);
        EXPECT_EQ(shown.calls, c.calls);
    }

    // The number in "search 3" is the page asked for, not a count, so a page without results draws
    // the same calls as one with three. The failures all look alike to the view, as "empty"; their
    // texts survive only in the state.
    const struct {
        const char* name;
        ApiOutcome<Model> outcome;
        Search state;
        std::vector<std::string> calls;
    } searches[] = {
        {"results", page<Model>(3), Search::loaded(page<Model>(3)), {"start", "finish", "search 3"}},
        {"no results", page<Model>(0), Search::loaded(page<Model>(0)), {"start", "finish", "search 3"}},
        {"refused", page<Model>(1, 7, "Not yet"), Search::failed("Not yet"), {"start", "finish", "empty"}},
        {"undecodable", kUndecodable, Search::failed("Internal Error"), {"start", "finish", "empty"}},
        {"offline", kOffline, Search::failed("offline"), {"start", "finish", "empty"}},
    };
    for (const auto& c : searches) {
        SCOPED_TRACE(std::string("search, ") + c.name);
        shown.calls.clear();
        presenter.searchAsked(3);
        EXPECT_TRUE(presenter.state().search->isLoading());
        presenter.searchAnswered(asked, 3, c.outcome);
        EXPECT_EQ(*presenter.state().search, c.state);
        // The page number asked for stays in the state even when the search fails.
        EXPECT_EQ(presenter.state().searchPage, 3);
        EXPECT_EQ(shown.calls, c.calls);
    }
}

TEST(ProgramVideoStateTest, EachRequestsAnswerIsKeptAndDrawnItsFamilysWay) {
    eachAnswerIsKeptAndDrawn<EpisodePresenter, EpisodeModel, EpisodeView>("episodes");
    eachAnswerIsKeptAndDrawn<ClipPresenter, ClipModel, ClipView>("clips");
    eachAnswerIsKeptAndDrawn<ExtrasPresenter, ExtrasModel, ExtrasView>("extras");
}

// An answer for a view the page has replaced (a new search) changes neither state nor view.
TEST(ProgramVideoStateTest, AnAnswerForAReplacedViewIsDroppedAndTheStateStays) {
    RecordingVideoView first;
    RecordingVideoView second;
    Opened<ClipPresenter> presenter(&first);
    presenter.searchAsked(1);
    // Taken while the first view is still the presenter's, as a request would remember the view it
    // was sent for.
    const platform::WeakRef<ClipView> askedFirst(static_cast<ClipView*>(&first));
    presenter.setView(&second);
    presenter.searchAsked(2);
    // The late answer brings page 1 with four items. Were it taken, it would end the loading of
    // the second search and draw the first one's results.
    presenter.searchAnswered(askedFirst, 1, page<ClipModel>(4));
    EXPECT_TRUE(presenter.state().search->isLoading()) << "the new search is still on its way";
    EXPECT_EQ(presenter.state().searchPage, 2);
    EXPECT_EQ(first.calls, std::vector<std::string>{"start"});
    EXPECT_EQ(second.calls, std::vector<std::string>{"start"});

    // The same call with the current view is taken, so the drop above was due to the view and not
    // to the answer.
    presenter.searchAnswered(platform::WeakRef<ClipView>(static_cast<ClipView*>(&second)), 2,
                             page<ClipModel>(1));
    EXPECT_EQ(*presenter.state().search, LoadState<ClipModel>::loaded(page<ClipModel>(1)));
    EXPECT_EQ(second.calls, (std::vector<std::string>{"start", "finish", "search 2"}));
}

// Episodes `first` to `last` of `season`, as a page of code 0.
EpisodeModel episodes(std::int64_t first, std::int64_t last, std::int64_t season = 1) {
    // Starts from an empty page and appends, both ends included: episodes(6, 10) holds five items,
    // and episodes(13, 13, 2) a single one of season 2.
    auto model = page<EpisodeModel>(0);
    for (auto id = first; id <= last; ++id) {
        DataEpisode item;
        item.id = id;
        item.season = season;
        model.data->push_back(item);
    }
    return model;
}

// An item without an id reads as 0, which no expected list contains, so it shows as a mismatch
// instead of vanishing.
std::vector<std::int64_t> idsOf(const std::vector<DataEpisode>& items) {
    std::vector<std::int64_t> ids;
    for (const auto& item : items) {
        ids.push_back(item.id.value_or(0));
    }
    return ids;
}

std::vector<std::int64_t> idRange(std::int64_t first, std::int64_t last) {
    std::vector<std::int64_t> ids;
    for (auto id = first; id <= last; ++id) {
        ids.push_back(id);
    }
    return ids;
}

// One list added up over a run of requests and answers: the programme's pages of a season, a new
// season, then a keyword's pages. Each step asks (starting over first where the page would), is
// answered, and leaves the list as shown and the number of the last page taken.
TEST(ProgramVideoStateTest, PagesAddUpIntoTheListAsShown) {
    enum class Ask { programPage, newSeason, searchPage, newSearch };
    // The steps form one run and depend on their order, since `ids` is the whole list after a step
    // and not what the step added. `page` is what is asked for, `shownPage` the last page taken:
    // three failed tries at page 3 leave it at 2, so the step after them asks for page 3 again,
    // and 1 to 10 grows to 1 to 12.
    const struct {
        const char* name;
        Ask ask;
        std::int64_t page, season;
        ApiOutcome<EpisodeModel> answer;
        std::vector<std::int64_t> ids;
        std::int64_t shownPage;
        std::vector<std::string> calls;
    } steps[] = {
        {"the first page",
         Ask::programPage,
         1,
         1,
         episodes(1, 5),
         idRange(1, 5),
         1,
         {"start", "list", "finish"}},
        {"a further page is appended",
         Ask::programPage,
         2,
         1,
         episodes(6, 10),
         idRange(1, 10),
         2,
         {"start", "list", "finish"}},
        {"a failed further page keeps what is shown",
         Ask::programPage,
         3,
         1,
         kOffline,
         idRange(1, 10),
         2,
         {"start", "failure offline", "finish"}},
        {"a refused further page too",
         Ask::programPage,
         3,
         1,
         page<EpisodeModel>(1, 7, "Not yet"),
         idRange(1, 10),
         2,
         {"start", "failure Not yet", "finish"}},
        {"an undecodable further page too",
         Ask::programPage,
         3,
         1,
         kUndecodable,
         idRange(1, 10),
         2,
         {"start", "empty", "finish"}},
        {"the last, short page",
         Ask::programPage,
         3,
         1,
         episodes(11, 12),
         idRange(1, 12),
         3,
         {"start", "list", "finish"}},
        {"a page of another season is neither added nor shown",
         Ask::programPage,
         4,
         1,
         episodes(13, 13, 2),
         idRange(1, 12),
         3,
         {"start", "finish"}},
        {"a new season starts over",
         Ask::newSeason,
         1,
         2,
         episodes(1, 3, 2),
         idRange(1, 3),
         1,
         {"start", "list", "finish"}},
        {"a new keyword starts over",
         Ask::newSearch,
         1,
         0,
         episodes(21, 30),
         idRange(21, 30),
         1,
         {"start", "finish", "search 1"}},
        {"a further search page is appended",
         Ask::searchPage,
         2,
         0,
         episodes(31, 34),
         idRange(21, 34),
         2,
         {"start", "finish", "search 2"}},
        {"a failed search page keeps what is shown",
         Ask::searchPage,
         3,
         0,
         kOffline,
         idRange(21, 34),
         2,
         {"start", "finish", "empty"}},
        {"a search's first page replaces the list",
         Ask::searchPage,
         1,
         0,
         episodes(41, 41),
         idRange(41, 41),
         1,
         {"start", "finish", "search 1"}},
    };
    RecordingVideoView shown;
    // Made once for all steps; a new presenter for each would lose the list that the steps build
    // up.
    Opened<EpisodePresenter> presenter(&shown);
    const platform::WeakRef<EpisodeView> asked(static_cast<EpisodeView*>(&shown));
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        shown.calls.clear();
        if (step.ask == Ask::newSeason || step.ask == Ask::newSearch) {
            // Starting over draws nothing by itself: the recorder was cleared just before, and the
            // calls expected of these steps begin with the "start" of the request.
            presenter.startOver();
            EXPECT_TRUE(presenter.state().shown.items.empty()) << "the list empties at once";
            EXPECT_EQ(presenter.state().shown.page, 0);
        }
        // The season asked for is compared with the answer's items. Page 4 of season 1, answered
        // with episode 13 of season 2, adds nothing, leaves the page at 3 and gives the view
        // "start" and "finish" without "list".
        if (step.ask == Ask::programPage || step.ask == Ask::newSeason) {
            presenter.listAsked(step.page, step.season);
            presenter.listAnswered(asked, step.answer);
        } else {
            // A search takes no season, so the 0 in its steps goes unused. Its first page replaces
            // the list even without startOver(): in the last step 21 to 34 gives way to 41 alone,
            // whereas page 2 was appended.
            presenter.searchAsked(step.page);
            presenter.searchAnswered(asked, step.page, step.answer);
        }
        EXPECT_EQ(idsOf(presenter.state().shown.items), step.ids);
        EXPECT_EQ(presenter.state().shown.page, step.shownPage);
        EXPECT_EQ(shown.calls, step.calls);
    }
}

} // namespace
} // namespace orvo::testing
