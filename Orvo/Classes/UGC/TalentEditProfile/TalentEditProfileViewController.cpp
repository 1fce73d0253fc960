/*
 * Shows the stored profile as a column of rows, each covered by a button that opens the editor for
 * its datum. The constructor registers a view builder under the nib's name; that builder creates
 * the rows and gives the form its references to them, which viewDidLoad then decorates. The texts
 * are read from ProfileStore again at each appearance, so the form keeps no copy of the data. A
 * menu leads to the password screen or to the sign-out, whose progress comes back from the
 * presenter through drawSignOut and ends in finishLogout.
 */
#include "Classes/UGC/TalentEditProfile/TalentEditProfileViewController.hpp"

#include "Analytics/AnalyticManager.hpp"
#include "Classes/CustomView/CustomProfileTextField.hpp"
#include "Classes/CustomView/ImageTabBadge.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UGC/TalentEditProfile/Model/CountryDialCodes.hpp"
#include "Classes/UGC/TalentEditProfile/ProfileTextCase.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditProfilePresenter.hpp"
#include "Classes/UGC/TalentEditProfile/TalentEditProfileRouter.hpp"
#include "Core/ShortVideo/ProfileTabHost.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "Extension/ColorController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Base/ScreenChrome.hpp"
#include "ScreenKit/Helpers/SignOutOverlay.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILayoutGuide.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <algorithm>
#include <cctype>
#include <iostream>

namespace orvo {

using platform::CGRect;
using platform::UIColor;
using Form = TalentEditProfileViewController;
using Kind = TalentEditProfileNavigationType;

namespace {

constexpr const char* kFormNib = "TalentEditProfileViewController";
constexpr double kFormTop = 112;
// Distance from the top of one row to the next: the field takes the first 40 points and the hint
// sits from 44 to 60, which leaves 12 points free before the next row.
constexpr double kFormRowHeight = 72;

struct FormRow {
    const char* id;
    const char* placeholder;
};

// Indexed by Row, so the order here must be the order of that enum. The ids become view
// identifiers such as "talentEdit.gender", "talentEdit.gender.hint" and
// "talentEdit.gender.button".
constexpr std::array<FormRow, Form::rowCount> kFormRows{{
    {"username", "Username"},
    {"fullname", "Full Name"},
    {"birthdate", "Birthdate"},
    {"gender", "Gender"},
    {"phonenumber", "Phone Number"},
    {"email", "Email"},
    {"location", "Location"},
    {"socialmedia", "insert social media account"},
}};

// A 24-point accessory drawn as a glyph (the artwork of the named images is not bundled here).
std::shared_ptr<platform::UIView> accessory(const char* glyph) {
    auto holder = std::make_shared<platform::UIView>(CGRect{0, 0, 24, 24});
    auto icon = nibparts::label(platform::UIFont::systemFont(16), UIColor::white(0.8), 1,
                                platform::NSTextAlignment::center);
    icon->setText(glyph);
    icon->setFrame(CGRect{0, 0, 24, 24});
    holder->addSubview(icon);
    return holder;
}

// Creates the form's root view and its rows. The root owns the subviews, and the form receives
// references to them through `owner`; when the owner is not this form, the views are still built
// but no reference is stored.
std::vector<std::shared_ptr<platform::UIView>> makeFormViews(platform::Object* owner) {
    auto* form = dynamic_cast<Form*>(owner);
    const auto bounds = platform::UIScreen::main().bounds();
    const double width = bounds.size.width;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);
    for (int row = 0; row < Form::rowCount; ++row) {
        // For example, gender is row 3, so its top is 112 + 3 * 72 = 328.
        const double top = kFormTop + row * kFormRowHeight;
        const std::string id = std::string("talentEdit.") + kFormRows[row].id;
        // The phone field starts 48 points further right to make room for the country field, which
        // is 44 points wide, and a gap of 4. On a screen 375 points wide it runs from 72 to 351.
        const double left = row == Form::phoneNumber ? 24 + 48 : 24;
        auto field = nibparts::add(*root, std::make_shared<CustomProfileTextField>(),
                                   CGRect{left, top, width - 24 - left, 40}, id);
        field->setTextColor(UIColor::white());
        field->addBottomLine(UIColor::white(0.4));
        auto hint = nibparts::add(*root,
                                  nibparts::label(platform::UIFont::systemFont(11), palette::red, 1,
                                                  platform::NSTextAlignment::left),
                                  CGRect{24, top + 44, width - 48, 16}, id + ".hint");
        // Added after the field and across the full row, so the button lies over the field and a
        // tap opens the editor instead of starting to type here.
        auto button = nibparts::add(*root, std::make_shared<platform::UIButton>(),
                                    CGRect{24, top, width - 48, 40}, id + ".button");
        if (row == Form::phoneNumber) {
            auto country = nibparts::add(*root, std::make_shared<platform::UITextField>(),
                                         CGRect{24, top, 44, 40}, "talentEdit.country");
            country->setTextColor(UIColor::white());
            if (form != nullptr) {
                form->countryPhoneField = country.get();
            }
        }
        if (form != nullptr) {
            form->fields[row] = field.get();
            form->hintLabels[row] = hint.get();
            form->rowButtons[row] = button.get();
        }
    }
    return {root};
}

bool filled(const std::optional<std::string>& text) {
    return text && !text->empty();
}

} // namespace

