/*
 * Plays a bundled video behind the screen's content and moves on when it ends. viewDidLoad
 * registers the end observer before viewWillAppear starts playback, and the observer reaches
 * finishSplash only when the ended item belongs to the current player. That player lives in a
 * process-wide static, so starting playback again also changes which item counts as the screen's
 * own. finishSplash picks the next screen from a stored flag, then schedules two follow-up tasks
 * that do not depend on this screen.
 */
#include "App/Splash/SplashViewController.hpp"

#include "App/AppDelegate.hpp"
#include "App/AppVersion/AppVersionManager.hpp"
#include "App/Introduction/IntroductionViewController.hpp"
#include "App/Pillar/PillarViewController.hpp"
#include "Core/Storage/DefaultsKeys.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "Extension/Extension+UIView.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/SharedReset.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/media/AVAudioSession.hpp"
#include "platform/media/AVPlayerLayer.hpp"
#include "platform/uikit/FatalError.hpp"
#include "platform/uikit/UIApplication.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <iostream>

namespace orvo {

namespace {

constexpr const char* screenCapturedDidChange = "UIScreenCapturedDidChangeNotification";
constexpr double followUpDelay = 1.0;
constexpr double introductionFadeSeconds = 0.3;

} // namespace

SplashViewController::SplashViewController() = default;

SplashViewController::~SplashViewController() = default;

// Returns a reference to the static pointer itself, so playSplashVideo can replace the player and
// playerDidFinishPlaying sees the replacement.
std::shared_ptr<platform::AVPlayer>& SplashViewController::player() {
    static std::shared_ptr<platform::AVPlayer> shared;
    // A static initialiser runs once, so the reset is registered on the first call and not again
    // on later ones.
    [[maybe_unused]] static const bool resets = platform::resetWithMainLoop([] { shared.reset(); });
    return shared;
}

void SplashViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    // The callback holds the screen weakly, so the observer does not keep it alive; once the
    // screen is gone the callback does nothing.
    platform::WeakRef<SplashViewController> self(this);
    endObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
        platform::AVPlayerItem::didPlayToEndTimeNotification,
        [self](const platform::Notification& notification) {
            if (SplashViewController* screen = self.get()) {
                // The hand-over may replace the hierarchy this screen lives in.
                auto keepAlive = screen->shared_from_this();
                screen->playerDidFinishPlaying(notification);
            }
        });
    // Posted by hand, so observers of this name run once as the screen loads, without any change
    // in screen capture.
    platform::NotificationCenter::defaultCenter().post(screenCapturedDidChange);
}

void SplashViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    if (platform::UINavigationController* navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, false);
    }
    if (platform::UIView* backdrop = statusBarView(platform::UIApplication::shared())) {
        backdrop->setBackgroundColor(platform::UIColor::clear());
        backdrop->setHidden(true);
    }
    if (AppDelegate* delegate = AppDelegate::current(); delegate != nullptr && delegate->pillarVc) {
        delegate->pillarVc->setPillarHidden(true);
    }
    // Runs on each appearance, not just the first, so coming back to the screen starts the video
    // from the beginning with a new player.
    playSplashVideo();
}

void SplashViewController::playSplashVideo() {
    (void)platform::AVAudioSession::sharedInstance().setCategory(platform::AVAudioSession::categoryAmbient);
    // A missing resource or an unusable URL is treated as fatal, since no end notification would
    // ever arrive to move the app on.
    auto path = platform::Bundle::main().resourcePath(videoResource);
    if (!path) {
        platform::fatalError("The app's bundle has no " + std::string(videoResource));
    }
    auto url = platform::URL::parse("file://" + path->string());
    if (!url) {
        platform::fatalError("The splash video's path forms no URL: " + path->string());
    }
    // The shared player is replaced before the layer is built, so the layer, the play call and the
    // later end check all refer to the same player.
    player() = std::make_shared<platform::AVPlayer>(*url);
    auto layer = std::make_shared<platform::AVPlayerLayer>(player());
    layer->setFrame(view()->frame());
    layer->videoGravity = platform::AVPlayerLayer::gravityResizeAspectFill;
    // Both the negative zPosition and the insertion at index 0 keep the video behind the view's
    // other content.
    layer->zPosition = -1;
    view()->layer()->insertSublayer(layer, std::size_t{0});
    player()->seekToStart();
    player()->play();
}

void SplashViewController::playerDidFinishPlaying(const platform::Notification& notification) {
    // Only the end of this screen's own video hands over; other players of the app end too.
    const std::shared_ptr<platform::AVPlayer>& own = player();
    const platform::AVPlayerItem* ended =
        notification.userInfo ? platform::AVPlayerItem::sender(*notification.userInfo) : nullptr;
    // Items are compared by address, so a notification without user info, without a sender or from
    // another player leaves the splash running.
    if (!own || ended == nullptr || ended != own->currentItem().get()) {
        return;
    }
    finishSplash();
}

void SplashViewController::finishSplash() {
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    if (defaults.boolForKey(PlainDefaultsKeys::launchedBefore)) {
        std::cout << "Not first launch.\n";
        if (AppDelegate* delegate = AppDelegate::current()) {
            delegate->setRootView(true, std::nullopt);
        }
    } else {
        std::cout << "First launch, setting NSUserDefault.\n";
        // The flag is stored before the introduction is shown, so a launch after the app is closed
        // midway through the introduction takes the other branch.
        defaults.setBool(PlainDefaultsKeys::launchedBefore, true);
        auto introduction = std::make_shared<IntroductionViewController>();
        if (platform::UINavigationController* navigation = navigationController()) {
            // The fade is attached before the push, and the push itself is not animated, which
            // leaves the fade as the only transition.
            addViewTransition(*navigation, "fade", introductionFadeSeconds);
            navigation->pushViewController(introduction, false);
        }
    }
    // Scheduled after either branch. The closure captures nothing and looks the delegate up again
    // when it runs, so it works even if this screen has been released by then.
    platform::RunLoop::main().asyncAfter(followUpDelay, [] {
        if (AppDelegate* delegate = AppDelegate::current()) {
            delegate->requestNotificationPermission();
        }
        AppVersionManager::shared().checkVersion();
    });
}

} // namespace orvo
