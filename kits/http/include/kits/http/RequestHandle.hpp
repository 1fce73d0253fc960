#pragma once

#include <memory>

namespace kits::http {

class Call;

// Lets the sender cancel a request. The request keeps itself alive until its completion has run;
// the handle does not extend its life.
class RequestHandle {
public:
    RequestHandle() = default;
    explicit RequestHandle(std::weak_ptr<Call> call) : call_(std::move(call)) {}

    // Stops the request if its outcome is not settled yet; its completion then gets a cancelled
    // error. Nothing happens once the outcome is settled.
    void cancel();
    // True until the request's completion has run (or cancel() stopped it): a caller that sees it
    // false finds the answer's effects in place.
    bool isPending() const;

private:
    std::weak_ptr<Call> call_;
};

} // namespace kits::http
