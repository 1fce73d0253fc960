/*
 * Shows the country picker: a list in sections with a search field that takes the title's place.
 * The views are built in code, handed over through connect, and set up in viewDidLoad, which also
 * has the presenter ask for the list. The table's questions are answered from the presenter's
 * state, so the presenter updates that state and then calls reloadCountries. Typing passes through
 * a short timer before it reaches the presenter's filter, and taps on rows go straight to the
 * presenter.
 */
#include "Classes/UI/Account/CountryCode/CountryCodeViewController.hpp"

#include "Classes/CustomView/NibParts.hpp"
#include "Classes/UI/Account/AccountInput.hpp"
#include "Classes/UI/Account/CountryCode/CountryCodePresenter.hpp"
#include "Classes/UI/Account/CountryCode/NameCountryTableViewCell.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

using platform::CGRect;
using platform::UIColor;

namespace {

// Each edit starts this wait again, so "ind" typed quickly runs one filter instead of three.
constexpr double kSearchDelay = 0.33;

// Builds the views for the owner; an owner of another type gets them without outlets or targets.
std::vector<std::shared_ptr<platform::UIView>> makePickerViews(platform::Object* owner) {
    auto* picker = dynamic_cast<CountryCodeViewController*>(owner);
    const auto bounds = platform::UIScreen::main().bounds();
    const double width = bounds.size.width;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);
    auto back = nibparts::add(*root, nibparts::button("Back", UIColor::white(), std::nullopt),
                              CGRect{8, 44, 60, 32}, "countryCode.back");
    auto title =
        nibparts::add(*root, nibparts::label(platform::UIFont::boldSystemFont(17), UIColor::white(), 1),
                      CGRect{72, 44, width - 144, 32}, "countryCode.title");
    title->setText("Country Code");
    // The search field has the same frame as the title, which is why showSearchOpen hides the
    // title while the search is open. On a screen 390 wide, both run from 72 to 318, between the
    // back button ending at 68 and the search button starting at 322.
    auto searchField = nibparts::add(*root, std::make_shared<platform::UITextField>(),
                                     CGRect{72, 44, width - 144, 32}, "countryCode.search");
    searchField->setTextColor(UIColor::white());
    // The search button shows the search picture ("shape"); the close picture while searching.
    auto searchButton = nibparts::add(*root, nibparts::button("", UIColor::white(), std::nullopt),
                                      CGRect{width - 68, 44, 60, 32}, "countryCode.searchButton");
    // An image already registered under this name is kept; the 24 by 24 entry is added just when
    // there is none.
    if (!platform::UIImage::named("shape")) {
        platform::UIImage::registerNamed("shape", {24, 24});
    }
    searchButton->setImage(platform::UIImage::named("shape"));
    auto table = nibparts::add(*root, std::make_shared<platform::UITableView>(),
                               CGRect{0, 84, width, bounds.size.height - 84}, "countryCode.list");
    table->setBackgroundColor(palette::darkGrey);
    if (picker != nullptr) {
        // The order must follow the members of CountryCodeOutlets: back, search button, title,
        // field, table. The table goes over as a shared pointer and the others become weak
        // references.
        picker->connect({back.get(), searchButton.get(), title.get(), searchField.get(), table});
        searchField->addTarget(picker, &CountryCodeViewController::searchFieldDidChanged,
                               platform::editingChanged);
    }
    return {root};
}

} // namespace

CountryCodeViewController::CountryCodeViewController()
    : platform::UIViewController("CountryCodeViewController") {
    // The views are registered by the first picker; later ones find the name taken and use the
    // same builder.
    if (!platform::UINib::exists(nibName())) {
        platform::UINib::registerNib(nibName(), makePickerViews);
    }
}

void CountryCodeViewController::connect(CountryCodeOutlets outlets) {
    outlets_ = std::move(outlets);
}

const CountryCodeState& CountryCodeViewController::state() const {
    // A static empty state, because the method returns a reference that must outlive the call.
    // Without a presenter the table therefore sees no sections and no rows.
    static const CountryCodeState none;
    return presenter_ ? presenter_->state() : none;
}

void CountryCodeViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    if (presenter_) {
        presenter_->loadCountryCode();
    }
    setupView();
}

void CountryCodeViewController::setupView() {
    if (auto& table = outlets_.tableView) {
        // An empty footer keeps the table from drawing separator lines for rows below the last
        // country.
        table->setTableFooterView(std::make_shared<platform::UIView>());
        table->setDataSource(this);
        table->setDelegate(this);
        // The class must be registered under the identifier that cellForRow uses to ask for
        // reusable cells.
        table->registerClass<NameCountryTableViewCell>(NameCountryTableViewCell::reuseIdentifier);
        table->setSectionIndexBackgroundColor(UIColor::black());
        table->setSectionIndexColor(UIColor::white());
    }
    if (auto* field = outlets_.searchTextField.get()) {
        field->setDelegate(this);
        field->setClearButtonMode(platform::UITextFieldViewMode::whileEditing);
        // The closed search field lies over the title, so it takes no touches until showSearchOpen
        // enables it; otherwise a tap on the title could bring up the keyboard.
        field->setUserInteractionEnabled(false);
    }
    if (auto* button = outlets_.btnBack.get()) {
        button->addTarget(this, &CountryCodeViewController::back, platform::touchUpInside);
    }
    if (auto* button = outlets_.btnSearch.get()) {
        button->addTarget(this, &CountryCodeViewController::search, platform::touchUpInside);
    }
}

