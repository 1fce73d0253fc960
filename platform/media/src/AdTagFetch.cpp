/*
 * Fetches an ad tag's text with a GET and reports one outcome through the callback, unless the
 * fetch is dropped first. A bad address is answered from a block queued on the main loop, other
 * outcomes from the request's completion. Dropping a fetch therefore takes two means: cancelling
 * the request handle and clearing the live flag.
 */
#include "AdTagFetch.hpp"

#include "kits/http/BodyLimit.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/media/VASTDocument.hpp"

#include <memory>
#include <utility>

namespace platform::media_detail {

namespace {

IMAAdError fetchError(IMAErrorCode code, std::string message) {
    return {IMAErrorType::adLoadingFailed, code, std::move(message)};
}

} // namespace

void AdTagFetch::cancel() {
    request_.cancel();
    // The request handle does not cover a block already queued on the main loop; that block looks
    // at this flag instead.
    if (live_) {
        *live_ = false;
    }
}

void AdTagFetch::fetch(const std::string& url, Done done) {
    cancel();
    // A fresh flag for the new fetch leaves the old one false, so a block queued for the earlier
    // fetch stays silent.
    live_ = std::make_shared<bool>(true);
    auto address = URL::parse(url);
    if (!address || (address->scheme() != "http" && address->scheme() != "https")) {
        std::weak_ptr<bool> live = live_;
        RunLoop::main().async([live, done = std::move(done)] {
            // The block holds the flag weakly: it stops when the flag was cleared and also when
            // its owner has let go of it.
            const auto stillLive = live.lock();
            if (!stillLive || !*stillLive) {
                return;
            }
            done(std::nullopt, fetchError(IMAErrorCode::INVALID_ARGUMENTS,
                                          "The ad tag address is not a valid http(s) address."));
        });
        return;
    }
    if (!provider_) {
        provider_.emplace();
    }
    kits::http::Target target{url, "", kits::http::Method::GET, kits::http::PlainTask{}, {}};
    // The answer is held to the ad readers' size while it arrives.
    const kits::http::BodyLimit limit{VASTReader::maxBytes, kits::http::BodyLimit::Overflow::refuse};
    request_ = requestWithLimit(
        *provider_, target, limit,
        [done = std::move(done)](const kits::http::Result& result, const kits::http::BodyReceipt& receipt) {
            // Tested before the error, so an answer over the limit is reported as malformed and
            // not as a failed request.
            if (receipt.refused) {
                done(std::nullopt, fetchError(IMAErrorCode::VAST_MALFORMED_RESPONSE,
                                              "The VAST answer is malformed: the answer is too large."));
                return;
            }
            if (const kits::http::Error* error = result.error()) {
                // A cancelled request ends without a callback, since its caller has dropped it.
                if (error->kind != kits::http::ErrorKind::cancelled) {
                    done(std::nullopt, fetchError(IMAErrorCode::FAILED_TO_REQUEST_ADS,
                                                  "Ads request failed: " + error->localizedDescription));
                }
                return;
            }
            const kits::http::Response& response = *result.response();
            if (response.statusCode < 200 || response.statusCode >= 300) {
                done(std::nullopt, fetchError(IMAErrorCode::FAILED_TO_REQUEST_ADS,
                                              "The ad server answered with status " +
                                                  std::to_string(response.statusCode) + "."));
                return;
            }
            // The empty error goes with a present body; callers tell success by the body, which
            // may itself be an empty string.
            done(response.body, {});
        });
}

} // namespace platform::media_detail
