#pragma once

#include "Classes/UI/Home/Lineup/LineupPage.hpp"
#include "Classes/UI/Home/Lineup/LineupSectionPresenter.hpp"
#include "Classes/UI/Home/Lineup/NewsHorizontalColCellView.hpp"
#include "Classes/UI/Home/Model/LandscapeLargeCollectionCellEntity.hpp"
#include "GraphQL/Operations/TypeLandscapeNewsQuery.hpp"
#include "ScreenKit/Base/Palette.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// What a news row asks besides its pages: that an article was opened.
class NewsCountInteractorInput {
public:
    virtual ~NewsCountInteractorInput() = default;
    virtual void postNewsCount(std::string visitorId, std::int64_t newsId) = 0;
};

// The visitor a news count is sent for: the signed-in user's id, else the device identifier.
std::string newsVisitorId();

// The news lineup ("landscape_news"): 320 × 256 article cards; opening one counts it first.
struct NewsHorizontalFamily {
    using Item = graphql::NewsReGroupingData;
    using Card = NewsHorizontalColCellView;
    static constexpr bool startsScrolling = true;
    static constexpr double sectionHeight = 256;
    static constexpr platform::CGSize cardSize{320, 256};
    static constexpr platform::UIColor background = palette::darkGrey;
    static constexpr platform::UIEdgeInsets contentInset{10, 16, 10, 10};
    static constexpr platform::UIEdgeInsets itemInset{0, 3, 0, 2};

    static graphql::TypeLandscapeNewsQuery makeQuery(std::int64_t lineupId, std::int64_t page) {
        return graphql::TypeLandscapeNewsQuery(page, lineupId);
    }
    static LineupAnswer<Item> readPage(const graphql::TypeLandscapeNewsQuery::Data& data,
                                       const std::string&) {
        return readLineupBlock<Item>(
            data.lineup_news_regroupings(),
            [](const auto& entry) -> std::optional<Item> { return entry.fragments().newsReGroupingData(); });
    }
    static std::optional<std::string> signInMessage(const std::optional<Item>&) { return std::nullopt; }

    // Counts the opened article (whether or not the home page is still there to route it).
    static void willOpen(const std::optional<Item>& article,
                         LineupSectionPresenter<NewsHorizontalFamily>& presenter) {
        if (auto* counter = dynamic_cast<NewsCountInteractorInput*>(presenter.interactor.get())) {
            counter->postNewsCount(newsVisitorId(), article ? article->id().value_or(0) : 0);
        }
    }

    // The article opens by its permalink; the entity carries the article's own values.
    static LandscapeLargeCollectionCellEntity tapEntity(const std::optional<Item>& article,
                                                        const std::string&) {
        LandscapeLargeCollectionCellEntity entity;
        entity.homepageId = entity.contentId = 0;
        entity.homepageTitle = entity.genre = entity.releaseDate = entity.summary = "";
        entity.contentType = entity.actionType = "";
        entity.sorting = 1;
        entity.duration = entity.season = entity.episode = 0;
        entity.channel = "1";
        entity.isDrm = entity.chat = entity.startDate = entity.displayType = entity.terms = entity.label = "";
        entity.catchupDate = entity.clusterName = "";
        entity.mandatoryLogin = entity.releaseDateQuiz = entity.currentDate = 0;
        if (article) {
            entity.programTitle = entity.contentTitle = article->title().value_or("");
            entity.potraitImage = article->image().value_or("");
            entity.landscapeImage = article->cover().value_or("");
            entity.link = entity.url = entity.permalink = article->permalink().value_or("");
        }
        return entity;
    }
};

} // namespace orvo
