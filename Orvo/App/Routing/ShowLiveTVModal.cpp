/*
 * Wraps the item and its metadata in a sheet and presents it; the style is set before presenting,
 * so `screen` stays visible behind the sheet.
 */
#include "App/Routing/ShowLiveTVModal.hpp"

#include "Classes/UI/LiveTV/LiveTVModal/LiveTVModalViewController.hpp"

namespace orvo {

void showLiveTVModal(platform::UIViewController& screen, const LiveTypeData& item,
                     const std::optional<graphql::MetaData>& meta) {
    auto sheet = std::make_shared<LiveTVModalViewController>(LiveTVModalOpening{item, meta});
    sheet->setModalPresentationStyle(platform::UIModalPresentationStyle::overCurrentContext);
    screen.present(sheet, false);
}

} // namespace orvo
