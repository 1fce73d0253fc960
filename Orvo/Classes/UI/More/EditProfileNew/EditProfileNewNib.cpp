/*
 * Builds the profile editor's views in code and connects them to the screen that owns them. This
 * takes two steps: makeEditProfileNewViews creates every row's labels with their top at 0, and
 * layoutEditProfileNewRows later moves them to their heights using the screen's isError flags. The
 * outlets filled in the first step are what the second step moves, so rows of a screen without
 * outlets stay where they are. Taps reach the screen through weak references.
 */
#include "Classes/UI/More/EditProfileNew/EditProfileNewNib.hpp"

#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewViewController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

namespace orvo {

using platform::CGRect;
using platform::UIColor;
using platform::UIFont;
using Screen = EditProfileNewViewController;

namespace {

// Below the status and navigation bars, which the page extends under.
constexpr double kContentTop = 100;
// 100 + 176 = 276. The photo takes 124 to 220 and the change button 228 to 256, which leaves 20
// points before the first row.
constexpr double kFirstRowTop = kContentTop + 176;
// Holds a title (0 to 16), a value (18 to 42) and an error line (44 to 60), with 4 points to
// spare; the offsets in layoutEditProfileNewRows depend on it.
constexpr double kRowHeight = 64;
// The country code label is 4 points narrower than this, which keeps a gap before the phone
// number.
constexpr double kCodeWidth = 44;

// Indexed by Screen::Row, like kRowIds below: the loop casts the index to that enum, so both
// tables must keep the enum's order.
const char* const kRowTitles[Screen::rowCount] = {"Nickname",     "Full Name", "Birthdate", "Gender",
                                                  "Phone Number", "Email",     "Interests"};
const char* const kRowIds[Screen::rowCount] = {"nickname",    "fullname", "birthdate", "gender",
                                               "phonenumber", "email",    "interest"};

// Without a screen the view gets no recognizer at all. The closure holds the screen weakly, so a
// tap arriving after the screen is gone does nothing.
void onTap(platform::UIView& view, std::function<void(Screen&)> action, Screen* screen) {
    if (screen == nullptr) {
        return;
    }
    auto tap = std::make_shared<platform::UITapGestureRecognizer>();
    platform::WeakRef<Screen> self(screen);
    tap->addAction([self, action = std::move(action)](platform::UIGestureRecognizer&) {
        if (auto* target = self.get()) {
            action(*target);
        }
    });
    // Labels and image views ignore touches by default in UIKit, so without this the recognizer
    // would not fire.
    view.setUserInteractionEnabled(true);
    view.addGestureRecognizer(tap);
}

std::vector<std::shared_ptr<platform::UIView>> makeEditProfileNewViews(platform::Object* owner) {
    // Null when there is no owner or it is of another class; the views are still built, only
    // without outlets and taps.
    auto* screen = dynamic_cast<Screen*>(owner);
    const auto bounds = platform::UIScreen::main().bounds();
    const double width = bounds.size.width;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);
    auto scroll =
        nibparts::add(*root, std::make_shared<platform::UIScrollView>(bounds), bounds, "editProfile.scroll");
    nibparts::pinEdges(*scroll, *root);
    auto background = nibparts::add(*scroll, std::make_shared<platform::UIView>(),
                                    CGRect{0, 0, width, static_cast<double>(Screen::kBaseHeight)},
                                    "editProfile.background");
    background->setBackgroundColor(palette::darkGrey);
    auto photo = nibparts::add(*background, std::make_shared<platform::UIImageView>(),
                               CGRect{(width - 96) / 2, kContentTop + 24, 96, 96}, "editProfile.photo");
    photo->setBackgroundColor(UIColor::white(70.0 / 255));
    auto change =
        nibparts::add(*background, nibparts::button("Change Photo", palette::red, std::nullopt),
                      CGRect{(width - 160) / 2, kContentTop + 128, 160, 28}, "editProfile.changePhoto");
    if (screen != nullptr) {
        screen->scrollView = scroll.get();
        screen->viewBg = background.get();
        screen->imgUserProfile = photo.get();
        screen->btnChangeImg = change.get();
        platform::WeakRef<Screen> self(screen);
        change->addAction(platform::touchUpInside, [self](platform::UIControl&) {
            if (auto* target = self.get()) {
                target->changeUserPhotoTapped();
            }
        });
        // The photo and the button below it lead to the same method, so either one starts the
        // change.
        onTap(
            *photo, [](Screen& target) { target.changeUserPhotoTapped(); }, screen);
    }
    for (int row = 0; row < Screen::rowCount; ++row) {
        const std::string id = std::string("editProfile.") + kRowIds[row];
        auto title = nibparts::add(
            *background,
            nibparts::label(UIFont::systemFont(12), UIColor::lightGray(), 1, platform::NSTextAlignment::left),
            CGRect{24, 0, width - 48, 16}, id + ".title");
        title->setText(kRowTitles[row]);
        // The phone number starts after its country code. On a screen 390 points wide its value
        // begins at 68 and is 298 wide, while other values begin at 24 and are 342 wide; both end
        // 24 points from the right edge.
        const double valueLeft = row == Screen::phoneNumber ? 24 + kCodeWidth : 24;
        auto value = nibparts::add(
            *background,
            nibparts::label(UIFont::systemFont(15), UIColor::white(), 1, platform::NSTextAlignment::left),
            CGRect{valueLeft, 0, width - 24 - valueLeft, 24}, id);
        auto error = nibparts::add(
            *background,
            nibparts::label(UIFont::systemFont(12), palette::red, 1, platform::NSTextAlignment::left),
            CGRect{24, 0, width - 48, 16}, id + ".error");
        if (row == Screen::phoneNumber) {
            auto code = nibparts::add(
                *background,
                nibparts::label(UIFont::systemFont(15), UIColor::white(), 1, platform::NSTextAlignment::left),
                CGRect{24, 0, kCodeWidth - 4, 24}, "editProfile.countryCode");
            if (screen != nullptr) {
                screen->lblCode = code.get();
            }
        }
        if (screen != nullptr) {
            screen->titleLabels[row] = title.get();
            screen->valueLabels[row] = value.get();
            screen->errorLabels[row] = error.get();
            // Captured by value, so each label keeps its own row after the loop has moved on.
            const auto which = static_cast<Screen::Row>(row);
            onTap(
                *value, [which](Screen& target) { target.rowTapped(which); }, screen);
        }
    }
    return {root};
}

// Changes only the top, keeping the left edge and size given at creation. Null is accepted because
// an outlet may not be set.
void placeAt(platform::UIView* view, double top) {
    if (view != nullptr) {
        auto frame = view->frame();
        frame.origin.y = top;
        view->setFrame(frame);
    }
}

} // namespace

void registerEditProfileNewNib() {
    if (!platform::UINib::exists("EditProfileNewViewController")) {
        platform::UINib::registerNib("EditProfileNewViewController", makeEditProfileNewViews);
    }
}

// Starts again from kFirstRowTop on every call, so it can be repeated whenever isError changes
// without shifts adding up. With no error in row 0, row 1 starts at 276 + 64 = 340; with one, at
// 360, and every row below moves down by the same 20.
void layoutEditProfileNewRows(EditProfileNewViewController& screen) {
    double top = kFirstRowTop;
    for (int row = 0; row < Screen::rowCount; ++row) {
        placeAt(screen.titleLabels[row].get(), top);
        placeAt(screen.valueLabels[row].get(), top + 18);
        if (row == Screen::phoneNumber) {
            // The country code sits on the same line as the phone number, so both use the same
            // offset.
            placeAt(screen.lblCode.get(), top + 18);
        }
        placeAt(screen.errorLabels[row].get(), top + 44);
        top += kRowHeight + (screen.isError[row] ? Screen::kErrorAllowance : 0);
    }
}

} // namespace orvo
