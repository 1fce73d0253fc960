#pragma once

#include "platform/uikit/UIView.hpp"

#include <memory>
#include <optional>

namespace platform {

enum class UIBlurEffectStyle { extraLight, light, dark, regular, prominent };

struct UIBlurEffect {
    UIBlurEffectStyle style = UIBlurEffectStyle::light;
};

// A view that blurs what lies behind it; screenshots show a translucent wash in the effect's tone.
// Subviews go into contentView.
class UIVisualEffectView : public UIView {
public:
    explicit UIVisualEffectView(std::optional<UIBlurEffect> effect);

    const std::optional<UIBlurEffect>& effect() const { return effect_; }
    void setEffect(std::optional<UIBlurEffect> effect) { effect_ = effect; }
    const std::shared_ptr<UIView>& contentView() const { return contentView_; }

    void layoutSubviews() override;
    void renderContent(RenderContext& context) override;

private:
    std::optional<UIBlurEffect> effect_;
    std::shared_ptr<UIView> contentView_;
};

} // namespace platform
