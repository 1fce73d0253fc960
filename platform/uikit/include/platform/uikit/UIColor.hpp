/*
 * An immutable-by-interface colour value: factories build it, getters read it, and altering it
 * means making a new one. Everything is constexpr, so colours can be compile-time constants.
 * Components are stored as given, without clamping.
 */
#pragma once

namespace platform {

// An sRGB colour with alpha, each component 0...1. The layer's colours (the phone's CGColor) are
// the same values, so `cgColor()` gives the colour itself.
class UIColor {
public:
    // All four components start at 0, so a default colour equals clear(), not the opaque black().
    constexpr UIColor() = default;
    constexpr UIColor(double red, double green, double blue, double alpha)
        : red_(red), green_(green), blue_(blue), alpha_(alpha) {}

    static constexpr UIColor rgba(double red, double green, double blue, double alpha = 1) {
        return {red, green, blue, alpha};
    }
    // Components given as 0...255.
    static constexpr UIColor rgb255(int red, int green, int blue, double alpha = 1) {
        // Dividing by 255.0 keeps the fraction: 122 gives about 0.478, where integer division
        // would give 0.
        return {red / 255.0, green / 255.0, blue / 255.0, alpha};
    }
    // The level has no default, so white() with no argument selects the opaque white overload,
    // while white(0.5) is a mid grey.
    static constexpr UIColor white(double level, double alpha = 1) { return {level, level, level, alpha}; }

    static constexpr UIColor clear() { return {0, 0, 0, 0}; }
    static constexpr UIColor black() { return {0, 0, 0, 1}; }
    static constexpr UIColor white() { return {1, 1, 1, 1}; }
    static constexpr UIColor red() { return {1, 0, 0, 1}; }
    static constexpr UIColor green() { return {0, 1, 0, 1}; }
    static constexpr UIColor blue() { return {0, 0, 1, 1}; }
    static constexpr UIColor gray() { return {0.5, 0.5, 0.5, 1}; }
    static constexpr UIColor lightGray() { return {2.0 / 3, 2.0 / 3, 2.0 / 3, 1}; }
    static constexpr UIColor darkGray() { return {1.0 / 3, 1.0 / 3, 1.0 / 3, 1}; }
    static constexpr UIColor systemRed() { return rgb255(255, 59, 48); }
    static constexpr UIColor systemBlue() { return rgb255(0, 122, 255); }
    static constexpr UIColor systemGray() { return rgb255(142, 142, 147); }

    constexpr double redComponent() const { return red_; }
    constexpr double greenComponent() const { return green_; }
    constexpr double blueComponent() const { return blue_; }
    constexpr double alpha() const { return alpha_; }

    // Replaces the alpha instead of multiplying it: 0.5 applied to a colour at 0.5 stays 0.5, not
    // 0.25.
    constexpr UIColor withAlphaComponent(double alpha) const { return {red_, green_, blue_, alpha}; }
    constexpr UIColor cgColor() const { return *this; }

    // Compares the doubles exactly: rgb255(128, 128, 128) holds about 0.502 and so differs from
    // gray().
    constexpr bool operator==(const UIColor&) const = default;

private:
    double red_ = 0, green_ = 0, blue_ = 0, alpha_ = 0;
};

using CGColor = UIColor;

} // namespace platform
