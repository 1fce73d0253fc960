#pragma once

#include "Classes/UGC/TalentSettings/Model/TalentSettingsEntity.hpp"
#include "Classes/UGC/TalentSettings/TalentSettingsProtocols.hpp"
#include "ScreenKit/Base/BaseViewController.hpp"
#include "platform/uikit/UIBarButtonItem.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UITableView.hpp"

#include <memory>
#include <vector>

namespace orvo {

class TalentSettingsPresenter;

// The short-video settings: the user's own profile entry, four links (video archive, terms,
// privacy, help, FAQ) and the sign-out button. The rows show the stored profile again each time the
// screen comes into view.
class TalentSettingsViewController : public BaseViewController,
                                     public TalentSettingsViewProtocol,
                                     public platform::UITableViewDataSource,
                                     public platform::UITableViewDelegate {
public:
    static constexpr double kRowHeight = 60;

    TalentSettingsViewController();

    platform::WeakRef<platform::UIButton> logoutBtn;
    platform::WeakRef<platform::UITableView> tableView;
    std::vector<TalentSettingsEntity> listTableView;
    std::shared_ptr<TalentSettingsPresenter> presenter;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    void setupNavigationItem();
    void setupTableView();
    // The six rows, the first with the stored profile's display name.
    void setupList();
    void requestLogout();
    void BackbtnPressed(platform::UIBarButtonItem* sender);

    int numberOfRows(platform::UITableView& table, int section) override;
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView& table,
                                                          platform::IndexPath indexPath) override;
    std::optional<platform::CGFloat> heightForRow(platform::UITableView& table,
                                                  platform::IndexPath indexPath) override;
    void didSelectRow(platform::UITableView& table, platform::IndexPath indexPath) override;

    void drawSignOut(const LoadState<bool>& signOut) override;

private:
    void fitAboveTabBar();
    // The sign-out is stored: the screen leaves for the section's first tab.
    void completeSignOut();
};

} // namespace orvo
