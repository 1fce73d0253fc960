/*
 * Builds the row in code with fixed frames: a portrait on the left and two labels stacked to its
 * right. The constructor does all the layout once from the main screen's width; the texts and the
 * picture are left for the list that uses the cell to fill through the three weak references.
 */
#include "Classes/UI/More/MyList/CellMyListViewController.hpp"

#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

namespace {
constexpr platform::CGFloat kThumbWidth = 90;
constexpr platform::CGFloat kThumbHeight = 130;
} // namespace

CellMyListViewController::CellMyListViewController()
    : platform::UITableViewCell(platform::UITableViewCellStyle::defaultStyle, reuseIdentifier) {
    const platform::CGFloat width = platform::UIScreen::main().bounds().size.width;
    setFrame({0, 0, width, kHeight});
    const auto background = palette::darkGrey;
    setBackgroundColor(background);
    contentView()->setBackgroundColor(background);
    setSelectionStyle(platform::UITableViewCellSelectionStyle::none);
    auto thumb = std::make_shared<platform::UIImageView>();
    // Centred vertically: (150 - 130) / 2 leaves 10 points above and below.
    thumb->setFrame({16, (kHeight - kThumbHeight) / 2, kThumbWidth, kThumbHeight});
    thumb->setContentMode(platform::UIViewContentMode::scaleAspectFill);
    thumb->setClipsToBounds(true);
    thumb->setAccessibilityIdentifier("mylist.thumbnail");
    auto title = std::make_shared<platform::UILabel>();
    // The text starts at 16 + 90 + 12 = 118. The 44 taken off the width is the left margin, the
    // gap and a right margin of 16, so a 390-wide screen gives 256 and the label ends at 374.
    title->setFrame({16 + kThumbWidth + 12, 40, width - kThumbWidth - 44, 40});
    title->setFont(platform::UIFont::boldSystemFont(15));
    title->setTextColor(platform::UIColor::white());
    title->setNumberOfLines(2);
    title->setAccessibilityIdentifier("mylist.title");
    auto count = std::make_shared<platform::UILabel>();
    count->setFrame({16 + kThumbWidth + 12, 84, width - kThumbWidth - 44, 20});
    count->setFont(platform::UIFont::systemFont(13));
    count->setTextColor(platform::UIColor::lightGray());
    count->setAccessibilityIdentifier("mylist.count");
    // The content view's hold on these views keeps them alive after the constructor's own pointers
    // go; the members below are weak and would otherwise turn null.
    for (const std::shared_ptr<platform::UIView>& view :
         std::initializer_list<std::shared_ptr<platform::UIView>>{thumb, title, count}) {
        contentView()->addSubview(view);
    }
    ivThumbnail = thumb.get();
    titleLbl = title.get();
    titleDescription = count.get();
}

} // namespace orvo
