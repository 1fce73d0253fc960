/*
 * Shows the vote page over the key window and takes it away again, each time by queueing the work
 * on the main run loop, so the call itself changes nothing on screen. A showing starts with make,
 * which loads the view from its interface file; show then becomes the view's delegate. The view's
 * requests to close and to get more votes come back through that delegate, and both end in
 * dismiss.
 */
#include "Classes/UGC/TalentVideo/VoteUserView.hpp"

#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIWindow.hpp"

namespace orvo {

namespace {

constexpr double kSpringSeconds = 0.5;

} // namespace

std::shared_ptr<VoteUserView> VoteUserView::make() {
    VoteUser::registerNib();
    auto owner = std::make_shared<VoteUserView>();
    const auto views = platform::UINib(VoteUser::nibName).instantiate();
    // An interface file that yields no view, or whose first object is of another type, leaves
    // contentView null; show and dismiss then do nothing.
    owner->contentView = views.empty() ? nullptr : std::dynamic_pointer_cast<VoteUser>(views.front());
    return owner;
}

void VoteUserView::show(const std::string& url) {
    // The queued block keeps this object alive until it runs. shared_from_this throws unless a
    // shared_ptr owns the object, so create it with make.
    auto self = shared_from_this();
    platform::RunLoop::main().async([self, url] {
        auto* window = platform::UIApplication::shared().keyWindow();
        auto view = self->contentView;
        if (!window || !view) {
            return;
        }
        view->setFrame(window->frame());
        view->delegate = self;
        view->urlLink = url;
        view->loadVotePage();
        window->addSubview(view);
        platform::UIView::animate(kSpringSeconds, 0, 1.0, 1.0, 0, [view] { view->setAlpha(1); });
    });
}

void VoteUserView::dismiss() {
    auto self = shared_from_this();
    platform::RunLoop::main().async([self] {
        auto view = self->contentView;
        if (!view) {
            return;
        }
        platform::UIView::animate(kSpringSeconds, 0, 1.0, 1.0, 0, [view] {
            view->setAlpha(0);
            view->removeFromSuperview();
        });
        // Closed: the view lets go of its owner, and both go once nobody else holds them.
        view->delegate.reset();
    });
}

void VoteUserView::getMoreVote() {
    // Dismissing may release this view; keep it to tell the feed.
    auto keep = weak_from_this().lock();
    dismiss();
    if (auto* feed = delegate.get()) {
        feed->moreVotesRequested();
    }
}

} // namespace orvo
