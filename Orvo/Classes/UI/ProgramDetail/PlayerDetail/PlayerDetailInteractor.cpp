/*
 * Sends the page's requests and routes each answer to a callback of the output protocol. Each
 * method builds a request value, picks the provider for its API and passes a completion made by
 * deliver, whose model type says what the answer is decoded as. The methods return nothing and
 * keep no result, so answers reach the page only through output. Requests that share a callback
 * pass one more value, a PlayerDetailKind or a BookmarkChange, to tell their answers apart.
 */
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailInteractor.hpp"

#include "Core/Network/Deliver.hpp"

#include <functional>
#include <memory>
#include <utility>

namespace orvo {

namespace {

// Every answer of this page is read whatever its status block says: the presenter judges it.
using PlayerDetailOutput = PlayerDetailInteractorOutputProtocol;
// Given to deliver as a template argument, so it has to stay a compile-time constant.
constexpr auto kPlayerDetailReading = AnswerReading::decoded;

} // namespace

void PlayerDetailInteractor::getEpisode(std::int64_t id) {
    provider.request(ApiConstant::getEpisode{id}, deliver<EpisodeDetailModel, kPlayerDetailReading>(
                                                      output, &PlayerDetailOutput::episodeAnswered));
}

void PlayerDetailInteractor::getExtras(std::int64_t id) {
    provider.request(ApiConstant::getExtras{id}, deliver<ExtrasDetailModel, kPlayerDetailReading>(
                                                     output, &PlayerDetailOutput::extrasAnswered));
}

void PlayerDetailInteractor::getClip(std::int64_t id) {
    provider.request(ApiConstant::getClip{id}, deliver<ClipDetailModel, kPlayerDetailReading>(
                                                   output, &PlayerDetailOutput::clipAnswered));
}

// The three kinds share linkAnswered, so the kind is bound into the completion: for an extra with
// id 7, getExtrasLink{7} is sent and its answer is reported with PlayerDetailKind::extras.
void PlayerDetailInteractor::getLink(PlayerDetailKind kind, std::int64_t id) {
    auto completion =
        deliver<GetLinkModel, kPlayerDetailReading>(output, &PlayerDetailOutput::linkAnswered, kind);
    // Each case returns once it has moved the completion, so it is never used after the move. A
    // value that matches no case sends no request.
    switch (kind) {
    case PlayerDetailKind::episode:
        provider.request(ApiConstant::getEpisodeLink{id}, std::move(completion));
        return;
    case PlayerDetailKind::extras:
        provider.request(ApiConstant::getExtrasLink{id}, std::move(completion));
        return;
    case PlayerDetailKind::clip:
        provider.request(ApiConstant::getClipLink{id}, std::move(completion));
        return;
    }
}

// Goes through providerRelated, as RelatedApi is an API type of its own. The page and length are
// sent as given, with no range check here.
void PlayerDetailInteractor::getRelated(std::int64_t programId, std::int64_t page, std::int64_t length) {
    providerRelated.request(
        RelatedApi::getRelated{programId, page, length},
        deliver<RecommendationModel, kPlayerDetailReading>(output, &PlayerDetailOutput::relatedAnswered));
}

// Shares bookmarkChangeAnswered and MyListModel with removeBookmarkPage; the BookmarkChange value
// tells the two answers apart.
void PlayerDetailInteractor::addBookmarkPage(std::int64_t id, const std::string& type) {
    providerBookmark.request(MyListApi::addBookmarkPage{id, type},
                             deliver<MyListModel, kPlayerDetailReading>(
                                 output, &PlayerDetailOutput::bookmarkChangeAnswered, BookmarkChange::add));
}

// Asks about a bookmark without changing it, so it has its own model and callback and needs no
// BookmarkChange.
void PlayerDetailInteractor::getBookmarkPageBy(std::int64_t id, const std::string& type) {
    providerBookmark.request(
        MyListApi::getBookmarkPageBy{id, type},
        deliver<CheckMyListModel, kPlayerDetailReading>(output, &PlayerDetailOutput::bookmarkCheckAnswered));
}

void PlayerDetailInteractor::removeBookmarkPage(std::int64_t id, const std::string& type) {
    providerBookmark.request(
        MyListApi::removeBookmarkPage{id, type},
        deliver<MyListModel, kPlayerDetailReading>(output, &PlayerDetailOutput::bookmarkChangeAnswered,
                                                   BookmarkChange::remove));
}

// Sending and reading a rating both decode a RateModel but report to separate callbacks, so
// neither answer can be mistaken for the other.
void PlayerDetailInteractor::rate(std::int64_t id, const std::string& type, const std::string& status) {
    provider.request(ApiConstant::rate{id, type, status},
                     deliver<RateModel, kPlayerDetailReading>(output, &PlayerDetailOutput::rateSentAnswered));
}

void PlayerDetailInteractor::getRate(std::int64_t id, const std::string& type) {
    provider.request(ApiConstant::getRate{id, type}, deliver<RateModel, kPlayerDetailReading>(
                                                         output, &PlayerDetailOutput::rateStatusAnswered));
}

void PlayerDetailInteractor::fetchProgramDetail(std::int64_t programID) {
    provider.request(
        ApiConstant::programDetail{programID},
        deliver<ProgramDetailModel, kPlayerDetailReading>(output, &PlayerDetailOutput::programAnswered));
}

// The four arguments have the same type, so swapping season and page would still compile; keep
// their order the same here and in the braces below.
void PlayerDetailInteractor::getEpisodeList(std::int64_t programID, std::int64_t season, std::int64_t page,
                                            std::int64_t length) {
    provider.request(
        ApiConstant::getEpisodeList{programID, season, page, length},
        deliver<EpisodeModel, kPlayerDetailReading>(output, &PlayerDetailOutput::episodeListAnswered));
}

void PlayerDetailInteractor::getExtrasList(std::int64_t programID, std::int64_t page, std::int64_t length) {
    provider.request(
        ApiConstant::getExtrasList{programID, page, length},
        deliver<ExtrasModel, kPlayerDetailReading>(output, &PlayerDetailOutput::extrasListAnswered));
}

void PlayerDetailInteractor::getClipList(std::int64_t programID, std::int64_t page, std::int64_t length) {
    provider.request(ApiConstant::getClipList{programID, page, length},
                     deliver<ClipModel, kPlayerDetailReading>(output, &PlayerDetailOutput::clipListAnswered));
}

} // namespace orvo
