/*
 * Draws a three-colour gradient with an adjustable angle, colour position, fade and optional blur.
 * The gradient layer is made on the first draw; until then the setters mostly just store their
 * values, and drawing applies them all. Afterwards each setter refreshes the part of the layer it
 * affects.
 */
#include "Classes/CustomView/OrvoGradient.hpp"

#include <cmath>
#include <cstdint>

namespace orvo {

using namespace platform;

OrvoGradient::OrvoGradient(const CGRect& frame) : UIView(frame) {
    setBackgroundColor(UIColor::clear());
}

OrvoGradient::OrvoGradient(const NSCoder& coder) : UIView(coder) {
    setBackgroundColor(UIColor::clear());
}

void OrvoGradient::setFirstColor(UIColor color) {
    firstColor_ = color;
    // The update functions use the layer unchecked, so they must wait until the first draw has
    // made it.
    if (gradientLayer_)
        updateColors();
}

void OrvoGradient::setSecondColor(UIColor color) {
    secondColor_ = color;
    if (gradientLayer_)
        updateColors();
}

void OrvoGradient::setThreeColor(UIColor color) {
    threeColor_ = color;
    if (gradientLayer_)
        updateColors();
}

void OrvoGradient::setAngle(float degrees) {
    angle_ = degrees;
    applyAngle();
}

void OrvoGradient::setColorRatio(float ratio) {
    colorRatio_ = ratio;
    if (gradientLayer_)
        updateLocations();
}

void OrvoGradient::setFadeIntensity(float intensity) {
    fadeIntensity_ = intensity;
    if (gradientLayer_)
        updateLocations();
}

void OrvoGradient::setIsBlur(bool blur) {
    isBlur_ = blur;
    if (gradientLayer_)
        updateBlur();
}

void OrvoGradient::setBlurOpacity(float opacity) {
    blurOpacity_ = opacity;
    if (gradientLayer_)
        updateBlur();
}

void OrvoGradient::updateColors() {
    gradientLayer_->colors = {firstColor_.cgColor(), secondColor_.cgColor(), threeColor_.cgColor()};
}

void OrvoGradient::updateLocations() {
    gradientLayer_->locations = gradientLocations();
}

void OrvoGradient::updateBlur() {
    if (!isBlur_) {
        if (blurLayer_)
            blurLayer_->removeFromSuperlayer();
        blurLayer_.reset();
        // The view owns the effect behind the layer, so both are dropped and made anew when blur
        // returns.
        blurView_.reset();
        return;
    }
    if (!blurView_) {
        blurView_ = std::make_shared<UIVisualEffectView>(UIBlurEffect{UIBlurEffectStyle::light});
        blurView_->setFrame(bounds());
        blurLayer_ = blurView_->layer();
    }
    // More blur makes the colours more transparent: opacity 0 gives 0.9, 0.5 gives 0.65 and 1
    // gives 0.4.
    double alpha = 0.9f - blurOpacity_ * 0.5f;
    gradientLayer_->colors = {firstColor_.withAlphaComponent(alpha), secondColor_.withAlphaComponent(alpha),
                              threeColor_.withAlphaComponent(alpha)};
    layer()->insertSublayer(blurLayer_, gradientLayer_.get());
}

std::pair<CGPoint, CGPoint> OrvoGradient::gradientPoints() const {
    // Walks the start and end points round the unit square, one side per quarter turn, always
    // opposite each other. At 45 degrees q is 0.5, giving (0.5, 0) to (0.5, 1), top to bottom; at
    // 135 it gives left to right.
    double q = angle_ / 90.0;
    double x = 0;
    double y = 0;
    if (q <= 1) {
        x = q;
    } else if (q <= 2) {
        x = 1;
        y = q - 1;
    } else if (q <= 3) {
        x = 3 - q;
        y = 1;
    } else if (q <= 4) {
        y = 4 - q;
    }
    return {{1 - x, y}, {x, 1 - y}};
}

std::vector<double> OrvoGradient::gradientLocations() const {
    float r = colorRatio_;
    float k = 10;
    if (r != 0.1f) {
        float m = r < 0.5f ? 1 - r : r;
        // This makes the spread the fade times the distance from the ratio to its nearer end.
        // Ratio 0.25 with fade 1 gives k = 4 and locations 0 and 0.5; at ratio 0 or 1, k is
        // infinite and the spread is 0.
        k = 1 / (1 - m);
    }
    float d = fadeIntensity_ / k;
    return {r - d, r + d};
}

void OrvoGradient::applyAngle() {
    if (angle_ < 0)
        angle_ += 360;
    // The offset makes an angle of 0 run from top to bottom. 350 becomes 395 and then wraps to 35.
    angle_ += 45;
    double turns = angle_ / 360.0;
    // Converting a non-finite or too large value to an integer is undefined, so such an angle
    // leaves the layer's points as they were.
    if (!std::isfinite(turns) || turns >= 9.2e18 || turns <= -9.2e18)
        return;
    auto n = static_cast<std::int64_t>(turns);
    if (n >= 1)
        angle_ -= static_cast<float>(n * 360);
    if (gradientLayer_) {
        auto [start, end] = gradientPoints();
        gradientLayer_->startPoint = start;
        gradientLayer_->endPoint = end;
    }
}

void OrvoGradient::draw(const CGRect& rect) {
    UIView::draw(rect);
    if (!gradientLayer_) {
        gradientLayer_ = CAGradientLayer::make();
        gradientLayer_->setFrame(bounds());
        // Index 0 puts the gradient behind the view's other sublayers.
        layer()->insertSublayer(gradientLayer_, std::size_t{0});
    }
    updateColors();
    auto [start, end] = gradientPoints();
    gradientLayer_->startPoint = start;
    gradientLayer_->endPoint = end;
    updateLocations();
    // Must follow `updateColors`, which would otherwise replace the translucent colours of the
    // blur with the plain ones.
    updateBlur();
}

} // namespace orvo
