/*
 * Builds the views of a single-field editor and runs what its subclasses have in common. The
 * constructor registers makeFieldViews under the nib name; when the view loads, that builder fills
 * in the texts, hands the views over through connect and wires the events to the virtual methods.
 * A presenter's reports come back through showLoadingView, showSuccess and showError, which queue
 * their work on the main run loop. The outlets are weak references, so each use checks that the
 * view is there first.
 */
#include "Classes/UI/Account/ProfileField/ProfileFieldViewController.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/CustomView/CustomTextField.hpp"
#include "Classes/CustomView/NibParts.hpp"
#include "ScreenKit/Base/Palette.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "ScreenKit/Helpers/StatusBanner.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/uikit/NSAttributedString.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UINavigationController.hpp"
#include "platform/uikit/UINib.hpp"
#include "platform/uikit/UIScreen.hpp"
#include "platform/uikit/UITabBarController.hpp"

#include <utility>

namespace orvo {

using platform::CGRect;
using platform::UIColor;

namespace {

// Lays the views out from the screen's width. At 375 points the field is 375 - 48 - 36 = 291 wide
// and ends at 315, and the clear button starts at 375 - 24 - 32 = 319. That leaves 4 points
// between them and the usual 24 at the right edge, so a change to either width has to be matched
// in the other.
std::vector<std::shared_ptr<platform::UIView>> makeFieldViews(platform::Object* owner) {
    auto* screen = dynamic_cast<ProfileFieldViewController*>(owner);
    const auto bounds = platform::UIScreen::main().bounds();
    const double width = bounds.size.width;
    auto root = std::make_shared<platform::UIView>(bounds);
    root->setBackgroundColor(palette::darkGrey);
    auto strip =
        nibparts::add(*root, std::make_shared<platform::UIView>(), CGRect{0, 91, width, 30}, "field.alert");
    auto caption = nibparts::add(*root,
                                 nibparts::label(platform::UIFont::systemFont(13), UIColor::lightGray(), 1,
                                                 platform::NSTextAlignment::left),
                                 CGRect{24, 134, width - 48, 20}, "field.caption");
    auto input = nibparts::add(*root, std::make_shared<CustomTextField>(),
                               CGRect{24, 158, width - 48 - 36, 44}, "field.text");
    input->setTextColor(UIColor::white());
    auto clear = nibparts::add(*root, nibparts::button("✕", UIColor::white(), std::nullopt),
                               CGRect{width - 24 - 32, 164, 32, 32}, "field.clear");
    auto save = nibparts::add(*root, nibparts::button("Save", UIColor::white(), palette::red),
                              CGRect{24, 230, width - 48, 44}, "field.save");
    // With an owner of another type the views are still returned, but without texts, outlets or
    // targets.
    if (screen != nullptr) {
        const auto& texts = screen->texts();
        caption->setText(texts.caption);
        input->setAttributedPlaceholder(platform::NSAttributedString(
            texts.placeholder, {std::nullopt, UIColor::rgb255(168, 168, 168), std::nullopt}));
        save->setTitle(texts.saveTitle);
        // The order here must follow the fields of ProfileFieldOutlets. The clear and Save buttons
        // have the same type, so swapping them would still compile.
        screen->connect({strip.get(), caption.get(), input.get(), clear.get(), save.get()});
        save->addTarget(screen, &ProfileFieldViewController::saveDidTapped, platform::touchUpInside);
        clear->addTarget(screen, &ProfileFieldViewController::clearTFDidTapped, platform::touchUpInside);
        input->addTarget(screen, &ProfileFieldViewController::editingChanged, platform::editingChanged);
    }
    return {root};
}

} // namespace

// The builder is registered once for each nib name, and later editors with the same name reuse it.
// This works because the builder receives its owner as an argument and reads that instance's
// texts, so nothing about a particular screen is kept in the registration.
ProfileFieldViewController::ProfileFieldViewController(const std::string& nibName, Texts texts)
    : platform::UIViewController(nibName), texts_(std::move(texts)) {
    if (!platform::UINib::exists(nibName)) {
        platform::UINib::registerNib(nibName, makeFieldViews);
    }
}

void ProfileFieldViewController::connect(ProfileFieldOutlets outlets) {
    outlets_ = std::move(outlets);
}

// Edits arrive through the target set in makeFieldViews; the delegate set here serves the
// questions the field asks before a change, which subclasses answer by overriding the delegate
// methods.
void ProfileFieldViewController::viewDidLoad() {
    platform::UIViewController::viewDidLoad();
    if (auto* input = outlets_.field.get()) {
        input->setDelegate(this);
    }
}

void ProfileFieldViewController::viewWillAppear(bool animated) {
    platform::UIViewController::viewWillAppear(animated);
    setupNavigationBar(*this, texts_.title, false, TypeAnalytic::other);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(true);
    }
}

