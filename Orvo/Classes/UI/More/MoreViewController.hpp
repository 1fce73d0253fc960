#pragma once

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/CustomView/DropDown.hpp"
#include "Classes/UI/Account/LoginNew/CallBackLoginNewDelegate.hpp"
#include "Classes/UI/More/ContinueWatch/Model/ContinueWatchModel.hpp"
#include "Classes/UI/More/MoreView.hpp"
#include "Core/Storage/ProfileModel.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UITableView.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvo {

class MorePresenter;

// The account tab of the video pillar: the greeting (the signed-in user's picture and name, or a
// visitor's invitation to sign in), the rows to the QR scanner, history, my lists and continue
// watching (a strip of unfinished videos once the service lists them), the terms, privacy, contact,
// support chat and FAQ rows, and the version line. Signed in or not is read from the stored
// profile each time the screen appears. The presenter keeps who is signed in and the strip; the page
// draws them.
class MoreViewController : public BaseViewController,
                           public MoreView,
                           public CallBackLoginNewDelegate,
                           public platform::UITableViewDataSource,
                           public platform::UITableViewDelegate,
                           public platform::UICollectionViewDataSource,
                           public platform::UICollectionViewDelegateFlowLayout {
public:
    static constexpr int kRowCount = 10;
    static constexpr const char* kSignInNeeded = "\nto access this feature.";

    MoreViewController();
    ~MoreViewController() override;

    // The menu's list; the interface file hands it over once built.
    const std::shared_ptr<platform::UITableView>& tableView() const { return tableView_; }
    void connect(std::shared_ptr<platform::UITableView> table) { tableView_ = std::move(table); }
    // The presenter, made when the view loads (none before).
    MorePresenter* presenter() const { return presenter_.get(); }
    DropDown dropDown;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The list inside the safe area (under the navigation bar, above the tab bar).
    void viewDidLayoutSubviews() override;

    // Opens the "Edit Profile" / "Log out" menu under `sender`.
    void doClickDropDown(platform::UIView* sender);
    // Pushes the sign-in screen, which reports back to this screen.
    void doClickSignIn();

    // MoreView
    void startLoading() override {}
    void finishLoading() override {}
    void showFailure(const std::string& message) override { (void)message; }
    void showSignInRequired() override {}
    void drawMenu() override;
    void successLogout() override;

    // CallBackLoginNewDelegate: the home tab is selected.
    void didFinishLoginNew() override;

    // The menu list.
    int numberOfRows(platform::UITableView& table, int section) override;
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView& table,
                                                          platform::IndexPath indexPath) override;
    std::optional<platform::CGFloat> heightForRow(platform::UITableView& table,
                                                  platform::IndexPath indexPath) override;
    std::optional<platform::CGFloat> heightForHeader(platform::UITableView& table, int section) override;
    std::optional<platform::CGFloat> heightForFooter(platform::UITableView& table, int section) override;
    std::shared_ptr<platform::UIView> viewForFooter(platform::UITableView& table, int section) override;
    void didSelectRow(platform::UITableView& table, platform::IndexPath indexPath) override;

    // The continue-watching strip.
    int numberOfItems(platform::UICollectionView& strip, int section) override;
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(platform::UICollectionView& strip,
                                                                platform::IndexPath indexPath) override;
    std::optional<platform::CGSize> sizeForItem(platform::UICollectionView& strip,
                                                platform::IndexPath indexPath) override;
    void didSelectItem(platform::UICollectionView& strip, platform::IndexPath indexPath) override;

private:
    std::shared_ptr<platform::UITableViewCell> greetingCell(platform::UITableView& table);
    std::shared_ptr<platform::UITableViewCell> watchCell(platform::UITableView& table);
    void openRow(int row);
    void push(std::shared_ptr<platform::UIViewController> screen);
    void openSupportChat();
    const std::optional<ProfileModel>& profile() const;
    const std::vector<ItemContinueWatchPageModel>* stripItems() const;
    std::unique_ptr<MorePresenter> presenter_;
    std::shared_ptr<platform::UITableView> tableView_;
    // The main screen's width, which the continue-watching pictures are asked at.
    double widhtScreen_ = 0;
};

} // namespace orvo
