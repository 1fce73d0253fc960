#pragma once

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class UIButton;
class UIPickerView;

class UIPickerViewDataSource : public virtual Object {
public:
    virtual int numberOfComponents(UIPickerView& picker) = 0;
    virtual int numberOfRows(UIPickerView& picker, int component) = 0;
};

// Every operation has the phone's default (no title, do nothing).
class UIPickerViewDelegate : public virtual Object {
public:
    virtual std::optional<std::string> titleForRow(UIPickerView& picker, int row, int component) {
        return ((void)picker, (void)row, (void)component, std::nullopt);
    }
    virtual void didSelectRow(UIPickerView& picker, int row, int component) {
        (void)picker, (void)row, (void)component;
    }
};

// Spinning wheels, one per component, side by side. Each wheel shows its selected row in the
// middle band with up to two rows above and below; the rows are buttons, so outlines and
// screenshots show them and a tap on one turns the wheel to it, as a flick would (the delegate is
// told). Selecting a row in code tells nobody.
class UIPickerView : public UIView {
public:
    static constexpr CGFloat rowHeight = 32;
    static constexpr int rowsAround = 2;

    explicit UIPickerView(const CGRect& frame = {0, 0, 320, 216});

    UIPickerViewDataSource* dataSource() const { return dataSource_.get(); }
    void setDataSource(UIPickerViewDataSource* dataSource);
    UIPickerViewDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(UIPickerViewDelegate* delegate);
    const UIColor& textColor() const { return textColor_; }
    void setTextColor(UIColor color);

    // Reads the data source again; selections beyond the new row counts move to the last row.
    void reloadAllComponents();
    int numberOfComponents() const { return static_cast<int>(selected_.size()); }
    int numberOfRows(int component) const;
    // The selected row of the component; -1 when it has no rows.
    int selectedRow(int component) const;
    void selectRow(int row, int component, bool animated);
    // A person turns the wheel to the row: it is selected and the delegate is told.
    void simulateSelect(int row, int component);

    void layoutSubviews() override;

private:
    void rebuildWheels();
    void refreshTitles();
    std::string titleFor(int row, int component);

    WeakRef<UIPickerViewDataSource> dataSource_;
    WeakRef<UIPickerViewDelegate> delegate_;
    UIColor textColor_ = UIColor::black();
    std::vector<int> rows_;
    std::vector<int> selected_;
    std::shared_ptr<UIView> band_;
    // Per component, the row buttons from the top: offsets -rowsAround to +rowsAround.
    std::vector<std::vector<std::shared_ptr<UIButton>>> wheels_;
};

} // namespace platform
