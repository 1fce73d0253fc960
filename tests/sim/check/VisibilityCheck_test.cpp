/*
 * Plants one visible fault after another on a simulated screen and expects VisibilityCheck to
 * report it under the right rule, then shows near misses that must stay silent. In the
 * parameterised cases a lambda builds the fault into a root view, check() puts that view on
 * screen, commits it and runs the check, and the test searches the findings by rule and view.
 * Later tests cover text hidden by a dimming view, a window in front or a card, mostly pairing
 * text that must not be reported with text that must. The last two tests need no screen: they
 * parse exception lines and match them against findings made by hand.
 */
#include "check/VisibilityCheck.hpp"
#include "check/VisibilityExceptions.hpp"

#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/SelectionIndicator.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionView.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UICollectionViewFlowLayout.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIImageCatalogue.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIScrollView.hpp"
#include "platform/uikit/UITextField.hpp"
#include "platform/uikit/UIWindow.hpp"
#include "platform/uikit/ViewQuery.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform;
using orvo::sim::VisibilityCheck;
using orvo::sim::VisibilityExceptions;
using orvo::sim::VisibilityFinding;

// A screen of its own class, so that findings name it.
class PlantedScreen : public UIViewController {};

// Black is the default because check() gives the root a white background: a label planted for
// another rule then raises no contrast finding of its own.
std::shared_ptr<UILabel> label(const std::string& text, CGRect frame, UIColor colour = UIColor::black()) {
    auto made = std::make_shared<UILabel>(frame);
    made->setText(text);
    made->setTextColor(colour);
    return made;
}

// A strip of three tabs 130 points wide at `top`, `selected` the chosen one, with its indicator at
// `bar` (in the strip).
std::shared_ptr<UIView> tabStrip(CGRect bar, std::size_t selected, CGFloat top = 100) {
    auto strip = std::make_shared<UIView>(CGRect{0, top, 390, 45});
    for (std::size_t i = 0; i < 3; ++i) {
        // The tabs start at 0, 130 and 260, so they fill the strip's 390 points without a gap and
        // a bar's x alone tells which tab it lies under.
        auto tab = std::make_shared<UIButton>(CGRect{130.0 * static_cast<CGFloat>(i), 0, 130, 45});
        tab->setTitle("Tab " + std::to_string(i));
        tab->setTitleColor(UIColor::black());
        // A `selected` of 3 or more would leave the strip with no chosen tab.
        tab->setSelected(i == selected);
        strip->addSubview(tab);
    }
    auto indicator = std::make_shared<UIView>(bar);
    indicator->setBackgroundColor(UIColor::red());
    // The indicator cases look for this identifier in the finding, written there as
    // #tabStrip.indicator.
    indicator->setAccessibilityIdentifier(kSelectionIndicatorIdentifier);
    strip->addSubview(indicator);
    return strip;
}

// Twelve cells of a grid whose flow layout puts its rows `spacing` points apart (a negative spacing
// draws each row over the one before).
class Grid : public UICollectionViewDataSource {
public:
    int numberOfItems(UICollectionView&, int) override { return 12; }
    std::shared_ptr<UICollectionViewCell> cellForItem(UICollectionView& view, IndexPath path) override {
        // The identifier has to be the one make() registers the cell class under.
        return view.dequeueReusableCell("cell", path);
    }
    // Four cells of 100 points do not fit in 390, so a row holds at most three and the twelve
    // cells take at least four rows. Rows are 60 tall: a spacing of -20 starts each row 40 points
    // below the one before, so they overlap by 20, while a spacing of 10 leaves a clear gap.
    std::shared_ptr<UICollectionView> make(CGFloat spacing) {
        auto layout = std::make_shared<UICollectionViewFlowLayout>();
        layout->itemSize = {100, 60};
        layout->minimumLineSpacing = spacing;
        auto grid = std::make_shared<UICollectionView>(CGRect{0, 100, 390, 400}, layout);
        grid->registerClass<UICollectionViewCell>("cell");
        grid->setDataSource(this);
        return grid;
    }
};

