#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"

#include "App/Base/TitledScreenNib.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailPresenter.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UILayoutGuide.hpp"
#include "platform/uikit/UIStackView.hpp"

namespace orvo {

PlayerDetailViewController::PlayerDetailViewController()
    : platform::UIViewController("PlayerDetailViewController") {
    registerTitledScreenNib(nibName(), "Player Detail");
}

void PlayerDetailViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    buildDetailViews();
    if (presenter && contentType == "episode") {
        presenter->getEpisode(id.value_or(0));
    }
}

void PlayerDetailViewController::buildDetailViews() {
    titlePlayer = std::make_shared<platform::UILabel>();
    titlePlayer->setTextColor(platform::UIColor::white());
    titlePlayer->setFont(platform::UIFont::boldSystemFont(16));
    titlePlayer->setAccessibilityIdentifier("playerDetail.title");
    descriptionLabel = std::make_shared<platform::UILabel>();
    descriptionLabel->setTextColor(platform::UIColor::white());
    descriptionLabel->setFont(platform::UIFont::systemFont(13));
    descriptionLabel->setNumberOfLines(0);
    descriptionLabel->setAccessibilityIdentifier("playerDetail.description");
    loadingIndicator = std::make_shared<platform::UIActivityIndicatorView>();
    loadingIndicator->setAccessibilityIdentifier("playerDetail.loading");

    auto stack = std::make_shared<platform::UIStackView>(
        std::vector<std::shared_ptr<platform::UIView>>{loadingIndicator, titlePlayer, descriptionLabel});
    stack->setAxis(platform::UILayoutConstraintAxis::vertical);
    stack->setSpacing(8);
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    auto& root = *view();
    root.addSubview(stack);
    auto& guide = root.safeAreaLayoutGuide();
    stack->topAnchor().constraint(guide.topAnchor(), 16)->setActive(true);
    stack->leadingAnchor().constraint(guide.leadingAnchor(), 16)->setActive(true);
    stack->trailingAnchor().constraint(guide.trailingAnchor(), -16)->setActive(true);
}

void PlayerDetailViewController::showEpisodeDetail(const LoadState<EpisodeDetailModel>& state) {
    if (state.isLoading()) {
        loadingIndicator->startAnimating();
        return;
    }
    loadingIndicator->stopAnimating();
    // A failure shows nothing more: the page keeps what it showed.
    if (const auto* model = state.value()) {
        titlePlayer->setText(model->data.title);
        descriptionLabel->setText(model->data.summary);
        userShare = model->data.shareLink;
    }
}

} // namespace orvo
