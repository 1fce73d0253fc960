#pragma once

#include "platform/uikit/Geometry.hpp"

namespace platform {

// The display. By default a 390 x 844 point screen at scale 3 (1170 x 2532 pixels) with a 47 point
// status bar and a 34 point home indicator; tests may change it and call reset() afterwards.
class UIScreen {
public:
    static UIScreen& main();

    CGRect bounds() const { return {0, 0, size_.width, size_.height}; }
    double scale() const { return scale_; }
    CGRect nativeBounds() const { return {0, 0, size_.width * scale_, size_.height * scale_}; }
    double nativeScale() const { return scale_; }
    // The insets a full-screen window keeps clear (status bar, home indicator).
    UIEdgeInsets safeAreaInsets() const { return safeArea_; }

    // Whether the screen is being recorded or mirrored. A change posts
    // capturedDidChangeNotification on the default notification centre.
    static constexpr const char* capturedDidChangeNotification = "UIScreenCapturedDidChangeNotification";
    bool isCaptured() const { return captured_; }
    void setCaptured(bool captured);

    void configure(CGSize size, double scale, UIEdgeInsets safeAreaInsets);
    // Size, scale and insets back to the defaults; not captured.
    void reset();

private:
    UIScreen() { reset(); }

    CGSize size_;
    double scale_ = 3;
    UIEdgeInsets safeArea_;
    bool captured_ = false;
};

} // namespace platform
