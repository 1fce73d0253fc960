/*
 * Draws the presenter's state and passes taps back to it. Loading the view wires the grid and asks
 * for the genres; each tap goes through the presenter's toggle, and the save button follows the
 * number chosen. A save then runs in steps: btnSave sends the ids, interestSaved starts the
 * session refresh on code 0, and profileUpdated leaves the screen and passes the stored profile to
 * the marketing and analytics services. Since the grid reads its rows from the presenter, the
 * state has to change before the screen is told to redraw.
 */
#include "Classes/UI/Account/InterestNew/InterestNewViewController.hpp"

#include "App/Routing/ViewControllerLookup.hpp"
#include "App/TabBar/TabBarViewController.hpp"
#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/CustomView/PopUpReminderNew.hpp"
#include "Classes/UI/Account/InterestNew/InterestCell.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewPresenter.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewRouter.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/services/MarketingService.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIGestureRecognizer.hpp"
#include "platform/uikit/UINavigationBar.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINavigationItem.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <algorithm>
#include <cstdio>

namespace orvo {

using platform::CGRect;
using platform::UIColor;

namespace {

// Builds the layout in code from the screen's bounds. On a 375 by 667 screen the grid is 343 wide
// and runs from y 140 to 577, and the button from 591 to 635, so the two never overlap. An owner
// that is not a picker still gets the views, but without outlets or a save target.
std::vector<std::shared_ptr<platform::UIView>> makeInterestViews(platform::Object* owner) {
    auto* picker = dynamic_cast<InterestNewViewController*>(owner);
    const auto bounds = platform::UIScreen::main().bounds();
    const double width = bounds.size.width;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);
    auto title = nibparts::add(*root, nibparts::label(platform::UIFont::systemFont(14), UIColor::white(), 2),
                               CGRect{16, 96, width - 32, 40}, "interest.hint");
    title->setText("Choose 3 interests");
    auto grid = nibparts::add(*root,
                              std::make_shared<platform::UICollectionView>(
                                  CGRect{}, std::make_shared<platform::UICollectionViewFlowLayout>()),
                              CGRect{16, 140, width - 32, bounds.size.height - 140 - 90}, "interest.grid");
    grid->setBackgroundColor(UIColor::clear());
    auto save = nibparts::add(*root, std::make_shared<CustomButton>(),
                              CGRect{24, bounds.size.height - 76, width - 48, 44}, "interest.save");
    save->setTitle("Save");
    save->setBackgroundColor(palette::red);
    if (picker != nullptr) {
        // The outlets are weak, so the view tree has to keep the grid and the button alive once
        // the local pointers are gone.
        picker->cvInterest = grid.get();
        picker->btnSaveInterest = save.get();
        save->addTarget(picker, &InterestNewViewController::btnSave, platform::touchUpInside);
    }
    return {root};
}

} // namespace

InterestNewViewController::InterestNewViewController()
    : platform::UIViewController("InterestNewViewController") {
    // The builder is registered under the nib name by the first picker; later ones find it there
    // and skip this.
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makeInterestViews);
    }
}

// Before a presenter is attached this answers with one shared empty state, so the grid's callbacks
// see zero items instead of a null pointer. It is static because a reference to it is returned.
const InterestNewState& InterestNewViewController::shown() const {
    static const InterestNewState unopened;
    return presenter_ ? presenter_->state() : unopened;
}

void InterestNewViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    if (auto* grid = cvInterest.get()) {
        grid->setDelegate(this);
        grid->setDataSource(this);
        grid->registerClass<InterestCell>(InterestCell::reuseIdentifier);
        // When opened from the profile editor no reload is asked for here; the next one comes with
        // showInterestList.
        if (!shown().fromEditProfile) {
            grid->reloadData();
        }
    }
    // The editor may open the picker with three genres already chosen, in which case saving is
    // possible before the list has answered.
    updateSaveButton();
    // Asked for last, so that an answer finds the grid with its data source and cell class in
    // place.
    if (presenter_) {
        presenter_->loadGenres();
    }
}

void InterestNewViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    setTitle("Choose Interest");
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(true);
    }
    // Both ways back are closed: the button here and the edge swipe below. The swipe recognizer
    // belongs to the navigation controller, which other screens share, so viewWillDisappear has to
    // turn it on again, as it does the tab bar.
    navigationItem().setHidesBackButton(true);
    if (auto* navigation = navigationController()) {
        if (auto* swipe = navigation->interactivePopGestureRecognizer()) {
            swipe->setEnabled(false);
        }
        auto& bar = navigation->navigationBar();
        bar.setBarTintColor(palette::darkGrey);
        bar.setTranslucent(false);
    }
}

void InterestNewViewController::viewWillDisappear(bool animated) {
    platform::UIViewController::viewWillDisappear(animated);
    setTitle("Choose Interest");
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(false);
    }
    if (auto* navigation = navigationController()) {
        if (auto* swipe = navigation->interactivePopGestureRecognizer()) {
            swipe->setEnabled(true);
        }
    }
    navigationItem().setHidesBackButton(false);
}

void InterestNewViewController::displayLoading(bool show) {
    // The block runs on a later turn, when the screen may already be gone; the weak reference then
    // yields null and nothing is shown.
    platform::RunLoop::main().async([self = platform::WeakRef<InterestNewViewController>(this), show] {
        if (auto* picker = self.get()) {
            showLoading(*picker, show);
        }
    });
}

void InterestNewViewController::displayError(const std::string& message) {
    platform::RunLoop::main().async([self = platform::WeakRef<InterestNewViewController>(this), message] {
        if (auto* picker = self.get()) {
            showAlert(*picker, std::nullopt, message, "OK");
        }
    });
}

// The entity is not read: rows and choices come from the presenter's state, which must hold the
// new list by the time this is called.
void InterestNewViewController::showInterestList(const InterestNewEntity& entity) {
    (void)entity;
    if (auto* grid = cvInterest.get()) {
        grid->reloadData();
    }
    updateSaveButton();
}

// Two chosen genres leave the button disabled at half opacity; the third enables it, and
// unchoosing one disables it again. Call this after every change to the chosen ids, as nothing
// else updates the button.
void InterestNewViewController::updateSaveButton() {
    const bool ready = shown().chosen.size() == InterestNewPresenter::kMaxSelectedInterest;
    if (auto* button = btnSaveInterest.get()) {
        button->setEnabled(ready);
        button->setAlpha(ready ? 1.0 : 0.5);
    }
}

int InterestNewViewController::numberOfItems(platform::UICollectionView& grid, int section) {
    (void)grid, (void)section;
    return static_cast<int>(shown().interests.size());
}

std::shared_ptr<platform::UICollectionViewCell>
InterestNewViewController::cellForItem(platform::UICollectionView& grid, platform::IndexPath indexPath) {
    auto cell = std::dynamic_pointer_cast<InterestCell>(
        grid.dequeueReusableCell(InterestCell::reuseIdentifier, indexPath));
    if (!cell) {
        return nullptr;
    }
    // The access is checked and throws for an index past the end, so a change in the number of
    // genres must be followed by a reload before the grid asks for cells again.
    const auto& genre = shown().interests.at(static_cast<std::size_t>(indexPath.item));
    cell->btnInterest->setTitle(genre.name);
    // The button only displays the name; with its touches off, a tap falls through to the cell and
    // reaches didSelectItem.
    cell->btnInterest->setUserInteractionEnabled(false);
    const auto& chosen = shown().chosen;
    // Set for chosen and unchosen alike, because a reused cell still has the look of the genre it
    // showed before.
    cell->showChosen(std::find(chosen.begin(), chosen.end(), genre.id) != chosen.end());
    return cell;
}

