#pragma once

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Account/Interest/Model/ItemModel.hpp"
#include "Classes/UI/Explore/Interest/InterestView.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

class CustomButton;
class InterestPresenter;

// The second step of the older sign-up: the genres in a two-column grid, any number of them marked.
// Next registers an e-mail account at once and fades to the success screen, or hands a phone
// number to the older code screen.
class InterestViewController : public platform::UIViewController,
                               public InterestView,
                               public platform::UICollectionViewDataSource,
                               public platform::UICollectionViewDelegateFlowLayout {
public:
    static constexpr const char* kStepTitle = "Step 2 : Choose your interest";
    static constexpr double kRowHeight = 60;

    InterestViewController();

    // The screen with the registration's values; the caller pushes it.
    static std::shared_ptr<InterestViewController>
    create(const std::string& username, const std::string& password, const std::string& registerType);

    std::shared_ptr<InterestPresenter> presenter;
    platform::WeakRef<platform::UILabel> lblStepTwo;
    platform::WeakRef<platform::UICollectionView> collectionView;
    platform::WeakRef<CustomButton> btnNext;
    // The registration's values the screen was opened with (none without `create`).
    const std::optional<std::string>& username() const { return username_; }
    const std::optional<std::string>& password() const { return password_; }
    const std::optional<std::string>& registerType() const { return registerType_; }
    // The genres shown (none before the answer), and the ones picked (ids and names in parallel).
    const std::optional<std::vector<ItemModel>>& interestList() const { return interestList_; }
    const std::vector<std::int64_t>& selectedInterest() const { return selectedInterest_; }
    const std::vector<std::string>& selectedInterestStringArray() const {
        return selectedInterestStringArray_;
    }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    platform::UIStatusBarStyle preferredStatusBarStyle() const override {
        return platform::UIStatusBarStyle::lightContent;
    }

    void doClickNext();
    // The grid's height for `count` genres: two to a row, 60 points a row.
    static double gridHeight(std::size_t count);

    // InterestView
    void showGenre(const InterestModel& model) override;
    void registerSuccess() override;
    // BaseView: loading shows nothing here; a failure is an "Alert".
    void startLoading() override {}
    void finishLoading() override {}
    void showFailure(const std::string& message) override;
    void showSignInRequired() override {}

    int numberOfItems(platform::UICollectionView& grid, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& grid,
                                                                platform::IndexPath indexPath) override;
    void didSelectItem(platform::UICollectionView& grid, platform::IndexPath indexPath) override;
    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView& grid,
                                                platform::IndexPath indexPath) override;
    std::optional<platform::UIEdgeInsets> insetForSection(platform::UICollectionView& grid,
                                                          int section) override;

private:
    std::optional<std::string> username_, password_, registerType_;
    std::optional<std::vector<ItemModel>> interestList_;
    std::vector<std::int64_t> selectedInterest_;
    std::vector<std::string> selectedInterestStringArray_;
};

} // namespace orvo
