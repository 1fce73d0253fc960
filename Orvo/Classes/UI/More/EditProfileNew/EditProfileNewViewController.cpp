/*
 * Shows the stored profile in seven rows and turns taps on the rows, the photo and the menu into
 * presenter requests. Each appearance asks for the profile again; showProfile then refills the
 * labels from the store, not from the answer itself. Filling ends in updateErrorLayout, which
 * reads the error labels back and keeps existingHeight and isError in step. A picked photo waits
 * in pendingPhoto until its upload is accepted or a failure drops it. The work ends in signedOut,
 * which pops the page.
 */
#include "Classes/UI/More/EditProfileNew/EditProfileNewViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/CustomView/ProfilePhotoPick.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewNib.hpp"
#include "Classes/UI/More/EditProfileNew/EditProfileNewPresenter.hpp"
#include "Core/Network/Reachabilitys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/ColorController.hpp"
#include "Extension/Extension+UIView.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "kits/imagecache/ImageViewLoading.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <cstdio>

namespace orvo {

namespace {

// A row's placeholder and error text when its value is missing.
struct RowTexts {
    const char* placeholder;
    const char* error;
};

// Indexed by Row, so the order must follow the enum. A new row needs its entry at the same
// position: a missing last entry would compile and leave null pointers.
constexpr std::array<RowTexts, EditProfileNewViewController::rowCount> kRowTexts{{
    {"please insert nickname, used on live chat", "please insert nickname, used on live chat"},
    {"insert full name", "please insert full name"},
    {"dd/mm/yyyy", "please insert birthdate"},
    {"insert gender", "please insert gender"},
    {"insert phone number", "please insert phone number"},
    {"insert email", "please insert email"},
    {"insert interests", "please insert three category interests"},
}};

// The position is the index given to menuItemSelected, where 0 is the password screen and anything
// else signs out. Reordering these means changing that method and the identifiers in moreProfile
// too.
const char* const kMenuItems[] = {"Change Password", "Log Out"};

// Changes only an ASCII lower-case first letter: "female" becomes "Female", while an empty text or
// one that starts with any other character comes back as it was.
std::string capitalisedFirst(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

// Makes an empty text count as missing, so that the row shows its placeholder and error in both
// cases.
std::optional<std::string> nonEmpty(const std::optional<std::string>& text) {
    return text && !text->empty() ? text : std::nullopt;
}

} // namespace

EditProfileNewViewController::EditProfileNewViewController()
    : BaseViewController("EditProfileNewViewController") {
    registerEditProfileNewNib();
}

void EditProfileNewViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    if (auto* scroll = scrollView.get()) {
        scroll->setBounces(false);
    }
    // The content is at least kBaseHeight high: a screen of 667 points gives 736, one of 844 gives
    // 844.
    const int screenHeight = static_cast<int>(platform::UIScreen::main().bounds().size.height);
    existingHeight = screenHeight <= kBaseHeight ? kBaseHeight : screenHeight;
    // The flags and existingHeight are reset together, before showProfile, because
    // updateErrorLayout only adds or takes away differences. Resetting one without the other would
    // count a row's allowance twice or not at all.
    isError.fill(false);
    showProfile();
}

void EditProfileNewViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(true);
    }
    // Only a notice: the profile request below is sent without a connection too, and its failure
    // is reported separately.
    if (!Reachabilitys::isConnectedToNetwork()) {
        showAlertBanner("No internet connection!");
    }
    setupNavigation();
    if (presenter_) {
        presenter_->getUserProfile();
    }
}

void EditProfileNewViewController::viewWillDisappear(bool animated) {
    BaseViewController::viewWillDisappear(animated);
    closeMenu();
    // Shown again once the page leaves the stack; a sheet over the page (the photo picker) keeps it hidden.
    if (auto* tabs = tabBarController(); tabs != nullptr && isMovingFromParent()) {
        tabs->tabBar().setHidden(false);
    }
}

