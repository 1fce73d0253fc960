#pragma once

#include "App/Base/LoadState.hpp"
#include "Classes/UI/More/MyList/Model/CheckMyListModel.hpp"
#include "Classes/UI/More/MyList/Model/MyListModel.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/Model/ClipDetailModel.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/Model/EpisodeDetailModel.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/Model/ExtrasDetailModel.hpp"
#include "Classes/UI/ProgramDetail/ProgramDetail/Model/ProgramDetailModel.hpp"
#include "Classes/UI/ProgramDetail/Rate/Model/RateModel.hpp"
#include "Classes/UI/ProgramDetail/Related/Model/RecommendationModel.hpp"
#include "Core/Network/ApiFailure.hpp"
#include "Core/Network/Models/ClipModel.hpp"
#include "Core/Network/Models/EpisodeModel.hpp"
#include "Core/Network/Models/ExtrasModel.hpp"
#include "Core/Network/Models/GetLinkModel.hpp"
#include "platform/uikit/Object.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace orvo {

class PlayerDetailInteractorOutputProtocol;

// The kinds of item the page plays; each has its detail, its stream link and its list.
enum class PlayerDetailKind { episode, extras, clip };

// The two changes of the user's list.
enum class BookmarkChange { add, remove };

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

    // The programme's detail and its related programmes, whatever their status says.
    virtual void showProgramInfo(const ProgramDetailModel& model) = 0;
    virtual void showRelatedPrograms(const RecommendationModel& model) = 0;
    // The one-item probes of the programme's three lists; each counts towards the tab strip.
    virtual void showEpisodeList(const EpisodeModel& model) = 0;
    virtual void showExtrasList(const ExtrasModel& model) = 0;
    virtual void showClipList(const ClipModel& model) = 0;
    // A probe that could not be read keeps its tab out and still counts.
    virtual void setTabHidden(PlayerDetailKind kind) = 0;
    virtual void collectTab() = 0;
    // The item's rating as read, and as stored after a change; only accepted answers come here.
    virtual void showRateStatus(const RateModel& model) = 0;
    virtual void showRateResult(const RateModel& model) = 0;
    // The stored my-list state changed: the icon follows it.
    virtual void refreshBookmarkImage() = 0;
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
    // GET /related?by=program&id={programId}: page and length are not sent.
    virtual void getRelated(std::int64_t programId, std::int64_t page, std::int64_t length) = 0;
    // POST /bookmark, GET /bookmark/{id}/{type}, DELETE /bookmark.
    virtual void addBookmarkPage(std::int64_t id, const std::string& type) = 0;
    virtual void getBookmarkPageBy(std::int64_t id, const std::string& type) = 0;
    virtual void removeBookmarkPage(std::int64_t id, const std::string& type) = 0;
    // POST /like and GET /like.
    virtual void rate(std::int64_t id, const std::string& type, const std::string& status) = 0;
    virtual void getRate(std::int64_t id, const std::string& type) = 0;
    // GET /program/{programID}/detail.
    virtual void fetchProgramDetail(std::int64_t programID) = 0;
    // GET /program/{programID}/episode, /extra, /clip with their paging.
    virtual void getEpisodeList(std::int64_t programID, std::int64_t season, std::int64_t page,
                                std::int64_t length) = 0;
    virtual void getExtrasList(std::int64_t programID, std::int64_t page, std::int64_t length) = 0;
    virtual void getClipList(std::int64_t programID, std::int64_t page, std::int64_t length) = 0;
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

    // Answers that decode; their failures are only printed.
    virtual void programDetailLoaded(ProgramDetailModel model) = 0;
    virtual void relatedLoaded(RecommendationModel model) = 0;
    virtual void rateStatusLoaded(RateModel model) = 0;
    virtual void rateSent(RateModel model) = 0;
    virtual void bookmarkChecked(CheckMyListModel model) = 0;
    virtual void bookmarkChanged(BookmarkChange change, MyListModel model) = 0;
    // The list probes: an answer that decodes, or one that failed (in transport or decoding).
    virtual void episodeListLoaded(EpisodeModel model) = 0;
    virtual void extrasListLoaded(ExtrasModel model) = 0;
    virtual void clipListLoaded(ClipModel model) = 0;
    virtual void listFailed(PlayerDetailKind kind, const ApiFailure& failure) = 0;
};

} // namespace orvo