std::optional<platform::CGSize> InterestNewViewController::sizeForItem(platform::UICollectionView& grid,
                                                                       platform::IndexPath indexPath) {
    (void)indexPath;
    // In a grid 343 points wide a cell gets 171.5 - 8 = 163.5, so two fill 327 and leave 16
    // between them.
    return platform::CGSize{grid.bounds().size.width * 0.5 - 8, 44};
}

std::optional<platform::UIEdgeInsets>
InterestNewViewController::insetForSection(platform::UICollectionView& grid, int section) {
    (void)grid, (void)section;
    return platform::UIEdgeInsets{0, 0, 4, 0};
}

void InterestNewViewController::didSelectItem(platform::UICollectionView& grid,
                                              platform::IndexPath indexPath) {
    const auto index = static_cast<std::size_t>(indexPath.item);
    auto* cell = dynamic_cast<InterestCell*>(grid.cellForItem(indexPath));
    // Checked before the toggle: a genre whose cell is not at hand is left alone, so a choice
    // cannot change without its cell showing it.
    if (!presenter_ || index >= shown().interests.size() || cell == nullptr) {
        return;
    }
    // The presenter decides and the cell follows its answer. With 4, 7 and 9 chosen, a tap on 7
    // unchooses it, while a tap on 12 is over the limit, so its cell stays as it is and the popup
    // appears.
    const auto choice = presenter_->toggle(shown().interests[index].id);
    if (choice == InterestNewPresenter::Choice::overLimit) {
        showLimitPopup();
    } else {
        cell->showChosen(choice == InterestNewPresenter::Choice::chosen);
    }
    updateSaveButton();
}

void InterestNewViewController::showLimitPopup() {
    PopUpReminderNew::show([](PopUpReminderNew& popup) {
        popup.title = "Choose Interest";
        popup.desc = "Cannot choose more than 3 Interest";
        popup.titleRedBtn = "OK";
        popup.isCloseBtnEnable = false;
        popup.btnRedAlreadyTapped = [] { std::printf("btnRedAlreadyTapped\n"); };
    });
}

// A disabled button sends no taps, so this runs from the screen only while three genres are
// chosen.
void InterestNewViewController::btnSave() {
    if (presenter_) {
        presenter_->save(shown().chosen);
    }
}

void InterestNewViewController::interestSaved(const InterestNewEntity& entity) {
    // An answer can arrive and still be a refusal. Without a status, or with a code other than 0,
    // the session is not refreshed and the picker stays open.
    if (!entity.status || entity.status->code != 0 || !presenter_) {
        return;
    }
    // With no stored token the refresh still runs, with empty text in its place.
    presenter_->refreshSession(Defaults::get(DefaultsKeys::token).value_or(""));
}

void InterestNewViewController::profileUpdated() {
    // The pop below releases this screen; keep it for the rest of the step.
    auto keep = shared_from_this();
    // Read before leaving, since it is needed again at the end to decide about the tab.
    const bool fromEditProfile = shown().fromEditProfile;
    if (presenter_ && presenter_->router) {
        presenter_->router->leave(fromEditProfile);
    }
    // The profile is read from the store, so it must have been saved before this call. Without one
    // the screen has still been left, but neither service is told about the user.
    const auto profile = ProfileStore::read();
    if (!profile || !profile->data) {
        return;
    }
    const std::string userId = std::to_string(profile->data->id);
    auto& marketing = platform::MarketingService::sharedInstance();
    marketing.setUserId(userId);
    platform::AnalyticsService::shared().setUserID(userId);
    marketing.setName(profile->data->displayName);
    // Email and location are optional in the profile; a missing one is sent as empty text.
    marketing.setEmail(profile->data->email.value_or(""));
    marketing.setCity(profile->data->location.value_or(""));
    if (!fromEditProfile) {
        // Only after sign-up, and only from the tab at index 4, is the first tab selected; a user
        // on index 2 stays there.
        if (auto* tabs = rootTabBarController(); tabs && tabs->selectedIndex() == 4) {
            tabs->setSelectedIndex(0);
        }
    }
}

} // namespace orvo