TalentEditProfileViewController::TalentEditProfileViewController() : BaseViewController(kFormNib) {
    // The first form registers the builder for the whole process; later forms find the name taken
    // and skip this.
    if (!platform::UINib::exists(kFormNib)) {
        platform::UINib::registerNib(kFormNib, makeFormViews);
    }
}

// Casts by position, so Row and the first eight navigation types must keep the same order: gender
// is 3 in both. Reordering one of them alone would open the wrong editor. ChangePassword has no
// row and is reached from the menu.
Kind TalentEditProfileViewController::navTypeOf(Row row) {
    return static_cast<Kind>(static_cast<int>(row));
}

void TalentEditProfileViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupNavBar();
    // Must run once per loaded view: a second run would add another tap action to each button and
    // shift the social media field again.
    setupFields();
}

void TalentEditProfileViewController::setupNavBar() {
    auto title = nibparts::label(
        platform::UIFont::named("OpenSans-SemiBold", 14).value_or(platform::UIFont::systemFont(14)),
        UIColor::white(), 1, platform::NSTextAlignment::center);
    title->setText("Edit Profile");
    title->sizeToFit();
    navigationItem().setTitleView(title);
    auto back = std::make_shared<platform::UIBarButtonItem>(platform::UIImage::named("ic_back_white"));
    back->setTarget(this, &Form::BackbtnPressed);
    navigationItem().setLeftBarButtonItem(back);
    moreItem_ = std::make_shared<platform::UIBarButtonItem>(platform::UIImage::named("ic_more_profile"));
    moreItem_->setTarget(this, &Form::MorebtnPressed);
    navigationItem().setRightBarButtonItem(moreItem_);
}

void TalentEditProfileViewController::setupFields() {
    for (int row = 0; row < rowCount; ++row) {
        if (auto* field = fields[row].get()) {
            field->setAttributedPlaceholder(platform::NSAttributedString(
                kFormRows[row].placeholder, {std::nullopt, UIColor::rgb255(168, 168, 168), std::nullopt}));
        }
        if (auto* button = rowButtons[row].get()) {
            const auto which = static_cast<Row>(row);
            // The form's view holds the button and the button holds this action, so a strong
            // reference to the form would close a cycle and keep it alive.
            platform::WeakRef<Form> self(this);
            button->addAction(platform::touchUpInside, [self, which](platform::UIControl&) {
                if (auto* form = self.get()) {
                    form->rowTapped(which);
                }
            });
        }
    }
    for (Row row : {birthDate, gender}) {
        if (auto* field = fields[row].get()) {
            field->setRightView(accessory("▾"));
            field->setRightViewMode(platform::UITextFieldViewMode::always);
        }
    }
    if (auto* field = fields[location].get()) {
        field->setRightView(accessory("◎"));
        field->setRightViewMode(platform::UITextFieldViewMode::always);
    }
    // The social media row: "Instagram" and an arrow left of the field, which starts after them.
    if (auto* field = fields[socialMedia].get()) {
        auto label = nibparts::label(
            platform::UIFont::named("OpenSans-SemiBold", 14).value_or(platform::UIFont::systemFont(14)),
            UIColor::white(), 1, platform::NSTextAlignment::left);
        label->setText("Instagram");
        label->sizeToFit();
        const double labelWidth = label->frame().size.width;
        const auto frame = field->frame();
        label->setFrame(CGRect{frame.origin.x, frame.origin.y + 8, labelWidth, 24});
        auto arrow = accessory("▾");
        arrow->setFrame(CGRect{frame.origin.x + labelWidth + 8, frame.origin.y + 8, 24, 24});
        // Label, gap of 8, arrow of 24 and another gap of 8. With a label 70 points wide the shift
        // is 110: a field at x 24 with width 327 moves to x 134 with width 217, so its right edge
        // stays at 351.
        const double shift = labelWidth + 8 + 24 + 8;
        field->setFrame(
            CGRect{frame.origin.x + shift, frame.origin.y, frame.size.width - shift, frame.size.height});
        // Both frames were worked out from the field's own frame, so the label and arrow have to
        // go into the field's superview, where those coordinates apply.
        if (auto* parent = field->superview()) {
            parent->addSubview(label);
            parent->addSubview(arrow);
        }
        socialMediaLeftLabel = label.get();
    }
}

void TalentEditProfileViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(false);
    }
    if (auto* chrome = screenChrome()) {
        chrome->setPillarHidden(true);
    }
    // Filling here rather than in viewDidLoad lets a value saved in an editor show up when the
    // user comes back.
    fillFromProfile();
}

std::string TalentEditProfileViewController::showBirthDate(std::int64_t seconds) {
    platform::DateFormatter format("dd MMMM yyyy");
    // A fixed locale keeps the month's name in English whatever language the device uses.
    format.setLocale(platform::Locale("en_US"));
    return format.string(platform::Date{static_cast<double>(seconds)});
}

// Gives the country text shown beside the phone number. A missing or empty code gives "ID";
// otherwise each "+" is removed before the lookup, so "+62" and "62" give the same result.
std::string TalentEditProfileViewController::countryOfPhoneCode(const std::optional<std::string>& phoneCode) {
    if (!filled(phoneCode)) {
        return "ID";
    }
    std::string plain = *phoneCode;
    plain.erase(std::remove(plain.begin(), plain.end(), '+'), plain.end());
    return countryShownForPhoneCode(plain);
}

// Copies the stored profile into the rows. Without a stored profile, or one without data, it
// returns early and the rows keep what they showed before.
void TalentEditProfileViewController::fillFromProfile() {
    const auto profile = ProfileStore::read();
    if (!profile || !profile->data) {
        return;
    }
    const auto& data = *profile->data;
    // Sets a row's text and, when a hint is given, shows that hint for an empty text and clears
    // and hides it otherwise. A null hint leaves the label as it was.
    auto show = [this](Row row, const std::string& text, const char* hintWhenEmpty) {
        if (auto* field = fields[row].get()) {
            field->setText(text);
        }
        if (auto* hint = hintLabels[row].get(); hint != nullptr && hintWhenEmpty != nullptr) {
            hint->setText(text.empty() ? hintWhenEmpty : "");
            hint->setHidden(!text.empty());
        }
    };
    show(username, filled(data.nickname) ? *data.nickname : "", "Fill this out with your username");
    show(fullName, data.displayName, nullptr);
    // The call above passed no hint for the full name, so its label is emptied here.
    if (auto* hint = hintLabels[fullName].get()) {
        hint->setText("");
    }
    // Tests for presence, not for a non-zero value: a stored 0 is a date and is shown as one.
    show(birthDate, data.dob ? showBirthDate(*data.dob) : "", "Fill this out with your birthdate");
    show(gender, filled(data.gender) ? capitalisedFirst(*data.gender) : "", "Fill this out with your gender");
    show(phoneNumber, filled(data.phoneNumber) ? *data.phoneNumber : "",
         "Fill this out with your phone number");
    if (auto* country = countryPhoneField.get()) {
        country->setText(countryOfPhoneCode(data.phoneCode));
    }
    show(email, filled(data.email) ? *data.email : "", "Fill this out with your email");
    show(location, "", nullptr);
    show(socialMedia, "", nullptr);
}

