#pragma once

#include "ScreenKit/Base/Palette.hpp"
#include "platform/docstore/DocumentReference.hpp"
#include "platform/docstore/ListenerRegistration.hpp"
#include "platform/uikit/UIButton.hpp"
#include "platform/uikit/UIImageView.hpp"
#include "platform/uikit/UITextView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo {

// The quiz's introduction: a header picture, the quiz's description and a play button that is
// enabled while the quiz is active. Play opens the live quiz screen.
class GuideQuizViewController : public platform::UIViewController {
public:
    static constexpr platform::UIColor kPlayRed = palette::red;
    static constexpr platform::UIColor kPlayGrey = platform::UIColor::rgb255(109, 114, 120);

    GuideQuizViewController();
    ~GuideQuizViewController() override;

    double heightImageViewConst = 0;
    std::shared_ptr<platform::UIImageView> headerImage;
    std::shared_ptr<platform::UITextView> descTextView;
    std::shared_ptr<platform::UIButton> playButton;

    std::int64_t liveQuizId = 0;
    std::string descQuiz;
    std::string headerUrl;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void playButtonAction();

    // A snapshot of the quiz's status document.
    void handleStatus(const std::optional<platform::DocumentState>& snapshot,
                      const std::optional<platform::FirestoreError>& error);
    bool isListeningToStatus() const { return statusListener_.isActive(); }

private:
    void buildViews();
    void observeQuizStatus();

    platform::ListenerRegistration statusListener_;
};

} // namespace orvo
