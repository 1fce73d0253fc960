#pragma once

#include "Classes/UI/Home/Model/PortraitTypeData.hpp"
#include "GraphQL/Fragments/ContinueWatchingData.hpp"

#include <optional>
#include <string>

namespace orvo {

namespace portrait_mapping {

// The card of a programme, episode, clip or extra.
template <class Content> PortraitTypeData fromVideo(const Content& content) {
    PortraitTypeData item;
    item.id = content.id().value_or(0);
    item.portraitImage = content.portrait_image().value_or("");
    item.permalink = content.permalink().value_or("");
    item.type = content.type().value_or("");
    item.landscapeImage = content.landscape_image().value_or("");
    item.summary = content.summary().value_or("");
    item.title = content.title().value_or("");
    item.label = content.label().value_or("");
    item.premium = content.premium().value_or(false);
    item.expired_in = content.expired_in().value_or("");
    return item;
}

template <class Content> PortraitTypeData fromCatchUp(const Content& content) {
    PortraitTypeData item;
    item.id = content.id().value_or(0);
    item.portraitImage = content.portrait_image().value_or("");
    item.permalink = content.permalink().value_or("");
    item.landscapeImage = content.landscape_image().value_or("");
    item.title = content.title().value_or("");
    return item;
}

// A promoted item: a "special" one leads to its external link.
template <class Content> PortraitTypeData fromSpecial(const Content& content) {
    PortraitTypeData item;
    item.id = content.id().value_or(0);
    item.portraitImage = content.portrait_image().value_or("");
    item.type = content.type().value_or("");
    item.permalink =
        item.type == "special" ? content.external_link().value_or("") : content.permalink().value_or("");
    item.landscapeImage = content.landscape_image().value_or("");
    item.summary = content.summary().value_or("");
    item.title = content.title().value_or("");
    item.label = content.label().value_or("");
    item.mandatoryLogin = content.mandatory_login().value_or(false);
    return item;
}

// The data of a content-type fragment when the detail is of that kind and holds its data.
template <class Wrapper, class Read>
std::optional<PortraitTypeData> readKind(const std::optional<Wrapper>& wrapper, Read&& read) {
    if (!wrapper || !wrapper->detail() || !wrapper->detail()->data()) {
        return std::nullopt;
    }
    return read(wrapper->detail()->data()->fragments());
}

} // namespace portrait_mapping

// A lineup entry's content as a card, tried as programme, episode, clip, extra, catch-up and
// promoted item in this order (only the kinds the query asks for); none when it is none of them.
template <class Detail> std::optional<PortraitTypeData> portraitItemOf(const Detail& detail) {
    using namespace portrait_mapping;
    const auto views = detail.fragments();
    std::optional<PortraitTypeData> item;
    if constexpr (requires { views.contentTypeProgram(); })
        if (!item)
            item = readKind(views.contentTypeProgram(),
                            [](const auto& f) { return fromVideo(f.programData()); });
    if constexpr (requires { views.contentTypeEpisode(); })
        if (!item)
            item = readKind(views.contentTypeEpisode(),
                            [](const auto& f) { return fromVideo(f.episodeData()); });
    if constexpr (requires { views.contentTypeClip(); })
        if (!item)
            item = readKind(views.contentTypeClip(), [](const auto& f) { return fromVideo(f.clipData()); });
    if constexpr (requires { views.contentTypeExtra(); })
        if (!item)
            item = readKind(views.contentTypeExtra(), [](const auto& f) { return fromVideo(f.extraData()); });
    if constexpr (requires { views.contentTypeCatchUp(); })
        if (!item)
            item = readKind(views.contentTypeCatchUp(),
                            [](const auto& f) { return fromCatchUp(f.catchUpData()); });
    if constexpr (requires { views.contentTypeSpecial(); })
        if (!item)
            item = readKind(views.contentTypeSpecial(),
                            [](const auto& f) { return fromSpecial(f.specialData()); });
    return item;
}

// A continue-watching entry as a card.
inline PortraitTypeData portraitItemOf(const graphql::ContinueWatchingData& entry) {
    return portrait_mapping::fromVideo(entry);
}

} // namespace orvo
