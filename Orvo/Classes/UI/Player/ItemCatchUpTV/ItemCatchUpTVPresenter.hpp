#pragma once

#include "App/Base/BasePresenter.hpp"
#include "Classes/UI/Player/ItemCatchUpTV/ItemCatchUpTVView.hpp"
#include "Core/Network/ItemCatchUpTVApi.hpp"
#include "Core/Network/NetworkManager.hpp"

#include <cstdint>

namespace orvo {

// The stream link of one catch-up recording.
class ItemCatchUpTVPresenter : public BasePresenter<ItemCatchUpTVView> {
public:
    using BasePresenter::BasePresenter;

    NetworkManager<ItemCatchUpTVApi> provider;

    // Asks for the link, with no loading step first; the view gets the link, the refusal or the
    // failure, then finishLoading.
    void getLink(std::int64_t id);
};

} // namespace orvo