// The presenter passes the type on to the router, which pushes the editor; without a presenter the
// tap does nothing.
void TalentEditProfileViewController::rowTapped(Row row) {
    if (presenter) {
        presenter->showEditData(navTypeOf(row));
    }
}

void TalentEditProfileViewController::BackbtnPressed(platform::UIBarButtonItem*) {
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    }
    // Logged even when there is no navigation controller to pop, and without using a member after
    // the pop.
    AnalyticManager::shared().logAccountEditProfileBackClicked();
}

// Sets the menu up afresh at each tap, because the anchor and offset depend on whether the item
// has a view of its own.
void TalentEditProfileViewController::MorebtnPressed(platform::UIBarButtonItem* sender) {
    menu->backgroundColor = palette::darkGrey;
    menu->textColor = platform::UIColor::white();
    // Anchored to the item's own view when it has one, else under the navigation bar's right end.
    platform::UIView* itemView = sender != nullptr ? sender->customView().get() : nullptr;
    menu->bottomOffset = {0, itemView != nullptr ? itemView->safeAreaLayoutGuide().layoutFrame().size.height
                                                 : 0};
    menu->anchorView = itemView != nullptr ? itemView : menuAnchor();
    menu->dataSource = {"Change Password", "Log Out"};
    platform::WeakRef<Form> self(this);
    // The form owns the menu, and the menu keeps this action, so the form is referenced weakly
    // here too.
    menu->selectionAction = [self](std::size_t index, const std::string&) {
        if (auto* form = self.get()) {
            form->menuItemSelected(index);
        }
    };
    menu->show();
}

// Creates the anchor at first use and returns the same view afterwards, or null while the form's
// view is not loaded. On a view 375 points wide it spans x 199 to 367, which leaves 8 points to
// the right edge.
platform::UIView* TalentEditProfileViewController::menuAnchor() {
    auto* root = viewIfLoaded();
    if (root == nullptr) {
        return nullptr;
    }
    if (!menuAnchor_) {
        const double width = root->bounds().size.width;
        menuAnchor_ = std::make_shared<platform::UIView>(CGRect{width - 176, 88, 168, 8});
        root->addSubview(menuAnchor_);
    }
    return menuAnchor_.get();
}

// `index` is the position in the menu's dataSource: 0 is "Change Password", and any other value
// signs out. An entry added to the menu therefore needs its own case here.
void TalentEditProfileViewController::menuItemSelected(std::size_t index) {
    if (index == 0) {
        // Goes straight to the router, whereas the sign-out goes through the presenter, which has
        // its progress to keep.
        if (presenter && presenter->router) {
            presenter->router->openChangePassword();
        }
        return;
    }
    std::cout << "Logout\n";
    if (presenter) {
        presenter->requestLogout();
    }
    // Records the tap, whatever the outcome; finishLogout logs a separate event.
    AnalyticManager::shared().logAccountSignoutClicked();
}

void TalentEditProfileViewController::drawSignOut(const LoadState<bool>& signOut) {
    // finishLogout is handed over as the step that follows a completed sign-out; the form itself
    // adds nothing for loading or failure.
    drawSignOutOverlay(*this, signOut, [this] { finishLogout(); });
}

// Returns the tab section to its starting state after the sign-out. Without a tab bar controller
// only the event is logged.
void TalentEditProfileViewController::finishLogout() {
    // The Profile tab this form lives in is replaced below.
    auto keepAlive = shared_from_this();
    AnalyticManager::shared().logSignoutClicked();
    auto* tabs = tabBarController();
    if (tabs == nullptr) {
        return;
    }
    setBadges(*tabs, {0, 0, 0, 0, 0});
    tabs->setSelectedIndex(0);
    tabs->tabBar().setHidden(false);
    // Comes last because it replaces the tab that holds this form; the selection, badges and bar
    // are already set by then. A tab bar controller that is not a ProfileTabHost keeps its Profile
    // tab.
    if (auto* host = dynamic_cast<ProfileTabHost*>(tabs)) {
        host->replaceProfileTab();
    }
}

} // namespace orvo
