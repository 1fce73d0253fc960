/*
 * Drives the country picker from its opening to the choice: the demo service answers the list
 * request, the countries are grouped into sections, and the tests read rows back from the table's
 * cells. Each test begins with open(), which returns after the loop has been drained, so the
 * checks after it see the answer already handled. A choice travels the other way, through the
 * delegate to the screen that opened the picker. Filtering is delayed after typing, so the search
 * tests run the loop for measured times.
 */
#include "AccountFixture.hpp"

#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Account/CountryCode/CountryCodePresenter.hpp"
#include "Classes/UI/Account/CountryCode/CountryCodeViewController.hpp"
#include "Classes/UI/Account/CountryCode/NameCountryTableViewCell.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"
#include "demo_service/Response.hpp"
#include "kits/json/Json.hpp"

#include "platform/uikit/UIButton.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace orvo::testing {
namespace {

using demo_service::Response;

// The records are chosen for their edges. Calling code 62 occurs twice, once with a plus and once
// without. "zeta land" starts with a small letter and "Åland Islands" with a character beyond
// ASCII, so code point order puts z (U+007A) before Å (U+00C5).
const std::string kCountries = R"({"data":[
    {"id":1,"phone_code":"+62","code":"ID","name":"Indonesia"},
    {"id":2,"phone_code":"1","code":"US","name":"United States"},
    {"id":3,"phone_code":"+358","code":"AX","name":"Åland Islands"},
    {"id":4,"phone_code":"62","code":"XI","name":"Island of Sixty-Two"},
    {"id":5,"phone_code":"+44","code":"ze","name":"zeta land"},
    {"id":6,"phone_code":"+61","code":"AU","name":"Australia"}],"status":)" +
                               kOk + "}";

// The screen that opened the picker.
struct Opener : platform::UIViewController, DidSelectCodeDelegate {
    std::vector<std::pair<std::string, std::string>> choices;
    void didSelectCode(const std::string& code, const std::string& phoneCode) override {
        choices.emplace_back(code, phoneCode);
    }
};

class CountryCodeTest : public AccountFixture {
protected:
    void open(const Response& answer) {
        demo().addRoute("GET", "/api/v1/country_code", answer);
        // The picker is given a plain pointer, so the fixture's member keeps the opener alive
        // while the test runs.
        opener = std::make_shared<Opener>();
        picker = ModuleBuilder::createCountryCodeModule(opener.get());
        showPushed(picker);
        // ASSERT_ macros return from the function they stand in, so this helper has to stay void.
        ASSERT_TRUE(runUntilRequests(1));
        ASSERT_TRUE(drain());
        EXPECT_TRUE(drain());
    }

    // Takes the section first, while IndexPath::forRow takes the row first.
    std::pair<std::string, std::string> row(int section, int row) {
        auto cell = std::dynamic_pointer_cast<NameCountryTableViewCell>(
            picker->cellForRow(*picker->outlets().tableView, platform::IndexPath::forRow(row, section)));
        return {cell->lblName->text(), cell->lblCode->text()};
    }

    // The picker's search() is a toggle: this call opens the search and a second one closes it, so
    // the helper expects it to be closed. The change is then announced by hand, which starts the
    // delay before filtering.
    void search(const std::string& text) {
        picker->search();
        picker->outlets().searchTextField->setText(text);
        picker->searchFieldDidChanged();
    }

    const CountryCodeState& state() const { return picker->presenter()->state(); }

    std::shared_ptr<Opener> opener;
    std::shared_ptr<CountryCodeViewController> picker;
};

