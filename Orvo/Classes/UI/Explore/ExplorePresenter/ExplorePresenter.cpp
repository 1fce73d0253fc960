#include "Classes/UI/Explore/ExplorePresenter/ExplorePresenter.hpp"

#include "Core/Network/ResponseHandling.hpp"
#include "platform/uikit/Object.hpp"

#include <functional>

namespace orvo {

namespace {

using Answer = std::function<void(const kits::http::Result&)>;

// A list answer: the failure's text or the model, then the end of the loading step.
template <class Model> Answer listAnswer(ExploreView* view, void (ExploreView::*show)(const Model&)) {
    return [weak = platform::WeakRef<ExploreView>(view), show](const kits::http::Result& result) {
        auto* page = weak.get();
        if (!page) {
            return;
        }
        ApiOutcome<Model> outcome = readAnswer<Model>(result);
        if (const ApiFailure* failure = outcome.failure()) {
            page->showFailure(failure->message);
        } else {
            (page->*show)(*outcome.model());
        }
        if (auto* still = weak.get()) {
            still->finishLoading();
        }
    };
}

// The search ends its loading step before reading the answer; an answer that decodes ends it again.
Answer searchAnswer(ExploreView* view) {
    return [weak = platform::WeakRef<ExploreView>(view)](const kits::http::Result& result) {
        auto* page = weak.get();
        if (!page) {
            return;
        }
        if (result.error()) {
            page->showFailure(clientFailure(*result.error()).message);
            if (auto* still = weak.get()) {
                still->finishLoading();
            }
            return;
        }
        page->finishLoading();
        ApiOutcome<ExploreSearchResultModel> outcome = readAnswer<ExploreSearchResultModel>(result);
        page = weak.get();
        if (!page) {
            return;
        }
        if (const ApiFailure* failure = outcome.failure()) {
            page->showFailure(failure->message);
            if (failure->kind == ApiFailure::Kind::decode) {
                return;
            }
        } else {
            page->showSearchResult(*outcome.model());
        }
        if (auto* still = weak.get()) {
            still->finishLoading();
        }
    };
}

} // namespace

void ExplorePresenter::getRecommendation(const std::string& order, const std::string& sort, std::int64_t page,
                                         std::int64_t length) {
    if (auto* shown = view()) {
        shown->startLoading();
    }
    auto answer = listAnswer<RecommendationModel>(view(), &ExploreView::showRecommendation);
    if (!order.empty()) {
        provider.request(ExploreApi::recommendationByOrder{order}, std::move(answer));
    } else if (!sort.empty()) {
        provider.request(ExploreApi::recommendationBySort{sort}, std::move(answer));
    } else {
        provider.request(ExploreApi::recommendation{page, length}, std::move(answer));
    }
}

void ExplorePresenter::getGenreCategory(std::int64_t genreId, const std::string& category,
                                        const std::string& order, std::int64_t page, std::int64_t length) {
    if (auto* shown = view()) {
        shown->startLoading();
    }
    auto answer = listAnswer<GenreCategoryModel>(view(), &ExploreView::showGenreCategory);
    if (order.empty()) {
        provider.request(ExploreApi::searchGenreCategory{genreId, category, page, length}, std::move(answer));
    } else {
        provider.request(ExploreApi::searchGenreCategoryByOrder{genreId, category, order}, std::move(answer));
    }
}

void ExplorePresenter::searchProgram(const std::string& keyword, std::int64_t page, std::int64_t length) {
    if (auto* shown = view()) {
        shown->startLoading();
    }
    provider.request(ExploreApi::searchProgramByKeyword{keyword, page, length}, searchAnswer(view()));
}

} // namespace orvo
