#pragma once

#include "Classes/UI/More/ContinueWatch/Model/ContinueWatchModel.hpp"
#include "Core/Storage/ProfileModel.hpp"
#include "ScreenKit/Base/LoadState.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// What the account menu shows: who is signed in, the continue-watching strip, and how its requests
// (the strip's page, the sign-out, the news token) went.
struct MoreState {
    // The signed-in user, read from the stored profile each time the menu appears; none for a
    // visitor.
    std::optional<ProfileModel> profile;
    // The last accepted page of the strip; none before it, after the service listed nothing and
    // for a visitor.
    std::optional<ContinueWatchModel> strip;
    // The last load of the strip: on its way, the number of items it brought, or the failure's text.
    std::optional<LoadState<std::size_t>> watch;
    // The last sign-out: on its way, done, or the failure's text.
    std::optional<LoadState<bool>> signOut;
    // The last news-token request: on its way, the token, or the failure's text.
    std::optional<LoadState<std::string>> newsToken;

    // The strip's items while signed in and listed, else null.
    const std::vector<ItemContinueWatchPageModel>* stripItems() const {
        if (!profile || !strip) {
            return nullptr;
        }
        static const std::vector<ItemContinueWatchPageModel> kNone;
        return strip->data ? &*strip->data : &kNone;
    }
};

} // namespace orvo
