#pragma once

#include "Classes/UGC/TalentSearch/Model/UserSearchTalentNewEntity.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UICollectionViewCell.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UILabel.hpp"

#include <memory>

namespace orvo {

// One creator of a creator list: avatar, name, the judges badge and the follow button's look. The
// screen that shows it attaches the button's action, if any.
class UserTalentSearchNewCollectionViewCell : public platform::UICollectionViewCell {
public:
    static constexpr const char* reuseIdentifier = "UserTalentSearchNewCollectionViewCell";

    explicit UserTalentSearchNewCollectionViewCell(const platform::CGRect& frame = {});

    // "UNFOLLOW" on grey for a followed creator, "FOLLOW +" in red otherwise; the badge shows for
    // every role but exactly "user", and for none.
    void showUser(const UserSearchTalentNewEntityModel& user);
    void layoutSubviews() override;

    std::shared_ptr<platform::UIImageView> imageUser;
    std::shared_ptr<platform::UILabel> nameUserLabel;
    std::shared_ptr<platform::UIButton> followBtn;
    std::shared_ptr<platform::UIImageView> judgesImage;
};

} // namespace orvo
