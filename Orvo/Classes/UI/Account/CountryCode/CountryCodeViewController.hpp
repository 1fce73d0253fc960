#pragma once

#include "App/ModuleBuilder/ModuleParts.hpp"
#include "Classes/UI/Account/CountryCode/CountryCodeOutlets.hpp"
#include "Classes/UI/Account/CountryCode/CountryCodeProtocols.hpp"
#include "Classes/UI/Account/CountryCode/CountryCodeState.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvo {

class CountryCodePresenter;

// The country-code picker: the service's countries in sections by the first character of their
// name, a name search, and the choice handed to the opening screen before the picker pops itself.
// The list, its sections, the search and the country of the user's calling code are the
// presenter's state; the picker draws them.
class CountryCodeViewController : public platform::UIViewController,
                                  public CountryCodeViewProtocol,
                                  public platform::UITableViewDataSource,
                                  public platform::UITableViewDelegate,
                                  public platform::UITextFieldDelegate {
public:
    CountryCodeViewController();

    // The presenter its module's assembly attached.
    const std::shared_ptr<CountryCodePresenter>& presenter() const { return presenter_; }
    void attach(std::shared_ptr<CountryCodePresenter> presenter, ModuleKey) {
        presenter_ = std::move(presenter);
    }

    // The interface file hands over the views once they are built.
    void connect(CountryCodeOutlets outlets);
    const CountryCodeOutlets& outlets() const { return outlets_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void showLoading(bool show) override;
    void showCountryCode(const CountryCodeModel& model) override;
    void showSearchOpen(bool open) override;
    void reloadCountries() override;

    // Actions.
    void back();
    void search();
    void searchFieldDidChanged();
    // The delayed name filter.
    void performSearch();

    // The side index: the section titles, or one empty title while searching. Touching the i-th
    // entry scrolls to the i-th section (the table's own mapping).
    std::vector<std::string> sectionIndexTitles() const;
    std::vector<std::string> sectionIndexTitles(platform::UITableView& table) override;

    int numberOfSections(platform::UITableView& table) override;
    int numberOfRows(platform::UITableView& table, int section) override;
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView& table,
                                                          platform::IndexPath indexPath) override;
    std::optional<std::string> titleForHeader(platform::UITableView& table, int section) override;
    std::shared_ptr<platform::UIView> viewForHeader(platform::UITableView& table, int section) override;
    void didSelectRow(platform::UITableView& table, platform::IndexPath indexPath) override;
    bool textFieldShouldReturn(platform::UITextField& field) override;

private:
    void setupView();
    const CountryCodeState& state() const;

    CountryCodeOutlets outlets_;
    std::shared_ptr<platform::Timer> pendingSearch_;
    std::shared_ptr<CountryCodePresenter> presenter_;
};

} // namespace orvo
