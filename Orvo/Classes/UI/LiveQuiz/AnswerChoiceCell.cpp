/*
 * Builds a table cell filled by one button and passes the button's taps to onAnswer.
 */
#include "Classes/UI/LiveQuiz/AnswerChoiceCell.hpp"

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

namespace orvo {

AnswerChoiceCell::AnswerChoiceCell() {
    setBackgroundColor(platform::UIColor::clear());
    contentView()->setBackgroundColor(platform::UIColor::clear());
    answerButton = std::make_shared<platform::UIButton>();
    answerButton->titleLabel()->setFont(platform::UIFont::boldSystemFont(15));
    answerButton->setTitleColor(platform::UIColor::white(), platform::normal);
    answerButton->setContentHorizontalAlignment(platform::UIControlContentHorizontalAlignment::left);
    answerButton->setContentEdgeInsets({0, 16, 0, 16});
    answerButton->layer()->setCornerRadius(20);
    answerButton->setAccessibilityIdentifier("quiz.answer");
    contentView()->addSubview(answerButton);
    // onAnswer is looked up at each tap, so a reused cell calls the handler set last, and a tap
    // with none set does nothing. The control is the button this action was added to, which makes
    // the cast valid.
    answerButton->addAction(platform::touchUpInside, [this](platform::UIControl& control) {
        if (onAnswer) {
            onAnswer(static_cast<const platform::UIButton&>(control));
        }
    });
}

void AnswerChoiceCell::layoutSubviews() {
    UITableViewCell::layoutSubviews();
    const auto bounds = contentView()->bounds();
    // A 320 by 60 content view gives a button of 304 by 50.
    answerButton->setFrame({8, 5, bounds.size.width - 16, bounds.size.height - 10});
}

} // namespace orvo
