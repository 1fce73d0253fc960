/*
 * Turns page events and request answers into state changes, follow-up requests and drawing calls.
 * open fills the state, viewDidLoad sends the opening requests, and their answers return through
 * the handlers ending in "Answered". The programme's answer starts three list probes, which are
 * counted in state_.tabs until the tab strip can be drawn. The rating and my-list values live in
 * Defaults rather than in state_, so a tap acts on what the last stored answer left there.
 */
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailPresenter.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailRouter.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileModel.hpp"
#include "Core/Storage/ProfileStore.hpp"

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

namespace orvo {

namespace {

// A failure the page does not show is printed as one line.
void printFailure(const ApiFailure& failure) {
    std::printf("PlayerDetail: request failed: %s\n", failure.message.c_str());
}

// Any code other than 0 is a refusal. It is printed here, so applyRating can simply return without
// storing or drawing.
bool refusedRating(const StatusRate& status) {
    if (status.code == 0) {
        return false;
    }
    std::printf("PlayerDetail: rating refused (%lld): %s\n", static_cast<long long>(status.code),
                status.messageClient.c_str());
    return true;
}

// Reduces an episode, extras or clip payload to the one shape the page draws. The braces fill
// PlayerItemDetail by position, so reordering its members would need the same change here.
template <class Data> PlayerItemDetail itemDetailOf(const Data& data) {
    return {data.programID, data.title, data.summary, data.shareLink};
}

// The tab the page's content type asks for, if it asks for one.
std::optional<PlayerDetailKind> wantedTab(const std::string& contentType) {
    if (contentType == "episode") {
        return PlayerDetailKind::episode;
    }
    if (contentType == "extra") {
        return PlayerDetailKind::extras;
    }
    if (contentType == "clip") {
        return PlayerDetailKind::clip;
    }
    // Other types, "program" among them, prefer no tab; viewDidLoad then asks for no item detail
    // and collectTab keeps the incoming selection.
    return std::nullopt;
}

// A missing list and an empty one both count as no items.
template <class Model> bool hasItems(const Model& model) {
    return model.data && !model.data->empty();
}

} // namespace

void PlayerDetailPresenter::open(PlayerDetailInput input) {
    state_.itemId = input.id;
    state_.titleString = std::move(input.titleString);
    state_.urlString = std::move(input.urlString);
    state_.contentType = std::move(input.contentType);
    state_.programID = input.programID;
    state_.typeAnalytic = input.typeAnalytic;
    state_.assetData = std::move(input.assetData);
    state_.tabSelected = input.tabSelected;
    state_.isFromActionClick = input.isFromActionCLick;
    state_.clusterName = std::move(input.clusterName);
}

void PlayerDetailPresenter::viewDidLoad() {
    // Empty strings replace whatever the previous item stored. bookmarkTapped reads an empty value
    // as "not in the list", so a tap made before the check answers sends an add; with no stored
    // value at all it would send a removal.
    Defaults::set(DefaultsKeys::isProgramRated, std::string());
    Defaults::set(DefaultsKeys::isBookmarked, std::string());
    if (auto* page = view.get()) {
        page->drawBookmark(false);
    }
    const std::int64_t item = state_.itemId;
    const std::string& type = state_.contentType;
    // A page opened from an action skips this step, because detailAnswered asks for the programme
    // once the item has named it.
    if (!state_.isFromActionClick) {
        askProgramme();
    }
    interactor->getRate(item, type);
    interactor->getBookmarkPageBy(item, type);
    if (const auto kind = wantedTab(type)) {
        askDetail(*kind, item);
    }
    if (item == 0) {
        if (auto* page = view.get()) {
            page->playAddress(state_.urlString);
        }
    } else if (type == "episode" || type == "program") {
        // A "program" page plays through the episode link, although wantedTab gives it no kind and
        // no detail was requested above.
        interactor->getLink(PlayerDetailKind::episode, item);
    } else if (const auto kind = wantedTab(type)) {
        interactor->getLink(*kind, item);
    }
}

// state_.itemId is not touched here: linkAnswered takes it from the link, so until then ratings
// and my-list changes still go to the previous item.
void PlayerDetailPresenter::play(PlayerDetailKind kind, std::int64_t itemId) {
    interactor->getLink(kind, itemId);
    askDetail(kind, itemId);
}

void PlayerDetailPresenter::askDetail(PlayerDetailKind kind, std::int64_t itemId) {
    // The loading state is stored and drawn before the request goes out, so it cannot overwrite
    // the answer.
    state_.detail = LoadState<PlayerItemDetail>::loading();
    if (auto* page = view.get()) {
        page->drawDetail(state_.detail);
    }
    switch (kind) {
    case PlayerDetailKind::episode:
        interactor->getEpisode(itemId);
        return;
    case PlayerDetailKind::extras:
        interactor->getExtras(itemId);
        return;
    case PlayerDetailKind::clip:
        interactor->getClip(itemId);
        return;
    }
}

void PlayerDetailPresenter::askProgramme() {
    // An unknown programme is requested as id 0.
    const std::int64_t programme = state_.programID.value_or(0);
    interactor->fetchProgramDetail(programme);
    interactor->getRelated(programme, 1, 10);
}

void PlayerDetailPresenter::episodeAnswered(ApiOutcome<EpisodeDetailModel> outcome) {
    detailAnswered(std::move(outcome));
}

void PlayerDetailPresenter::extrasAnswered(ApiOutcome<ExtrasDetailModel> outcome) {
    detailAnswered(std::move(outcome));
}

void PlayerDetailPresenter::clipAnswered(ApiOutcome<ClipDetailModel> outcome) {
    detailAnswered(std::move(outcome));
}

// Shared by the three item kinds, whose models differ in type but all carry the data fields
// itemDetailOf reads.
template <class Model> void PlayerDetailPresenter::detailAnswered(ApiOutcome<Model> outcome) {
    auto* page = view.get();
    if (!page) {
        return;
    }
    if (const auto* failure = outcome.failure()) {
        // Returning here also skips the programme step below, so a failed detail on a page opened
        // from an action starts neither the programme nor the related request.
        state_.detail = LoadState<PlayerItemDetail>::failed(failure->message);
        page->drawDetail(state_.detail);
        return;
    }
    const PlayerItemDetail detail = itemDetailOf(outcome.model()->data);
    state_.detail = LoadState<PlayerItemDetail>::loaded(detail);
    state_.shareText = detail.shareLink;
    page->drawDetail(state_.detail);
    // Opened from an action, the page learns its programme from the item.
    if (state_.isFromActionClick) {
        // The id must be stored first, since askProgramme reads it from the state.
        state_.programID = detail.programID;
        askProgramme();
    }
}

void PlayerDetailPresenter::linkAnswered(PlayerDetailKind kind, ApiOutcome<GetLinkModel> outcome) {
    auto* page = view.get();
    if (!page) {
        return;
    }
    const auto* link = outcome.model();
    if (!link) {
        // Without a model the outcome must hold a failure; the dereference relies on that.
        printFailure(*outcome.failure());
        return;
    }
    state_.playingKind = kind;
    // Rating, my-list and analytics calls use this id from now on. It is set before playLink so
    // the page finds the new item in the state; a link without data or without an id gives 0.
    state_.itemId = link->data ? link->data->id.value_or(0) : 0;
    page->playLink(kind, *link);
}

void PlayerDetailPresenter::programAnswered(ApiOutcome<ProgramDetailModel> outcome) {
    if (!view.get()) {
        return;
    }
    const auto* programme = outcome.model();
    if (!programme) {
        printFailure(*outcome.failure());
        // No list is probed after a failure, so collectTab is not reached from here and no strip
        // is drawn.
        state_.program = LoadState<ProgramDetailModel>::failed(outcome.failure()->message);
        return;
    }
    state_.program = LoadState<ProgramDetailModel>::loaded(*programme);
    if (programme->data && programme->data->category == "movie") {
        state_.tabs.hide(PlayerDetailKind::episode);
    }
    // A movie's episode list is probed as well, because collectTab waits for three answers. The
    // episode call's first 1 is the season; the remaining arguments ask for page 1 with one item,
    // enough to tell whether a list is empty.
    const std::int64_t id = state_.programID.value_or(0);
    interactor->getEpisodeList(id, 1, 1, 1);
    interactor->getExtrasList(id, 1, 1);
    interactor->getClipList(id, 1, 1);
}

void PlayerDetailPresenter::relatedAnswered(ApiOutcome<RecommendationModel> outcome) {
    auto* page = view.get();
    if (!page) {
        return;
    }
    if (const auto* failure = outcome.failure()) {
        printFailure(*failure);
        state_.related = LoadState<RecommendationModel>::failed(failure->message);
        return;
    }
    state_.related = LoadState<RecommendationModel>::loaded(*outcome.model());
    page->drawRelated(*state_.related.value());
}

void PlayerDetailPresenter::episodeListAnswered(ApiOutcome<EpisodeModel> outcome) {
    if (outcome.model() && view.get()) {
        // The list pages read the programme's disclaimer flag.
        const auto* programme = state_.program.value();
        Defaults::set(DefaultsKeys::isShowAltura,
                      programme && programme->data ? programme->data->showAlturaDisclaimer : std::nullopt);
    }
    // The flag is stored before this call, since the third answer draws the tabs.
    listAnswered(PlayerDetailKind::episode, outcome);
}

void PlayerDetailPresenter::extrasListAnswered(ApiOutcome<ExtrasModel> outcome) {
    listAnswered(PlayerDetailKind::extras, outcome);
}

void PlayerDetailPresenter::clipListAnswered(ApiOutcome<ClipModel> outcome) {
    listAnswered(PlayerDetailKind::clip, outcome);
}

template <class Model>
void PlayerDetailPresenter::listAnswered(PlayerDetailKind kind, const ApiOutcome<Model>& outcome) {
    if (!view.get()) {
        return;
    }
    if (const auto* failure = outcome.failure()) {
        printFailure(*failure);
    }
    // A failed outcome has no model, so it hides the tab just like an empty list. Either way the
    // answer is counted below; leaving one out would keep the strip from being drawn.
    if (!outcome.model() || !hasItems(*outcome.model())) {
        state_.tabs.hide(kind);
    }
    collectTab();
}

void PlayerDetailPresenter::collectTab() {
    state_.tabs.answered += 1;
    // The probes may finish in any order. Only the third answer goes on, and a count past 3 stops
    // here too, so the strip is drawn once.
    if (state_.tabs.answered != 3) {
        return;
    }
    const auto kinds = state_.tabs.shown();
    if (const auto wanted = wantedTab(state_.contentType)) {
        // The index refers to the tabs left after hiding, not to the kind itself. If extras and
        // clip remain in that order, "clip" selects 1; if the wanted tab is hidden, 0 stays.
        state_.tabSelected = 0;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if (kinds[i] == *wanted) {
                state_.tabSelected = static_cast<std::int64_t>(i);
                break;
            }
        }
    }
    if (auto* page = view.get()) {
        page->drawTabs(kinds, static_cast<std::size_t>(state_.tabSelected));
    }
}

