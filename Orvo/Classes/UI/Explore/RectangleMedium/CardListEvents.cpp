#include "Classes/UI/Explore/RectangleMedium/CardListEvents.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Classes/UI/Explore/RectangleMedium/CardListContent.hpp"
#include "Classes/UI/Explore/RectangleMedium/CardListHost.hpp"
#include "Classes/UI/Explore/RectangleMedium/RectangleMediumDelegate.hpp"
#include "platform/uikit/TypeName.hpp"

#include <cstdio>
#include <typeinfo>

namespace orvo {

namespace {

std::string orNA(const std::optional<std::string>& text) {
    return text && !text->empty() ? *text : "N/A";
}

// The values the item events send: programme id and name, content name, type and id.
struct ItemEventValues {
    std::string p, n, t, k, i;
};

ItemEventValues eventValues(const RectangleMediumItem& item, const std::string& typeWord) {
    return {std::to_string(item.programID.value_or(0)), orNA(item.programTitle), orNA(item.title), typeWord,
            std::to_string(item.id.value_or(0))};
}

// The season events name the delegate's kind: they belong to the programme page only.
bool isProgramPage(const RectangleMediumDelegate* host) {
    return host && platform::plainTypeName(typeid(*host)) == "ProgramDetailController";
}

} // namespace

void CardListEvents::showMore() const {
    auto* list = list_.get();
    if (!list) {
        return;
    }
    const auto c = list->context();
    const std::int64_t programId = c.programId;
    const std::string& programTitle = c.programTitle;
    auto& analytics = AnalyticManager::shared();
    switch (c.typeAnalytic) {
    case TypeAnalytic::search:
        analytics.logSearchProgramShowmoreClicked(std::to_string(programId), programTitle);
        return;
    case TypeAnalytic::library:
        analytics.logLibraryProgramShowmoreClicked();
        return;
    case TypeAnalytic::home:
        analytics.logHomepageProgramShowmoreClicked(std::to_string(programId), programTitle);
        return;
    default:
        std::printf("default\n");
        return;
    }
}

void CardListEvents::seasonChosen(std::int64_t season) const {
    auto* list = list_.get();
    if (!list) {
        return;
    }
    const auto c = list->context();
    const std::int64_t programId = c.programId;
    const std::string& programTitle = c.programTitle;
    auto& analytics = AnalyticManager::shared();
    const std::string n = std::to_string(season);
    const std::string name = "Season " + n;
    switch (c.typeAnalytic) {
    case TypeAnalytic::home:
    case TypeAnalytic::library:
        analytics.logHomepageProgramSeasonClicked(std::to_string(programId), programTitle, name);
        break;
    case TypeAnalytic::search:
        analytics.logSearchProgramSeasonClicked(std::to_string(programId), programTitle, name);
        break;
    default:
        std::printf("default\n");
        break;
    }
    analytics.logSeasonClicked(n, name, std::to_string(programId), "episode");
}

void CardListEvents::itemTapped(const RectangleMediumItem& item) const {
    auto* list = list_.get();
    if (!list) {
        return;
    }
    const auto c = list->context();
    auto& analytics = AnalyticManager::shared();
    const auto [p, n, t, k, i] = eventValues(item, c.typeWord());
    switch (c.typeAnalytic) {
    case TypeAnalytic::home:
        analytics.logHomepageProgramContentClicked(p, n, t, k, i);
        analytics.logHomepageProgramContentPlay(p, n, t, k, i, "1", "1");
        break;
    case TypeAnalytic::library:
        analytics.logLibraryProgramContentClicked(n, p, t, k, i);
        analytics.logLibraryProgramContentPlay(n, p, t, k, i, "1", "1");
        break;
    case TypeAnalytic::search:
        analytics.logSearchProgramContentClicked(p, n, t, k, i);
        analytics.logSearchProgramContentPlay(p, n, t, k, i, "1", "1");
        break;
    case TypeAnalytic::mytList:
        analytics.logAccountMylistContentPlay(k, i, t, n, "N/A", item.portraitImage.value_or(""),
                                              item.landscapeImage.value_or(""), "1", "1");
        break;
    default:
        std::printf("print\n");
        break;
    }
    if (c.page == CardListPage::search) {
        analytics.logSearchContentClicked(p, n, k, i, t, "N/A", list->content().imageAddress(item));
        analytics.logSearchProgramContentPlay(p, n, t, k, i, "1", "1");
    }
}

void CardListEvents::bookmark(const RectangleMediumItem& item, const std::string& status) const {
    auto* list = list_.get();
    if (!list) {
        return;
    }
    const auto c = list->context();
    const std::string& programTitle = c.programTitle;
    auto& analytics = AnalyticManager::shared();
    const std::string k = c.typeWord();
    const std::string i = std::to_string(item.id.value_or(0));
    if (c.page == CardListPage::search) {
        analytics.logSearchBookmarkClicked(k, i, status);
        return;
    }
    const std::string p = std::to_string(c.programId);
    const std::string t = orNA(item.title);
    switch (c.typeAnalytic) {
    case TypeAnalytic::search:
        analytics.logSearchProgramContentAddMylistClicked(p, programTitle, t, k, i);
        break;
    case TypeAnalytic::library:
        analytics.logLibraryProgramContentAddMylistClicked(programTitle, p, t, k, i);
        break;
    case TypeAnalytic::home:
        analytics.logHomepageProgramContentAddMylistClicked(p, programTitle, t, k, i);
        break;
    default:
        std::printf("default\n");
        break;
    }
    if (!isProgramPage(c.owner)) {
        return;
    }
    const std::string itemProgramId = std::to_string(item.programID.value_or(0));
    if (c.kind == CardListKind::episode) {
        const std::string season = std::to_string(item.season.value_or(1));
        analytics.logProgramSeasonBookmark(season, "Season " + season, i, k, t, orNA(item.programTitle),
                                           itemProgramId, "N/A", "N/A", status);
    } else {
        analytics.logProgramSeasonBookmark("", "", i, k, item.title.value_or(""),
                                           item.programTitle.value_or(""), itemProgramId, "", "", status);
    }
}

void CardListEvents::share(const RectangleMediumItem& item) const {
    auto* list = list_.get();
    if (!list) {
        return;
    }
    const auto c = list->context();
    auto& analytics = AnalyticManager::shared();
    const auto [p, n, t, k, i] = eventValues(item, c.typeWord());
    switch (c.typeAnalytic) {
    case TypeAnalytic::search:
        analytics.logSearchProgramContentShareClicked(p, n, t, k, i);
        break;
    case TypeAnalytic::library:
        analytics.logLibraryProgramContentShareClicked(n, p, t, k, i);
        break;
    case TypeAnalytic::home:
        analytics.logHomepageProgramContentShareClicked(p, n, t, k, i);
        break;
    default:
        std::printf("print\n");
        break;
    }
    if (c.page == CardListPage::search) {
        analytics.logShareClicked(k, i, "explore");
        return;
    }
    if (!isProgramPage(c.owner)) {
        return;
    }
    switch (c.kind.value_or(CardListKind::foto)) {
    case CardListKind::episode: {
        const std::string season = std::to_string(item.season.value_or(1));
        analytics.logProgramSeasonShared(season, "Season " + season, i, k, t, n, p, "N/A", "N/A");
        return;
    }
    case CardListKind::extras:
        analytics.logProgramSeasonShared("N/A", "N/A", i, k, t, n, p, "N/A", "");
        return;
    case CardListKind::clip:
        analytics.logProgramSeasonShared("", "", i, k, item.title.value_or(""),
                                         item.programTitle.value_or(""), p, "", "");
        return;
    case CardListKind::foto:
        return;
    }
}

void CardListEvents::seasonListSeen(std::int64_t season) const {
    if (auto* list = list_.get()) {
        const auto c = list->context();
        AnalyticManager::shared().logHomepageProgramSeasonListClicked(
            std::to_string(c.programId), c.programTitle, "Season " + std::to_string(season));
    }
}

} // namespace orvo
