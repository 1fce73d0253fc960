#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailProtocols.hpp"

#include <cstdint>

namespace orvo {

class PlayerDetailRouter;

// Carries the page's requests to the interactor and the answers back to the page as view states.
// Holds the page weakly; owns interactor and router.
class PlayerDetailPresenter : public ModulePresenter<PlayerDetailViewProtocol,
                                                     PlayerDetailInteractorInputProtocol, PlayerDetailRouter>,
                              public PlayerDetailInteractorOutputProtocol {
public:
    // Shows the detail as loading and asks for it.
    void getEpisode(std::int64_t id);
    void getExtras(std::int64_t id);
    void getClip(std::int64_t id);
    void getLink(PlayerDetailKind kind, std::int64_t id);

    void episodeDetailLoaded(EpisodeDetailModel model) override;
    void extrasDetailLoaded(ExtrasDetailModel model) override;
    void clipDetailLoaded(ClipDetailModel model) override;
    void episodeDetailFailed(const ApiFailure& failure) override;
    void extrasDetailFailed(const ApiFailure& failure) override;
    void clipDetailFailed(const ApiFailure& failure) override;
    void linkLoaded(PlayerDetailKind kind, GetLinkModel link) override;
};

} // namespace orvo
