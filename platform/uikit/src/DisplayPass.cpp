#include "DisplayPass.hpp"

#include "AnimationEngine.hpp"
#include "TextLayoutReadiness.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UIWindow.hpp"

#include <memory>
#include <vector>

namespace platform {
namespace detail {
namespace {

// The generation of the pass that is queued; a loop reset drops the queued block, and the next
// request queues a new one.
std::shared_ptr<bool>& queued() {
    static std::shared_ptr<bool> flag;
    return flag;
}

// Each view's subviews are taken as they are when its turn comes, held weakly: a view that a
// display destroys is skipped, one it adds waits for the next pass. One list serves the whole walk
// as a stack (a view's subviews above its ancestors'), instead of a list per view.
void displayTree(UIView& view, std::vector<WeakRef<UIView>>& pending) {
    view.layer()->displayIfNeeded();
    const std::size_t first = pending.size();
    pending.insert(pending.end(), view.subviews().begin(), view.subviews().end());
    const std::size_t end = pending.size();
    for (std::size_t i = first; i < end; ++i)
        if (UIView* v = pending[i].get())
            displayTree(*v, pending);
    pending.resize(first);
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
    std::vector<WeakRef<UIView>> pending;
    for (auto& ref : windows)
        if (UIWindow* w = ref.get())
            displayTree(*w, pending);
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
