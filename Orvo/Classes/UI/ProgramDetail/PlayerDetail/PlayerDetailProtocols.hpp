#pragma once

#include "App/Base/LoadState.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/Model/ClipDetailModel.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/Model/EpisodeDetailModel.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/Model/ExtrasDetailModel.hpp"
#include "Core/Network/ApiFailure.hpp"
#include "Core/Network/Models/GetLinkModel.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>

namespace orvo {

class PlayerDetailInteractorOutputProtocol;

// The kinds of item the page plays; each has its detail and its stream link.
enum class PlayerDetailKind { episode, extras, clip };

// What the page shows of the module's answers. The presenter holds the page weakly.
class PlayerDetailViewProtocol : public virtual platform::Object {
public:
    virtual ~PlayerDetailViewProtocol() = default;

    // The item's detail: loading, loaded, or failed (the page then keeps what it showed).
    virtual void showEpisodeDetail(const LoadState<EpisodeDetailModel>& state) = 0;
    virtual void showExtrasDetail(const LoadState<ExtrasDetailModel>& state) = 0;
    virtual void showClipDetail(const LoadState<ClipDetailModel>& state) = 0;
    // A stream link that decoded, whatever its status says; the page plays it.
    virtual void showLink(PlayerDetailKind kind, const GetLinkModel& link) = 0;
};

// The requests the presenter asks of its interactor. The interactor holds the presenter weakly.
class PlayerDetailInteractorInputProtocol {
public:
    virtual ~PlayerDetailInteractorInputProtocol() = default;

    std::weak_ptr<PlayerDetailInteractorOutputProtocol> output;

    // GET /episode/{id}, /extra/{id}, /clip/{id} with "appierid"; the answer goes to the output.
    virtual void getEpisode(std::int64_t id) = 0;
    virtual void getExtras(std::int64_t id) = 0;
    virtual void getClip(std::int64_t id) = 0;
    // GET /episode/{id}/url, /extra/{id}/url or /clip/{id}/url with "appierid".
    virtual void getLink(PlayerDetailKind kind, std::int64_t id) = 0;
};

// The answers the interactor hands back, on the main queue.
class PlayerDetailInteractorOutputProtocol {
public:
    virtual ~PlayerDetailInteractorOutputProtocol() = default;

    // An answer that decodes, whatever its status code says.
    virtual void episodeDetailLoaded(EpisodeDetailModel model) = 0;
    virtual void extrasDetailLoaded(ExtrasDetailModel model) = 0;
    virtual void clipDetailLoaded(ClipDetailModel model) = 0;
    // A transport failure, or an answer that does not decode ("Internal Error").
    virtual void episodeDetailFailed(const ApiFailure& failure) = 0;
    virtual void extrasDetailFailed(const ApiFailure& failure) = 0;
    virtual void clipDetailFailed(const ApiFailure& failure) = 0;
    // A link that decodes; a link that fails is only printed.
    virtual void linkLoaded(PlayerDetailKind kind, GetLinkModel link) = 0;
};

} // namespace orvo
