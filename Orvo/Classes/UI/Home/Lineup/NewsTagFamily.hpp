/*
 * Defines the news tag row for the shared lineup templates, together with the interface through
 * which it reports an opened tag. Pages run from makeQuery through readPage, which keeps the tag
 * fragment of each entry. On a tap, willOpen reports the tag through the presenter's interactor,
 * and tapEntity builds the entity that carries the tag's type and permalink. The family itself
 * holds no state.
 */
#pragma once

#include "Classes/UI/Home/Lineup/LineupPage.hpp"
#include "Classes/UI/Home/Lineup/LineupSectionPresenter.hpp"
#include "Classes/UI/Home/Lineup/NewsPopularColCellView.hpp"
#include "Classes/UI/Home/Model/LandscapeLargeCollectionCellEntity.hpp"
#include "GraphQL/Operations/TypeTagarQuery.hpp"
#include "ScreenKit/Base/Palette.hpp"

#include <cstdint>
#include <string>

namespace orvo {

// What a tag row asks besides its pages: that a tag was opened.
class TagCountInteractorInput {
public:
    virtual ~TagCountInteractorInput() = default;
    // Kept apart from the paging interface, so only the tag row's interactor has to implement it.
    virtual void postTagCount(std::string tag) = 0;
};

// The news tag lineup ("tag"): a strip of "#tag" cards; opening one counts it first.
struct NewsTagFamily {
    using Item = graphql::NewsTagarData;
    using Card = NewsPopularColCellView;
    static constexpr bool startsScrolling = true;
    static constexpr double sectionHeight = 50;
    static constexpr platform::CGSize cardSize{159, 36};
    static constexpr platform::UIColor background = palette::darkGrey;
    static constexpr platform::UIEdgeInsets contentInset{5, 16, 10, 10};
    static constexpr platform::UIEdgeInsets itemInset{0, 0, 0, 2};

    static graphql::TypeTagarQuery makeQuery(std::int64_t lineupId, std::int64_t page) {
        // Page first, then lineup: the order is the reverse of the parameters here, and the
        // compiler would not notice a swap of two integers.
        return graphql::TypeTagarQuery(page, lineupId);
    }
    static LineupAnswer<Item> readPage(const graphql::TypeTagarQuery::Data& data, const std::string&) {
        return readLineupBlock<Item>(data.lineup_news_tagars(), [](const auto& entry) -> std::optional<Item> {
            return entry.fragments().newsTagarData();
        });
    }
    // No tag yields a sign-in message, whatever its values.
    static std::optional<std::string> signInMessage(const std::optional<Item>&) { return std::nullopt; }

    static void willOpen(const std::optional<Item>& tag, LineupSectionPresenter<NewsTagFamily>& presenter) {
        // The presenter knows its interactor by another type, so the count interface is looked up
        // at run time. An interactor that does not implement it gives null, and the count is
        // skipped.
        if (auto* counter = dynamic_cast<TagCountInteractorInput*>(presenter.interactor.get())) {
            // A missing tag, or one without text, is still counted, with an empty string.
            counter->postTagCount(tag ? tag->tag().value_or("") : std::string());
        }
    }

    // The tag opens by its permalink; the entity carries the tag's own values.
    static LandscapeLargeCollectionCellEntity tapEntity(const std::optional<Item>& tag, const std::string&) {
        LandscapeLargeCollectionCellEntity entity;
        // The fields a tag has no value for get fixed zeros and empty strings, so they read as set
        // but blank.
        entity.homepageId = entity.contentId = 0;
        entity.homepageTitle = entity.genre = entity.releaseDate = entity.summary = "";
        entity.sorting = 1;
        entity.duration = entity.season = entity.episode = 0;
        entity.channel = "1";
        entity.isDrm = entity.chat = entity.startDate = entity.displayType = entity.terms = entity.label = "";
        entity.catchupDate = entity.clusterName = entity.potraitImage = entity.landscapeImage = "";
        entity.mandatoryLogin = entity.releaseDateQuiz = entity.currentDate = 0;
        // Without a tag the type, titles and links are not assigned and keep the entity's own
        // defaults.
        if (tag) {
            // The tag's type fills both type fields, where a news article leaves them empty.
            entity.contentType = entity.actionType = tag->type().value_or("");
            entity.programTitle = entity.contentTitle = tag->tag().value_or("");
            entity.link = entity.url = tag->permalink().value_or("");
            // The optional is passed on as it is: a tag without a permalink leaves this one unset,
            // while link and url above become empty strings.
            entity.permalink = tag->permalink();
        }
        return entity;
    }
};

} // namespace orvo
