#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UGC/TalentSearchWeb/SearchTalentProtocols.hpp"
#include "Classes/UGC/TalentSearchWeb/SearchTalentState.hpp"
#include "ScreenKit/Base/WebPageLoadListener.hpp"
#include "kits/http/Error.hpp"

#include <cstdint>
#include <string>
#include <utility>

namespace orvo {

class SearchTalentRouter;

// The web search's presenter: keeps the search page's address and how its load goes
// (SearchTalentState), tells the page what to draw and opens the short-video feeds the page asks
// for. Holds the page weakly.
class SearchTalentPresenter : public ModulePresenter<SearchTalentViewProtocol,
                                                     SearchTalentInteractorInputProtocol, SearchTalentRouter>,
                              public SearchTalentInteractorOutputProtocol,
                              public WebPageLoadListener {
public:
    const SearchTalentState& state() const { return state_; }

    // The search page's address; called by the factory.
    void open(std::string address) { state_.page.address = std::move(address); }
    // Loads the search page, if there is an address. False when the address forms no URL: the
    // page stays blank.
    bool loadPage();
    // A pull to refresh: the page shown, again.
    void reloadPulled();
    void pageFinished() override;
    void pageFailed(const kits::http::Error& error) override;

    // Pushes the feed (no preloaded videos, category 0, no cluster name, bottom bar hidden) on the
    // router's screen; nothing without a router or a screen in a navigation controller.
    void openVideoFeed(std::int64_t userId, std::int64_t index, const std::string& type);

private:
    void draw();

    SearchTalentState state_;
};

} // namespace orvo
