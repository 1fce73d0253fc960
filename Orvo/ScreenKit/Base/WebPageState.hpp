#pragma once

#include "ScreenKit/Base/LoadState.hpp"
#include "kits/http/Error.hpp"

#include <optional>
#include <string>

namespace orvo {

// What a screen's web page shows: the address the page is opened at and how its load went last
// (none until asked; on its way, shown, or the failure's text). A reload asks again for the page
// shown, which may be a later page of the site than the address.
struct WebPageState {
    std::string address;
    bool isReload = false;
    std::optional<LoadState<bool>> load;

    void begin() {
        isReload = false;
        load = LoadState<bool>::loading();
    }
    void beginReload() {
        isReload = true;
        load = LoadState<bool>::loading();
    }
    void finish() { load = LoadState<bool>::loaded(true); }
    // False, changing nothing, for a load cancelled because a newer one replaced it: that is no
    // failure of the page, and the newer load is still on its way.
    bool fail(const kits::http::Error& error) {
        if (error.kind == kits::http::ErrorKind::cancelled) {
            return false;
        }
        load = LoadState<bool>::failed(error.localizedDescription);
        return true;
    }

    bool operator==(const WebPageState&) const = default;
};

} // namespace orvo
