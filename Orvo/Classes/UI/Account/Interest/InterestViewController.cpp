/*
 * Lets a new user mark genres during sign-up and carries the marks into registration. Loading the
 * view creates the presenter and asks for the genres; the answer fills the list that the grid's
 * data source reads and sets the grid's height. Taps add to or remove from the picked ids and
 * names, which Next passes on with the registration values given to `create`. The register type
 * decides whether Next registers through the presenter or pushes the code screen.
 */
#include "Classes/UI/Account/Interest/InterestViewController.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/CustomView/CustomButton.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UI/Account/InterestNew/InterestCell.hpp"
#include "Classes/UI/Account/LegacyNibParts.hpp"
#include "Classes/UI/Account/Otp/OtpViewController.hpp"
#include "Classes/UI/Account/SuccessSignUp/SuccessSignUpViewController.hpp"
#include "Classes/UI/Explore/Interest/InterestPresenter.hpp"
#include "Extension/ColorController.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Helpers/AlertHelpers.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <algorithm>

namespace orvo {

using platform::CGRect;
using platform::UIColor;
using platform::UIFont;

namespace {

// Builds the view tree in code and connects it to the owner; with an owner of another type the
// views are still made, but no outlets or tap target are set. On a screen 375 points wide `inner`
// is 343, leaving 16 points on either side, and the button is 327 wide with 24 on either side. The
// grid's 240 points are four rows of 60, used until the genres arrive.
std::vector<std::shared_ptr<platform::UIView>> makeLegacyInterestViews(platform::Object* owner) {
    auto* screen = dynamic_cast<InterestViewController*>(owner);
    const auto bounds = platform::UIScreen::main().bounds();
    const double inner = bounds.size.width - 32;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);
    auto step = nibparts::add(
        *root, nibparts::label(UIFont::systemFont(15), UIColor::white(), 1, platform::NSTextAlignment::left),
        CGRect{16, 100, inner, 24}, "legacyInterest.step");
    auto grid = nibparts::add(*root,
                              std::make_shared<platform::UICollectionView>(
                                  CGRect{}, std::make_shared<platform::UICollectionViewFlowLayout>()),
                              CGRect{16, 132, inner, 240}, "legacyInterest.grid");
    grid->setBackgroundColor(UIColor::clear());
    auto next = nibparts::add(*root, legacynib::redButton("Next"),
                              CGRect{24, bounds.size.height - 110, inner - 16, 44}, "legacyInterest.next");
    if (screen != nullptr) {
        screen->lblStepTwo = step.get();
        screen->collectionView = grid.get();
        screen->btnNext = next.get();
        next->addTarget(screen, &InterestViewController::doClickNext, platform::touchUpInside);
    }
    return {root};
}

// Splits the title after its first 8 characters: "Step 2 :" is bold and " Choose your interest",
// with its leading space, is light. Changing the wording of the step number means changing the 8
// as well.
platform::NSAttributedString stepTitle() {
    platform::TextAttributes light{UIFont::named("HelveticaNeue-Light", 15), UIColor::white(1, 1),
                                   std::nullopt};
    light.kern = 0.6;
    // Copied after the kerning is set, so both parts share the 0.6 spacing and differ only in
    // font.
    platform::TextAttributes bold = light;
    bold.font = UIFont::named("HelveticaNeue-Bold", 15);
    const std::string text = InterestViewController::kStepTitle;
    platform::NSAttributedString title(text.substr(0, 8), bold);
    title.append(platform::NSAttributedString(text.substr(8), light));
    return title;
}

// Changes the border's colour only: the button's own width and radius are passed back in because
// configureBorder takes all three. The title colour is left as it is.
void paintGenreBorder(InterestCell& cell, bool marked) {
    const auto color = ColorController::hexStringToUIColor(marked ? "7ED321" : "8f8f8f");
    cell.btnInterest->configureBorder(color.cgColor(), cell.btnInterest->borderW, cell.btnInterest->cornerR);
}

} // namespace

InterestViewController::InterestViewController() : platform::UIViewController("InterestViewController") {
    // The builder is registered under a name shared by all instances, so only the first screen
    // needs to register it. It has to be in place before the view loads.
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makeLegacyInterestViews);
    }
}

std::shared_ptr<InterestViewController> InterestViewController::create(const std::string& username,
                                                                       const std::string& password,
                                                                       const std::string& registerType) {
    auto screen = std::make_shared<InterestViewController>();
    screen->username_ = username;
    screen->password_ = password;
    screen->registerType_ = registerType;
    return screen;
}

void InterestViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    presenter = ModuleBuilder::createInterestPresenter(this);
    presenter->getGenre();
    if (auto* label = lblStepTwo.get()) {
        label->setAttributedText(stepTitle());
    }
    if (auto* grid = collectionView.get()) {
        grid->setDelegate(this);
        grid->setDataSource(this);
        // Without scrolling, rows below the grid's frame could not be reached, which is why
        // `showGenre` resizes the grid to fit the whole list.
        grid->setScrollEnabled(false);
        // The class has to be known under this identifier before the reload, since `cellForItem`
        // dequeues by it. Until the genres arrive the grid reports no items.
        grid->registerClass<InterestCell>(InterestCell::reuseIdentifier);
        grid->reloadData();
    }
}

void InterestViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    setupNavigationBar(*this, "Interest", false, TypeAnalytic::other);
}

// Adding one before the integer division rounds an odd count up to a full row: 5 genres give 3
// rows and 180 points, 6 also give 180, and 0 gives 0. The division must stay in whole numbers, so
// the cast comes after it.
double InterestViewController::gridHeight(std::size_t count) {
    return static_cast<double>((count + 1) / 2) * kRowHeight;
}

void InterestViewController::showGenre(const InterestModel& model) {
    // Stored before the reload because the data source methods read this list, and before the grid
    // check so that it is kept even without a grid.
    interestList_ = model.data;
    auto* grid = collectionView.get();
    if (grid == nullptr) {
        return;
    }
    grid->reloadData();
    auto frame = grid->frame();
    frame.size.height = gridHeight(model.data.size());
    grid->setFrame(frame);
}

void InterestViewController::doClickNext() {
    // Only the exact text "EMAIL" registers from here. Any other type, including none when the
    // screen was made without `create`, goes on to the code screen, with missing values passed as
    // empty strings.
    if (registerType_ == std::optional<std::string>("EMAIL")) {
        if (presenter) {
            presenter->registerEmail(username_.value_or(""), password_.value_or(""), username_.value_or(""),
                                     selectedInterest_, selectedInterestStringArray_);
        }
        return;
    }
    auto next = OtpViewController::create(username_.value_or(""), password_.value_or(""),
                                          username_.value_or(""), registerType_.value_or(""),
                                          selectedInterest_, selectedInterestStringArray_);
    // Outside a navigation controller the new screen has nowhere to go and is released on return.
    if (auto* navigation = navigationController()) {
        navigation->pushViewController(next, true);
    }
}

void InterestViewController::registerSuccess() {
    auto* navigation = navigationController();
    if (navigation == nullptr) {
        return;
    }
    // The fade is put on the navigation controller before the push, and the push itself is not
    // animated, so that the usual slide does not run on top of it.
    addViewTransition(*navigation, "fade", 0.3);
    navigation->pushViewController(std::make_shared<SuccessSignUpViewController>(), false);
}

void InterestViewController::showFailure(const std::string& message) {
    showAlert(*this, std::string("Alert"), message, "OK");
}

int InterestViewController::numberOfItems(platform::UICollectionView&, int) {
    return interestList_ ? static_cast<int>(interestList_->size()) : 0;
}

std::shared_ptr<platform::UICollectionViewCell>
InterestViewController::cellForItem(platform::UICollectionView& grid, platform::IndexPath indexPath) {
    auto cell = std::dynamic_pointer_cast<InterestCell>(
        grid.dequeueReusableCell(InterestCell::reuseIdentifier, indexPath));
    if (!cell || !interestList_) {
        return cell;
    }
    // `isSelect` may be unset on a new cell, which counts as unmarked. A marked cell is not
    // repainted here and so keeps the border it got when it was tapped.
    if (!cell->isSelect.value_or(false)) {
        paintGenreBorder(*cell, false);
    }
    cell->btnInterest->setTitle(interestList_->at(static_cast<std::size_t>(indexPath.item)).name);
    cell->btnInterest->setUserInteractionEnabled(false);
    return cell;
}

// Flips the genre's mark, taking the cell's `isSelect` as the current state. A tap is ignored when
// there is no list, the index is past its end or the grid has no cell there. The number of marks
// is not limited, and the ids and names are kept in the order of tapping.
void InterestViewController::didSelectItem(platform::UICollectionView& grid, platform::IndexPath indexPath) {
    const auto index = static_cast<std::size_t>(indexPath.item);
    auto* cell = dynamic_cast<InterestCell*>(grid.cellForItem(indexPath));
    if (!interestList_ || index >= interestList_->size() || cell == nullptr) {
        return;
    }
    const ItemModel& genre = (*interestList_)[index];
    if (cell->isSelect.value_or(false)) {
        std::erase(selectedInterest_, genre.id);
        std::erase(selectedInterestStringArray_, genre.name);
        cell->isSelect = false;
        paintGenreBorder(*cell, false);
    } else {
        selectedInterest_.push_back(genre.id);
        selectedInterestStringArray_.push_back(genre.name);
        cell->isSelect = true;
        paintGenreBorder(*cell, true);
    }
}

// Two cells fit side by side: in a grid 343 points wide each is 155.5, so the pair takes 311 and
// the section's side insets 16, leaving 16 for the gap. In height, one cell of 44 plus insets of 8
// above and below makes 60, the same as `kRowHeight`.
std::optional<platform::CGSize> InterestViewController::sizeForItem(platform::UICollectionView& grid,
                                                                    platform::IndexPath) {
    return platform::CGSize{grid.bounds().size.width * 0.5 - 16, 44};
}

std::optional<platform::UIEdgeInsets> InterestViewController::insetForSection(platform::UICollectionView&,
                                                                              int) {
    return platform::UIEdgeInsets{8, 8, 8, 8};
}

} // namespace orvo
