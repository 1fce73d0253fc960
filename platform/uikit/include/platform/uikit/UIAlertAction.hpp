/*
 * Holds one alert button's title, style, enabled flag and handler. Actions are passed around as
 * shared pointers, and the title and style stay fixed after construction while the enabled flag
 * can change.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

class UIAlertAction;
enum class UIAlertActionStyle { defaultStyle, cancel, destructive };

// A button of an alert.
class UIAlertAction {
public:
    using Handler = std::function<void(UIAlertAction&)>;

    UIAlertAction(std::string title, UIAlertActionStyle style, Handler handler = {})
        : title_(std::move(title)), style_(style), handler_(std::move(handler)) {}
    static std::shared_ptr<UIAlertAction> make(std::string title, UIAlertActionStyle style,
                                               Handler handler = {}) {
        return std::make_shared<UIAlertAction>(std::move(title), style, std::move(handler));
    }

    const std::string& title() const { return title_; }
    UIAlertActionStyle style() const { return style_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    // There is no public accessor for handler_, so the alert controller needs friendship to reach
    // it. The handler is empty by default, and calling an empty std::function throws, so test it
    // first.
    friend class UIAlertController;
    std::string title_;
    UIAlertActionStyle style_;
    Handler handler_;
    bool enabled_ = true;
};

using UIAlertActionPtr = std::shared_ptr<UIAlertAction>;

} // namespace platform
