#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UITableViewCell.hpp"

#include <functional>
#include <memory>

namespace orvo {

// One answer choice of the quiz panel: a full-width rounded button.
class AnswerChoiceCell : public platform::UITableViewCell {
public:
    AnswerChoiceCell();

    std::shared_ptr<platform::UIButton> answerButton;
    // Runs on a tap of the button; the screen sets it when it configures the row.
    std::function<void(const platform::UIButton&)> onAnswer;

    void layoutSubviews() override;
};

} // namespace orvo
