#include "DisplayPass.hpp"

#include "AnimationEngine.hpp"
#include "TextLayoutReadiness.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <memory>

namespace platform {
namespace detail {
namespace {

// The generation of the pass that is queued; a loop reset drops the queued block, and the next
// request queues a new one.
std::shared_ptr<bool>& queued() {
    static std::shared_ptr<bool> flag;
    return flag;
}

void displayTree(UIView& view) {
    view.layer()->displayIfNeeded();
    std::vector<WeakRef<UIView>> children(view.subviews().begin(), view.subviews().end());
    for (auto& child : children)
        if (UIView* v = child.get())
            displayTree(*v);
}

} // namespace

void DisplayPass::schedule() {
    if (queued() && *queued())
        return;
    auto flag = std::make_shared<bool>(true);
    queued() = flag;
    RunLoop::main().async([weak = std::weak_ptr<bool>(flag)] {
        auto f = weak.lock();
        if (!f || !*f)
            return;
        *f = false;
        // While the text layout is still being set up, the loop serves its other work (the
        // launch's requests) rather than waiting for it; the pass runs once it is done.
        if (!deferUntilTextLayoutPrepared([] { schedule(); }))
            run();
    });
    static bool registered = (RunLoop::main().addResetHandler([] { queued().reset(); }), true);
    (void)registered;
}

void DisplayPass::run() {
    std::vector<WeakRef<UIWindow>> windows;
    for (UIWindow* w : UIApplication::shared().windows())
        if (!w->isHidden())
            windows.push_back(w);
    for (auto& ref : windows)
        if (UIWindow* w = ref.get())
            w->layoutIfNeeded();
    for (auto& ref : windows)
        if (UIWindow* w = ref.get())
            displayTree(*w);
    AnimationEngine::shared().displayPassDone();
}

} // namespace detail

void CATransaction::begin() {
    detail::AnimationEngine::shared().beginTransaction();
}

void CATransaction::commit() {
    detail::AnimationEngine::shared().commitTransaction();
}

void CATransaction::setCompletionBlock(std::function<void()> block) {
    detail::AnimationEngine::shared().setTransactionCompletion(std::move(block));
}

void CATransaction::flush() {
    detail::DisplayPass::run();
}

} // namespace platform
