#pragma once

#include <optional>
#include <string>

namespace platform {

// A font by name and size. Every font is drawn with the DejaVu Sans family (regular or bold by
// weight); the name is kept so that screens and tests see what was asked for.
class UIFont {
public:
    enum class Weight { ultraLight, thin, light, regular, medium, semibold, bold, heavy, black };

    static UIFont systemFont(double size, Weight weight = Weight::regular);
    static UIFont boldSystemFont(double size) { return systemFont(size, Weight::bold); }
    // The named font, or nullopt when no such font is installed (see registerFontName).
    static std::optional<UIFont> named(const std::string& name, double size);

    // Makes a font name available to `named`, as an app makes its bundled fonts available. The
    // system's own families (the "HelveticaNeue" faces, "DejaVu Sans") are always there.
    static void registerFontName(const std::string& name);
    static void unregisterFontName(const std::string& name);

    const std::string& fontName() const { return name_; }
    double pointSize() const { return size_; }
    Weight weight() const { return weight_; }
    bool isBold() const { return weight_ >= Weight::semibold; }
    UIFont withSize(double size) const;
    // The height of one line of text in this font.
    double lineHeight() const;

    bool operator==(const UIFont&) const = default;

private:
    UIFont(std::string name, double size, Weight weight)
        : name_(std::move(name)), size_(size), weight_(weight) {}

    std::string name_;
    double size_ = 17;
    Weight weight_ = Weight::regular;
};

} // namespace platform
