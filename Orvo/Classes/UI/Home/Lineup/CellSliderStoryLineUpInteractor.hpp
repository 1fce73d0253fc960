#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/HomeApi.hpp"
#include "Core/Network/Models/AllStoryModel.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <utility>

namespace orvo {

// What the story line-up section hears of its request: the answer to show, or that the section is
// unavailable (a failed request, an undecodable body or a status code other than 0).
class CellSliderStoryLineUpInteractorOutputProtocol : public virtual platform::Object {
public:
    virtual void storiesLoaded(AllStoryModel model) = 0;
    virtual void storiesUnavailable() = 0;

    void storiesAnswered(ApiOutcome<AllStoryModel> outcome) {
        if (auto* model = outcome.model()) {
            storiesLoaded(std::move(*model));
        } else {
            storiesUnavailable();
        }
    }
};

// Requests the stories of one home page over REST (v1 "/homepage/{id}/stories").
class CellSliderStoryLineUpInteractor {
public:
    std::weak_ptr<CellSliderStoryLineUpInteractorOutputProtocol> output;
    NetworkManager<HomeApi> provider{kInternalError, true};

    void fetchStories(std::int64_t homePageId);
};

} // namespace orvo