// The findings of one rule, a line each.
std::string describedFindings(const std::vector<VisibilityFinding>& findings, const std::string& rule) {
    // The text stays empty when the rule found nothing, so a name's absence from it proves little
    // alone; the tests that use it also expect another label to be listed.
    std::string text;
    for (const auto& finding : findings)
        if (finding.rule == rule)
            text += finding.describe() + "\n";
    return text;
}

struct PlantedCase {
    // Becomes the last part of the test's name, so it has to be unique among the cases and hold
    // only letters, digits and underscores.
    const char* name;
    // Compared whole with the finding's rule, whereas `view` only has to occur somewhere in the
    // finding's view.
    const char* rule;
    // Builds the screen's content into its root view.
    std::function<void(UIView& root, Grid& grid)> plant;
    // The view the finding names (part of its description).
    const char* view;
};

// Serves the parameterised test and the plain ones alike; GetParam() has a value only in the
// former, so check() takes the planting function as an argument.
class PlantedFault : public support::UIKitFixture, public ::testing::WithParamInterface<PlantedCase> {
protected:
    std::vector<VisibilityFinding> check(const std::function<void(UIView&, Grid&)>& plant) {
        auto screen = std::make_shared<PlantedScreen>();
        // Set before planting, so that a case can replace it, as the dimming test does with black.
        screen->view()->setBackgroundColor(UIColor::white());
        plant(*screen->view(), grid);
        show(screen);
        // Pending changes have to be committed before the check runs, or it would look at a screen
        // that is not finished.
        CATransaction::flush();
        VisibilityCheck check;
        // The rawLocalisationKey case shows this same string on its label, so the two have to
        // change together.
        check.setLocalizationKeys({"login.placeholder.password"});
        return check.run();
    }
    // Takes in each rule's findings, so comparing the result with an empty string both demands a
    // clean screen and prints whatever turned up.
    static std::string all(const std::vector<VisibilityFinding>& findings) {
        std::string text;
        for (const auto& finding : findings)
            text += finding.describe() + "\n";
        return text;
    }
    // Held by the fixture because a collection view gets a plain pointer to it as its data source:
    // a Grid local to the planting lambda would be gone by the time the screen is shown.
    Grid grid;
};

// Each rule catches the fault planted for it, on the screen that holds it.
TEST_P(PlantedFault, IsFound) {
    const PlantedCase& c = GetParam();
    auto findings = check(c.plant);
    // Other findings on the same screen do not fail the case, and of several matches the last is
    // kept.
    const VisibilityFinding* found = nullptr;
    for (const auto& finding : findings)
        if (finding.rule == c.rule && finding.view.find(c.view) != std::string::npos)
            found = &finding;
    ASSERT_NE(found, nullptr) << all(findings);
    // rfind from position 0 can match only at the very start, so the screen is checked for each
    // case except imageNotInTheCatalogue, whose finding names the lookup instead of a view on a
    // screen.
    if (std::string(c.view).rfind("UIImage.named", 0) != 0) {
        EXPECT_EQ(found->screen, "PlantedScreen") << found->describe();
    }
}

