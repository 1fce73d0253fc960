#pragma once

#include "Classes/UI/Home/Model/LiveTypeData.hpp"
#include "GraphQL/Fragments/MetaData.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>
#include <optional>
#include <string>

namespace orvo {

// The parts the two live cards share.
namespace live_card {

std::shared_ptr<platform::UILabel> label(platform::CGRect frame, double size, bool bold,
                                         platform::UIColor colour);
// A centred white caption on a coloured ground ("LIVE", "ON AIR").
std::shared_ptr<platform::UILabel> badge(platform::CGRect frame, const std::string& text, double size,
                                         platform::UIColor ground);

// The light strip along a card's foot: the status on the left, the yellow coming-soon block with
// the countdown on the right.
struct StatusStrip {
    std::shared_ptr<platform::UIView> strip;
    std::shared_ptr<platform::UILabel> status;
    std::shared_ptr<platform::UIView> soon;
    std::shared_ptr<platform::UILabel> hours;
};
StatusStrip statusStrip(platform::CGRect frame, double soonWidth, double size);

// A card's picture, rounded and filling its frame: the item's portrait picture (an address the
// device can open as it is, else the page's image path, "500" and the image), the landscape
// placeholder while it loads or when the item has none.
void showPicture(platform::UIImageView& picture, const std::optional<LiveTypeData>& item,
                 const std::optional<graphql::MetaData>& meta);

// Stops and forgets a card's countdown.
void stopTimer(std::shared_ptr<platform::Timer>& timer);

// A countdown that runs `Card::updateTime` ten times a second while the card lives.
template <class Card> std::shared_ptr<platform::Timer> startCountdown(Card& card);

} // namespace live_card

} // namespace orvo

#include "platform/foundation/RunLoop.hpp"

namespace orvo::live_card {

template <class Card> std::shared_ptr<platform::Timer> startCountdown(Card& card) {
    platform::WeakRef<Card> self(&card);
    return platform::RunLoop::main().scheduleTimer(0.1, true, [self](platform::Timer&) {
        if (self) {
            self->updateTime();
        }
    });
}

} // namespace orvo::live_card
