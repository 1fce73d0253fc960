// The presenters of the short-video web profile and web search over a recording page: the address
// each loads, a reload, and how each end of a load is kept and drawn (shown, failed with the
// failure's text, cancelled by a newer load); no request and no window. The demo service's bundle
// is the main bundle, as for the pages' own tests in this program: the service addresses are read
// once a process.
#include "Classes/UGC/TalentSearchWeb/SearchTalentPresenter.hpp"
#include "Classes/UGC/TalentUsersWeb/UsersTalentPresenter.hpp"
#include "Core/Network/Environment.hpp"
#include "Core/Storage/Defaults.hpp"
#include "Core/Storage/DefaultsKeys.hpp"

#include "support/AppServiceFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

using kits::http::Error;
using kits::http::ErrorKind;

// Runs the two presenters through the same cases against a page that writes down what it is asked
// to draw. A screen type supplies the presenter, its view protocol and the way a load starts; each
// test then ends the load by hand with pageFinished or pageFailed. The checks compare the load
// kept in the state with the lines drawn. A state turned into a line must already hold a load,
// since it is dereferenced untested.
std::string shown(const WebPageState& page) {
    if (page.load->isLoading()) {
        return page.isReload ? "reload" : "load " + page.address;
    }
    // A failure with an empty text still gives "failed: ", so it stays distinct from "shown".
    return page.load->value() ? "shown" : "failed: " + *page.load->failure();
}

template <class View> class RecordingPage : public View {
public:
    // The state becomes text at the call, so a line keeps what was drawn even when the load
    // changes later.
    void drawPage(const WebPageState& page) override { drawn.push_back(shown(page)); }
    std::vector<std::string> drawn;
};

// How each page is opened and starts its load.
struct Profile {
    using Presenter = UsersTalentPresenter;
    using View = UsersTalentViewProtocol;
    static void start(Presenter& presenter) { presenter.pageAppearing(); }
};

struct Search {
    using Presenter = SearchTalentPresenter;
    using View = SearchTalentViewProtocol;
    // This presenter has to be given its address before loadPage. It gets the one the profile
    // forms for the token "visitor", so one expected string serves both screens.
    static void start(Presenter& presenter) {
        presenter.open(shortVideoWebBase() + "/profile?platform=ios&header=0&footer=0&token=visitor");
        EXPECT_TRUE(presenter.loadPage());
    }
};

template <class Screen> class WebPagePresenterTest : public support::AppServiceFixture {
protected:
    void SetUp() override {
        support::AppServiceFixture::SetUp();
        Defaults::set(DefaultsKeys::token, std::string("visitor"));
        presenter->view = page.get();
    }

    std::unique_ptr<RecordingPage<typename Screen::View>> page =
        std::make_unique<RecordingPage<typename Screen::View>>();
    std::shared_ptr<typename Screen::Presenter> presenter = std::make_shared<typename Screen::Presenter>();
};

using Screens = ::testing::Types<Profile, Search>;
TYPED_TEST_SUITE(WebPagePresenterTest, Screens);

// One presenter serves the cases in turn, so from the second on each also checks that a start
// after an ended load draws "load" again and not "reload".
TYPED_TEST(WebPagePresenterTest, EachEndOfTheLoadIsKeptAndDrawn) {
    const std::string address = shortVideoWebBase() + "/profile?platform=ios&header=0&footer=0&token=visitor";
    struct Case {
        const char* name;
        std::function<void(typename TypeParam::Presenter&)> end;
        LoadState<bool> kept;
        std::vector<std::string> drawn;
    };
    const Case cases[] = {
        {"shown",
         [](auto& presenter) { presenter.pageFinished(); },
         LoadState<bool>::loaded(true),
         {"load " + address, "shown"}},
        {"no connection",
         [](auto& presenter) {
             presenter.pageFailed(Error{ErrorKind::cannotConnectToHost, "Could not connect", ""});
         },
         LoadState<bool>::failed("Could not connect"),
         {"load " + address, "failed: Could not connect"}},
        {"a failure without a text",
         [](auto& presenter) {
             presenter.pageFailed(Error{ErrorKind::unknown, "", ""});
         },
         LoadState<bool>::failed(""),
         {"load " + address, "failed: "}},
        {"cancelled by a newer load",
         [](auto& presenter) {
             // The end of the cancelled load must not overwrite the state: it stays loading and no
             // second line is drawn.
             presenter.pageFailed(Error{ErrorKind::cancelled, "cancelled", ""});
         },
         LoadState<bool>::loading(),
         {"load " + address}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        this->page->drawn.clear();
        TypeParam::start(*this->presenter);
        EXPECT_EQ(this->presenter->state().page.address, address);
        c.end(*this->presenter);
        EXPECT_EQ(*this->presenter->state().page.load, c.kept);
        EXPECT_EQ(this->page->drawn, c.drawn);
    }
}

TYPED_TEST(WebPagePresenterTest, APullReloadsThePageShownAndAnEndAfterThePageLeftIsKeptOnly) {
    TypeParam::start(*this->presenter);
    this->presenter->pageFinished();
    this->presenter->reloadPulled();
    EXPECT_TRUE(this->presenter->state().page.isReload);
    EXPECT_EQ(this->page->drawn.back(), "reload");
    // The fixture owns the page, so it can go while the reload is still under way. The end that
    // follows has nothing to draw on, yet must turn the kept load from loading to loaded.
    this->page.reset();
    this->presenter->pageFinished();
    EXPECT_EQ(*this->presenter->state().page.load, LoadState<bool>::loaded(true));
}

TEST(SearchTalentPresenter, WithoutAnAddressNothingLoadsAndOneThatFormsNoURLLeavesThePageBlank) {
    RecordingPage<SearchTalentViewProtocol> page;
    SearchTalentPresenter presenter;
    presenter.view = &page;
    // Having no address still returns true, while text that forms no URL returns false; the checks
    // at the end cover both calls at once.
    EXPECT_TRUE(presenter.loadPage());
    presenter.open("not a url");
    EXPECT_FALSE(presenter.loadPage());
    EXPECT_FALSE(presenter.state().page.load);
    EXPECT_TRUE(page.drawn.empty());
}

} // namespace
} // namespace orvo
