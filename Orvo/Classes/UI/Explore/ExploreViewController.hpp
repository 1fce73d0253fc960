#pragma once

#include "Classes/CustomView/HandlerDelegate.hpp"
#include "Classes/CustomView/SliderCollectionView.hpp"
#include "Classes/UI/Explore/Interest/InterestPresenter.hpp"
#include "Classes/UI/Home/Model/HeadlineModel.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITextField.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvo {

class ItemsViewController;

// The explore tab: a search field on top, a strip of genre cards ("For You" first) and under it the
// item grid of the genre chosen last. Touching the search field opens the search screen.
class ExploreViewController : public platform::UIViewController,
                              public InterestView,
                              public HandlerDelegate,
                              public platform::UITextFieldDelegate {
public:
    ExploreViewController();

    platform::WeakRef<platform::UITextField> searchTextField;
    platform::WeakRef<platform::UIView> categoryView;
    std::shared_ptr<platform::UIView> itemView;
    std::int64_t forYouGenre = 999;
    std::unique_ptr<InterestPresenter> presenter;
    std::optional<std::int64_t> genreId;
    platform::CGRect screenSize = platform::UIScreen::main().bounds();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    platform::UIStatusBarStyle preferredStatusBarStyle() const override {
        return platform::UIStatusBarStyle::lightContent;
    }

    // The strip's entries for a genre list: "For You" then each genre with its "300" picture.
    static std::vector<HeadlineModel> stripEntries(const InterestModel& model);
    // Builds the strip from its entries and shows the For You grid.
    virtual void setupCategory(const std::vector<HeadlineModel>& entries);
    // Opens the search screen when `sender` is a text field, with its text.
    virtual void onTappedSearch(platform::Object* sender);
    void onTappedBack();

    // The strip and the grid shown in the item area (the last chosen genre's).
    SliderCollectionView* categoryStrip() const { return strip_.get(); }
    ItemsViewController* shownGrid() const { return grid_.get(); }

    bool textFieldShouldBeginEditing(platform::UITextField& field) override;
    void startLoading() override;
    void finishLoading() override;
    void showFailure(const std::string&) override {}
    void showSignInRequired() override {}
    void showGenre(const InterestModel& model) override;
    void didSelectGenre(int genreId, const std::string& genreName) override;

private:
    // The grid of a genre (none with an empty name: the recommendations) takes the place of the
    // one shown before.
    void showGrid(std::int64_t genre, std::string name, std::optional<std::string> keyword);
    void openSearch(const std::string& keyword);

    std::shared_ptr<SliderCollectionView> strip_;
    std::shared_ptr<ItemsViewController> grid_;
};

} // namespace orvo
