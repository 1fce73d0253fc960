#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentSearchWeb/SearchTalentProtocols.hpp"

#include <cstdint>
#include <string>

namespace orvo {

class SearchTalentRouter;

// The web search's presenter: it opens the short-video feeds the page asks for.
class SearchTalentPresenter : public ModulePresenter<SearchTalentViewProtocol,
                                                     SearchTalentInteractorInputProtocol, SearchTalentRouter>,
                              public SearchTalentInteractorOutputProtocol {
public:
    // Pushes the feed (no preloaded videos, category 0, no cluster name, bottom bar hidden) on the
    // router's screen; nothing without a router or a screen in a navigation controller.
    void openVideoFeed(std::int64_t userId, std::int64_t index, const std::string& type);
};

} // namespace orvo
