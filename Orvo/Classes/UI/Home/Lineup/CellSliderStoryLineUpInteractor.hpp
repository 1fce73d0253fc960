#pragma once

#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/HomeApi.hpp"
#include "Core/Network/Models/AllStoryModel.hpp"
#include "Core/Network/NetworkManager.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>

namespace orvo {

// What the story line-up section hears of its request: the stories, or a failed request, an
// undecodable body or a status code other than 0.
class CellSliderStoryLineUpInteractorOutputProtocol : public virtual platform::Object {
public:
    virtual void storiesAnswered(ApiOutcome<AllStoryModel> outcome) = 0;
};

// The section's one request. The interactor holds the presenter weakly.
class CellSliderStoryLineUpInteractorInputProtocol {
public:
    virtual ~CellSliderStoryLineUpInteractorInputProtocol() = default;
    std::weak_ptr<CellSliderStoryLineUpInteractorOutputProtocol> output;
    // The stories of one home page over REST (v1 "/homepage/{id}/stories").
    virtual void fetchStories(std::int64_t homePageId) = 0;
};

// Sends the request through its own provider; the answer, judged by its status block, goes to
// `output` while the presenter is there.
class CellSliderStoryLineUpInteractor : public CellSliderStoryLineUpInteractorInputProtocol {
public:
    NetworkManager<HomeApi> provider{kInternalError, true};

    void fetchStories(std::int64_t homePageId) override;
};

} // namespace orvo