// Undoes the hiding done in viewWillAppear, so the tab bar is back for the screen that follows.
// The two must stay paired.
void ProfileFieldViewController::viewWillDisappear(bool animated) {
    platform::UIViewController::viewWillDisappear(animated);
    if (auto* tabs = tabBarController()) {
        tabs->tabBar().setHidden(false);
    }
}

// The block may run after the screen has gone, so it holds a weak reference and checks it. The
// presenter calls this before showSuccess or showError, which queues the overlay's removal ahead
// of the banner.
void ProfileFieldViewController::showLoadingView(bool show) {
    platform::RunLoop::main().async([self = platform::WeakRef<ProfileFieldViewController>(this), show] {
        if (auto* screen = self.get()) {
            showLoading(*screen, show);
        }
    });
}

void ProfileFieldViewController::showSuccess(const std::string& message) {
    platform::RunLoop::main().async([self = platform::WeakRef<ProfileFieldViewController>(this), message] {
        auto* screen = self.get();
        if (screen == nullptr) {
            return;
        }
        if (auto* strip = screen->outlets_.viewAlert.get()) {
            showStatusBanner(StatusBannerType::success, message, *strip);
        }
        if (auto* input = screen->outlets_.field.get()) {
            input->resignFirstResponder();
        }
        // Popping comes last because it may give up the last owner of this screen; nothing after
        // it touches the screen.
        if (auto* navigation = screen->navigationController()) {
            navigation->popViewController(true);
        }
    });
}

void ProfileFieldViewController::showError(const std::string& message) {
    platform::RunLoop::main().async([self = platform::WeakRef<ProfileFieldViewController>(this), message] {
        auto* screen = self.get();
        if (screen == nullptr) {
            return;
        }
        if (auto* strip = screen->outlets_.viewAlert.get()) {
            showStatusBanner(StatusBannerType::failed, message, *strip);
        }
    });
}

// Empties the field and then hides the clear button, which is decided from the field's new text.
// Save is left as it was, so an editor whose Save depends on the text has to override this and
// update it.
void ProfileFieldViewController::clearTFDidTapped() {
    if (auto* input = outlets_.field.get()) {
        input->setText("");
    }
    showClearForText();
}

void ProfileFieldViewController::setSaveUsable(bool usable) {
    if (auto* save = outlets_.btnSave.get()) {
        save->setAlpha(usable ? 1.0 : 0.5);
        save->setUserInteractionEnabled(usable);
    }
}

void ProfileFieldViewController::showClearForText() {
    if (auto* clear = outlets_.btnClearTF.get()) {
        clear->setHidden(fieldText().empty());
    }
}

// The field is written only when its text differs from the state. After an accepted edit both hold
// the same text, say "Ann", and the field is left alone; after a refused edit the state is empty
// and the field is cleared. The clear button is refreshed afterwards because it reads the field,
// not the state.
void ProfileFieldViewController::drawText(const ProfileTextState& text) {
    if (auto* input = outlets_.field.get(); input != nullptr && input->text() != text.value) {
        input->setText(text.value);
    }
    showClearForText();
    setSaveUsable(text.valid);
}

// A field that is not connected reads as empty text, so callers need no null check of their own.
std::string ProfileFieldViewController::fieldText() const {
    const auto* input = outlets_.field.get();
    return input != nullptr ? input->text() : "";
}

} // namespace orvo
