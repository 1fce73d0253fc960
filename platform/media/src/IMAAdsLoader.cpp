/*
 * Fetches an ad tag, tells from the answer whether it is a VMAP schedule or a single VAST
 * response, and hands the delegate an ads manager built from it, or an error. What a request needs
 * later lives in a shared State that the fetch callback holds only weakly, so an answer that comes
 * after the loader is gone is dropped. The loader keeps just a weak reference to the manager, so
 * the host has to own it. The end of the content is passed on through that reference.
 */
#include "platform/media/IMAAdsLoader.hpp"

#include "AdTagFetch.hpp"
#include "AdTracker.hpp"

#include "platform/media/VMAPDocument.hpp"

namespace platform {

// The loader is the lasting owner, so locking a weak pointer to this tells a callback whether the
// loader is still there. The tracker is shared with the managers and can outlive the loader.
struct IMAAdsLoader::State {
    media_detail::AdTagFetch fetch;
    std::shared_ptr<media_detail::AdTracker> tracker = std::make_shared<media_detail::AdTracker>();
    std::optional<std::string> lastAdTagUrl;
    bool contentComplete = false;
    // The manager of the last request's ads, told when the content ends (post-rolls).
    std::weak_ptr<IMAAdsManager> manager;
};

namespace {

IMAAdLoadingErrorData loadingError(IMAErrorCode code, std::string message) {
    return {{IMAErrorType::adLoadingFailed, code, std::move(message)}};
}

// The breaks of a VMAP schedule as the manager plays them: inline ads ready, tags fetched when due.
std::vector<IMAAdBreakPlan> plansOf(VMAPDocument schedule) {
    std::vector<IMAAdBreakPlan> plans;
    for (auto& adBreak : schedule.breaks) {
        IMAAdBreakPlan plan;
        plan.timeOffset = adBreak.timeOffset;
        plan.adTagUrl = std::move(adBreak.adTagURI);
        // A break with only a tag keeps an empty ad list, which makes the manager fetch it when
        // due; one with neither is finished as soon as it is reached.
        if (adBreak.inlineAds) {
            plan.ads = std::move(adBreak.inlineAds->ads);
        }
        plans.push_back(std::move(plan));
    }
    return plans;
}

} // namespace

IMAAdsLoader::IMAAdsLoader(std::optional<IMASettings>) : state_(std::make_shared<State>()) {}

IMAAdsLoader::~IMAAdsLoader() {
    // The pending callback captures a raw `this`, so the fetch must not outlive the loader.
    state_->fetch.cancel();
}

void IMAAdsLoader::requestAds(const IMAAdsRequest& request) {
    state_->lastAdTagUrl = request.adTagUrl;
    state_->contentComplete = false;
    // Until the new answer arrives, contentComplete() must not reach the manager of the previous
    // request.
    state_->manager.reset();
    std::weak_ptr<State> weakState = state_;
    auto fail = [this, weakState](IMAAdLoadingErrorData error) {
        if (!weakState.lock()) {
            return;
        }
        if (auto host = delegate.lock()) {
            host->adsLoaderFailedWithErrorData(*this, error);
        }
    };
    // Copied because the request is only a reference and the answer may come after the caller has
    // let go of it.
    std::any userContext = request.userContext;
    std::shared_ptr<IMAAdDisplayContainer> container = request.adDisplayContainer;
    std::shared_ptr<IMAAVPlayerContentPlayhead> playhead = request.contentPlayhead;
    state_->fetch.fetch(request.adTagUrl, [this, weakState, fail, userContext, container, playhead](
                                              std::optional<std::string> body, const IMAAdError& error) {
        auto state = weakState.lock();
        if (!state) {
            return;
        }
        if (!body) {
            fail({error});
            return;
        }
        std::shared_ptr<IMAAdsManager> manager;
        if (VMAPReader::isVMAP(*body)) {
            VMAPReadResult read = VMAPReader::read(*body);
            // An empty schedule is refused here because start() on a manager without breaks does
            // nothing, and the host would wait for events that do not come.
            if (!read.ok() || read.document->breaks.empty()) {
                fail(loadingError(IMAErrorCode::VAST_MALFORMED_RESPONSE,
                                  read.ok() ? std::string("The VMAP answer has no breaks.")
                                            : "The VMAP answer is malformed: " + read.error + "."));
                return;
            }
            manager = std::make_shared<IMAAdsManager>(plansOf(std::move(*read.document)), state->tracker,
                                                      container, playhead);
        } else {
            VASTReadResult read = VASTReader::read(*body);
            if (!read.ok()) {
                fail(loadingError(IMAErrorCode::VAST_MALFORMED_RESPONSE,
                                  "The VAST answer is malformed: " + read.error + "."));
                return;
            }
            // A readable answer without ads is told apart from a malformed one: its own error
            // addresses are pinged before the delegate hears of the failure.
            if (read.document->ads.empty()) {
                state->tracker->ping(read.document->errors,
                                     static_cast<int>(IMAErrorCode::VAST_EMPTY_RESPONSE));
                fail(loadingError(IMAErrorCode::VAST_EMPTY_RESPONSE, "The VAST answer has no ads."));
                return;
            }
            manager =
                std::make_shared<IMAAdsManager>(std::move(read.document->ads), state->tracker, container);
        }
        // Stored before the delegate is called, so that a contentComplete() made from inside that
        // call finds the new manager.
        state->manager = manager;
        if (auto host = delegate.lock()) {
            host->adsLoaderAdsLoadedWithData(*this, {manager, userContext});
        }
    });
}

void IMAAdsLoader::contentComplete() {
    state_->contentComplete = true;
    if (auto manager = state_->manager.lock()) {
        manager->contentComplete();
    }
}

bool IMAAdsLoader::isContentComplete() const {
    return state_->contentComplete;
}

const std::optional<std::string>& IMAAdsLoader::lastAdTagUrl() const {
    return state_->lastAdTagUrl;
}

} // namespace platform
