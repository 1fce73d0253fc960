#pragma once

#include "platform/uikit/CAGradientLayer.hpp"
#include "platform/uikit/UIVisualEffectView.hpp"

#include <memory>
#include <utility>
#include <vector>

namespace orvo {

// A three-colour linear gradient at an angle, its middle transition placed by colorRatio and
// softened by fadeIntensity, with an optional light blur beneath translucent colours. The
// gradient layer is made at the first drawing pass; before it, setters only store their values.
class OrvoGradient : public platform::UIView {
public:
    explicit OrvoGradient(const platform::CGRect& frame = {});
    explicit OrvoGradient(const platform::NSCoder& coder);

    const platform::UIColor& firstColor() const { return firstColor_; }
    void setFirstColor(platform::UIColor color);
    const platform::UIColor& secondColor() const { return secondColor_; }
    void setSecondColor(platform::UIColor color);
    const platform::UIColor& threeColor() const { return threeColor_; }
    void setThreeColor(platform::UIColor color);
    // Degrees; what is stored is the written angle shifted by 45 (0 paints top to bottom).
    float angle() const { return angle_; }
    void setAngle(float degrees);
    float colorRatio() const { return colorRatio_; }
    void setColorRatio(float ratio);
    float fadeIntensity() const { return fadeIntensity_; }
    void setFadeIntensity(float intensity);
    bool isBlur() const { return isBlur_; }
    void setIsBlur(bool blur);
    float blurOpacity() const { return blurOpacity_; }
    void setBlurOpacity(float opacity);

    const std::shared_ptr<platform::CAGradientLayer>& gradientLayer() const { return gradientLayer_; }
    const std::shared_ptr<platform::UIVisualEffectView>& blurView() const { return blurView_; }
    const std::shared_ptr<platform::CALayer>& blurLayer() const { return blurLayer_; }

    void updateColors();
    void updateLocations();
    void updateBlur();
    // Start and end points for the stored angle.
    std::pair<platform::CGPoint, platform::CGPoint> gradientPoints() const;
    std::vector<double> gradientLocations() const;
    void applyAngle();

    void draw(const platform::CGRect& rect) override;

private:
    platform::UIColor firstColor_ = platform::UIColor::white();
    platform::UIColor secondColor_ = platform::UIColor::white();
    platform::UIColor threeColor_ = platform::UIColor::white();
    float angle_ = 45;
    float colorRatio_ = 0.5f;
    float fadeIntensity_ = 0;
    bool isBlur_ = false;
    float blurOpacity_ = 0;
    std::shared_ptr<platform::UIVisualEffectView> blurView_;
    std::shared_ptr<platform::CALayer> blurLayer_;
    std::shared_ptr<platform::CAGradientLayer> gradientLayer_;
};

} // namespace orvo
