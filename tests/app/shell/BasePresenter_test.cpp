#include "ScreenKit/Base/BasePresenter.hpp"
#include "ScreenKit/Base/BaseView.hpp"

#include "platform/uikit/UIViewController.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvo {
namespace {

class RecordingView;

class RecordingPresenter : public BasePresenter<BaseView> {
public:
    using BasePresenter::BasePresenter;

    // A reply that arrives on the main queue after the request.
    void deliverFailure(const std::string& message) {
        if (auto* screen = view()) {
            screen->finishLoading();
            screen->showFailure(message);
        }
    }
};

// A two-part screen: it makes its presenter with itself and keeps it.
class RecordingView : public platform::UIViewController, public BaseView {
public:
    RecordingView() : presenter(std::make_shared<RecordingPresenter>(this)) {}

    void startLoading() override { events.push_back("start"); }
    void finishLoading() override { events.push_back("finish"); }
    void showFailure(const std::string& message) override { events.push_back("failure " + message); }
    void showSignInRequired() override { events.push_back("sign in"); }

    std::shared_ptr<RecordingPresenter> presenter;
    std::vector<std::string> events;
};

TEST(BasePresenter, DrivesItsViewWithoutKeepingItAlive) {
    auto screen = std::make_shared<RecordingView>();
    std::weak_ptr<RecordingView> screenAlive = screen;
    auto presenter = screen->presenter; // a reply still under way holds the presenter
    EXPECT_EQ(presenter->view(), screen.get());

    presenter->deliverFailure("Internal Error");
    EXPECT_EQ(screen->events, (std::vector<std::string>{"finish", "failure Internal Error"}));

    // The screen goes while the reply is under way: it is freed, and the late reply finds no view.
    screen.reset();
    EXPECT_TRUE(screenAlive.expired());
    EXPECT_EQ(presenter->view(), nullptr);
    presenter->deliverFailure("late");
}

} // namespace
} // namespace orvo
