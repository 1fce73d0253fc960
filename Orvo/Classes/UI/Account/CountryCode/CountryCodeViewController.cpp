#include "Classes/UI/Account/CountryCode/CountryCodeViewController.hpp"

#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UI/Account/AccountInput.hpp"
#include "Classes/UI/Account/CountryCode/CountryCodePresenter.hpp"
#include "Classes/UI/Account/CountryCode/NameCountryTableViewCell.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "platform/foundation/Characters.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

#include <algorithm>

namespace orvo {

using platform::CGRect;
using platform::UIColor;

namespace {

constexpr double kSearchDelay = 0.33;

std::vector<std::shared_ptr<platform::UIView>> makePickerViews(platform::Object* owner) {
    auto* picker = dynamic_cast<CountryCodeViewController*>(owner);
    const auto bounds = platform::UIScreen::main().bounds();
    const double width = bounds.size.width;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(UIColor::white(40.0 / 255));
    auto back = nibparts::add(*root, nibparts::button("Back", UIColor::white(), std::nullopt),
                              CGRect{8, 44, 60, 32}, "countryCode.back");
    auto title =
        nibparts::add(*root, nibparts::label(platform::UIFont::boldSystemFont(17), UIColor::white(), 1),
                      CGRect{72, 44, width - 144, 32}, "countryCode.title");
    title->setText("Country Code");
    auto searchField = nibparts::add(*root, std::make_shared<platform::UITextField>(),
                                     CGRect{72, 44, width - 144, 32}, "countryCode.search");
    searchField->setTextColor(UIColor::white());
    // The search button shows the search picture ("shape"); the close picture while searching.
    auto searchButton = nibparts::add(*root, nibparts::button("", UIColor::white(), std::nullopt),
                                      CGRect{width - 68, 44, 60, 32}, "countryCode.searchButton");
    if (!platform::UIImage::named("shape")) {
        platform::UIImage::registerNamed("shape", {24, 24});
    }
    searchButton->setImage(platform::UIImage::named("shape"));
    auto table = nibparts::add(*root, std::make_shared<platform::UITableView>(),
                               CGRect{0, 84, width, bounds.size.height - 84}, "countryCode.list");
    table->setBackgroundColor(UIColor::white(40.0 / 255));
    if (picker != nullptr) {
        picker->btnBack = back.get();
        picker->lblTitle = title.get();
        picker->searchTextField = searchField.get();
        picker->btnSearch = searchButton.get();
        picker->tableView = table;
        searchField->addTarget(picker, &CountryCodeViewController::searchFieldDidChanged,
                               platform::editingChanged);
    }
    return {root};
}

} // namespace

CountryCodeViewController::CountryCodeViewController()
    : platform::UIViewController("CountryCodeViewController") {
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makePickerViews);
    }
}

void CountryCodeViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    if (presenter) {
        presenter->loadCountryCode();
    }
    setupView();
}

void CountryCodeViewController::setupView() {
    if (tableView) {
        tableView->setTableFooterView(std::make_shared<platform::UIView>());
        tableView->setDataSource(this);
        tableView->setDelegate(this);
        tableView->registerClass<NameCountryTableViewCell>(NameCountryTableViewCell::reuseIdentifier);
        tableView->setSectionIndexBackgroundColor(UIColor::black());
        tableView->setSectionIndexColor(UIColor::white());
    }
    if (auto* field = searchTextField.get()) {
        field->setDelegate(this);
        field->setClearButtonMode(platform::UITextFieldViewMode::whileEditing);
        field->setUserInteractionEnabled(false);
    }
    if (auto* button = btnBack.get()) {
        button->addTarget(this, &CountryCodeViewController::back, platform::touchUpInside);
    }
    if (auto* button = btnSearch.get()) {
        button->addTarget(this, &CountryCodeViewController::search, platform::touchUpInside);
    }
}

void CountryCodeViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, false);
    }
}

void CountryCodeViewController::viewWillDisappear(bool animated) {
    platform::UIViewController::viewWillDisappear(animated);
    if (auto* navigation = navigationController()) {
        navigation->setNavigationBarHidden(false, false);
    }
}

