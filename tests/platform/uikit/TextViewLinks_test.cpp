/*
 * Checks that a tap on a link run inside attributed text reaches the delegate, and that the URL is
 * opened only if the delegate agrees. The fixture builds one sentence with two links in a text
 * view that is not editable, and the delegate notes each URL with its range. Taps go either
 * through TapSimulator, which finds a run by its words, or straight to the view at a point.
 */
#include "platform/uikit/TapSimulator.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UITextView.hpp"
#include "support/UIKitFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

class LinkDelegate : public UITextViewDelegate {
public:
    bool shouldInteractWithURL(UITextView&, const std::string& url, TextRange range) override {
        asked.push_back(url + " @" + std::to_string(range.location) + "+" + std::to_string(range.length));
        return allow;
    }
    std::vector<std::string> asked;
    // Refusal is the starting answer, so a test has to opt in before a URL may open.
    bool allow = false;
};

class TextViewLinks : public support::UIKitFixture {
protected:
    void SetUp() override {
        UIKitFixture::SetUp();
        auto screen = std::make_shared<UIViewController>();
        show(screen);
        text = std::make_shared<UITextView>(CGRect{20, 100, 280, 80});
        text->setEditable(false);
        NSAttributedString sentence("You agree to our ");
        TextAttributes terms;
        terms.link = "https://example.org/terms";
        sentence.append(NSAttributedString("Terms", terms));
        sentence.append(NSAttributedString(" and "));
        TextAttributes privacy;
        privacy.link = "https://example.org/privacy";
        sentence.append(NSAttributedString("Privacy Policy", privacy));
        text->setAttributedText(sentence);
        text->setDelegate(&delegate);
        screen->view()->addSubview(text);
    }

    LinkDelegate delegate;
    std::shared_ptr<UITextView> text;
};

TEST_F(TextViewLinks, ATapOnALinkAsksTheDelegateWhichMayLetTheSystemOpenIt) {
    EXPECT_EQ(TapSimulator::tapLink("Terms").kind, TapResult::Kind::link);
    EXPECT_TRUE(UIApplication::shared().openedURLs().empty()) << "the delegate refused";
    delegate.allow = true;
    TapSimulator::tapLink("Privacy Policy");
    // "You agree to our " is 17 characters long, so "Terms" is 17+5. It ends at 22, and " and "
    // adds 5 more, which puts the 14 characters of "Privacy Policy" at 27.
    EXPECT_EQ(delegate.asked, (std::vector<std::string>{"https://example.org/terms @17+5",
                                                        "https://example.org/privacy @27+14"}));
    ASSERT_EQ(UIApplication::shared().openedURLs().size(), 1u);
    EXPECT_EQ(UIApplication::shared().openedURLs()[0].url, "https://example.org/privacy");
}

TEST_F(TextViewLinks, PlainTextAndUnselectableViewsTakeNoLinkTap) {
    auto plain = text->linkPoint("Terms");
    ASSERT_TRUE(plain.has_value());
    EXPECT_FALSE(text->tapLink({plain->x, plain->y + 60})) << "below the text";
    EXPECT_FALSE(text->linkAt({28, 10}).has_value()) << "on \"You\"";
    EXPECT_EQ(TapSimulator::tapLink("and").kind, TapResult::Kind::nothing) << "not a link run";
    text->setSelectable(false);
    // This is the very point linkPoint gave for "Terms", so only the selectable setting can
    // account for the refusal.
    EXPECT_FALSE(text->tapLink(*plain));
    EXPECT_TRUE(delegate.asked.empty());
}

} // namespace
