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

    void episodeDetailLoaded(EpisodeDetailModel model) override;
    void episodeDetailFailed(const ApiFailure& failure) override;
};

} // namespace orvo
