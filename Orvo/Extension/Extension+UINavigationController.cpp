/*
 * Switches a navigation controller's bar between hidden, solid and see-through looks, and ties
 * completions or a layer transition to its moves. Each bar function sets a different group of
 * properties, so what one leaves alone carries over from the look before. For completions, the pop
 * relies on an animation transaction and the push on the transition coordinator.
 */
#include "Extension/Extension+UINavigationController.hpp"

#include "platform/uikit/CAAnimation.hpp"
#include "platform/uikit/CATransaction.hpp"
#include "platform/uikit/UIViewControllerTransitionCoordinator.hpp"

namespace orvo {

using namespace platform;

namespace {

UIColor barTint(bool black) {
    return black ? UIColor::black() : solidNavigationBarGrey();
}

} // namespace

UIColor solidNavigationBarGrey() {
    return UIColor::rgb255(58, 58, 58);
}

void resetNavigationBarAppearance(UINavigationController& navigation) {
    navigation.setNavigationBarHidden(true, false);
    const UINavigationBarAppearance& shared = UINavigationBar::appearance();
    UINavigationBar& bar = navigation.navigationBar();
    // Copies the shared values onto this bar; its bar tint and item colour stay as they were.
    bar.setBackgroundImage(shared.backgroundImage(UIBarMetrics::defaultMetrics),
                           UIBarMetrics::defaultMetrics);
    // Where the shared look says nothing about translucency, the bar becomes translucent.
    bar.setTranslucent(shared.translucent.value_or(true));
    bar.setShadowImage(shared.shadowImage);
}

void setSolidNavigationBar(UINavigationController& navigation, bool black) {
    UINavigationBar& bar = navigation.navigationBar();
    bar.setBarTintColor(barTint(black));
    bar.setShadowImage(UINavigationBar::appearance().shadowImage);
    bar.setTintColor(UIColor::white());
    bar.setTranslucent(false);
    navigation.setNavigationBarHidden(false, false);
}

void setTransparentNavigationBar(UINavigationController& navigation, bool black) {
    UINavigationBar& bar = navigation.navigationBar();
    bar.setBarTintColor(barTint(black));
    // An empty image and not a null one, because null would bring back the default bar background.
    bar.setBackgroundImage(UIImage::make({}), UIBarMetrics::defaultMetrics);
    bar.setShadowImage(UIImage::make({}));
    bar.setTranslucent(true);
    navigation.setNavigationBarHidden(false, false);
}

void popToRootWithCompletion(UINavigationController& navigation, bool animated,
                             std::function<void()> completion) {
    CATransaction::begin();
    // Set before the pop, because the block waits for animations added to the transaction after
    // it. With no animation it still runs.
    CATransaction::setCompletionBlock(std::move(completion));
    navigation.popToRootViewController(animated);
    CATransaction::commit();
}

void pushWithCompletion(UINavigationController& navigation, std::shared_ptr<UIViewController> controller,
                        std::function<void()> completion) {
    navigation.pushViewController(std::move(controller), true);
    // Asked for after the push, since it is the push that starts the transition.
    if (UIViewControllerTransitionCoordinator* coordinator = navigation.transitionCoordinator()) {
        coordinator->animateAlongsideTransition({}, [completion = std::move(completion)] {
            // Calling an empty std::function throws, so both paths test it first.
            if (completion)
                completion();
        });
        // The completion has been moved into the block above, so the direct call below must not be
        // reached.
        return;
    }
    if (completion)
        completion();
}

void addViewTransition(UIViewController& controller, const std::string& type, double duration) {
    auto transition = std::make_shared<CATransition>();
    transition->duration = duration;
    transition->timingFunction = CAMediaTimingFunction::easeInEaseOut;
    transition->type = type;
    // Call this before the change it should play, as the transition covers what happens to the
    // layer after it is added.
    controller.view()->layer()->addAnimation(transition);
}

} // namespace orvo