void EditProfileNewViewController::setupNavigation() {
    setupNavigationBar(*this, "Edit Profile", false, TypeAnalytic::editProfile);
    // The menu button: the menu picture in the bar's white, with an identifier, so that it can be
    // found by accessibility and tests.
    if (!platform::UIImage::named("ic_more_profile")) {
        // The picture is registered when the name is unknown, because the result of named is
        // dereferenced below without a check.
        platform::UIImage::registerNamed("ic_more_profile", {24, 24});
    }
    auto button = std::make_shared<platform::UIButton>(platform::CGRect{0, 0, 30, 44});
    // As a template the picture gives only its shape; the tint colour set below paints it.
    button->setImage(platform::UIImage::named("ic_more_profile")
                         ->withRenderingMode(platform::UIImage::RenderingMode::alwaysTemplate),
                     platform::UIControlState::normal);
    button->setTintColor(platform::UIColor::white());
    button->setAccessibilityIdentifier("editProfile.more");
    // The page holds the button through its navigation item, so a strong reference in the action
    // would keep both alive for good.
    platform::WeakRef<EditProfileNewViewController> self(this);
    button->addAction(platform::touchUpInside, [self](platform::UIControl&) {
        if (auto* screen = self.get()) {
            screen->moreProfile(nullptr);
        }
    });
    navigationItem().setRightBarButtonItem(std::make_shared<platform::UIBarButtonItem>(button));
}

void EditProfileNewViewController::rowTapped(Row row) {
    closeMenu();
    if (!presenter_) {
        return;
    }
    // Follows the first six values of Row, and the names must match the router's table exactly.
    // For example, phoneNumber is 4 and gives "Phone Number". The interest row has no entry, as
    // its picker is opened by another request.
    static const char* const kEditors[] = {"Nickname", "Full Name",    "Birthdate",
                                           "Gender",   "Phone Number", "Email"};
    if (row == interest) {
        presenter_->goToInterest();
    } else if (row < interest) {
        presenter_->openEditor(kEditors[row]);
    }
}

void EditProfileNewViewController::changeUserPhotoTapped() {
    closeMenu();
    ProfilePhotoPick::start(*this, &EditProfileNewViewController::photoPicked);
}

void EditProfileNewViewController::photoPicked(platform::UIImagePtr image) {
    if (!image || !presenter_) {
        return;
    }
    auto jpeg = ProfilePhotoPick::upload(image);
    if (!jpeg) {
        showAlertBanner("The photo could not be read");
        return;
    }
    // Kept only after the JPEG has been made, since the move empties image, and before the request
    // goes out, since showUploadedPhoto does nothing without a pending photo.
    pendingPhoto = std::move(image);
    presenter_->updateAvatar(*jpeg);
}

// Works as a toggle: with a menu on screen it closes it and builds nothing.
void EditProfileNewViewController::moreProfile(platform::UIBarButtonItem*) {
    if (menu_.get() != nullptr) {
        closeMenu();
        return;
    }
    auto* root = viewIfLoaded();
    if (root == nullptr) {
        return;
    }
    const double width = root->bounds().size.width;
    // Leaves 8 points free at the right edge: on a width of 390 the menu runs from 214 to 382. The
    // height of 88 holds two items of 44 each.
    auto menu = std::make_shared<platform::UIView>(platform::CGRect{width - 176, 96, 168, 88});
    menu->setBackgroundColor(palette::darkGrey);
    menu->setAccessibilityIdentifier("editProfile.menu");
    for (int index = 0; index < 2; ++index) {
        auto item = std::make_shared<platform::UIButton>(platform::CGRect{0, 44.0 * index, 168, 44});
        item->setTitle(kMenuItems[index], platform::UIControlState::normal);
        item->setTitleColor(platform::UIColor::white(), platform::UIControlState::normal);
        item->setAccessibilityIdentifier(index == 0 ? "editProfile.changePassword" : "editProfile.logOut");
        platform::WeakRef<EditProfileNewViewController> self(this);
        item->addAction(platform::touchUpInside, [self, index](platform::UIControl&) {
            if (auto* screen = self.get()) {
                screen->menuItemSelected(index);
            }
        });
        menu->addSubview(item);
    }
    root->addSubview(menu);
    // The parent view owns the menu and this reference is weak, so removing the menu from its
    // parent is enough to let it go.
    menu_ = menu.get();
}

