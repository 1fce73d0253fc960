#pragma once

#include "platform/uikit/UILabel.hpp"

#include <string>

namespace orvo {

// A label whose text is a localisation key and which can be turned by whole degrees.
class LocalizeLabel : public platform::UILabel {
public:
    using platform::UILabel::UILabel;

    // The key, not the text it shows.
    const std::string& setText() const { return key_; }
    // Shows the localised text of `key` (the key itself when the app has none).
    void setSetText(std::string key);
    // Always 0: the rotation is not read back.
    int rotation() const { return 0; }
    // Turns the label by `degrees` clockwise.
    void setRotation(int degrees);

private:
    std::string key_;
};

} // namespace orvo
