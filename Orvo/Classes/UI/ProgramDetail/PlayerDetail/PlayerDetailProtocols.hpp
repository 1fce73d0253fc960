#pragma once

#include "App/Base/LoadState.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/Model/EpisodeDetailModel.hpp"
#include "Core/Network/ApiFailure.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>

namespace orvo {

class PlayerDetailInteractorOutputProtocol;

// What the page shows of the module's answers. The presenter holds the page weakly.
class PlayerDetailViewProtocol : public virtual platform::Object {
public:
    virtual ~PlayerDetailViewProtocol() = default;

    // The item's detail: loading, loaded, or failed (the page then keeps what it showed).
    virtual void showEpisodeDetail(const LoadState<EpisodeDetailModel>& state) = 0;
};

// The requests the presenter asks of its interactor. The interactor holds the presenter weakly.
class PlayerDetailInteractorInputProtocol {
public:
    virtual ~PlayerDetailInteractorInputProtocol() = default;

    std::weak_ptr<PlayerDetailInteractorOutputProtocol> output;

    // GET /episode/{id} with "appierid"; the answer goes to the output.
    virtual void getEpisode(std::int64_t id) = 0;
};

// The answers the interactor hands back, on the main queue.
class PlayerDetailInteractorOutputProtocol {
public:
    virtual ~PlayerDetailInteractorOutputProtocol() = default;

    // An answer that decodes, whatever its status code says.
    virtual void episodeDetailLoaded(EpisodeDetailModel model) = 0;
    // A transport failure, or an answer that does not decode ("Internal Error").
    virtual void episodeDetailFailed(const ApiFailure& failure) = 0;
};

} // namespace orvo