// The closing lambda names each test after its case, as in
// Rules/PlantedFault.IsFound/whiteOnWhite, so a single one can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(
    Rules, PlantedFault,
    ::testing::Values(
        PlantedCase{"titleZeroPointsWide", "fit",
                    [](UIView& root, Grid&) {
                        // Only the width is at fault: the height of 21 is the one the readable
                        // labels have too.
                        root.addSubview(label("My List", {100, 60, 0, 21}));
                    },
                    "\"My List\""},
        PlantedCase{"textCutWithoutEllipsis", "fit",
                    [](UIView& root, Grid&) {
                        auto cut = label("Continue watching where you left off", {20, 60, 80, 21});
                        // Clipping is what makes this a fault: the clean screen shows the same
                        // text at the same width of 80 with the default mode, which ends it in an
                        // ellipsis, and expects no finding.
                        cut->setLineBreakMode(NSLineBreakMode::byClipping);
                        root.addSubview(cut);
                    },
                    "\"Continue watching"},
        PlantedCase{"wrappedTextTallerThanItsFrame", "fit",
                    [](UIView& root, Grid&) {
                        auto cut = label("A description that needs three lines or more at this width",
                                         {20, 60, 120, 21});
                        // Zero means no limit on lines, so the text wraps at 120 points and needs
                        // far more than the 21 points of height it has; the clean screen gives the
                        // same text 80.
                        cut->setNumberOfLines(0);
                        cut->setLineBreakMode(NSLineBreakMode::byWordWrapping);
                        root.addSubview(cut);
                    },
                    "\"A description"},
        PlantedCase{"whiteOnWhite", "contrast",
                    [](UIView& root, Grid&) {
                        root.addSubview(label("Catch-up", {20, 60, 200, 21}, UIColor::white()));
                    },
                    "\"Catch-up\""},
        PlantedCase{"greyOnAPictureOfGrey", "contrast",
                    [](UIView& root, Grid&) {
                        auto picture = std::make_shared<UIImageView>(CGRect{0, 40, 390, 80});
                        // The picture spans y 40 to 120 and the label 60 to 81, so the grey of
                        // 0.35 has to be judged against the picture's 0.25. Against the white root
                        // it would stand out well, and the fault would be missed.
                        picture->setImage(UIImage::make({390, 80}, "poster", UIColor::white(0.25)));
                        root.addSubview(picture);
                        root.addSubview(label("On the poster", {20, 60, 200, 21}, UIColor::white(0.35)));
                    },
                    "\"On the poster\""},
        PlantedCase{"placeholderDarkOnDark", "contrast",
                    [](UIView& root, Grid&) {
                        auto field = std::make_shared<UITextField>(CGRect{20, 60, 300, 36});
                        field->setBackgroundColor(UIColor::white(0.2));
                        // Only the colour is given. The field has no text of its own, so the
                        // placeholder is what shows, at 0.3 on the field's 0.2.
                        NSAttributedString placeholder(
                            "Search followers",
                            TextAttributes{std::nullopt, UIColor::white(0.3), std::nullopt, std::nullopt});
                        field->setAttributedPlaceholder(placeholder);
                        root.addSubview(field);
                    },
                    "UITextField"},
        PlantedCase{"buttonUnderAnotherView", "covered",
                    [](UIView& root, Grid&) {
                        auto button = std::make_shared<UIButton>(CGRect{20, 60, 120, 44});
                        button->setTitle("Share");
                        button->setAccessibilityIdentifier("share");
                        root.addSubview(button);
                        // Added after the button, so it lies in front, and it reaches past the
                        // button on each side: x 10 to 170 over 20 to 140, y 50 to 130 over 60 to
                        // 104.
                        root.addSubview(std::make_shared<UIView>(CGRect{10, 50, 160, 80}));
                    },
                    "#share"},
        PlantedCase{"gridRowsDrawnOverEachOther", "overlap",
                    [](UIView& root, Grid& grid) { root.addSubview(grid.make(-20)); }, "UICollectionView"},
        PlantedCase{"rowBelowAContainerThatDoesNotScroll", "reach",
                    [](UIView& root, Grid&) {
                        auto box = std::make_shared<UIView>(CGRect{0, 60, 390, 200});
                        box->setClipsToBounds(true);
                        box->addSubview(label("Row 1", {20, 20, 200, 21}));
                        // Starts 20 points below the box's lower edge at 200, where the clipping
                        // hides it. The same frame inside the clean screen's scroll view is fine,
                        // because there it can be scrolled to.
                        box->addSubview(label("Row 9", {20, 220, 200, 21}));
                        root.addSubview(box);
                    },
                    "\"Row 9\""},
        PlantedCase{"titleRunningOffTheLeftEdge", "reach",
                    [](UIView& root, Grid&) {
                        // The first 40 points of the label lie left of the screen, where no
                        // scrolling can bring them into view.
                        root.addSubview(label("Live now", {-40, 60, 200, 21}));
                    },
                    "\"Live now\""},
        PlantedCase{"rawLocalisationKey", "key",
                    [](UIView& root, Grid&) {
                        root.addSubview(label("login.placeholder.password", {20, 60, 300, 21}));
                    },
                    "\"login.placeholder.password\""},
        PlantedCase{"catalogueImageWithoutAPicture", "image",
                    [](UIView& root, Grid&) {
                        // Gives the name a size but no glyph; the clean screen registers a glyph
                        // for its image as well.
                        UIImage::registerNamed("ic_planted", {24, 24});
                        root.addSubview(std::make_shared<UIImageView>(UIImage::named("ic_planted")));
                    },
                    "UIImageView"},
        PlantedCase{"imageNotInTheCatalogue", "image",
                    [](UIView& root, Grid&) {
                        // The lookup itself is the fault here, so the finding names the call and
                        // not the image view.
                        auto view = std::make_shared<UIImageView>(UIImage::named("ic_not_there"));
                        root.addSubview(view);
                    },
                    "UIImage.named(\"ic_not_there\")"},
        PlantedCase{"toggleTooNarrowForOneLetter", "ellipsis",
                    [](UIView& root, Grid&) {
                        // Being cut is not enough for this rule: the clean screen's label is cut
                        // as well, but its 80 points leave room for letters before the ellipsis,
                        // which 25 points here do not.
                        auto toggle = std::make_shared<UIButton>(CGRect{300, 60, 25, 44});
                        toggle->setTitle("Show");
                        toggle->setTitleColor(UIColor::black());
                        root.addSubview(toggle);
                    },
                    "\"Show\""},
        PlantedCase{"indicatorZeroPointsWide", "indicator",
                    [](UIView& root, Grid&) {
                        // The bar starts where the selected tab does, so its width is the only
                        // thing wrong.
                        root.addSubview(tabStrip({0, 0, 0, 2}, 0));
                    },
                    "#tabStrip.indicator"},
        PlantedCase{"indicatorUnderAnotherTab", "indicator",
                    [](UIView& root, Grid&) {
                        // The bar spans 130 to 260, which is tab 1, while tab 0 is the selected
                        // one.
                        root.addSubview(tabStrip({130, 43, 130, 2}, 0));
                    },
                    "#tabStrip.indicator"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same screens made right give no finding at all.
TEST_F(PlantedFault, ScreensMadeRightAreClean) {
    UIImage::removeAllNamed(); // and the names other cases asked for in vain
    auto findings = check([](UIView& root, Grid& grid) {
        root.addSubview(label("My List", {100, 20, 120, 21}));
        root.addSubview(label("Continue watching where you left off", {20, 40, 80, 21})); // ends in "…"
        auto wrapped = label("A description that needs three lines or more at this width", {20, 60, 120, 80});
        wrapped->setNumberOfLines(0);
        root.addSubview(wrapped);
        auto button = std::make_shared<UIButton>(CGRect{200, 40, 120, 44});
        button->setTitle("Share");
        button->setTitleColor(UIColor::black());
        root.addSubview(button);
        root.addSubview(grid.make(10));
        auto scroll = std::make_shared<UIScrollView>(CGRect{0, 520, 390, 200});
        // The content is twice as tall as the view, so the row at 220 to 241 lies below the
        // visible 200 points but within reach.
        scroll->setContentSize({390, 400});
        scroll->addSubview(label("Row 9", {20, 220, 200, 21}));
        root.addSubview(scroll);
        UIImage::registerNamed("ic_mapped", {24, 24});
        registerImageGlyph("ic_mapped", {"Material Icons", "\xee\x97\x84", UIColor::black()});
        root.addSubview(std::make_shared<UIImageView>(UIImage::named("ic_mapped")));
        // The bar spans 260 to 390, exactly the selected third tab.
        root.addSubview(tabStrip({260, 43, 130, 2}, 2, 760));
        // Text an opaque view is drawn over is hidden, not hard to read.
        root.addSubview(label("Behind the list", {20, 300, 200, 21}, UIColor::white()));
        // Covers y 290 to 330 and so the whole label at 300 to 321; it has to be added after the
        // label to be drawn over it.
        auto list = std::make_shared<UIView>(CGRect{0, 290, 390, 40});
        list->setBackgroundColor(UIColor::white());
        root.addSubview(list);
        // A pop-up's dimming covers what is behind it by design.
        auto dimming = std::make_shared<UIView>(CGRect{0, 0, 390, 844});
        dimming->setBackgroundColor(UIColor::rgba(0, 0, 0, 0.3));
        root.addSubview(dimming);
    });
    EXPECT_EQ(all(findings), "");
    // Glyphs are registered for the whole program, so they are taken out again before another test
    // runs.
    removeAllImageGlyphs();
}

// Text behind a pop-up's dimming is not there to be read: a list's white name half under the sign-in
// prompt's white card read "white on white" from the card. A small tinted view over text does not
// hide it.
TEST_F(PlantedFault, TextBehindAPopUpsDimmingIsNotRead) {
    auto findings = check([](UIView& root, Grid&) {
        // On black the white name reads well, so a contrast finding for it could come only from
        // the white card.
        root.setBackgroundColor(UIColor::black());
        root.addSubview(label("Bayu Moves", {88, 270, 174, 24}, UIColor::white()));
        root.addSubview(label("Tinted", {20, 700, 200, 21}, UIColor::white()));
        auto tint = std::make_shared<UIView>(CGRect{0, 690, 390, 40});
        // At 0.95 the tint leaves white text on nearly white, which has to be reported. It spans
        // the screen's width but only 40 points of height, so it must not pass for a pop-up's
        // dimming.
        tint->setBackgroundColor(UIColor::white().withAlphaComponent(0.95));
        root.addSubview(tint);
        // Ends at 680, above the tinted label at 700, so that label stays outside the dimmed area.
        auto dimming = std::make_shared<UIView>(CGRect{0, 0, 390, 680});
        dimming->setBackgroundColor(UIColor::black().withAlphaComponent(0.6));
        // The card's top at 282.5 cuts through the name, which spans 270 to 294.
        auto card = std::make_shared<UIView>(CGRect{45, 282.5, 300, 230});
        card->setBackgroundColor(UIColor::white());
        dimming->addSubview(card);
        root.addSubview(dimming);
    });
    const std::string contrast = describedFindings(findings, "contrast");
    EXPECT_EQ(contrast.find("Bayu Moves"), std::string::npos) << contrast;
    EXPECT_NE(contrast.find("\"Tinted\""), std::string::npos) << contrast;
}

// A window in front that leaves the one behind in sight (a full-screen presentation's window whose
// presented view paints only itself) hides the text its opaque views are drawn over: the pill row's
// white titles under a story viewer read "white on white" from the viewer's own picture, not from
// anything a person sees. Text it does not cover is still checked.
TEST_F(PlantedFault, TextUnderAnOpaqueViewOfAWindowInFrontIsHidden) {
    // Built by hand because check() runs as soon as its one screen is shown, and here a second
    // window has to come up first.
    auto screen = std::make_shared<PlantedScreen>();
    screen->view()->setBackgroundColor(UIColor::white());
    screen->view()->addSubview(label("Video+", {20, 60, 100, 21}, UIColor::white()));
    screen->view()->addSubview(label("Uncovered", {20, 700, 200, 21}, UIColor::white()));
    show(screen);
    auto front = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
    // Reaches down to 600, over the label at 60 and short of the one at 700. The window itself is
    // given no background.
    auto viewer = std::make_shared<UIView>(CGRect{0, 0, 390, 600});
    viewer->setBackgroundColor(UIColor::white());
    front->addSubview(viewer);
    front->makeKeyAndVisible();
    CATransaction::flush();
    const auto findings = VisibilityCheck().run();
    // Guards the premise: were the window behind not counted as visible, its text would go
    // unreported for a different reason.
    ASSERT_EQ(ViewQuery::visibleWindows().size(), 2u) << "the window behind stays in sight";
    const std::string contrast = describedFindings(findings, "contrast");
    EXPECT_EQ(contrast.find("Video+"), std::string::npos) << contrast;
    EXPECT_NE(contrast.find("\"Uncovered\""), std::string::npos) << contrast;
}

// Text whose lower part lies under an opaque card drawn after it (an alert's card over a list's
// red "LIVE" badge, its top just past the text's middle) is read on the part left in sight,
// against what shows there: the badge reads, white text on white above the card still does not.
TEST_F(PlantedFault, TextPartlyUnderAnOpaqueCardIsReadOnThePartInSight) {
    auto findings = check([](UIView& root, Grid&) {
        auto badge = std::make_shared<UIView>(CGRect{216, 360, 36, 16});
        badge->setBackgroundColor(UIColor::rgb255(250, 38, 47));
        auto live = label("LIVE", {0, 0, 36, 16}, UIColor::white());
        live->setFont(UIFont::boldSystemFont(10));
        live->setTextAlignment(NSTextAlignment::center);
        badge->addSubview(live);
        root.addSubview(badge);
        // Sits at the same height as the badge but straight on the white root, so the card leaves
        // the same share of it in sight and only the background differs.
        root.addSubview(label("Faint", {100, 360, 60, 16}, UIColor::white()));
        // The card's top at 368.5 leaves the upper 8.5 of the 16 points of both texts uncovered.
        auto card = std::make_shared<UIView>(CGRect{60, 368.5, 270, 100});
        card->setBackgroundColor(UIColor::rgb255(248, 248, 248));
        root.addSubview(card);
    });
    std::string contrast;
    for (const auto& finding : findings)
        if (finding.rule == "contrast")
            contrast += finding.describe() + "\n";
    EXPECT_EQ(contrast.find("\"LIVE\""), std::string::npos) << contrast;
    EXPECT_NE(contrast.find("\"Faint\""), std::string::npos) << contrast;
}

// An exception is a rule, a screen, a view and then the reason; blank lines and lines starting
// with # are skipped, and * stands for any screen.
TEST(VisibilityExceptionsFile, LetsTheNamedFindingsPassAndNoOthers) {
    std::string error;
    auto exceptions = VisibilityExceptions::parse(
        "# comment\n"
        "\n"
        "contrast CatchUpViewController #catchUp.list white on white: the player issue mends it\n"
        "fit * UINavigationBar titles are 0 wide: screenfix mends setupNavigationBar\n",
        error);
    ASSERT_TRUE(exceptions) << error;
    // The exception names #catchUp.list, which is not the finding's own view but the second name
    // in its last list, so a match there has to be enough.
    VisibilityFinding rowTitle{"contrast",
                               "CatchUpViewController",
                               "UILabel \"News\"",
                               "1.0:1",
                               {"#catchUp.title", "#catchUp.list", "UILabel"}};
    EXPECT_NE(exceptions->covering(rowTitle), nullptr);
    // Each copy differs from the covered finding in one field, so a refusal can be put down to
    // that field.
    VisibilityFinding elsewhere = rowTitle;
    elsewhere.screen = "HomeNewViewController";
    EXPECT_EQ(exceptions->covering(elsewhere), nullptr);
    VisibilityFinding otherRule = rowTitle;
    otherRule.rule = "fit";
    EXPECT_EQ(exceptions->covering(otherRule), nullptr);
    VisibilityFinding barTitle{
        "fit", "MyListViewController", "UILabel \"My List\"", "0 wide", {"UINavigationBar"}};
    EXPECT_NE(exceptions->covering(barTitle), nullptr);
}

// The number that opens each message is the line's place in the text with comment lines counted,
// which is why the unknown rule after "# ok" is reported at 2.
TEST(VisibilityExceptionsFile, RefusesALineWithoutAReasonOrWithAnUnknownRule) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c :
         {Case{"fit HomeNewViewController #title\n", "1: an exception needs RULE SCREEN VIEW and its reason"},
          Case{"# ok\nblurry * * looks soft\n", "2: unknown rule \"blurry\""}}) {
        std::string error;
        EXPECT_FALSE(VisibilityExceptions::parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

} // namespace