// The picker draws its own back button and title, so the navigation bar is hidden here and brought
// back in viewWillDisappear for the next screen.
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
    // The work is queued, so the picker may be gone when it runs; the weak reference turns that
    // case into no action.
    platform::RunLoop::main().async([self = platform::WeakRef<CountryCodeViewController>(this), show] {
        if (auto* picker = self.get()) {
            // The namespace is spelled out because the member of the same name would otherwise
            // hide the helper.
            orvo::showLoading(*picker, show);
        }
    });
}

void CountryCodeViewController::showCountryCode(const CountryCodeModel& model) {
    // The presenter built no sections from an empty list, so there is nothing new to draw.
    if (model.data.empty()) {
        return;
    }
    reloadCountries();
}

void CountryCodeViewController::reloadCountries() {
    if (outlets_.tableView) {
        outlets_.tableView->reloadData();
    }
}

void CountryCodeViewController::back() {
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    }
}

void CountryCodeViewController::search() {
    if (presenter_) {
        presenter_->searchTapped();
    }
}

// Switches the title, field and button together so that they agree with the presenter's
// searchOpen. On closing, the keyboard goes and the field is emptied, so the next search starts
// from nothing.
void CountryCodeViewController::showSearchOpen(bool open) {
    auto* field = outlets_.searchTextField.get();
    if (auto* title = outlets_.lblTitle.get()) {
        title->setHidden(open);
    }
    if (field) {
        field->setUserInteractionEnabled(open);
        if (open) {
            field->becomeFirstResponder();
        } else {
            field->resignFirstResponder();
            field->setText("");
        }
    }
    if (auto* button = outlets_.btnSearch.get()) {
        button->setImage(platform::UIImage::named(open ? "ic_close" : "shape"));
    }
    // A filter still pending would bring the search back.
    if (!open && pendingSearch_) {
        pendingSearch_->invalidate();
    }
}

// Cancels the wait of the previous edit and starts a new one, so the filter runs after a pause in
// typing. The timer does not repeat and holds the picker weakly.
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
    if (presenter_) {
        // The text is read when the timer fires, not when it was set, so the filter gets what the
        // field holds by then. An emptied field sends "", which ends the filter.
        presenter_->filter(outlets_.searchTextField ? outlets_.searchTextField->text() : "");
    }
}

std::vector<std::string> CountryCodeViewController::sectionIndexTitles() const {
    return state().sectionIndexTitles();
}

std::vector<std::string> CountryCodeViewController::sectionIndexTitles(platform::UITableView& table) {
    (void)table;
    return sectionIndexTitles();
}

// Section and row counts, cells and headers come from the same state, so a change to it must be
// followed by a reload before the table asks again.
int CountryCodeViewController::numberOfSections(platform::UITableView& table) {
    (void)table;
    return state().numberOfSections();
}

int CountryCodeViewController::numberOfRows(platform::UITableView& table, int section) {
    (void)table;
    return state().numberOfRows(section);
}

std::shared_ptr<platform::UITableViewCell>
CountryCodeViewController::cellForRow(platform::UITableView& table, platform::IndexPath indexPath) {
    auto cell = std::dynamic_pointer_cast<NameCountryTableViewCell>(
        table.dequeueReusableCell(NameCountryTableViewCell::reuseIdentifier));
    // Covers the case where the table has no cell of this type to give.
    if (!cell) {
        cell = std::make_shared<NameCountryTableViewCell>();
    }
    if (const auto* country = state().country(indexPath.section, indexPath.row())) {
        // A country named Indonesia with code ID and calling code "62" or "+62" reads "Indonesia
        // (ID)" and "+62": the plus is removed and then added, so both forms look alike.
        cell->lblName->setText(country->name + " (" + country->code + ")");
        cell->lblCode->setText(std::string("+").append(AccountInput::withoutPlus(country->phoneCode)));
    }
    return cell;
}

std::optional<std::string> CountryCodeViewController::titleForHeader(platform::UITableView& table,
                                                                     int section) {
    (void)table;
    return state().sectionTitle(section);
}

// The header is 50 high, and the label's 40 plus 5 above and below fill it exactly.
std::shared_ptr<platform::UIView> CountryCodeViewController::viewForHeader(platform::UITableView& table,
                                                                           int section) {
    const double width = table.bounds().size.width;
    auto header = std::make_shared<platform::UIView>(CGRect{0, 0, width, 50});
    // The matches form one section without a title, so the header stays an empty view.
    if (state().searching) {
        return header;
    }
    auto label = std::make_shared<platform::UILabel>(CGRect{5, 5, width - 10, 40});
    label->setTextColor(UIColor::white());
    label->setFont(platform::UIFont::systemFont(14));
    label->setText(titleForHeader(table, section).value_or(""));
    header->addSubview(label);
    return header;
}

// The presenter looks the row up in its current state, tells the opener and closes the picker, so
// nothing is left to do here.
void CountryCodeViewController::didSelectRow(platform::UITableView& table, platform::IndexPath indexPath) {
    (void)table;
    if (presenter_) {
        presenter_->countryChosen(indexPath.section, indexPath.row());
    }
}

bool CountryCodeViewController::textFieldShouldReturn(platform::UITextField& field) {
    (void)field;
    // Puts the keyboard away but leaves a pending filter running, so text typed just before Return
    // is still applied.
    view()->endEditing(true);
    return true;
}

} // namespace orvo
