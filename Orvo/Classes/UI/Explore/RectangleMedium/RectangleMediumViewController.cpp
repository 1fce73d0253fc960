#include "Classes/UI/Explore/RectangleMedium/RectangleMediumViewController.hpp"

#include "App/Base/PlainScreenNib.hpp"
#include "Core/Network/ResponseParser.hpp"
#include "platform/uikit/NSLayoutAnchor.hpp"
#include "platform/uikit/NSLayoutConstraint.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UITapGestureRecognizer.hpp"

#include <utility>

namespace orvo {

namespace {

constexpr double kCardGap = 8;

// The decoded answer, or nothing after a transport failure or an undecodable body.
template <class Model> std::optional<Model> decodeAnswer(const kits::http::Result& result) {
    if (result.error()) {
        return std::nullopt;
    }
    return ResponseParser::shared().decode<Model>(*result.response());
}

} // namespace

RectangleMediumViewController::RectangleMediumViewController()
    : platform::UIViewController("RectangleMediumViewController") {
    registerPlainScreenNib(nibName());
}

void RectangleMediumViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    auto& root = *view();
    root.setBackgroundColor(platform::UIColor::rgb255(40, 40, 40));
    cards_ = std::make_shared<platform::UIStackView>();
    cards_->setAxis(platform::UILayoutConstraintAxis::vertical);
    cards_->setSpacing(kCardGap);
    cards_->setTranslatesAutoresizingMaskIntoConstraints(false);
    root.addSubview(cards_);
    cards_->topAnchor().constraint(root.topAnchor(), kCardGap)->setActive(true);
    cards_->leadingAnchor().constraint(root.leadingAnchor(), 16)->setActive(true);
    cards_->trailingAnchor().constraint(root.trailingAnchor(), -16)->setActive(true);
    requestFirstPage();
}

void RectangleMediumViewController::requestFirstPage() {
    platform::WeakRef<RectangleMediumViewController> self(this);
    switch (typeCell) {
    case TypeCell::episode:
        provider_.request(ApiConstant::getEpisodeList{programId, 1, 1, kPageLength},
                          [self](const kits::http::Result& result) {
                              if (auto* list = self.get()) {
                                  list->receive(decodeAnswer<EpisodeModel>(result), list->episodeData);
                              }
                          });
        return;
    case TypeCell::extras:
        provider_.request(ApiConstant::getExtrasList{programId, 1, kPageLength},
                          [self](const kits::http::Result& result) {
                              if (auto* list = self.get()) {
                                  list->receive(decodeAnswer<ExtrasModel>(result), list->extrasData);
                              }
                          });
        return;
    case TypeCell::clip:
        provider_.request(ApiConstant::getClipList{programId, 1, kPageLength},
                          [self](const kits::http::Result& result) {
                              if (auto* list = self.get()) {
                                  list->receive(decodeAnswer<ClipModel>(result), list->clipData);
                              }
                          });
        return;
    case TypeCell::foto:
        return;
    }
}

// An answer with status code 0 replaces the list; anything else leaves the list as it was.
template <class Model, class Item>
void RectangleMediumViewController::receive(std::optional<Model> model, std::vector<Item>& into) {
    if (!model || model->status.code != 0) {
        return;
    }
    into = model->data.value_or(std::vector<Item>{});
    reloadCards();
}

void RectangleMediumViewController::reloadCards() {
    if (!cards_) {
        return;
    }
    for (const auto& card : std::vector<std::shared_ptr<platform::UIView>>(cards_->arrangedSubviews())) {
        card->removeFromSuperview();
    }
    int kind = 0;
    switch (typeCell) {
    case TypeCell::episode:
        addCards(episodeData, 1);
        kind = 0;
        break;
    case TypeCell::extras:
        addCards(extrasData, 2);
        kind = 1;
        break;
    case TypeCell::clip:
        addCards(clipData, 3);
        kind = 2;
        break;
    case TypeCell::foto:
        return;
    }
    view()->layoutIfNeeded();
    if (auto* host = delegate.get()) {
        host->updateContentHeight(cards_->intrinsicContentSize().height + 2 * kCardGap);
    }
    if (auto* host = delegate.get()) {
        host->didReloadList(kind);
    }
}

template <class Item>
void RectangleMediumViewController::addCards(const std::vector<Item>& items, int kindCode) {
    for (const auto& item : items) {
        addCard(item.id, kindCode, item.title.value_or(""), descIsHidden ? "" : item.summary.value_or(""));
    }
}

void RectangleMediumViewController::addCard(std::optional<std::int64_t> id, int kindCode,
                                            const std::string& title, const std::string& summary) {
    auto card = std::make_shared<platform::UIStackView>();
    card->setAxis(platform::UILayoutConstraintAxis::vertical);
    card->setSpacing(2);
    auto titleLabel = std::make_shared<platform::UILabel>();
    titleLabel->setText(title);
    titleLabel->setTextColor(platform::UIColor::white());
    titleLabel->setFont(platform::UIFont::boldSystemFont(13));
    card->addArrangedSubview(titleLabel);
    if (!summary.empty()) {
        auto summaryLabel = std::make_shared<platform::UILabel>();
        summaryLabel->setText(summary);
        summaryLabel->setTextColor(platform::UIColor::lightGray());
        summaryLabel->setFont(platform::UIFont::systemFont(11));
        card->addArrangedSubview(summaryLabel);
    }
    auto tap = std::make_shared<platform::UITapGestureRecognizer>();
    platform::WeakRef<RectangleMediumViewController> self(this);
    tap->addAction([self, id, kindCode, title](platform::UIGestureRecognizer&) {
        auto* list = self.get();
        if (auto* host = list ? list->delegate.get() : nullptr) {
            host->didSelectContent(id, kindCode, title, list->programTitle, "", "", list->typeAnalytic);
        }
    });
    card->addGestureRecognizer(tap);
    cards_->addArrangedSubview(card);
}

} // namespace orvo
