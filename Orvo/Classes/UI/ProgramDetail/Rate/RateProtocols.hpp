#pragma once

#include "App/Base/BaseView.hpp"
#include "Core/Network/ApiFailure.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class RateInteractorOutputProtocol;

// The three rating statuses; "INDIFFERENT" clears an earlier rating.
inline constexpr const char* kRateLike = "LIKE";
inline constexpr const char* kRateDislike = "DISLIKE";
inline constexpr const char* kRateIndifferent = "INDIFFERENT";

// What a screen that rates shows of the rating work; of BaseView only showFailure is used.
class RateView : public BaseView {
public:
    // The service stored a rating; `status` is the one that was sent.
    virtual void didRate(const std::string& status) = 0;
    // The user's current rating of the item was read.
    virtual void showRate(const std::string& status) = 0;
};

// The opener of the rate screen, told once a new rating is stored under "isProgramRated".
class RateViewDelegate : public virtual platform::Object {
public:
    virtual void didChangeRate() = 0;
};

// The rating requests. The interactor holds the presenter weakly.
class RateInteractorInputProtocol {
public:
    virtual ~RateInteractorInputProtocol() = default;

    std::weak_ptr<RateInteractorOutputProtocol> output;

    // POST /like {"id","type","status"}.
    virtual void rate(std::int64_t id, const std::string& type, const std::string& status) = 0;
    // GET /like?id=…&type=…
    virtual void getRate(std::int64_t id, const std::string& type) = 0;
};

// The answers, on the main queue. Only an answer that decodes with status code 0 succeeds.
class RateInteractorOutputProtocol {
public:
    virtual ~RateInteractorOutputProtocol() = default;

    // The rating was stored; `status` is the one that was sent.
    virtual void rateStored(const std::string& status) = 0;
    // A transport failure, an answer that does not decode ("Internal Error") or a refusal.
    virtual void rateFailed(const ApiFailure& failure) = 0;
    // The current rating ("INDIFFERENT" when the answer holds none).
    virtual void rateRead(const std::string& status) = 0;
    virtual void rateReadFailed(const ApiFailure& failure) = 0;
};

} // namespace orvo
