#pragma once

#include "Classes/UGC/TalentCompetition/Model/ComListType.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIView.hpp"

#include <memory>
#include <optional>

namespace orvo {

class ComItemCollectionReusableViewDelegate : public virtual platform::Object {
public:
    virtual ~ComItemCollectionReusableViewDelegate() = default;
    virtual void headerTapped(ComListType type, bool isOpen) = 0;
};

// The folding header of a competition group: its name and an arrow; a tap anywhere folds or
// unfolds the group.
class ComItemCollectionReusableView : public platform::UIView {
public:
    explicit ComItemCollectionReusableView(platform::CGRect frame);

    void configure(ComListType type, bool open);
    void typeHeaderTapped();

    bool isOpen = true;
    std::optional<ComListType> comType;
    platform::WeakRef<ComItemCollectionReusableViewDelegate> delegate;

    std::shared_ptr<platform::UILabel> label;
    std::shared_ptr<platform::UIImageView> arrowImageView;
};

} // namespace orvo
