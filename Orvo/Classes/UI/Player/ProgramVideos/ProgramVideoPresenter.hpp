#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/GetLinkModel.hpp"
#include "ScreenKit/Base/BasePresenter.hpp"

#include <cstdint>
#include <utility>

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
// their status block, and every answer comes back here, each reporting failures its own way. An answer
// goes only to the view that asked for it: after that view has gone, or the page has handed the
// presenter another (a new search drops what the last one still had on its way), it is dropped.
template <class Model, class View> class ProgramVideoPresenter : public BasePresenter<View> {
public:
    ProgramVideoPresenter(View* view, ProgramVideoReports<Model, View> reports)
        : BasePresenter<View>(view), reports_(reports) {}

    // A page of a programme's items: transport failures and refusals are shown as errors, an
    // answer that does not decode means nothing to show; the loading state ends last.
    void listAnswered(platform::WeakRef<View> asked, ApiOutcome<Model> outcome) {
        auto* page = stillAsking(asked);
        if (!page) {
            return;
        }
        if (const ApiFailure* failure = outcome.failure()) {
            if (failure->kind == ApiFailure::Kind::decode) {
                (page->*reports_.showEmpty)();
            } else {
                page->showFailure(failure->message);
            }
        } else if (const Model& model = *outcome.model(); model.status.code != 0) {
            page->showFailure(model.status.messageClient);
        } else {
            if (reports_.keep) {
                reports_.keep(model);
            }
            (page->*reports_.show)(model);
        }
        finishLoading();
    }

    // The stream link of one item: a refusal or a missing status means nothing to show, an answer
    // that does not decode is an error ("Internal Error"); the loading state ends last.
    void linkAnswered(platform::WeakRef<View> asked, ApiOutcome<GetLinkModel> outcome) {
        auto* page = stillAsking(asked);
        if (!page) {
            return;
        }
        if (const ApiFailure* failure = outcome.failure()) {
            page->showFailure(failure->message);
        } else if (!outcome.model()->isSuccess()) {
            (page->*reports_.showEmpty)();
        } else {
            (page->*reports_.showLink)(*outcome.model());
        }
        finishLoading();
    }

    // A keyword search: the loading state ends first, then every failure means nothing to show;
    // the results go with the page that was asked for.
    void searchAnswered(platform::WeakRef<View> asked, std::int64_t pageNumber, ApiOutcome<Model> outcome) {
        auto* page = stillAsking(asked);
        if (!page) {
            return;
        }
        page->finishLoading();
        if (!this->view()) {
            return;
        }
        const Model* model = outcome.model();
        if (!model || model->status.code != 0) {
            (page->*reports_.showEmpty)();
            return;
        }
        if (reports_.keep) {
            reports_.keep(*model);
        }
        (page->*reports_.showSearch)(*model, pageNumber);
    }

protected:
    // The view a request is sent for, bound to its answer.
    platform::WeakRef<View> askingView() const { return platform::WeakRef<View>(this->view()); }

private:
    View* stillAsking(const platform::WeakRef<View>& asked) const {
        View* page = asked.get();
        return page != nullptr && page == this->view() ? page : nullptr;
    }

    void finishLoading() {
        if (auto* still = this->view()) {
            still->finishLoading();
        }
    }

    ProgramVideoReports<Model, View> reports_;
};

} // namespace orvo
