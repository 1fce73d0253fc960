#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailProtocols.hpp"

#include <cstdint>
#include <string>

namespace orvo {

class PlayerDetailRouter;

// Carries the page's requests to the interactor and the answers back to the page. Holds the page
// weakly; owns interactor and router. It keeps no answer: the only state it writes is the stored
// my-list state ("isBookmarked").
class PlayerDetailPresenter : public ModulePresenter<PlayerDetailViewProtocol,
                                                     PlayerDetailInteractorInputProtocol, PlayerDetailRouter>,
                              public PlayerDetailInteractorOutputProtocol {
public:
    // Shows the detail as loading and asks for it.
    void getEpisode(std::int64_t id);
    void getExtras(std::int64_t id);
    void getClip(std::int64_t id);
    // The other requests go to the interactor as they are.
    void getLink(PlayerDetailKind kind, std::int64_t id);
    void getRelated(std::int64_t programId, std::int64_t page, std::int64_t length);
    void addBookmarkPage(std::int64_t id, const std::string& type);
    void getBookmarkPageBy(std::int64_t id, const std::string& type);
    void removeBookmarkPage(std::int64_t id, const std::string& type);
    void rate(std::int64_t id, const std::string& type, const std::string& status);
    void getRate(std::int64_t id, const std::string& type);
    void fetchProgramDetail(std::int64_t programID);
    void getEpisodeList(std::int64_t programID, std::int64_t season, std::int64_t page, std::int64_t length);
    void getExtrasList(std::int64_t programID, std::int64_t page, std::int64_t length);
    void getClipList(std::int64_t programID, std::int64_t page, std::int64_t length);

    void episodeDetailLoaded(EpisodeDetailModel model) override;
    void extrasDetailLoaded(ExtrasDetailModel model) override;
    void clipDetailLoaded(ClipDetailModel model) override;
    void episodeDetailFailed(const ApiFailure& failure) override;
    void extrasDetailFailed(const ApiFailure& failure) override;
    void clipDetailFailed(const ApiFailure& failure) override;
    void linkLoaded(PlayerDetailKind kind, GetLinkModel link) override;

    void programDetailLoaded(ProgramDetailModel model) override;
    void relatedLoaded(RecommendationModel model) override;
    // A rating answer reaches the page only with status code 0: a refusal leaves the rating as it was.
    void rateStatusLoaded(RateModel model) override;
    void rateSent(RateModel model) override;
    // Code 0 says the item is in the user's list: "add" is stored and the icon redrawn.
    void bookmarkChecked(CheckMyListModel model) override;
    // Code 0 stores "add" or "remove" and redraws the icon; another code changes nothing.
    void bookmarkChanged(BookmarkChange change, MyListModel model) override;
    void episodeListLoaded(EpisodeModel model) override;
    void extrasListLoaded(ExtrasModel model) override;
    void clipListLoaded(ClipModel model) override;
    // A probe that failed, in transport or in decoding, hides its tab and still counts.
    void listFailed(PlayerDetailKind kind, const ApiFailure& failure) override;
};

} // namespace orvo
