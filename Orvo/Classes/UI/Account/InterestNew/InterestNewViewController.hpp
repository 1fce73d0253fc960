/*
 * Declares the picker's screen, which is at once the module's view, the grid's data source and its
 * layout delegate. It keeps no genres or choices of its own: the grid's callbacks read the
 * presenter's state through shown(), and the presenter answers through the view protocol's
 * overrides. The controller owns the presenter while the presenter holds the view weakly, so the
 * two do not keep each other alive.
 */
#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewProtocols.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace orvo {

class CustomButton;
class InterestNewPresenter;
struct InterestNewState;
class PopUpReminderNew;

// The interest picker that closes sign-up (and edits the profile's interests): the service's
// genres in a two-column grid; exactly three are saved. No way back while it is shown.
class InterestNewViewController : public platform::UIViewController,
                                  public InterestNewViewProtocol,
                                  public platform::UICollectionViewDataSource,
                                  public platform::UICollectionViewDelegateFlowLayout {
public:
    InterestNewViewController();

    // Both outlets are filled while the view loads and are null before that, so each use checks
    // them first.
    platform::WeakRef<platform::UICollectionView> cvInterest;
    platform::WeakRef<CustomButton> btnSaveInterest;
    // The presenter its module's assembly attached.
    const std::shared_ptr<InterestNewPresenter>& presenter() const { return presenter_; }
    // Has to happen before the view loads, because viewDidLoad asks the presenter for the genres
    // and does not run again if one is attached later.
    void attach(std::shared_ptr<InterestNewPresenter> presenter, ModuleKey) {
        presenter_ = std::move(presenter);
    }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // The save button's target; it sends the ids as the presenter holds them.
    void btnSave();

    void displayLoading(bool show) override;
    void displayError(const std::string& message) override;
    void showInterestList(const InterestNewEntity& entity) override;
    void interestSaved(const InterestNewEntity& entity) override;
    void profileUpdated() override;

    int numberOfItems(platform::UICollectionView& grid, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& grid,
                                                                platform::IndexPath indexPath) override;
    void didSelectItem(platform::UICollectionView& grid, platform::IndexPath indexPath) override;
    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView& grid,
                                                platform::IndexPath indexPath) override;
    std::optional<platform::UIEdgeInsets> insetForSection(platform::UICollectionView& grid,
                                                          int section) override;

private:
    // What the presenter keeps (nothing before the factory wired it).
    const InterestNewState& shown() const;
    // Sets the button from the number of chosen ids, so it belongs after each change to them.
    void updateSaveButton();
    void showLimitPopup();
    std::shared_ptr<InterestNewPresenter> presenter_;
};

} // namespace orvo