void PlayerDetailPresenter::rateTapped() {
    auto* page = view.get();
    if (!page) {
        return;
    }
    if (!ProfileStore::isSignedIn()) {
        page->showSignInRequired();
        return;
    }
    const auto stored = Defaults::get(DefaultsKeys::isProgramRated);
    // An absent value equals neither string, so it leads to the rate screen just as an empty one
    // does.
    if (stored == "LIKE" || stored == "DISLIKE") {
        interactor->rate(state_.itemId, state_.contentType, "INDIFFERENT");
        return;
    }
    if (router) {
        router->presentRate(state_.itemId, state_.contentType);
    }
}

// Also called by applyRating, so the icon is drawn from the stored value in both cases; no stored
// value is drawn as "".
void PlayerDetailPresenter::rateChanged() {
    if (auto* page = view.get()) {
        page->drawRating(Defaults::get(DefaultsKeys::isProgramRated).value_or(""));
    }
}

void PlayerDetailPresenter::rateStatusAnswered(ApiOutcome<RateModel> outcome) {
    applyRating(outcome);
}

void PlayerDetailPresenter::rateSentAnswered(ApiOutcome<RateModel> outcome) {
    applyRating(outcome);
}

void PlayerDetailPresenter::applyRating(const ApiOutcome<RateModel>& outcome) {
    if (!view.get()) {
        return;
    }
    const auto* model = outcome.model();
    if (!model) {
        printFailure(*outcome.failure());
        return;
    }
    // A refusal or an empty list leaves the stored rating alone. A missing list, or a first entry
    // without a status, goes on and clears it.
    if (refusedRating(model->status) || (model->data && model->data->empty())) {
        return;
    }
    if (model->data && model->data->front().status) {
        Defaults::set(DefaultsKeys::isProgramRated, *model->data->front().status);
    } else {
        Defaults::remove(DefaultsKeys::isProgramRated);
    }
    rateChanged();
}

