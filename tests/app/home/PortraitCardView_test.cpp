/*
 * Builds the portrait and square cards from their nibs, fills them with small hand-made items and
 * reads back the badge, corner radii and picture address. Templates let the same steps run for
 * each card class, so that differences between the families show up as different expected values.
 * The sign-in message and the tap entity are plain functions and are checked without a card.
 */
#include "Classes/UI/Home/Lineup/PortraitCardView.hpp"
#include "Classes/UI/Home/Lineup/PortraitTap.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include "platform/uikit/TypeName.hpp"
#include "platform/uikit/UINib.hpp"
#include "support/AppFixture.hpp"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

namespace orvo {
namespace {

using platform::UIColor;

// Gathers what a user can see of a badge into one value, so a single comparison covers the four
// fields.
struct Badge {
    bool hidden;
    std::string text;
    UIColor background;
    bool expiryShown;
    bool operator==(const Badge&) const = default;
};

// The nib is registered under the plain type name and instantiated by the same name; the two must
// agree for the card to be found.
template <class Card> Badge badgeOf(const PortraitTypeData& item) {
    PortraitCardView::registerNib<Card>(platform::plainTypeName<Card>(), {130, 170});
    auto card = std::dynamic_pointer_cast<Card>(
        platform::UINib(platform::plainTypeName<Card>()).instantiate(nullptr).front());
    card->configureCell(item, std::nullopt);
    // The values follow the field order of Badge. A label without a background counts as clear,
    // and the expiry flag is the opposite of the label's hidden state.
    return {card->newLabel->isHidden(), card->newLabel->text(),
            card->newLabel->backgroundColor().value_or(UIColor::clear()), !card->expireInLabel->isHidden()};
}

// The expiry text is filled in for each item, so a hidden expiry label comes from the premium flag
// and not from missing text.
PortraitTypeData labelled(std::string label, bool premium = false) {
    PortraitTypeData item;
    item.label = std::move(label);
    item.premium = premium;
    item.expired_in = "2 days";
    return item;
}

class PortraitCardTest : public support::AppFixture {};

TEST_F(PortraitCardTest, BadgesFollowLabelAndPremiumPerFamily) {
    const auto blue = UIColor::rgb255(0x53, 0xB6, 0xF3);
    const auto gold = UIColor::rgb255(0xFF, 0xCD, 0x00);
    // The portrait card rewrites the label, "LIVE" becoming "Live", while the mini card below
    // keeps "lIvE" as written and still turns red, so its match ignores case.
    EXPECT_EQ(badgeOf<VideoPortraitColCellView>(labelled("new episode")),
              (Badge{false, "New Episode", blue, false}));
    EXPECT_EQ(badgeOf<VideoPortraitColCellView>(labelled("LIVE")),
              (Badge{false, "Live", UIColor::red(), false}));
    EXPECT_TRUE(badgeOf<VideoPortraitColCellView>(labelled("")).hidden);
    // A premium item shows its badge even without a label: the text is empty and the gold
    // background carries the meaning.
    EXPECT_EQ(badgeOf<VideoPortraitColCellView>(labelled("", true)), (Badge{false, "", gold, true}));
    EXPECT_EQ(badgeOf<SquareMiniColCellView>(labelled("lIvE")),
              (Badge{false, "lIvE", UIColor::red(), false}));
    EXPECT_EQ(badgeOf<SquareMiniColCellView>(labelled("", true)),
              (Badge{false, "", UIColor::rgba(1, 1, 0), true}));
    // Premium wins over the label for the colour, but the label's text is still shown.
    EXPECT_EQ(badgeOf<SquareColCellView>(labelled("new", true)), (Badge{false, "New", gold, true}));
}

// Every card's picture has rounded corners; only the portrait card rounds the card itself.
TEST_F(PortraitCardTest, OnlyThePortraitCardIsRoundedAsAWhole) {
    // Returns the card's own radius first and its picture's second, read after the cell has been
    // configured.
    const auto corners = [](auto card) {
        card->configureCell(labelled("new"), std::nullopt);
        return std::make_pair(card->contentView()->layer()->cornerRadius(),
                              card->imageView->layer()->cornerRadius());
    };
    // The argument is a null pointer that carries nothing but a type; it is never dereferenced.
    const auto make = [](auto* tag) {
        using Card = std::remove_pointer_t<decltype(tag)>;
        PortraitCardView::registerNib<Card>(platform::plainTypeName<Card>(), {130, 170});
        return std::dynamic_pointer_cast<Card>(
            platform::UINib(platform::plainTypeName<Card>()).instantiate(nullptr).front());
    };
    EXPECT_EQ(corners(make(static_cast<VideoPortraitColCellView*>(nullptr))), std::make_pair(8.0, 8.0));
    EXPECT_EQ(corners(make(static_cast<SquareMiniColCellView*>(nullptr))), std::make_pair(0.0, 8.0));
    EXPECT_EQ(corners(make(static_cast<SquareColCellView*>(nullptr))), std::make_pair(0.0, 8.0));
}

TEST_F(PortraitCardTest, PicturesComeFromFullAddressesOrTheImagePath) {
    EXPECT_EQ(PortraitCardView::imageAddress("https://cdn.example/p.jpg", std::nullopt),
              "https://cdn.example/p.jpg");
    const graphql::MetaData meta(
        kits::graphql::ResultMap{{"__typename", "Meta"}, {"image_path", "https://img.example/"}});
    EXPECT_EQ(PortraitCardView::imageAddress("program/1.jpg", meta), "https://img.example/250program/1.jpg");
    EXPECT_EQ(PortraitCardView::imageAddress("program/1.jpg", std::nullopt), "250program/1.jpg");
}

TEST_F(PortraitCardTest, ASignInOnlySpecialAsksSignedOutUsersToSignIn) {
    PortraitTypeData special;
    special.type = "special";
    special.mandatoryLogin = true;
    special.permalink = "https://www.orvo.example/quiz?q=";
    EXPECT_EQ(portraitSignInMessage(special),
              "\nWoops! Gonna sign in first! Only a click away and you can continue to enjoy Orvo+");
    // The copy differs in its type alone and still requires a login, so the flag is not enough to
    // bring up the message.
    auto other = special;
    other.type = "program";
    EXPECT_EQ(portraitSignInMessage(other), std::nullopt);
    EXPECT_EQ(portraitSignInMessage(std::nullopt), std::nullopt);

    const auto tapped = portraitTapEntity(special);
    EXPECT_EQ(tapped.actionType, "special");
    // The item's permalink fills both address fields of the entity.
    EXPECT_EQ(tapped.link, special.permalink);
    EXPECT_EQ(tapped.permalink, special.permalink);
    EXPECT_EQ(tapped.channel, "1");
    // A missing item gives an entity without an action type rather than an error.
    EXPECT_FALSE(portraitTapEntity(std::nullopt).actionType.has_value());
}

} // namespace
} // namespace orvo
