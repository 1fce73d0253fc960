#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailViewController.hpp"

#include "App/Base/PlainScreenNib.hpp"
#include "App/ModuleBuilder/ModuleBuilder.hpp"
#include "Classes/UI/Player/NPlayer/NPlayerViewController.hpp"
#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailPresenter.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UILayoutGuide.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UIScreen.hpp"

namespace orvo {

namespace {

// The player sits at the top of the page in 16:9.
constexpr double kPlayerAspect = 9.0 / 16.0;

} // namespace

PlayerDetailViewController::PlayerDetailViewController()
    : platform::UIViewController("PlayerDetailViewController"),
      FPlayerVC(ModuleBuilder::createNPlayerModule()) {
    registerPlainScreenNib(nibName());
}

void PlayerDetailViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    embedPlayer();
    buildDetailViews();
    requestOpeningContent();
}

void PlayerDetailViewController::embedPlayer() {
    auto& root = *view();
    root.setBackgroundColor(platform::UIColor::rgb255(40, 40, 40));
    const double width = root.bounds().size.width;
    playerView = std::make_shared<platform::UIView>(platform::CGRect{0, 0, width, width * kPlayerAspect});
    playerView->setAccessibilityIdentifier("playerDetail.player");
    playerView->setTranslatesAutoresizingMaskIntoConstraints(false);
    root.addSubview(playerView);
    auto& guide = root.safeAreaLayoutGuide();
    playerView->topAnchor().constraint(guide.topAnchor())->setActive(true);
    playerView->leadingAnchor().constraint(guide.leadingAnchor())->setActive(true);
    playerView->trailingAnchor().constraint(guide.trailingAnchor())->setActive(true);
    playerView->heightAnchor().constraint(width * kPlayerAspect)->setActive(true);
    addChild(FPlayerVC);
    FPlayerVC->view()->setFrame(playerView->bounds());
    FPlayerVC->view()->setAutoresizingMask(platform::UIViewAutoresizing::flexibleWidth |
                                           platform::UIViewAutoresizing::flexibleHeight);
    playerView->addSubview(FPlayerVC->view());
    FPlayerVC->didMove(this);
    FPlayerVC->delegate = this;
}

void PlayerDetailViewController::requestOpeningContent() {
    if (!presenter) {
        return;
    }
    const std::int64_t item = id.value_or(0);
    const std::string type = contentType.value_or("");
    if (type == "episode") {
        presenter->getEpisode(item);
    } else if (type == "extra") {
        presenter->getExtras(item);
    } else if (type == "clip") {
        presenter->getClip(item);
    }
    if (id && *id == 0) {
        FPlayerVC->playUrl(urlString, std::string());
    } else if (type == "episode" || type == "program") {
        presenter->getLink(PlayerDetailKind::episode, item);
    } else if (type == "extra") {
        presenter->getLink(PlayerDetailKind::extras, item);
    } else if (type == "clip") {
        presenter->getLink(PlayerDetailKind::clip, item);
    }
}

void PlayerDetailViewController::showLink(PlayerDetailKind kind, const GetLinkModel& link) {
    FPlayerVC->playLink(link, NPlayerType::vod, clusterName.value_or(""));
    playingType = kind;
    id = link.data ? link.data->id.value_or(0) : 0;
}

void PlayerDetailViewController::playerDidTapBack() {
    if (auto* navigation = navigationController()) {
        navigation->popViewController(true);
    } else {
        dismiss(true);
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
    descriptionLabel->setPreferredMaxLayoutWidth(view()->bounds().size.width - 32);
    descriptionLabel->setAccessibilityIdentifier("playerDetail.description");
    loadingIndicator = std::make_shared<platform::UIActivityIndicatorView>();
    loadingIndicator->setAccessibilityIdentifier("playerDetail.loading");

    auto& root = *view();
    auto& guide = root.safeAreaLayoutGuide();
    const double below = playerView->frame().size.height + 16;
    for (const auto& label : {titlePlayer, descriptionLabel}) {
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        root.addSubview(label);
        label->leadingAnchor().constraint(guide.leadingAnchor(), 16)->setActive(true);
        label->trailingAnchor().constraint(guide.trailingAnchor(), -16)->setActive(true);
    }
    titlePlayer->topAnchor().constraint(guide.topAnchor(), below)->setActive(true);
    descriptionLabel->topAnchor().constraint(titlePlayer->bottomAnchor(), 8)->setActive(true);
    loadingIndicator->setTranslatesAutoresizingMaskIntoConstraints(false);
    root.addSubview(loadingIndicator);
    loadingIndicator->centerXAnchor().constraint(root.centerXAnchor())->setActive(true);
    loadingIndicator->topAnchor().constraint(descriptionLabel->bottomAnchor(), 16)->setActive(true);
}

void PlayerDetailViewController::showEpisodeDetail(const LoadState<EpisodeDetailModel>& state) {
    showDetail(state);
}

void PlayerDetailViewController::showExtrasDetail(const LoadState<ExtrasDetailModel>& state) {
    showDetail(state);
}

void PlayerDetailViewController::showClipDetail(const LoadState<ClipDetailModel>& state) {
    showDetail(state);
}

template <class Model> void PlayerDetailViewController::showDetail(const LoadState<Model>& state) {
    if (state.isLoading()) {
        loadingIndicator->startAnimating();
        return;
    }
    loadingIndicator->stopAnimating();
    // A failure shows nothing more: the page keeps what it showed.
    if (const auto* model = state.value()) {
        titlePlayer->setText(model->data.title);
        FPlayerVC->titlePlayer->setText(model->data.title);
        descriptionLabel->setText(model->data.summary);
        userShare = model->data.shareLink;
    }
}

} // namespace orvo
