/*
 * Checks the index of section titles at the side of a table. The data source supplies the titles
 * and maps a touched entry to a section, and the table then scrolls that section's first row to
 * the top, as far as its content allows. The titles are taken up again on reloadData, so a test
 * that changes them must reload before it looks at the index.
 */
#include "platform/uikit/TapSimulator.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UITableView.hpp"
#include "platform/uikit/ViewQuery.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Five sections of 10 rows; the index maps its entries as told.
class Letters : public UITableViewDataSource {
public:
    int numberOfSections(UITableView&) override { return 5; }
    int numberOfRows(UITableView&, int) override { return 10; }
    std::shared_ptr<UITableViewCell> cellForRow(UITableView& table, IndexPath path) override {
        auto cell = table.dequeueReusableCell("Cell", path);
        cell->textLabel()->setText(std::to_string(path.section) + "." + std::to_string(path.row()));
        return cell;
    }
    std::vector<std::string> sectionIndexTitles(UITableView&) override { return titles; }
    int sectionForSectionIndexTitle(UITableView& table, const std::string& title, int index) override {
        // "#" is the fourth entry, index 3, but leads to section 4, so an entry's position and its
        // section can differ. The other titles go to the inherited mapping, which gives A, B and C
        // the sections 0, 1 and 2.
        return title == "#" ? 4 : UITableViewDataSource::sectionForSectionIndexTitle(table, title, index);
    }

    std::vector<std::string> titles{"A", "B", "C", "#"};
};

class TableSectionIndex : public support::UIKitFixture {
protected:
    void SetUp() override {
        UIKitFixture::SetUp();
        auto screen = std::make_shared<UIViewController>();
        show(screen);
        table = std::make_shared<UITableView>(screen->view()->bounds());
        table->registerClass<UITableViewCell>("Cell");
        table->setDataSource(&letters);
        screen->view()->addSubview(table);
        table->layoutIfNeeded();
    }

    Letters letters;
    std::shared_ptr<UITableView> table;
};

TEST_F(TableSectionIndex, TouchingAnEntryScrollsItsSectionToTheTop) {
    // An assertion, because the view is dereferenced right below.
    ASSERT_NE(table->sectionIndexView(), nullptr);
    EXPECT_EQ(table->sectionIndexView()->typeName(), "UITableViewIndex");
    EXPECT_EQ(table->sectionIndexTitles(), letters.titles);

    const struct {
        // No entry leads to the section shown just before it, so each tap has to move the table to
        // pass.
        std::string entry;
        int section;
    } cases[] = {{"C", 2}, {"B", 1}, {"#", 4}, {"A", 0}};
    for (const auto& c : cases) {
        // The entry is looked up by its text; cell texts such as "2.0" cannot be mistaken for one.
        TapSimulator::tap(*ViewQuery::find(c.entry));
        table->layoutIfNeeded();
        // A section near the end may have too few rows after it to reach the top, so the expected
        // offset is capped at the content height less the height of the view.
        const CGFloat top = std::min(table->rectForRow({c.section, 0}).minY(),
                                     table->contentSize().height - table->bounds().height());
        EXPECT_DOUBLE_EQ(table->contentOffset().y, top) << c.entry;
    }

    // The index stays along the right edge while the rows scroll under it.
    const CGRect index = ViewQuery::visibleRect(*table->sectionIndexView());
    EXPECT_EQ(index.maxX(), table->frame().maxX());
    EXPECT_EQ(index.height(), table->bounds().height());
}

TEST_F(TableSectionIndex, TheIndexFollowsTheDataOnReload) {
    letters.titles = {""};
    table->reloadData();
    table->layoutIfNeeded();
    EXPECT_EQ(table->sectionIndexTitles(), std::vector<std::string>{""});
    letters.titles.clear();
    table->reloadData();
    // With no titles left the index view is gone as soon as the reload returns, before any layout.
    EXPECT_EQ(table->sectionIndexView(), nullptr);
    // Touching an index that is not there is allowed and must leave the table where it is.
    table->touchSectionIndex(0);
    EXPECT_EQ(table->contentOffset().y, 0);
}

} // namespace
