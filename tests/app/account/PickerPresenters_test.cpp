/*
 * Tests the country and interest picker presenters alone: fakes stand in for the view, the
 * interactor and the delegate, so nothing goes out to a server. A test calls a presenter action,
 * sees what reached the interactor, then plays the server by calling the matching "Answered"
 * method itself. Each answer shows in two places, the presenter's state and the ordered log of
 * view calls, and the tests compare both. The presenter does not keep the view alive, so releasing
 * the shared pointer in a test stands for a closed picker. The country tests also use the stored
 * profile and the user defaults, hence their heavier fixture.
 */
#include "Classes/UI/Account/CountryCode/CountryCodePresenter.hpp"
#include "Classes/UI/Account/InterestNew/InterestNewPresenter.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Core/Storage/ProfileStore.hpp"

#include "support/AppFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvo::testing {
namespace {

// Writes every call as text into one list, so comparing that list also catches a call that is
// missing, doubled or out of order. A country list is logged by its size only; its contents are
// checked through the presenter's state.
struct FakeCountryPicker : CountryCodeViewProtocol {
    std::vector<std::string> calls;
    void showLoading(bool show) override { calls.push_back(show ? "loading" : "idle"); }
    void showCountryCode(const CountryCodeModel& model) override {
        calls.push_back("countries " + std::to_string(model.data.size()));
    }
    void showSearchOpen(bool open) override { calls.push_back(open ? "search open" : "search closed"); }
    void reloadCountries() override { calls.push_back("reload"); }
};

// Joins the two codes with a space exactly as they come, so "ID +62" shows that the plus of the
// list entry is passed on untouched.
struct FakeCodeOpener : DidSelectCodeDelegate {
    std::vector<std::string> choices;
    void didSelectCode(const std::string& code, const std::string& phoneCode) override {
        choices.push_back(code + " " + phoneCode);
    }
};

DataCountryCode country(std::string code, std::string name, std::string phoneCode) {
    DataCountryCode entry;
    entry.code = std::move(code);
    entry.name = std::move(name);
    entry.phoneCode = std::move(phoneCode);
    return entry;
}

// Counts the request and never answers it: the state stays loading until the test calls
// countryCodeAnswered.
struct FakeCountryRequests : CountryCodeInteractorInputProtocol {
    int asked = 0;
    void getCountryCode() override { ++asked; }
};

struct FakeInterestPicker : InterestNewViewProtocol {
    std::vector<std::string> calls;
    void displayLoading(bool show) override { calls.push_back(show ? "loading" : "idle"); }
    void displayError(const std::string& message) override { calls.push_back("error " + message); }
    void showInterestList(const InterestNewEntity& entity) override {
        // A missing list and an empty one are both logged as "genres 0"; a test that must tell
        // them apart has to look at the state.
        calls.push_back("genres " + std::to_string(entity.data ? entity.data->size() : 0));
    }
    void interestSaved(const InterestNewEntity&) override { calls.push_back("saved"); }
    void profileUpdated() override { calls.push_back("profile"); }
};

struct FakeInterestRequests : InterestNewInteractorInputProtocol {
    std::vector<std::string> sent;
    void getGenre() override { sent.push_back("genres"); }
    void saveInterest(const std::vector<std::int64_t>& ids) override {
        // Logs how many ids came, not which: saving {3, 5} reads "save 2".
        sent.push_back("save " + std::to_string(ids.size()));
    }
    void getUserProfile() override { sent.push_back("profile"); }
    void postTokenNews(const std::string& hostToken) override { sent.push_back("news " + hostToken); }
};

// The presenter records the user's country in the user defaults: each test has a fresh sandbox.
class CountryCodePresenterTest : public support::AppFixture {};

TEST_F(CountryCodePresenterTest, TheListIsAskedForKeptAndShown) {
    auto picker = std::make_shared<FakeCountryPicker>();
    auto requests = std::make_shared<FakeCountryRequests>();
    CountryCodePresenter presenter;
    presenter.view = picker.get();
    presenter.interactor = requests;
    // Before the first request there is no load state at all, which differs from a state that is
    // loading or failed.
    EXPECT_FALSE(presenter.state().countries);
    presenter.loadCountryCode();
    EXPECT_EQ(requests->asked, 1);
    EXPECT_TRUE(presenter.state().countries->isLoading());
    presenter.countryCodeAnswered(ApiFailure{ApiFailure::Kind::network, "offline"});
    EXPECT_EQ(*presenter.state().countries->failure(), "offline");
    presenter.countryCodeAnswered(CountryCodeModel{{DataCountryCode{}, DataCountryCode{}}, {}});
    EXPECT_EQ(presenter.state().countries->value()->data.size(), 2u);
    // The failure gives only the first "idle": its text stays in the state, as this view protocol
    // has no call for errors. The list gives the second "idle" and then "countries 2", so loading
    // ends before the rows show.
    EXPECT_EQ(picker->calls, (std::vector<std::string>{"loading", "idle", "idle", "countries 2"}));

    // This drops the only owner of the picker. The next answer must still replace the two kept
    // rows with its empty list.
    picker.reset();
    presenter.countryCodeAnswered(CountryCodeModel{});
    EXPECT_TRUE(presenter.state().countries->value()->data.empty()) << "kept after the picker has gone";
}

// The list in sections by first character (code-point order), the name filter with its one
// section and empty index title, and a choice resolved through whichever list shows.
TEST_F(CountryCodePresenterTest, SectionsSearchAndTheChoiceThatReachesTheOpener) {
    auto picker = std::make_shared<FakeCountryPicker>();
    auto opener = std::make_shared<FakeCodeOpener>();
    CountryCodePresenter presenter;
    presenter.view = picker.get();
    // The delegate is handed over as a bare pointer and stays owned by the test, which lets the
    // end of the test release it.
    presenter.open({opener.get()});
    presenter.countryCodeAnswered(
        CountryCodeModel{{country("ID", "Indonesia", "+62"), country("US", "United States", "1"),
                          country("AX", "Åland Islands", "+358"), country("XI", "Island of Sixty-Two", "62"),
                          country("ze", "zeta land", "+44")},
                         {}});
    const auto& state = presenter.state();
    EXPECT_EQ(state.sectionTitles, (std::vector<std::string>{"I", "U", "z", "Å"}));
    EXPECT_EQ(state.sectionIndexTitles(), state.sectionTitles);
    EXPECT_EQ(state.numberOfSections(), 4);
    EXPECT_EQ(state.numberOfRows(0), 2);
    // Places outside the list give 0 rows, a null country or no title, so a view may ask with an
    // outdated index path.
    EXPECT_EQ(state.numberOfRows(4), 0);
    EXPECT_EQ(state.country(0, 1)->code, "XI");
    EXPECT_EQ(state.country(0, 2), nullptr);
    EXPECT_EQ(state.country(-1, 0), nullptr);
    EXPECT_EQ(state.sectionTitle(3), "Å");
    EXPECT_EQ(state.sectionTitle(4), std::nullopt);

    presenter.searchTapped();
    EXPECT_TRUE(state.searchOpen);
    EXPECT_FALSE(state.searching) << "an open field filters nothing until text comes";
    // The match ignores case and looks anywhere in the name: "ISL" finds "Åland Islands" and
    // "Island of Sixty-Two".
    presenter.filter("ISL");
    ASSERT_TRUE(state.searching);
    EXPECT_EQ(state.numberOfSections(), 1);
    EXPECT_EQ(state.numberOfRows(0), 2);
    EXPECT_EQ(state.sectionIndexTitles(), std::vector<std::string>{""});
    EXPECT_EQ(state.sectionTitle(0), "");
    // The matches keep the order of the answer, where AX comes before XI, so row 1 is XI. In the
    // sectioned list the same numbers also mean XI, but row 0 would be ID instead of AX.
    presenter.countryChosen(0, 1);
    presenter.countryChosen(0, 2);
    EXPECT_EQ(opener->choices, std::vector<std::string>{"XI 62"}) << "a row the list lacks chooses nothing";
    presenter.filter("");
    EXPECT_FALSE(state.searching);
    EXPECT_EQ(state.numberOfSections(), 4);

    // A filter without matches still has its one section, now with 0 rows. Closing the search then
    // drops the filter as well as the field.
    presenter.filter("zzz");
    EXPECT_EQ(state.numberOfRows(0), 0);
    presenter.searchTapped();
    EXPECT_FALSE(state.searchOpen);
    EXPECT_FALSE(state.searching);
    // Opening the search reloads nothing, since the list has not changed yet. The three reloads
    // after it belong to the filters "ISL", "" and "zzz", and the last one to closing.
    EXPECT_EQ(picker->calls, (std::vector<std::string>{"idle", "countries 5", "search open", "reload",
                                                       "reload", "reload", "search closed", "reload"}));
    presenter.countryChosen(0, 0);
    EXPECT_EQ(opener->choices.back(), "ID +62");

    opener.reset();
    presenter.countryChosen(0, 0); // the opener has gone: nothing to tell
}

// A list records the country of the user's calling code (the stored profile's, else 62; the last
// match wins); a list without it, or an empty one, leaves the record as it was.
TEST_F(CountryCodePresenterTest, TheUserCountryIsTheLastOfTheStoredCallingCode) {
    struct Case {
        const char* name;
        std::optional<std::string> storedCode; // the profile's calling code; none: no profile
        std::vector<DataCountryCode> list;
        std::optional<std::string> chosen; // none: nothing recorded
    };
    const std::vector<DataCountryCode> countries = {
        country("ID", "Indonesia", "+62"), country("US", "United States", "1"),
        country("AX", "Åland Islands", "+358"), country("XI", "Island of Sixty-Two", "62")};
    const std::vector<Case> cases = {
        {"no profile: 62, the later match", std::nullopt, countries, "XI"},
        {"the stored code, matched without its plus", "358", countries, "AX"},
        {"a stored code no country has", "999", countries, std::nullopt},
        {"an empty list", std::nullopt, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases run in one sandbox, so a profile stored by the case before would otherwise
        // decide this one.
        ProfileStore::remove();
        if (c.storedCode) {
            ProfileModel profile;
            profile.data = DataProfileModel{};
            profile.data->phoneCode = c.storedCode;
            ProfileStore::write(profile);
        }
        // A known earlier value lets the test tell "left alone" from "cleared", and keeps the "AX"
        // of one case from leaking into the next.
        Defaults::set(DefaultsKeys::countryCodeUser, std::string("before"));
        auto picker = std::make_shared<FakeCountryPicker>();
        CountryCodePresenter presenter;
        presenter.view = picker.get();
        presenter.countryCodeAnswered(CountryCodeModel{c.list, {}});
        // The state starts empty with each new presenter, so without a match it holds nothing
        // while the defaults still read "before".
        EXPECT_EQ(presenter.state().userCountry, c.chosen);
        EXPECT_EQ(Defaults::get(DefaultsKeys::countryCodeUser), c.chosen.value_or("before"));
    }
}

// googletest builds a new fixture for each test, so logs and presenter state start empty. The
// picker member is the view's only owner.
struct InterestNewPresenterTest : ::testing::Test {
    std::shared_ptr<FakeInterestPicker> picker = std::make_shared<FakeInterestPicker>();
    std::shared_ptr<FakeInterestRequests> requests = std::make_shared<FakeInterestRequests>();
    InterestNewPresenter presenter;

    void SetUp() override {
        presenter.view = picker.get();
        presenter.interactor = requests;
    }
};

TEST_F(InterestNewPresenterTest, EachRequestIsSentAndItsAnswerKept) {
    const auto& state = presenter.state();
    EXPECT_FALSE(state.genres || state.save || state.profile || state.newsToken);
    presenter.loadGenres();
    presenter.save({3, 5});
    // One call sends two requests, the news token first and the profile second, each with a load
    // state of its own.
    presenter.refreshSession("host");
    EXPECT_EQ(requests->sent, (std::vector<std::string>{"genres", "save 2", "news host", "profile"}));
    EXPECT_TRUE(state.genres->isLoading() && state.save->isLoading() && state.profile->isLoading() &&
                state.newsToken->isLoading());

    InterestNewEntity genres;
    genres.data = std::vector<InterestData>{InterestData{1, "Drama", ""}};
    presenter.genreAnswered(genres);
    presenter.interestAnswered(ApiFailure{ApiFailure::Kind::decode, "Internal Error"});
    // This answer arrived and decoded, but its status code is not 0: the presenter keeps it as a
    // failure with the client message as its text.
    ProfileModel refused;
    refused.status.code = 13;
    refused.status.messageClient = "Session expired";
    presenter.profileAnswered(refused);
    // An answer without a token counts as loaded with an empty string, not as a failure.
    presenter.newsTokenAnswered(TrendingModel{});
    EXPECT_EQ(state.genres->value()->data->size(), 1u);
    EXPECT_EQ(*state.save->failure(), "Internal Error");
    EXPECT_EQ(*state.profile->failure(), "Session expired");
    EXPECT_EQ(*state.newsToken, LoadState<std::string>::loaded(""));
    // Four requests log "loading" only three times. The failed save shows its error, while the
    // refused profile leaves nothing but "idle" in the log: its "Session expired" is found only in
    // the state.
    EXPECT_EQ(picker->calls, (std::vector<std::string>{"loading", "loading", "loading", "idle", "genres 1",
                                                       "idle", "error Internal Error", "idle", "idle"}));
}

TEST_F(InterestNewPresenterTest, AnAnswerAfterThePickerHasGoneIsKeptAndShownNowhere) {
    presenter.refreshSession("host");
    picker.reset();
    // A default model carries no refusal, so it is kept as a value even though nobody is left to
    // show it.
    presenter.profileAnswered(ProfileModel{});
    presenter.newsTokenAnswered(ApiFailure{ApiFailure::Kind::network, "offline"});
    EXPECT_FALSE(presenter.view);
    EXPECT_NE(presenter.state().profile->value(), nullptr);
    EXPECT_EQ(*presenter.state().newsToken->failure(), "offline");
}

} // namespace
} // namespace orvo::testing
