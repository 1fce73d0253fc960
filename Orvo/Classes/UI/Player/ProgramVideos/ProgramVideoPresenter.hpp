#pragma once

#include "Classes/UI/Player/ProgramVideos/ProgramVideoState.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/GetLinkModel.hpp"
#include "ScreenKit/Base/AcceptedStateOf.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// How one family of programme videos (episodes, clips, extras) reports to its view: the view's
// operations for a list, a link, "nothing to show" and a search page, and what is kept of a list
// or search of code 0 before it is shown (the episode cache; empty for the others).
template <class Model, class View> struct ProgramVideoReports {
    void (View::*show)(const Model&);
    void (View::*showLink)(const GetLinkModel&);
    void (View::*showEmpty)();
    void (View::*showSearch)(const Model&, std::int64_t page);
    void (*keep)(const Model&) = nullptr;
};

// The presenter the three families share: each family sends its own requests, read without judging
// their status block, and every answer comes back here. The presenter keeps each request's state
// and has the view draw it, each request reporting failures its own way. An answer goes only to
// the view that asked for it: after that view has gone, or the page has handed the presenter
// another (a new search drops what the last one still had on its way), it is dropped and the state
// stays as it was.
template <class Model, class View> class ProgramVideoPresenter : public BasePresenter<View> {
public:
    ProgramVideoPresenter(View* view, ProgramVideoReports<Model, View> reports)
        : BasePresenter<View>(view), reports_(reports) {}

    const ProgramVideoState<Model>& state() const { return state_; }

    // A page of a programme's items: transport failures and refusals are shown as errors, an
    // answer that does not decode means nothing to show; the loading state ends last.
    void listAnswered(platform::WeakRef<View> asked, ApiOutcome<Model> outcome) {
        auto* page = stillAsking(asked);
        if (!page) {
            return;
        }
        state_.list = listState(outcome);
        const auto* answer = state_.list->value();
        if (answer && *answer) {
            keep(**answer);
            if (!ofAskedSeason(**answer)) {
                finishLoading();
                return;
            }
            state_.shown.take(**answer, state_.listPage);
        }
        draw(*page, *state_.list, reports_.show);
        finishLoading();
    }

    // The stream link of one item: a refusal or a missing status means nothing to show, an answer
    // that does not decode is an error ("Internal Error"); the loading state ends last.
    void linkAnswered(platform::WeakRef<View> asked, ApiOutcome<GetLinkModel> outcome) {
        auto* page = stillAsking(asked);
        if (!page) {
            return;
        }
        state_.link = linkState(outcome);
        draw(*page, *state_.link, reports_.showLink);
        finishLoading();
    }

    // A keyword search: the loading state ends first, then every failure means nothing to show;
    // the results go with the page that was asked for.
    void searchAnswered(platform::WeakRef<View> asked, std::int64_t pageNumber, ApiOutcome<Model> outcome) {
        auto* page = stillAsking(asked);
        if (!page) {
            return;
        }
        state_.search = acceptedStateOf(outcome);
        state_.searchPage = pageNumber;
        page->finishLoading();
        if (!this->view()) {
            return;
        }
        const Model* model = state_.search->value();
        if (!model) {
            (page->*reports_.showEmpty)();
            return;
        }
        keep(*model);
        state_.shown.take(*model, pageNumber);
        (page->*reports_.showSearch)(*model, pageNumber);
    }

    // The list as shown empties at once: a new keyword or a new season is about to be asked for.
    void startOver() { state_.shown.startOver(); }

protected:
    // The view a request is sent for, bound to its answer.
    platform::WeakRef<View> askingView() const { return platform::WeakRef<View>(this->view()); }

    // A request is about to be sent: its state is loading; the list and the search start the
    // view's loading step, the link does not (its answer still ends one).
    void listAsked(std::int64_t pageNumber, std::optional<std::int64_t> season = std::nullopt) {
        state_.list = LoadState<std::optional<Model>>::loading();
        state_.listPage = pageNumber;
        state_.listSeason = season;
        startLoading();
    }
    void linkAsked() { state_.link = LoadState<std::optional<GetLinkModel>>::loading(); }
    void searchAsked(std::int64_t pageNumber) {
        state_.search = LoadState<Model>::loading();
        state_.searchPage = pageNumber;
        startLoading();
    }

private:
    static LoadState<std::optional<Model>> listState(const ApiOutcome<Model>& outcome) {
        using State = LoadState<std::optional<Model>>;
        if (const ApiFailure* failure = outcome.failure()) {
            return failure->kind == ApiFailure::Kind::decode ? State::loaded(std::nullopt)
                                                             : State::failed(failure->message);
        }
        const Model& model = *outcome.model();
        return model.status.code != 0 ? State::failed(model.status.messageClient) : State::loaded(model);
    }

    static LoadState<std::optional<GetLinkModel>> linkState(const ApiOutcome<GetLinkModel>& outcome) {
        using State = LoadState<std::optional<GetLinkModel>>;
        if (const ApiFailure* failure = outcome.failure()) {
            return State::failed(failure->message);
        }
        const GetLinkModel& link = *outcome.model();
        return link.isSuccess() ? State::loaded(link) : State::loaded(std::nullopt);
    }

    // A list or a link as the view shows it: the failure's text, the value, or nothing to show.
    template <class Value>
    void draw(View& page, const LoadState<std::optional<Value>>& state, void (View::*show)(const Value&)) {
        if (const std::string* failure = state.failure()) {
            page.showFailure(*failure);
        } else if (const auto* value = state.value(); value && *value) {
            (page.*show)(**value);
        } else {
            (page.*reports_.showEmpty)();
        }
    }

    // A page of episodes whose items belong to a season other than the one asked for is not this
    // list's: it is kept in the cache but neither added up nor shown.
    bool ofAskedSeason(const Model& model) const {
        if constexpr (requires(typename ProgramVideoPages<Model>::Item item) { item.season; }) {
            if (state_.listSeason && model.data) {
                for (const auto& item : *model.data) {
                    if (item.season && *item.season != *state_.listSeason) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

    void keep(const Model& model) const {
        if (reports_.keep) {
            reports_.keep(model);
        }
    }

    View* stillAsking(const platform::WeakRef<View>& asked) const {
        View* page = asked.get();
        return page != nullptr && page == this->view() ? page : nullptr;
    }

    void startLoading() {
        if (auto* shown = this->view()) {
            shown->startLoading();
        }
    }

    void finishLoading() {
        if (auto* still = this->view()) {
            still->finishLoading();
        }
    }

    ProgramVideoReports<Model, View> reports_;
    ProgramVideoState<Model> state_;
};

} // namespace orvo