// May be called with no menu open; the row, photo and menu taps and the page's leaving all do so
// without asking first.
void EditProfileNewViewController::closeMenu() {
    if (auto* menu = menu_.get()) {
        menu->removeFromSuperview();
    }
    menu_ = nullptr;
}

void EditProfileNewViewController::menuItemSelected(int index) {
    closeMenu();
    if (index == 0) {
        if (presenter_) {
            presenter_->openEditor("Change Password");
        }
        // Without this return the password item would run on into the sign-out below.
        return;
    }
    std::printf("Logout\n");
    if (presenter_) {
        presenter_->logout();
    }
    AnalyticManager::shared().logAccountSignoutClicked();
}

void EditProfileNewViewController::setLoading(bool show) {
    // The page may be gone by the time the queued block runs, hence the weak reference; show is
    // copied into the block.
    platform::RunLoop::main().async([self = platform::WeakRef<EditProfileNewViewController>(this), show] {
        if (auto* screen = self.get()) {
            showLoading(*screen, show);
        }
    });
}

void EditProfileNewViewController::showProfile() {
    const auto profile = ProfileStore::read();
    // Stands in when no profile or no data is stored, so that each row falls back to its missing
    // texts. It is a named object because data refers to it for the rest of the method.
    const DataProfileModel none;
    const DataProfileModel& data = profile && profile->data ? *profile->data : none;
    if (auto* photo = imgUserProfile.get(); photo != nullptr && data.photoUrl) {
        std::printf("pathImage == %s\n", data.photoUrl->c_str());
        kits::imagecache::setImage(*photo, data.photoUrl, platform::UIImage::named("placeholder.png"));
        makeCircleWithWhiteBorder(*photo);
    }
    // The birthdate entry stays empty on purpose: the loop below skips that row for both labels,
    // and it is filled separately from the number in dob.
    std::array<std::optional<std::string>, rowCount> values;
    values[nickname] = nonEmpty(data.nickname);
    values[fullName] = nonEmpty(data.displayName);
    values[gender] = nonEmpty(data.gender);
    if (values[gender]) {
        values[gender] = capitalisedFirst(*values[gender]);
    }
    values[phoneNumber] = nonEmpty(data.phoneNumber);
    values[email] = nonEmpty(data.email);
    std::string interests;
    const auto chosen = data.interest.value_or(std::vector<InterestProfileModel>{});
    for (const auto& entry : chosen) {
        // Joins the names with a comma and a space between them, so "Music" and "Travel" give
        // "Music, Travel".
        interests += (interests.empty() ? "" : ", ") + entry.name;
    }
    if (!chosen.empty()) {
        values[interest] = interests;
    }
    for (int row = 0; row < rowCount; ++row) {
        const bool missing = !values[row];
        if (auto* value = valueLabels[row].get(); value != nullptr && row != birthdate) {
            value->setText(missing ? kRowTexts[row].placeholder : *values[row]);
            value->setTextColor(missing ? platform::UIColor::white(0.6) : platform::UIColor::white());
            if (row == phoneNumber && missing) {
                value->setFont(platform::UIFont::systemFont(12));
            }
        }
        if (auto* error = errorLabels[row].get(); error != nullptr && row != birthdate) {
            error->setText(missing ? kRowTexts[row].error : "");
        }
    }
    // Has to follow the loop, which clears this error as soon as one interest exists. Three are
    // required: with two, the row shows both names and still keeps its error.
    if (auto* error = errorLabels[interest].get()) {
        error->setText(chosen.size() < 3 ? kRowTexts[interest].error : "");
    }
    // A stored zero counts as no birth date, just like a missing value.
    const bool hasBirthdate = data.dob && *data.dob != 0;
    if (hasBirthdate) {
        setBirthdate(*data.dob);
    } else if (auto* value = valueLabels[birthdate].get()) {
        value->setText(kRowTexts[birthdate].placeholder);
        value->setTextColor(platform::UIColor::white(0.6));
    }
    if (auto* error = errorLabels[birthdate].get()) {
        error->setText(hasBirthdate ? "" : kRowTexts[birthdate].error);
    }
    if (auto* code = lblCode.get()) {
        code->setText(data.countryCode.value_or(""));
    }
    // Comes last because it decides from the error texts set above.
    updateErrorLayout();
}

