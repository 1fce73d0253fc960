#pragma once

#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIView.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::detail {

// A table's section index: a narrow column of titles along its right edge, each a button that
// reports its position when touched.
class UITableViewIndex : public UIView {
public:
    static constexpr CGFloat width = 20;
    static constexpr CGFloat entryHeight = 15;

    explicit UITableViewIndex(std::function<void(int)> touched);

    const std::vector<std::string>& titles() const { return titles_; }
    void setTitles(std::vector<std::string> titles);
    void setTitleColor(UIColor color);
    UIButton* entry(std::size_t position) const;

    void layoutSubviews() override;

private:
    std::function<void(int)> touched_;
    std::vector<std::string> titles_;
    std::vector<std::shared_ptr<UIButton>> entries_;
    UIColor titleColor_ = UIColor::rgb255(0, 122, 255);
};

} // namespace platform::detail