TEST_F(CountryCodeTest, SectionsByFirstCharacterInCodePointOrder) {
    open(Response::jsonText(kCountries));

    EXPECT_EQ(state().sectionTitles, (std::vector<std::string>{"A", "I", "U", "z", "Å"}));
    EXPECT_EQ(state().numberOfRows(1), 2);
    EXPECT_EQ(row(1, 0), std::make_pair(std::string("Indonesia (ID)"), std::string("+62")));
    // The record has "62" here and "+62" in the row above: the cell shows one plus in both cases.
    EXPECT_EQ(row(1, 1), std::make_pair(std::string("Island of Sixty-Two (XI)"), std::string("+62")));
    EXPECT_EQ(picker->sectionIndexTitles(), state().sectionTitles);
    // The index is drawn along the list, white on black, one button per section.
    auto& list = *picker->outlets().tableView;
    EXPECT_EQ(list.sectionIndexTitles(), state().sectionTitles);
    ASSERT_NE(list.sectionIndexEntry(4), nullptr);
    EXPECT_EQ(list.sectionIndexEntry(4)->currentTitle(), "Å");
    EXPECT_EQ(list.sectionIndexEntry(4)->currentTitleColor(), platform::UIColor::white());
    EXPECT_EQ(list.sectionIndexView()->backgroundColor(), platform::UIColor::black());
    // Without a stored profile the user's code is 62: the later match wins.
    EXPECT_EQ(Defaults::get(DefaultsKeys::countryCodeUser), "XI");

    picker->didSelectRow(*picker->outlets().tableView, platform::IndexPath::forRow(0, 1));
    EXPECT_TRUE(support::drainAcross(1));
    EXPECT_EQ(opener->choices, (std::vector<std::pair<std::string, std::string>>{{"ID", "+62"}}));
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(CountryCodeTest, TheUserCallingCodeComesFromTheStoredProfile) {
    ProfileStore::write(kits::json::decode<ProfileModel>(
                            R"({"data":{"phone_code":"358"},"meta":{"image_path":""},"status":)" + kOk + "}")
                            .value());
    open(Response::jsonText(kCountries));
    // The stored "358" has no plus and still matches "+358". What is kept is the country's code,
    // not its calling code.
    EXPECT_EQ(Defaults::get(DefaultsKeys::countryCodeUser), "AX");
}

TEST_F(CountryCodeTest, SearchRunsOnceAfterTypingStops) {
    open(Response::jsonText(kCountries));
    search("is");
    EXPECT_TRUE(support::drainAcross(0.2));
    EXPECT_FALSE(state().searching);
    // Typing again at 0.2 s restarts the delay. At 0.4 s the list is still unfiltered, and at 0.6
    // s, 0.4 s after the last change, the filter has run.
    picker->outlets().searchTextField->setText("ISL");
    picker->searchFieldDidChanged();
    EXPECT_TRUE(support::drainAcross(0.2));
    EXPECT_FALSE(state().searching);
    EXPECT_TRUE(support::drainAcross(0.2));
    ASSERT_TRUE(state().searching);
    EXPECT_EQ(state().searchResults.size(), 2u);
    EXPECT_EQ(picker->numberOfSections(*picker->outlets().tableView), 1);
    EXPECT_EQ(picker->sectionIndexTitles(), std::vector<std::string>{""});
    EXPECT_EQ(picker->outlets().tableView->sectionIndexTitles(), std::vector<std::string>{""});
    // "ISL" is found inside the name and whatever its case. The results keep the order of the
    // answer, so record 3 comes before record 4, although section Å is the last one in the full
    // list.
    EXPECT_EQ(row(0, 0).first, "Åland Islands (AX)");

    // The choice is the search result's row, not the full list's.
    picker->didSelectRow(*picker->outlets().tableView, platform::IndexPath::forRow(1, 0));
    // The delegate gets the calling code as the record has it, "62", without the plus that the
    // cell shows.
    EXPECT_EQ(opener->choices.back(), std::make_pair(std::string("XI"), std::string("62")));
}

TEST_F(CountryCodeTest, ClosingTheSearchBringsTheListBackEvenWithAFilterPending) {
    open(Response::jsonText(kCountries));
    search("zzz");
    EXPECT_TRUE(support::drainAcross(0.4));
    EXPECT_EQ(picker->numberOfRows(*picker->outlets().tableView, 0), 0);
    // This starts another delayed filter, and the search is closed before it can run. If closing
    // left it pending, the list would be filtered again within the following second.
    picker->searchFieldDidChanged();
    picker->search(); // close
    EXPECT_TRUE(support::drainAcross(1));
    EXPECT_FALSE(state().searching);
    EXPECT_EQ(picker->outlets().searchTextField->text(), "");
    EXPECT_EQ(picker->numberOfSections(*picker->outlets().tableView), 5);
}

TEST_F(CountryCodeTest, AFailedListTakesTheOverlayDown) {
    for (const auto& answer : {Response::jsonText(R"({"data":[{"id":1}],"status":)" + kOk + "}"),
                               Response::text("busy", 503, "text/plain")}) {
        demo().clearRoutes();
        // open() waits for one request, so the requests of the previous pass must not be counted.
        demo().clearRequests();
        open(answer);
        EXPECT_TRUE(support::drainAcross(1));
        // A record without its fields and a 503 end alike: the state holds no value and the screen
        // takes touches again.
        EXPECT_EQ(state().countries->value(), nullptr);
        EXPECT_TRUE(picker->view()->isUserInteractionEnabled());
        picker->back();
        EXPECT_TRUE(support::drainAcross(1));
        EXPECT_TRUE(opener->choices.empty());
    }
}

} // namespace
} // namespace orvo::testing
