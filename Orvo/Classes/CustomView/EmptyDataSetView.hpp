#pragma once

#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UIImage.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIScrollView.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace orvo {

// What an empty list shows in place of its rows.
struct EmptyDataSetContent {
    std::string title;
    platform::UIFont titleFont = platform::UIFont::boldSystemFont(20);
    std::string description;
    platform::UIFont descriptionFont = platform::UIFont::systemFont(14);
    platform::UIColor textColor = platform::UIColor::white();
    platform::UIImagePtr image;
    platform::UIColor backgroundColor = platform::UIColor::clear();
    double verticalOffset = 0;
};

// The app's placeholder of a list that found nothing: "Ups! We can't find that." over "no data
// found" and the sad face, on `background`.
EmptyDataSetContent notFoundContent(platform::UIColor background);
// The same with the screen's own title and text sizes (bold title).
EmptyDataSetContent notFoundContent(platform::UIColor background, double titleSize, double descriptionSize);

// The source and delegate of a list's empty-state placeholder. Its transitions each print their
// name as a diagnostic line unless the source overrides them.
class EmptyDataSetSource : public virtual platform::Object {
public:
    virtual EmptyDataSetContent emptyDataSetContent() = 0;
    virtual bool emptyDataSetShouldDisplay() { return true; }
    virtual void emptyDataSetWillAppear();
    virtual void emptyDataSetDidAppear();
    virtual void emptyDataSetWillDisappear();
    virtual void emptyDataSetDidDisappear();
};

// A source whose placeholder never changes.
class FixedEmptyDataSetSource : public EmptyDataSetSource {
public:
    explicit FixedEmptyDataSetSource(EmptyDataSetContent content) : content_(std::move(content)) {}
    EmptyDataSetContent emptyDataSetContent() override { return content_; }

private:
    EmptyDataSetContent content_;
};

// The placeholder of an empty list: a title, a text and an image centred over the list, on the
// source's background. It lets the list scroll and passes touches through. `reload` runs after
// the list's own reload: the placeholder shows while the list has no rows and a source is
// attached, and tells the source as it comes and goes.
class EmptyDataSetView : public platform::UIView {
public:
    EmptyDataSetView();

    void setSource(EmptyDataSetSource* source) { source_ = source; }
    EmptyDataSetSource* source() const { return source_.get(); }
    void reload(platform::UIScrollView& list, int rowCount);
    bool isShowing() const { return showing_; }

    platform::WeakRef<platform::UILabel> titleLabel;
    platform::WeakRef<platform::UILabel> descriptionLabel;
    platform::WeakRef<platform::UIImageView> imageView;

private:
    void show(platform::UIScrollView& list, EmptyDataSetContent content);
    void hide();

    platform::WeakRef<EmptyDataSetSource> source_;
    bool showing_ = false;
};

} // namespace orvo
