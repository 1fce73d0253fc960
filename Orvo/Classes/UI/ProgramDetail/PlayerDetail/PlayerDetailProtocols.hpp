#pragma once

#include "Classes/UI/More/MyList/Model/CheckMyListModel.hpp"
#include "Classes/UI/More/MyList/Model/MyListModel.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/Model/ClipDetailModel.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/Model/EpisodeDetailModel.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/Model/ExtrasDetailModel.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailState.hpp"
#include "Classes/UI/ProgramDetail/Rate/Model/RateModel.hpp"
#include "Core/Network/ApiOutcome.hpp"
#include "Core/Network/Models/ClipModel.hpp"
#include "Core/Network/Models/EpisodeModel.hpp"
#include "Core/Network/Models/ExtrasModel.hpp"
#include "Core/Network/Models/GetLinkModel.hpp"
#include "platform/uikit/Object.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvo {

class PlayerDetailInteractorOutputProtocol;

// The two changes of the user's list.
enum class BookmarkChange { add, remove };

// What the page draws of its presenter's state. The presenter holds the page weakly.
class PlayerDetailViewProtocol : public virtual platform::Object {
public:
    virtual ~PlayerDetailViewProtocol() = default;

    // The item's detail: loading, loaded, or failed (the page then keeps what it showed).
    virtual void drawDetail(const LoadState<PlayerItemDetail>& detail) = 0;
    // Plays a stream link (the state's item is the link's by now), or the page's own address.
    virtual void playLink(PlayerDetailKind kind, const GetLinkModel& link) = 0;
    virtual void playAddress(const std::string& address) = 0;
    virtual void drawRelated(const RecommendationModel& related) = 0;
    // The tab strip, built once: the kinds that show a tab and the one selected.
    virtual void drawTabs(const std::vector<PlayerDetailKind>& kinds, std::size_t selected) = 0;
    // The rating icon ("LIKE", "DISLIKE", anything else unrated) and the my-list icon.
    virtual void drawRating(const std::string& status) = 0;
    virtual void drawBookmark(bool inList) = 0;
    // An action that needs an account was tapped while signed out.
    virtual void showSignInRequired() = 0;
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

// The answers the interactor hands back, on the main queue. Every answer that decodes is a value
// whatever its status block says (the presenter judges the status where the page cares); a
// transport failure or an answer that does not decode ("Internal Error") is a failure.
class PlayerDetailInteractorOutputProtocol {
public:
    virtual ~PlayerDetailInteractorOutputProtocol() = default;

    virtual void episodeAnswered(ApiOutcome<EpisodeDetailModel> outcome) = 0;
    virtual void extrasAnswered(ApiOutcome<ExtrasDetailModel> outcome) = 0;
    virtual void clipAnswered(ApiOutcome<ClipDetailModel> outcome) = 0;
    virtual void linkAnswered(PlayerDetailKind kind, ApiOutcome<GetLinkModel> outcome) = 0;
    virtual void programAnswered(ApiOutcome<ProgramDetailModel> outcome) = 0;
    virtual void relatedAnswered(ApiOutcome<RecommendationModel> outcome) = 0;
    virtual void rateStatusAnswered(ApiOutcome<RateModel> outcome) = 0;
    virtual void rateSentAnswered(ApiOutcome<RateModel> outcome) = 0;
    virtual void bookmarkCheckAnswered(ApiOutcome<CheckMyListModel> outcome) = 0;
    virtual void bookmarkChangeAnswered(BookmarkChange change, ApiOutcome<MyListModel> outcome) = 0;
    // The one-item probes of the programme's three lists.
    virtual void episodeListAnswered(ApiOutcome<EpisodeModel> outcome) = 0;
    virtual void extrasListAnswered(ApiOutcome<ExtrasModel> outcome) = 0;
    virtual void clipListAnswered(ApiOutcome<ClipModel> outcome) = 0;
};

} // namespace orvo
