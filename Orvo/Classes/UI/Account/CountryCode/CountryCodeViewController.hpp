#pragma once

#include "Classes/UI/Account/CountryCode/CountryCodeProtocols.hpp"
#include "Classes/UI/Account/CountryCode/DidSelectCodeDelegate.hpp"
#include "Core/Network/Models/CountryCodeModel.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/uikit/UITableView.hpp"
#include "platform/uikit/UITextField.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class UIButton;
class UILabel;
} // namespace platform

namespace orvo {

class CountryCodePresenter;

// The country-code picker: the service's countries in sections by the first character of their
// name, a name search, and the choice handed to the opening screen before the picker pops itself.
// Each non-empty list also records under "countryCodeUser" the country of the user's calling code.
class CountryCodeViewController : public platform::UIViewController,
                                  public CountryCodeViewProtocol,
                                  public platform::UITableViewDataSource,
                                  public platform::UITableViewDelegate,
                                  public platform::UITextFieldDelegate {
public:
    CountryCodeViewController();

    platform::WeakRef<platform::UIButton> btnBack;
    platform::WeakRef<platform::UIButton> btnSearch;
    platform::WeakRef<platform::UILabel> lblTitle;
    platform::WeakRef<platform::UITextField> searchTextField;
    std::shared_ptr<CountryCodePresenter> presenter;
    std::shared_ptr<platform::UITableView> tableView;
    // The opening screen, held weakly: the opener outlives the picker on the stack.
    platform::WeakRef<DidSelectCodeDelegate> delegate;

    std::optional<CountryCodeModel> countryCodeModel;
    std::vector<DataCountryCode> countryCodeModelDataSearch;
    std::map<std::string, std::vector<std::string>> nameDictionary;
    std::vector<std::string> codeSectionTitles;
    std::map<std::string, std::vector<std::string>> codeDictionary;
    std::map<std::string, std::vector<std::string>> phoneCodeDictionary;
    bool isSearching = false;
    bool isSearchBtn = true;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void showLoading(bool show) override;
    void showCountryCode(const CountryCodeModel& model) override;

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
    void buildSections();
    void saveUserCountryCode();
    const std::string* sectionKey(int section) const;

    std::shared_ptr<platform::Timer> pendingSearch_;
};

} // namespace orvo
