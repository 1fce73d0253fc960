#pragma once

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIView.hpp"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class UIButton;
} // namespace platform

namespace orvo {

// A menu of text entries that opens under an anchor view: a column of rows in the anchor's
// top-level view, placed at the anchor's bottom-left plus `bottomOffset`. A choice closes it and
// reaches `selectionAction`; only one menu shows at a time per object.
class DropDown : public virtual platform::Object {
public:
    static constexpr platform::CGFloat kRowHeight = 40;
    static constexpr platform::CGFloat kMinimumWidth = 160;

    std::vector<std::string> dataSource;
    platform::WeakRef<platform::UIView> anchorView;
    platform::CGPoint bottomOffset{};
    platform::UIColor backgroundColor = platform::UIColor::white();
    platform::UIColor textColor = platform::UIColor::black();
    platform::UIColor shadowColor = platform::UIColor::black();
    std::function<void(std::size_t index, const std::string& item)> selectionAction;

    // Opens the menu (nothing without an anchor in a view tree).
    void show();
    void hide();
    bool isShown() const { return menu_ != nullptr; }
    // A person's choice of the entry at `index`; an index outside the entries does nothing.
    void select(std::size_t index);
    // The open menu's view, or nullptr.
    platform::UIView* menuView() const { return menu_.get(); }

private:
    void entryTapped(platform::UIButton* row);

    std::shared_ptr<platform::UIView> menu_;
};

} // namespace orvo
