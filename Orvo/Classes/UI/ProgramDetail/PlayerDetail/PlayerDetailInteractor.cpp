#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailInteractor.hpp"

#include "Core/Network/ResponseHandling.hpp"
#include "Core/Network/ResponseParser.hpp"

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace orvo {

namespace {

using Output = PlayerDetailInteractorOutputProtocol;

// The completion of one request of this page. A client failure prints its description as one line
// and an answer that does not decode prints its decoding error (the shared decoder does); both
// reach `failed` as a failure. An answer that decodes goes to `loaded` whatever its status code
// says. When the presenter is gone the answer is dropped.
template <class Model, class Loaded, class Failed>
std::function<void(const kits::http::Result&)> deliver(std::weak_ptr<Output> output, Loaded loaded,
                                                       Failed failed) {
    return [output = std::move(output), loaded = std::move(loaded),
            failed = std::move(failed)](const kits::http::Result& result) {
        ApiFailure failure{ApiFailure::Kind::decode, kInternalError};
        std::optional<Model> model;
        if (const auto* error = result.error()) {
            failure = clientFailure(*error);
            std::printf("PlayerDetail: request failed: %s\n", failure.message.c_str());
        } else {
            model = ResponseParser::shared().decode<Model>(*result.response());
        }
        const auto receiver = output.lock();
        if (!receiver) {
            return;
        }
        if (model) {
            loaded(*receiver, std::move(*model));
        } else {
            failed(*receiver, failure);
        }
    };
}

// The same for the answers whose failures are only printed.
template <class Model, class Loaded>
std::function<void(const kits::http::Result&)> deliver(std::weak_ptr<Output> output, Loaded loaded) {
    return deliver<Model>(std::move(output), std::move(loaded), [](Output&, const ApiFailure&) {});
}

// The same for an answer that goes to one member of the output.
template <class Model>
std::function<void(const kits::http::Result&)> deliver(std::weak_ptr<Output> output,
                                                       void (Output::*loaded)(Model)) {
    return deliver<Model>(std::move(output),
                          [loaded](Output& o, Model model) { (o.*loaded)(std::move(model)); });
}

template <class Model>
std::function<void(const kits::http::Result&)> deliver(std::weak_ptr<Output> output,
                                                       void (Output::*loaded)(Model),
                                                       void (Output::*failed)(const ApiFailure&)) {
    return deliver<Model>(
        std::move(output), [loaded](Output& o, Model model) { (o.*loaded)(std::move(model)); },
        [failed](Output& o, const ApiFailure& failure) { (o.*failed)(failure); });
}

// A list probe: a failure of either kind reaches the output under the list's kind.
template <class Model>
std::function<void(const kits::http::Result&)>
deliverList(std::weak_ptr<Output> output, void (Output::*loaded)(Model), PlayerDetailKind kind) {
    return deliver<Model>(
        std::move(output), [loaded](Output& o, Model model) { (o.*loaded)(std::move(model)); },
        [kind](Output& o, const ApiFailure& failure) { o.listFailed(kind, failure); });
}

} // namespace

void PlayerDetailInteractor::getEpisode(std::int64_t id) {
    provider.request(ApiConstant::getEpisode{id},
                     deliver(output, &Output::episodeDetailLoaded, &Output::episodeDetailFailed));
}

void PlayerDetailInteractor::getExtras(std::int64_t id) {
    provider.request(ApiConstant::getExtras{id},
                     deliver(output, &Output::extrasDetailLoaded, &Output::extrasDetailFailed));
}

void PlayerDetailInteractor::getClip(std::int64_t id) {
    provider.request(ApiConstant::getClip{id},
                     deliver(output, &Output::clipDetailLoaded, &Output::clipDetailFailed));
}

void PlayerDetailInteractor::getLink(PlayerDetailKind kind, std::int64_t id) {
    auto completion = deliver<GetLinkModel>(
        output, [kind](Output& o, GetLinkModel link) { o.linkLoaded(kind, std::move(link)); });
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

void PlayerDetailInteractor::getRelated(std::int64_t programId, std::int64_t page, std::int64_t length) {
    providerRelated.request(RelatedApi::getRelated{programId, page, length},
                            deliver(output, &Output::relatedLoaded));
}

void PlayerDetailInteractor::addBookmarkPage(std::int64_t id, const std::string& type) {
    providerBookmark.request(MyListApi::addBookmarkPage{id, type},
                             deliver<MyListModel>(output, [](Output& o, MyListModel model) {
                                 o.bookmarkChanged(BookmarkChange::add, std::move(model));
                             }));
}

void PlayerDetailInteractor::getBookmarkPageBy(std::int64_t id, const std::string& type) {
    providerBookmark.request(MyListApi::getBookmarkPageBy{id, type},
                             deliver(output, &Output::bookmarkChecked));
}

void PlayerDetailInteractor::removeBookmarkPage(std::int64_t id, const std::string& type) {
    providerBookmark.request(MyListApi::removeBookmarkPage{id, type},
                             deliver<MyListModel>(output, [](Output& o, MyListModel model) {
                                 o.bookmarkChanged(BookmarkChange::remove, std::move(model));
                             }));
}

void PlayerDetailInteractor::rate(std::int64_t id, const std::string& type, const std::string& status) {
    provider.request(ApiConstant::rate{id, type, status}, deliver(output, &Output::rateSent));
}

void PlayerDetailInteractor::getRate(std::int64_t id, const std::string& type) {
    provider.request(ApiConstant::getRate{id, type}, deliver(output, &Output::rateStatusLoaded));
}

void PlayerDetailInteractor::fetchProgramDetail(std::int64_t programID) {
    provider.request(ApiConstant::programDetail{programID}, deliver(output, &Output::programDetailLoaded));
}

void PlayerDetailInteractor::getEpisodeList(std::int64_t programID, std::int64_t season, std::int64_t page,
                                            std::int64_t length) {
    provider.request(ApiConstant::getEpisodeList{programID, season, page, length},
                     deliverList(output, &Output::episodeListLoaded, PlayerDetailKind::episode));
}

void PlayerDetailInteractor::getExtrasList(std::int64_t programID, std::int64_t page, std::int64_t length) {
    provider.request(ApiConstant::getExtrasList{programID, page, length},
                     deliverList(output, &Output::extrasListLoaded, PlayerDetailKind::extras));
}

void PlayerDetailInteractor::getClipList(std::int64_t programID, std::int64_t page, std::int64_t length) {
    provider.request(ApiConstant::getClipList{programID, page, length},
                     deliverList(output, &Output::clipListLoaded, PlayerDetailKind::clip));
}

} // namespace orvo
