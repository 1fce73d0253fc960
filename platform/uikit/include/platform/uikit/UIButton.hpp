/*
 * Keeps a button's content in separate maps keyed by control-state bits, so a setter takes the
 * state it applies to and a getter the state to resolve. The current getters take no state,
 * because they answer for the state the control is in now. The UIControl state setters are
 * overridden here, since a change of state can change which entries apply. The title label and
 * image view belong to the button and are handed out as raw pointers.
 */
#pragma once

#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIControl.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class UIButtonType { custom, system, close, detailDisclosure, contactAdd };
enum class UIControlContentHorizontalAlignment { center, left, right, fill, leading, trailing };

// A button: title, title colour, image and background image per control state (a state without its
// own value shows the normal state's), a title label and an image view laid out side by side and
// centred within the content insets.
class UIButton : public UIControl {
public:
    explicit UIButton(UIButtonType type = UIButtonType::custom);
    explicit UIButton(const CGRect& frame);
    explicit UIButton(const NSCoder& coder);

    UIButtonType buttonType() const { return type_; }

    // The default state is normal, which is 0, so a call without a state sets the value that other
    // states fall back to.
    void setTitle(std::optional<std::string> title, unsigned state = normal);
    std::optional<std::string> title(unsigned state) const;
    void setAttributedTitle(std::optional<NSAttributedString> title, unsigned state = normal);
    std::optional<NSAttributedString> attributedTitle(unsigned state) const;
    void setTitleColor(std::optional<UIColor> color, unsigned state = normal);
    std::optional<UIColor> titleColor(unsigned state) const;
    void setImage(UIImagePtr image, unsigned state = normal);
    UIImagePtr image(unsigned state) const;
    void setBackgroundImage(UIImagePtr image, unsigned state = normal);
    UIImagePtr backgroundImage(unsigned state) const;

    // What the button shows in its current state.
    std::optional<std::string> currentTitle() const;
    // Returns a plain colour where titleColor returns an optional, so a result is needed even when
    // neither the current state nor normal has a colour.
    UIColor currentTitleColor() const;
    UIImagePtr currentImage() const;
    UIImagePtr currentBackgroundImage() const;

    // The pointer is borrowed: the button's shared pointer keeps the label alive, so callers must
    // not delete it.
    UILabel* titleLabel() const { return titleLabel_.get(); }
    UIImageView* imageView() const { return imageView_.get(); }

    // Returned by value, so changing the result leaves the button as it was until it is passed to
    // the setter.
    UIEdgeInsets contentEdgeInsets() const { return contentEdgeInsets_; }
    void setContentEdgeInsets(UIEdgeInsets insets);
    UIEdgeInsets titleEdgeInsets() const { return titleEdgeInsets_; }
    void setTitleEdgeInsets(UIEdgeInsets insets);
    UIEdgeInsets imageEdgeInsets() const { return imageEdgeInsets_; }
    void setImageEdgeInsets(UIEdgeInsets insets);
    UIControlContentHorizontalAlignment contentHorizontalAlignment() const { return horizontalAlignment_; }
    void setContentHorizontalAlignment(UIControlContentHorizontalAlignment alignment);

    void setEnabled(bool enabled) override;
    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;

    void layoutSubviews() override;
    CGSize sizeThatFits(CGSize size) const override;
    CGSize intrinsicContentSize() const override;
    std::optional<std::string> displayedText() const override;
    void renderContent(RenderContext& context) override;

private:
    // For titles V is itself optional, so the result has two levels: an empty outer optional means
    // no value was found, an empty inner one means the stored value is nullopt.
    template <class V> static std::optional<V> lookup(const std::map<unsigned, V>& values, unsigned state);
    void setUp();
    void refresh();

    UIButtonType type_ = UIButtonType::custom;
    std::shared_ptr<UILabel> titleLabel_;
    std::shared_ptr<UIImageView> imageView_;
    // Combined states are keys of their own: highlighted | selected is 1 | 4 = 5, a different
    // entry from those at 1 and 4.
    std::map<unsigned, std::optional<std::string>> titles_;
    // Kept apart from the plain titles, so one state can hold both kinds at once.
    std::map<unsigned, std::optional<NSAttributedString>> attributedTitles_;
    std::map<unsigned, std::optional<UIColor>> titleColors_;
    std::map<unsigned, UIImagePtr> images_;
    std::map<unsigned, UIImagePtr> backgroundImages_;
    UIEdgeInsets contentEdgeInsets_;
    UIEdgeInsets titleEdgeInsets_;
    UIEdgeInsets imageEdgeInsets_;
    UIControlContentHorizontalAlignment horizontalAlignment_ = UIControlContentHorizontalAlignment::center;
};

} // namespace platform