void CountryCodeViewController::showLoading(bool show) {
    platform::RunLoop::main().async([self = platform::WeakRef<CountryCodeViewController>(this), show] {
        if (auto* picker = self.get()) {
            orvo::showLoading(*picker, show);
        }
    });
}

void CountryCodeViewController::showCountryCode(const CountryCodeModel& model) {
    countryCodeModel = model;
    if (!model.data.empty()) {
        buildSections();
    }
}

void CountryCodeViewController::buildSections() {
    for (const auto& country : countryCodeModel->data) {
        const std::string key = platform::characterPrefix(country.name, 1);
        nameDictionary[key].push_back(country.name);
        codeDictionary[key].push_back(country.code);
        phoneCodeDictionary[key].push_back(country.phoneCode);
    }
    // Byte order of UTF-8 is code-point order: "Å" after "Z", lower case after upper case.
    codeSectionTitles.clear();
    for (const auto& entry : nameDictionary) {
        codeSectionTitles.push_back(entry.first);
    }
    if (tableView) {
        tableView->reloadData();
    }
    saveUserCountryCode();
}

void CountryCodeViewController::saveUserCountryCode() {
    std::string userCode = "62";
    if (const auto profile = ProfileStore::read(); profile && profile->data && profile->data->phoneCode) {
        userCode = *profile->data->phoneCode;
    }
    for (const auto& country : countryCodeModel->data) {
        if (AccountInput::withoutPlus(country.phoneCode) == userCode) {
            Defaults::set(DefaultsKeys::countryCodeUser, country.code);
        }
    }
}

void CountryCodeViewController::back() {
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    }
}

void CountryCodeViewController::search() {
    auto* field = searchTextField.get();
    auto* title = lblTitle.get();
    auto* button = btnSearch.get();
    if (isSearchBtn) {
        if (title) {
            title->setHidden(true);
        }
        if (field) {
            field->setUserInteractionEnabled(true);
            field->becomeFirstResponder();
        }
        isSearchBtn = false;
        if (button) {
            button->setImage(platform::UIImage::named("ic_close"));
        }
        return;
    }
    if (title) {
        title->setHidden(false);
    }
    if (field) {
        field->setUserInteractionEnabled(false);
        field->resignFirstResponder();
        field->setText("");
    }
    isSearchBtn = true;
    if (button) {
        button->setImage(platform::UIImage::named("shape"));
    }
    // A filter still pending would bring the search back.
    if (pendingSearch_) {
        pendingSearch_->invalidate();
    }
    isSearching = false;
    if (tableView) {
        tableView->reloadData();
    }
}

void CountryCodeViewController::searchFieldDidChanged() {
    if (pendingSearch_) {
        pendingSearch_->invalidate();
    }
    pendingSearch_ = platform::RunLoop::main().scheduleTimer(
        kSearchDelay, false, [self = platform::WeakRef<CountryCodeViewController>(this)](platform::Timer&) {
            if (auto* picker = self.get()) {
                picker->performSearch();
            }
        });
}

void CountryCodeViewController::performSearch() {
    const std::string text = searchTextField ? searchTextField->text() : "";
    countryCodeModelDataSearch.clear();
    isSearching = !text.empty();
    if (countryCodeModel) {
        std::copy_if(countryCodeModel->data.begin(), countryCodeModel->data.end(),
                     std::back_inserter(countryCodeModelDataSearch), [&text](const DataCountryCode& country) {
                         return platform::rangeIgnoringCase(country.name, text).has_value();
                     });
    }
    if (tableView) {
        tableView->reloadData();
    }
}

std::vector<std::string> CountryCodeViewController::sectionIndexTitles() const {
    return isSearching ? std::vector<std::string>{""} : codeSectionTitles;
}

std::vector<std::string> CountryCodeViewController::sectionIndexTitles(platform::UITableView& table) {
    (void)table;
    return sectionIndexTitles();
}

const std::string* CountryCodeViewController::sectionKey(int section) const {
    if (section < 0 || static_cast<std::size_t>(section) >= codeSectionTitles.size()) {
        return nullptr;
    }
    return &codeSectionTitles[static_cast<std::size_t>(section)];
}

