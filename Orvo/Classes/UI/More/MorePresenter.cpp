/*
 * Runs the account menu's three requests: the continue-watching strip, the sign-out and the news
 * token. Each one marks its part of the state as loading, calls startLoading() and sends; its
 * answer records the result, tells the page if it is still there and ends with finishLoading(). An
 * accepted sign-out leads on to a news-token request, so those two overlap for a moment.
 */
#include "Classes/UI/More/MorePresenter.hpp"

#include "App/Session/SessionAnswers.hpp"
#include "App/Session/SessionService.hpp"
#include "Classes/UI/More/ContinueWatch/WatchPageStore.hpp"
#include "Core/Network/Deliver.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"

#include <utility>

namespace orvo {

namespace {

constexpr std::int64_t kStripPageLength = 10;
// The status code that means there is no strip to show; listWatchAnswered() treats it as an empty
// result and not as a failure.
constexpr std::int64_t kStripEnd = 1;

} // namespace

void MorePresenter::startLoading() {
    if (auto* shown = view()) {
        shown->startLoading();
    }
}

void MorePresenter::finishLoading() {
    if (auto* shown = view()) {
        shown->finishLoading();
    }
}

void MorePresenter::drawMenu() {
    if (auto* shown = view()) {
        shown->drawMenu();
    }
}

// For a signed-in user the previous strip stays in the state while the new page is on its way, so
// the menu is drawn with it now and again when an answer changes it.
void MorePresenter::appeared() {
    state_.profile = ProfileStore::read();
    if (state_.profile) {
        getListWatch(1, kStripPageLength);
    } else {
        state_.strip.reset();
    }
    drawMenu();
}

void MorePresenter::logoutTapped() {
    logout();
}

void MorePresenter::postTokenNews(const std::string& hostToken) {
    state_.newsToken = LoadState<std::string>::loading();
    startLoading();
    requestNewsToken(ApiConstant::tokenNews{hostToken});
}

void MorePresenter::requestNewsToken(ApiConstant target) {
    // The token is stored whether or not the screen is still there.
    loginProvider.request(std::move(target),
                          deliverAfter<TrendingModel, AnswerReading::decoded>(
                              storeAnsweredNewsToken, platform::WeakRef<MorePresenter>(this),
                              &MorePresenter::newsTokenAnswered));
}

void MorePresenter::newsTokenAnswered(ApiOutcome<TrendingModel> outcome) {
    if (const TrendingModel* model = outcome.model()) {
        // An answer without a token still counts as loaded and is reported to the page as an empty
        // string.
        const std::string token = model->data.newsToken.value_or("");
        state_.newsToken = LoadState<std::string>::loaded(token);
        if (auto* shown = view()) {
            shown->successPostTokenNews(token);
        }
    } else {
        // The failure text is only kept in the state; the page just sees the loading end.
        state_.newsToken = LoadState<std::string>::failed(outcome.failure()->message);
    }
    finishLoading();
}

void MorePresenter::logout() {
    state_.signOut = LoadState<bool>::loading();
    startLoading();
    // Both callbacks hold the presenter weakly, so an answer that comes after it is gone changes
    // nothing here.
    const platform::WeakRef<MorePresenter> self(this);
    // A refused or failed sign-out leaves the user signed in, on the device too.
    SessionService::signOutWhenAccepted(
        SignOutPath::accountTab,
        [self] {
            if (auto* presenter = self.get()) {
                presenter->signedOut();
            }
        },
        [self](const std::string& message) {
            if (auto* presenter = self.get()) {
                presenter->signOutRefused(message);
            }
        });
}

// The strip and profile are cleared before drawMenu(), so the page draws the menu without a user.
void MorePresenter::signedOut() {
    state_.signOut = LoadState<bool>::loaded(true);
    state_.strip.reset();
    state_.profile.reset();
    if (auto* shown = view()) {
        shown->drawMenu();
    }
    if (auto* shown = view()) {
        shown->successLogout();
    }
    // The page may have gone while it drew; the news token of the visitor token is its own.
    if (view() != nullptr) {
        postTokenNews(Defaults::get(DefaultsKeys::token).value_or(""));
    }
    // Closes the startLoading() of logout(). The news-token request has opened its own, which
    // newsTokenAnswered() closes.
    finishLoading();
}

// Profile and strip are left as they were, so the menu needs no redraw.
void MorePresenter::signOutRefused(const std::string& message) {
    state_.signOut = LoadState<bool>::failed(message);
    if (auto* shown = view()) {
        shown->showFailure(message);
    }
    finishLoading();
}

void MorePresenter::getListWatch(std::int64_t page, std::int64_t length) {
    state_.watch = LoadState<std::size_t>::loading();
    startLoading();
    requestStrip(MoreWatchApi::listWatch{page, length});
}

// A nonzero status code still arrives as a decoded model and not as an ApiFailure, which is why
// listWatchAnswered() checks the code itself.
void MorePresenter::requestStrip(MoreWatchApi target) {
    providerWatch.request(std::move(target),
                          deliverAfter<ContinueWatchModel, AnswerReading::decoded>(
                              storeAcceptedWatchPage, platform::WeakRef<MorePresenter>(this),
                              &MorePresenter::listWatchAnswered));
}

// Sorts the answer into four cases: no usable answer, code 0, code 1 and other codes. Code 0 with
// ten items records loaded(10) and replaces the strip; code 1 records loaded(0) and removes it;
// the two failing cases show their text and leave the strip alone.
void MorePresenter::listWatchAnswered(ApiOutcome<ContinueWatchModel> outcome) {
    if (const ApiFailure* failure = outcome.failure()) {
        state_.watch = LoadState<std::size_t>::failed(failure->message);
        if (auto* shown = view()) {
            shown->showFailure(failure->message);
        }
    } else if (const ContinueWatchModel& model = *outcome.model(); model.status.code == 0) {
        // Code 0 without a list counts as 0 rows, yet the answer still becomes the strip.
        state_.watch = LoadState<std::size_t>::loaded(model.data ? model.data->size() : 0);
        state_.strip = model;
        drawMenu();
    } else if (model.status.code == kStripEnd) {
        state_.watch = LoadState<std::size_t>::loaded(0);
        state_.strip.reset();
        drawMenu();
    } else {
        state_.watch = LoadState<std::size_t>::failed(model.status.messageClient);
        if (auto* shown = view()) {
            shown->showFailure(model.status.messageClient);
        }
    }
    finishLoading();
}

} // namespace orvo
