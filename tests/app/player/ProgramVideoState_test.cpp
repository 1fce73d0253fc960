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

template <class Model> Model page(std::size_t items, std::int64_t code = 0, std::string message = "") {
    Model model;
    model.data.emplace(items);
    model.status.code = code;
    model.status.messageClient = std::move(message);
    return model;
}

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
const ApiFailure kUndecodable{ApiFailure::Kind::decode, "Internal Error"};

// One family's requests, each asked and then answered with every case of the table: the state
// kept, and what the view was told, in order.
template <class Presenter, class Model, class View> void eachAnswerIsKeptAndDrawn(const char* family) {
    SCOPED_TRACE(family);
    RecordingVideoView shown;
    View& view = shown;
    Opened<Presenter> presenter(&shown);
    const platform::WeakRef<View> asked(&view);
    using List = LoadState<std::optional<Model>>;
    using Link = LoadState<std::optional<GetLinkModel>>;
    using Search = LoadState<Model>;
    EXPECT_FALSE(presenter.state().list) << "nothing asked yet";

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
        presenter.listAsked();
        EXPECT_TRUE(presenter.state().list->isLoading());
        presenter.listAnswered(asked, c.outcome);
        EXPECT_EQ(*presenter.state().list, c.state);
        EXPECT_EQ(shown.calls, c.calls);
    }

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
    const platform::WeakRef<ClipView> askedFirst(static_cast<ClipView*>(&first));
    presenter.setView(&second);
    presenter.searchAsked(2);
    presenter.searchAnswered(askedFirst, 1, page<ClipModel>(4));
    EXPECT_TRUE(presenter.state().search->isLoading()) << "the new search is still on its way";
    EXPECT_EQ(presenter.state().searchPage, 2);
    EXPECT_EQ(first.calls, std::vector<std::string>{"start"});
    EXPECT_EQ(second.calls, std::vector<std::string>{"start"});

    presenter.searchAnswered(platform::WeakRef<ClipView>(static_cast<ClipView*>(&second)), 2,
                             page<ClipModel>(1));
    EXPECT_EQ(*presenter.state().search, LoadState<ClipModel>::loaded(page<ClipModel>(1)));
    EXPECT_EQ(second.calls, (std::vector<std::string>{"start", "finish", "search 2"}));
}

} // namespace
} // namespace orvo::testing
