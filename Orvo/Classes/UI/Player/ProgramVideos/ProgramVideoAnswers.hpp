#pragma once

#include "Core/Network/Models/GetLinkModel.hpp"
#include "Core/Network/ResponseHandling.hpp"
#include "ScreenKit/Base/BaseView.hpp"
#include "kits/http/Result.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <functional>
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

// The three families share these completions; each reports failures its own way. Every one holds
// the view weakly and drops the answer once the view has gone.

// A page of a programme's items: transport failures and refusals are shown as errors, an answer
// that does not decode means nothing to show; the loading state ends last.
template <class Model, class View>
std::function<void(const kits::http::Result&)> listAnswer(View* view,
                                                          ProgramVideoReports<Model, View> reports) {
    return [weak = platform::WeakRef<View>(view), reports](const kits::http::Result& result) {
        auto* page = weak.get();
        if (!page) {
            return;
        }
        ApiOutcome<Model> outcome = readDecoded<Model>(result);
        if (const ApiFailure* failure = outcome.failure()) {
            if (failure->kind == ApiFailure::Kind::decode) {
                (page->*reports.showEmpty)();
            } else {
                page->showFailure(failure->message);
            }
        } else if (const Model& model = *outcome.model(); model.status.code != 0) {
            page->showFailure(model.status.messageClient);
        } else {
            if (reports.keep) {
                reports.keep(model);
            }
            (page->*reports.show)(model);
        }
        if (auto* still = weak.get()) {
            still->finishLoading();
        }
    };
}

// The stream link of one item: a refusal or a missing status means nothing to show, an answer
// that does not decode is an error ("Internal Error"); the loading state ends last.
template <class Model, class View>
std::function<void(const kits::http::Result&)> linkAnswer(View* view,
                                                          ProgramVideoReports<Model, View> reports) {
    return [weak = platform::WeakRef<View>(view), reports](const kits::http::Result& result) {
        auto* page = weak.get();
        if (!page) {
            return;
        }
        ApiOutcome<GetLinkModel> outcome = readDecoded<GetLinkModel>(result);
        if (const ApiFailure* failure = outcome.failure()) {
            page->showFailure(failure->message);
        } else if (!outcome.model()->isSuccess()) {
            (page->*reports.showEmpty)();
        } else {
            (page->*reports.showLink)(*outcome.model());
        }
        if (auto* still = weak.get()) {
            still->finishLoading();
        }
    };
}

// A keyword search: the loading state ends first, then every failure means nothing to show; the
// results go with the page that was asked for.
template <class Model, class View>
std::function<void(const kits::http::Result&)> searchAnswer(View* view, std::int64_t pageNumber,
                                                            ProgramVideoReports<Model, View> reports) {
    return [weak = platform::WeakRef<View>(view), pageNumber, reports](const kits::http::Result& result) {
        auto* page = weak.get();
        if (!page) {
            return;
        }
        page->finishLoading();
        if (!weak.get()) {
            return;
        }
        ApiOutcome<Model> outcome = readDecoded<Model>(result);
        const Model* model = outcome.model();
        if (!model || model->status.code != 0) {
            (page->*reports.showEmpty)();
            return;
        }
        if (reports.keep) {
            reports.keep(*model);
        }
        (page->*reports.showSearch)(*model, pageNumber);
    };
}

} // namespace orvo
