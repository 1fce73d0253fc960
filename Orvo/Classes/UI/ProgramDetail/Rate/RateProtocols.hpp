#pragma once

#include "Classes/UI/ProgramDetail/Rate/Model/RateModel.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "ScreenKit/Base/BaseView.hpp"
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

// The answers, on the main queue, as decoded: the presenter judges their status block (only code 0
// succeeds).
class RateInteractorOutputProtocol {
public:
    virtual ~RateInteractorOutputProtocol() = default;

    // The answer to storing `status`, the rating that was sent.
    virtual void rateAnswered(const std::string& status, ApiOutcome<RateModel> outcome) = 0;
    // The answer to reading the current rating.
    virtual void rateReadAnswered(ApiOutcome<RateModel> outcome) = 0;
};

} // namespace orvo