int CountryCodeViewController::numberOfSections(platform::UITableView& table) {
    (void)table;
    return isSearching ? 1 : static_cast<int>(codeSectionTitles.size());
}

int CountryCodeViewController::numberOfRows(platform::UITableView& table, int section) {
    (void)table;
    if (isSearching) {
        return static_cast<int>(countryCodeModelDataSearch.size());
    }
    const auto* key = sectionKey(section);
    const auto names = key ? nameDictionary.find(*key) : nameDictionary.end();
    return names == nameDictionary.end() ? 0 : static_cast<int>(names->second.size());
}

std::shared_ptr<platform::UITableViewCell>
CountryCodeViewController::cellForRow(platform::UITableView& table, platform::IndexPath indexPath) {
    auto cell = std::dynamic_pointer_cast<NameCountryTableViewCell>(
        table.dequeueReusableCell(NameCountryTableViewCell::reuseIdentifier));
    if (!cell) {
        cell = std::make_shared<NameCountryTableViewCell>();
    }
    const auto row = static_cast<std::size_t>(indexPath.row());
    if (isSearching) {
        const auto& country = countryCodeModelDataSearch.at(row);
        cell->lblName->setText(country.name + " (" + country.code + ")");
        cell->lblCode->setText(std::string("+").append(AccountInput::withoutPlus(country.phoneCode)));
        return cell;
    }
    const auto* key = sectionKey(indexPath.section);
    if (key == nullptr) {
        return cell;
    }
    std::string name = nameDictionary.at(*key).at(row);
    if (const auto codes = codeDictionary.find(*key); codes != codeDictionary.end()) {
        name += " (" + codes->second.at(row) + ")";
    }
    cell->lblName->setText(name);
    if (const auto calls = phoneCodeDictionary.find(*key); calls != phoneCodeDictionary.end()) {
        cell->lblCode->setText(std::string("+").append(AccountInput::withoutPlus(calls->second.at(row))));
    }
    return cell;
}

std::optional<std::string> CountryCodeViewController::titleForHeader(platform::UITableView& table,
                                                                     int section) {
    (void)table;
    if (isSearching) {
        return std::string();
    }
    const auto* key = sectionKey(section);
    return key ? std::optional<std::string>(*key) : std::nullopt;
}

std::shared_ptr<platform::UIView> CountryCodeViewController::viewForHeader(platform::UITableView& table,
                                                                           int section) {
    const double width = table.bounds().size.width;
    auto header = std::make_shared<platform::UIView>(CGRect{0, 0, width, 50});
    if (isSearching) {
        return header;
    }
    auto label = std::make_shared<platform::UILabel>(CGRect{5, 5, width - 10, 40});
    label->setTextColor(UIColor::white());
    label->setFont(platform::UIFont::systemFont(14));
    label->setText(titleForHeader(table, section).value_or(""));
    header->addSubview(label);
    return header;
}

void CountryCodeViewController::didSelectRow(platform::UITableView& table, platform::IndexPath indexPath) {
    (void)table;
    const auto row = static_cast<std::size_t>(indexPath.row());
    std::string code;
    std::string phoneCode;
    if (isSearching) {
        if (row >= countryCodeModelDataSearch.size()) {
            return;
        }
        code = countryCodeModelDataSearch[row].code;
        phoneCode = countryCodeModelDataSearch[row].phoneCode;
    } else {
        const auto* key = sectionKey(indexPath.section);
        const auto codes = key ? codeDictionary.find(*key) : codeDictionary.end();
        if (codes == codeDictionary.end()) {
            return;
        }
        code = codes->second.at(row);
        const auto calls = phoneCodeDictionary.find(*key);
        phoneCode = calls == phoneCodeDictionary.end() ? "" : calls->second.at(row);
    }
    if (auto* opener = delegate.get()) {
        opener->didSelectCode(code, phoneCode);
    }
    if (presenter) {
        presenter->popViewController();
    }
}

bool CountryCodeViewController::textFieldShouldReturn(platform::UITextField& field) {
    (void)field;
    view()->endEditing(true);
    return true;
}

} // namespace orvo