void PlayerDetailPresenter::bookmarkTapped() {
    const auto stored = Defaults::get(DefaultsKeys::isBookmarked);
    // After an accepted add the value is "add", so the next tap removes; after "remove" it adds
    // again.
    if (stored && (stored->empty() || *stored == "remove")) {
        interactor->addBookmarkPage(state_.itemId, state_.contentType);
    } else {
        interactor->removeBookmarkPage(state_.itemId, state_.contentType);
    }
}

// A nonzero code stores nothing, so the empty value from viewDidLoad remains and the next tap adds
// the item.
void PlayerDetailPresenter::bookmarkCheckAnswered(ApiOutcome<CheckMyListModel> outcome) {
    if (const auto* model = outcome.model(); model && model->status.code == 0) {
        storeBookmark("add");
    } else if (const auto* failure = outcome.failure()) {
        printFailure(*failure);
    }
}

void PlayerDetailPresenter::bookmarkChangeAnswered(BookmarkChange change, ApiOutcome<MyListModel> outcome) {
    if (const auto* model = outcome.model(); model && model->status.code == 0) {
        storeBookmark(change == BookmarkChange::add ? "add" : "remove");
    } else if (const auto* failure = outcome.failure()) {
        printFailure(*failure);
    }
}

// Value and icon change together: with the page gone, neither is updated.
void PlayerDetailPresenter::storeBookmark(const char* change) {
    auto* page = view.get();
    if (!page) {
        return;
    }
    Defaults::set(DefaultsKeys::isBookmarked, std::string(change));
    page->drawBookmark(std::string(change) == "add");
}

void PlayerDetailPresenter::fullscreenShown() {
    const auto profile = ProfileStore::read();
    // Without a stored profile the event carries user "0", and an unknown programme is likewise
    // sent as "0".
    const std::int64_t user = profile && profile->data ? profile->data->id : 0;
    const std::string& title = state_.titleString;
    AnalyticManager::shared().logHomepageProgramFullscreenClicked(
        std::to_string(user), std::to_string(state_.programID.value_or(0)), title, state_.contentType,
        std::to_string(state_.itemId), title, "N/A", "N/A", "N/A");
}

} // namespace orvo
