#include "platform/media/IMAAdsLoader.hpp"

#include "AdTracker.hpp"

#include "kits/http/BodyLimit.hpp"
#include "kits/http/Provider.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/URL.hpp"

namespace platform {

struct IMAAdsLoader::State {
    std::optional<kits::http::Provider> provider;
    kits::http::RequestHandle request;
    std::shared_ptr<media_detail::AdTracker> tracker = std::make_shared<media_detail::AdTracker>();
    std::optional<std::string> lastAdTagUrl;
    bool contentComplete = false;
};

namespace {

IMAAdLoadingErrorData loadingError(IMAErrorCode code, std::string message) {
    return {{IMAErrorType::adLoadingFailed, code, std::move(message)}};
}

} // namespace

IMAAdsLoader::IMAAdsLoader(std::optional<IMASettings>) : state_(std::make_shared<State>()) {}

IMAAdsLoader::~IMAAdsLoader() {
    state_->request.cancel();
}

void IMAAdsLoader::requestAds(const IMAAdsRequest& request) {
    state_->request.cancel();
    state_->lastAdTagUrl = request.adTagUrl;
    state_->contentComplete = false;
    std::weak_ptr<State> weakState = state_;
    auto fail = [this, weakState](IMAAdLoadingErrorData error) {
        if (!weakState.lock()) {
            return;
        }
        if (auto host = delegate.lock()) {
            host->adsLoaderFailedWithErrorData(*this, error);
        }
    };
    auto url = URL::parse(request.adTagUrl);
    if (!url || (url->scheme() != "http" && url->scheme() != "https")) {
        RunLoop::main().async([fail] {
            fail(loadingError(IMAErrorCode::INVALID_ARGUMENTS,
                              "The ad tag address is not a valid http(s) address."));
        });
        return;
    }
    if (!state_->provider) {
        state_->provider.emplace();
    }
    std::any userContext = request.userContext;
    std::shared_ptr<IMAAdDisplayContainer> container = request.adDisplayContainer;
    kits::http::Target target{request.adTagUrl, "", kits::http::Method::GET, kits::http::PlainTask{}, {}};
    // The answer is held to the reader's size while it arrives.
    const kits::http::BodyLimit limit{VASTReader::maxBytes, kits::http::BodyLimit::Overflow::refuse};
    state_->request = requestWithLimit(
        *state_->provider, target, limit,
        [this, weakState, fail, userContext, container](const kits::http::Result& result,
                                                        const kits::http::BodyReceipt& receipt) {
            auto state = weakState.lock();
            if (!state) {
                return;
            }
            if (receipt.refused) {
                fail(loadingError(IMAErrorCode::VAST_MALFORMED_RESPONSE,
                                  "The VAST answer is malformed: the answer is too large."));
                return;
            }
            if (const kits::http::Error* error = result.error()) {
                if (error->kind != kits::http::ErrorKind::cancelled) {
                    fail(loadingError(IMAErrorCode::FAILED_TO_REQUEST_ADS,
                                      "Ads request failed: " + error->localizedDescription));
                }
                return;
            }
            const kits::http::Response& response = *result.response();
            if (response.statusCode < 200 || response.statusCode >= 300) {
                fail(loadingError(IMAErrorCode::FAILED_TO_REQUEST_ADS,
                                  "The ad server answered with status " +
                                      std::to_string(response.statusCode) + "."));
                return;
            }
            VASTReadResult read = VASTReader::read(response.body);
            if (!read.ok()) {
                fail(loadingError(IMAErrorCode::VAST_MALFORMED_RESPONSE,
                                  "The VAST answer is malformed: " + read.error + "."));
                return;
            }
            if (read.document->ads.empty()) {
                state->tracker->ping(read.document->errors,
                                     static_cast<int>(IMAErrorCode::VAST_EMPTY_RESPONSE));
                fail(loadingError(IMAErrorCode::VAST_EMPTY_RESPONSE, "The VAST answer has no ads."));
                return;
            }
            auto manager =
                std::make_shared<IMAAdsManager>(std::move(read.document->ads), state->tracker, container);
            if (auto host = delegate.lock()) {
                host->adsLoaderAdsLoadedWithData(*this, {manager, userContext});
            }
        });
}

void IMAAdsLoader::contentComplete() {
    state_->contentComplete = true;
}

bool IMAAdsLoader::isContentComplete() const {
    return state_->contentComplete;
}

const std::optional<std::string>& IMAAdsLoader::lastAdTagUrl() const {
    return state_->lastAdTagUrl;
}

} // namespace platform
