/*
 * Loads and pages the items of a card list, from a programme or a keyword search. One presenter
 * per kind holds the items, and the kind in the list's context selects the presenter and progress
 * record in use. The start method must come first, as it makes the relay and the presenters.
 * Requests leave from there, from row events, a season choice or the keyword timer; answers return
 * through the relay, update the end marks and redraw the list. A requesting flag holds back
 * further paging, and replacing the relay cuts off answers to an earlier keyword or season.
 */
#include "Classes/UI/Explore/RectangleMedium/CardListContent.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Explore/RectangleMedium/CardListAnswers.hpp"
#include "Classes/UI/Explore/RectangleMedium/CardListHost.hpp"
#include "Classes/UI/Explore/RectangleMedium/RectangleMediumDelegate.hpp"
#include "Classes/UI/Player/ProgramVideos/ClipPresenter.hpp"
#include "Classes/UI/Player/ProgramVideos/EpisodePresenter.hpp"
#include "Classes/UI/Player/ProgramVideos/ExtrasPresenter.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "platform/foundation/RunLoop.hpp"

#include <charconv>
#include <utility>

namespace orvo {

using platform::RunLoop;
using platform::Timer;

namespace {

// The wait before a keyword's search starts.
constexpr double kSearchDelay = 0.2;

// What a kind's presenter shows, or an empty list before the presenter exists.
template <class Presenter> const auto& shownOf(const std::unique_ptr<Presenter>& presenter) {
    using Items = decltype(presenter->state().shown.items);
    // Static because the function returns a reference, which has to stay valid after the call when
    // there is no presenter.
    static const Items none;
    return presenter ? presenter->state().shown.items : none;
}

template <class Presenter>
std::optional<std::string> imagePathOf(const std::unique_ptr<Presenter>& presenter) {
    // The path comes from the latest page and serves the items of earlier pages too. Before the
    // first page there is none.
    if (!presenter || !presenter->state().shown.latest) {
        return std::nullopt;
    }
    return presenter->state().shown.latest->meta.imagePath;
}

// The page after the last one the presenter has shown.
template <class Presenter> std::int64_t nextPageOf(const Presenter& presenter) {
    // With page 2 shown last this gives 3. The number lives in the presenter, so no second counter
    // has to be kept in step here.
    return presenter.state().shown.page + 1;
}

// The stored season as a number; nothing when the text is not a whole number.
std::optional<std::int64_t> seasonNumber(const std::string& text) {
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value);
    // Both checks are needed: "3" gives 3, while "3a" parses as 3 but stops before the end and is
    // refused. Empty text and numbers too large for the type fail through the error code.
    if (parsed.ec != std::errc() || parsed.ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

// The word sent with bookmark requests; it is empty for photos and for a list without a kind.
std::string CardListContext::typeWord() const {
    switch (kind.value_or(CardListKind::foto)) {
    case CardListKind::episode:
        return "episode";
    case CardListKind::extras:
        return "extra";
    case CardListKind::clip:
        return "clip";
    case CardListKind::foto:
        break;
    }
    return "";
}

CardKindProgress* CardListState::progress(std::optional<CardListKind> kind) {
    // Reuses the const overload so that the choice by kind is written once. Casting const away is
    // allowed because this object is not const here.
    return const_cast<CardKindProgress*>(std::as_const(*this).progress(kind));
}

const CardKindProgress* CardListState::progress(std::optional<CardListKind> kind) const {
    // Photos and a missing kind have no progress record and give null, which callers must check.
    switch (kind.value_or(CardListKind::foto)) {
    case CardListKind::episode:
        return &episodes;
    case CardListKind::extras:
        return &extras;
    case CardListKind::clip:
        return &clips;
    case CardListKind::foto:
        break;
    }
    return nullptr;
}

CardListContent::CardListContent(CardListHost* list) : list_(list) {}

CardListContent::~CardListContent() = default;

CardListContext CardListContent::context() const {
    // Asked of the list each time and not kept, so an answer is judged by the page and kind on
    // show when it arrives.
    auto* list = list_.get();
    return list ? list->context() : CardListContext{};
}

void CardListContent::start(CardListBookmarks& bookmarks) {
    bookmarks_ = &bookmarks;
    if (const auto stored = Defaults::get(DefaultsKeys::isShowAltura)) {
        state_.showAltura = *stored;
    }
    // The relay has to exist before the presenters, which are given it as their view. All three
    // are made together, so later code tests only the episode presenter to know that start has
    // run.
    answers_ = std::make_shared<CardListAnswers>(this, bookmarks_);
    episodePresenter_ = ModuleBuilder::createEpisodePresenter(answers_.get());
    extrasPresenter_ = ModuleBuilder::createExtrasPresenter(answers_.get());
    clipPresenter_ = ModuleBuilder::createClipPresenter(answers_.get());
    const auto shown = context();
    if (!shown.listsContent()) {
        return;
    }
    if (shown.page == CardListPage::search) {
        // Marked as finished because nothing can be paged before a keyword has brought its first
        // page.
        state_.episodes.last = state_.extras.last = state_.clips.last = true;
        return;
    }
    requestNextProgramPage();
}

// ---- What the list holds

const std::vector<DataEpisode>& CardListContent::episodeData() const {
    return shownOf(episodePresenter_);
}

const std::vector<DataExtras>& CardListContent::extrasData() const {
    return shownOf(extrasPresenter_);
}

const std::vector<DataClip>& CardListContent::clipData() const {
    return shownOf(clipPresenter_);
}

std::size_t CardListContent::currentCount() const {
    switch (context().kind.value_or(CardListKind::foto)) {
    case CardListKind::episode:
        return episodeData().size();
    case CardListKind::extras:
        return extrasData().size();
    case CardListKind::clip:
        return clipData().size();
    case CardListKind::foto:
        break;
    }
    return 0;
}

bool CardListContent::currentLast() const {
    // No progress record counts as finished, so a photo list never asks for more.
    const CardKindProgress* progress = state_.progress(context().kind);
    return !progress || progress->last;
}

std::optional<RectangleMediumItem> CardListContent::itemAt(std::size_t row) const {
    const auto kind = context().kind;
    // With 8 items, rows 0 to 7 give an item; row 8, the extra row below them, gives nothing.
    if (!kind || row >= currentCount()) {
        return std::nullopt;
    }
    switch (*kind) {
    case CardListKind::episode:
        return RectangleMediumItem::of(episodeData()[row]);
    case CardListKind::extras:
        return RectangleMediumItem::of(extrasData()[row]);
    case CardListKind::clip:
        return RectangleMediumItem::of(clipData()[row]);
    case CardListKind::foto:
        break;
    }
    return std::nullopt;
}

std::optional<std::string> CardListContent::imagePath() const {
    switch (context().kind.value_or(CardListKind::foto)) {
    case CardListKind::episode:
        return imagePathOf(episodePresenter_);
    case CardListKind::extras:
        return imagePathOf(extrasPresenter_);
    case CardListKind::clip:
        return imagePathOf(clipPresenter_);
    case CardListKind::foto:
        break;
    }
    return std::nullopt;
}

std::string CardListContent::imageAddress(const RectangleMediumItem& item) const {
    // The "400" stands directly before the file name: path "img/" and name "a.jpg" give
    // "img/400a.jpg". A missing path or name becomes "-", so the result is never empty.
    return imagePath().value_or("-") + "400" + item.landscapeImage.value_or("-");
}

// ---- Presenter reports

void CardListContent::startLoading() {
    // Set for bookmark requests as well, since their relay reports loading to this part; paging
    // waits for those too.
    state_.requesting = true;
    auto* list = list_.get();
    if (list && context().page == CardListPage::search) {
        list->drawSearchHeader(0);
    }
}

void CardListContent::stopLoading() {
    state_.requesting = false;
}

void CardListContent::showLoginRequired() {
    if (auto* owner = context().owner) {
        owner->showLoginRequired();
    }
}

void CardListContent::showFailed() {
    // Marks the kind finished so that scrolling does not ask again after an empty answer.
    if (CardKindProgress* progress = state_.progress(context().kind)) {
        progress->last = true;
    }
    auto* list = list_.get();
    if (!list) {
        return;
    }
    list->reloadTableView();
    if (context().page == CardListPage::search) {
        list->drawSearchHeader(2);
    }
}

// Finds the end of a programme's list in one of two ways. Episodes (code 0) end when the service's
// total equals the number held, say 12 of 12; without a total the mark stays as it was. The other
// kinds end at a page shorter than the page length, so a full final page leads to one more
// request.
template <class Model>
void CardListContent::programPageShown(const Model& model, CardKindProgress& progress, int kindCode) {
    const auto& items = model.data;
    if (kindCode == 0) {
        const auto& pagination = model.meta.pagination;
        if (pagination && pagination->total &&
            *pagination->total == static_cast<std::int64_t>(currentCount())) {
            // Here the end of the episodes opens the altura view instead of closing the list, so
            // the end mark stays off.
            if (state_.showAltura) {
                state_.isShowAlturaView = true;
                progress.last = false;
            } else {
                progress.last = true;
            }
        }
    } else if (!items || items->size() < static_cast<std::size_t>(CardListState::kProgramPageLength)) {
        progress.last = true;
    }
    if (auto* owner = context().owner) {
        owner->didReloadList(kindCode);
    }
    if (auto* list = list_.get()) {
        list->reloadTableView();
        list->refreshContentHeight();
    }
}

void CardListContent::showEpisode(const EpisodeModel& model) {
    const auto shown = context();
    // A page of a kind no longer on show is dropped; programPageShown compares with currentCount,
    // which follows the kind on show and would count the wrong items.
    if (shown.page != CardListPage::other || shown.kind != CardListKind::episode) {
        return;
    }
    programPageShown(model, state_.episodes, 0);
}

void CardListContent::showExtras(const ExtrasModel& model) {
    const auto shown = context();
    if (shown.page != CardListPage::other || shown.kind != CardListKind::extras) {
        return;
    }
    programPageShown(model, state_.extras, 1);
}

void CardListContent::showClip(const ClipModel& model) {
    const auto shown = context();
    if (shown.page != CardListPage::other || shown.kind != CardListKind::clip) {
        return;
    }
    programPageShown(model, state_.clips, 2);
}

void CardListContent::showSearchPage(std::size_t count) {
    if (CardKindProgress* progress = state_.progress(context().kind)) {
        // The count is that of this page alone, not of all hits. A full page keeps paging open; a
        // short or empty one closes it.
        progress->last = count < static_cast<std::size_t>(CardListState::kSearchPageLength);
    }
    if (auto* list = list_.get()) {
        list->reloadTableView();
        list->refreshContentHeight();
    }
}

// ---- Programme pages: paging and seasons

void CardListContent::requestNextProgramPage() {
    const auto shown = context();
    // Does not look at the requesting flag itself, so callers that react to the user have to test
    // it first.
    if (!shown.kind || shown.page != CardListPage::other || !episodePresenter_) {
        return;
    }
    const auto length = CardListState::kProgramPageLength;
    switch (*shown.kind) {
    case CardListKind::episode:
        episodePresenter_->getEpisode(shown.programId, state_.selectedSeason, nextPageOf(*episodePresenter_),
                                      length);
        return;
    case CardListKind::extras:
        extrasPresenter_->getExtras(shown.programId, nextPageOf(*extrasPresenter_), length);
        return;
    case CardListKind::clip:
        clipPresenter_->getClip(shown.programId, nextPageOf(*clipPresenter_), length);
        return;
    case CardListKind::foto:
        return;
    }
}

void CardListContent::setCurrentMore() {
    if (CardKindProgress* progress = state_.progress(context().kind)) {
        progress->more = true;
    }
}

void CardListContent::showMore(std::size_t row) {
    // Equality picks the row just below the items: with 10 items, rows 0 to 9 do nothing and row
    // 10 asks for the next page.
    if (row == currentCount() && !state_.requesting) {
        requestNextProgramPage();
        setCurrentMore();
    }
}

void CardListContent::extraRowPicked() {
    const auto shown = context();
    if (shown.page != CardListPage::other || state_.requesting) {
        return;
    }
    // With altura on, picking the extra row of an episode list does not load a page.
    if (shown.kind == CardListKind::episode && state_.showAltura) {
        return;
    }
    requestNextProgramPage();
    setCurrentMore();
}

void CardListContent::renewAnswers() {
    // Only this member owns the relay, so replacing it ends the old one and late answers find no
    // view. Callers make sure the presenters exist.
    answers_ = std::make_shared<CardListAnswers>(this, bookmarks_);
    episodePresenter_->setView(answers_.get());
    extrasPresenter_->setView(answers_.get());
    clipPresenter_->setView(answers_.get());
    // The old relay can no longer report the end of its request, so the flag is cleared by hand;
    // otherwise paging would stay blocked.
    state_.requesting = false;
}

bool CardListContent::seasonChosen() {
    const auto stored = Defaults::get(DefaultsKeys::selectedSeason);
    const auto season = stored ? seasonNumber(*stored) : std::nullopt;
    // A missing or unreadable season leaves the present list untouched.
    if (!season) {
        return false;
    }
    state_.episodes.last = false;
    state_.isShowAlturaView = false;
    state_.selectedSeason = *season;
    // Before start there is nothing to reload, but the season is already kept and the first
    // request will use it.
    if (!episodePresenter_) {
        return false;
    }
    // The order matters: the new request has to follow renewAnswers, which would otherwise clear
    // the requesting flag that the request sets and cut off its answer.
    episodePresenter_->startOver();
    renewAnswers();
    const auto shown = context();
    episodePresenter_->getEpisode(shown.programId, state_.selectedSeason, 1,
                                  CardListState::kProgramPageLength);
    if (shown.owner) {
        shown.owner->didSelectSeason(state_.selectedSeason);
    }
    return true;
}

// ---- Search pages

void CardListContent::search(const std::string& keyword) {
    // Compares with the keyword whose search has begun, not with one still waiting for the timer;
    // repeating a waiting keyword restarts the wait.
    if (state_.keyword && *state_.keyword == keyword) {
        return;
    }
    // Without a keyword nearEnd asks for nothing during the wait. It also lets a return to the
    // former word search again: after "a", "ab", "a" the last one is not taken for a repeat.
    state_.keyword.reset();
    state_.episodes.last = state_.extras.last = state_.clips.last = true;
    if (episodePresenter_) {
        episodePresenter_->startOver();
        extrasPresenter_->startOver();
        clipPresenter_->startOver();
    }
    if (auto* list = list_.get()) {
        list->reloadTableView();
    }
    if (searchStart_) {
        // Stops the timer of the previous keyword, so several changes within 0.2 seconds lead to
        // one search, for the last of them.
        searchStart_->invalidate();
    }
    if (episodePresenter_) {
        renewAnswers();
    }
    platform::WeakRef<CardListContent> self(this);
    searchStart_ = RunLoop::main().scheduleTimer(kSearchDelay, false, [self, keyword](Timer&) {
        auto* content = self.get();
        if (!content) {
            return;
        }
        // Set only now, as from here on the same keyword is ignored and nearEnd may page with it.
        content->state_.keyword = keyword;
        content->requestSearchPage(keyword);
    });
}

void CardListContent::requestSearchPage(const std::string& keyword) {
    const auto kind = context().kind;
    // Only the kind on show is searched; the other kinds get no request for this keyword.
    if (!kind || !episodePresenter_) {
        return;
    }
    const auto length = CardListState::kSearchPageLength;
    switch (*kind) {
    case CardListKind::episode:
        episodePresenter_->searchEpisodeByKeyword(keyword, nextPageOf(*episodePresenter_), length);
        return;
    case CardListKind::extras:
        extrasPresenter_->searchExtraByKeyword(keyword, nextPageOf(*extrasPresenter_), length);
        return;
    case CardListKind::clip:
        clipPresenter_->searchClipByKeyword(keyword, nextPageOf(*clipPresenter_), length);
        return;
    case CardListKind::foto:
        return;
    }
}

void CardListContent::nearEnd() {
    // The end marks are on from the moment a keyword changes until a full page arrives, so a
    // scroll before the first answer cannot ask for a page twice.
    if (!state_.keyword || context().page != CardListPage::search || state_.requesting || currentLast()) {
        return;
    }
    requestSearchPage(*state_.keyword);
}

} // namespace orvo