void EditProfileNewViewController::setBirthdate(std::int64_t seconds) {
    platform::DateFormatter format("yyyy-MM-dd");
    // The fixed locale keeps the digits from changing with the device's language. As an example,
    // 946684800 reads 2000-01-01 in UTC.
    format.setLocale(platform::Locale("en_US"));
    if (auto* value = valueLabels[birthdate].get()) {
        value->setText(format.string(platform::Date{static_cast<double>(seconds)}));
        value->setTextColor(platform::UIColor::white());
    }
}

// Only a row whose error state has changed moves the height, so repeated calls add nothing. From
// 736, two new errors give 776, and mending one of them gives 756. A row whose label is gone
// counts as having no error.
void EditProfileNewViewController::updateErrorLayout() {
    for (int row = 0; row < rowCount; ++row) {
        auto* error = errorLabels[row].get();
        const bool shows = error != nullptr && !error->text().empty();
        if (shows && !isError[row]) {
            existingHeight += kErrorAllowance;
            isError[row] = true;
        } else if (!shows && isError[row]) {
            existingHeight -= kErrorAllowance;
            isError[row] = false;
        }
        if (error != nullptr) {
            error->setHidden(!shows);
        }
    }
    layoutEditProfileNewRows(*this);
    const double width = platform::UIScreen::main().bounds().size.width;
    if (auto* background = viewBg.get()) {
        auto frame = background->frame();
        frame.size.height = existingHeight;
        background->setFrame(frame);
    }
    // The scroll content gets the same height as the background, so the background can be scrolled
    // to its end.
    if (auto* scroll = scrollView.get()) {
        scroll->setContentSize({width, static_cast<double>(existingHeight)});
    }
}

void EditProfileNewViewController::showUploadedPhoto() {
    auto* photo = imgUserProfile.get();
    if (photo == nullptr || !pendingPhoto) {
        return;
    }
    // An earlier load of the old address could still finish and put the old photo over the new
    // one, so it is cancelled first.
    kits::imagecache::cancelImageLoad(*photo);
    photo->setImage(pendingPhoto);
    makeCircleWithWhiteBorder(*photo);
    pendingPhoto = nullptr;
}

void EditProfileNewViewController::showConnectionFailure(const std::string& message) {
    // Dropped on a failure of whichever request, so that a later answer cannot show a photo left
    // over from before it.
    pendingPhoto = nullptr;
    showAlertBanner(message);
}

void EditProfileNewViewController::showRestartAccountAlert() {
    pendingPhoto = nullptr;
    auto alert = std::make_shared<DarkAlertViewController>();
    alert->titleText = "Restart Account";
    alert->messageText = "Account will be logged out automatically.\nUser need to log in again.";
    // Makes this page the receiver of the alert's button, which arrives in didTapAction.
    alert->delegate = this;
    DarkAlertViewController::present(*this, alert);
}

// The same sign-out request as the menu's, but without the analytics event for a tap on "Log Out".
void EditProfileNewViewController::didTapAction() {
    if (presenter_) {
        presenter_->logout();
    }
}

// Popping takes the page off the stack, which is also what makes viewWillDisappear show the tab
// bar again.
void EditProfileNewViewController::signedOut() {
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    }
}

} // namespace orvo
