#pragma once

#include <cstdint>
#include <optional>

namespace orvo {

// Where a paged list stands: the next page to ask for, the last page the service named, and
// whether a page request is in flight. One request at a time; later pages keep the first page's
// length, so no item comes twice; nothing past the last page is asked for.
class PageCursor {
public:
    explicit PageCursor(std::int64_t length) : length_(length) {}

    std::int64_t length() const { return length_; }
    std::int64_t nextPage() const { return nextPage_; }
    std::optional<std::int64_t> totalPage() const { return totalPage_; }
    bool inFlight() const { return inFlight_; }

    // The first page to ask for, or nothing while a request is in flight.
    std::optional<std::int64_t> beginFirst() {
        if (inFlight_) {
            return std::nullopt;
        }
        inFlight_ = true;
        return nextPage_;
    }

    // The next page to ask for, or nothing while one is in flight, before the first page has come,
    // or when the last page named by the service has come.
    std::optional<std::int64_t> beginMore() {
        if (inFlight_ || nextPage_ < 2 || (totalPage_ && nextPage_ > *totalPage_)) {
            return std::nullopt;
        }
        inFlight_ = true;
        return nextPage_;
    }

    // A page came with `count` items (the next page is asked for only after a page with items).
    void received(std::int64_t count, std::optional<std::int64_t> lastPage) {
        inFlight_ = false;
        if (count > 0) {
            ++nextPage_;
            totalPage_ = lastPage;
        }
    }

    // The request failed or its answer was refused: the same page is asked for next time.
    void failed() { inFlight_ = false; }

private:
    std::int64_t length_;
    std::int64_t nextPage_ = 1;
    std::optional<std::int64_t> totalPage_;
    bool inFlight_ = false;
};

} // namespace orvo
