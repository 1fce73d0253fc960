/*
 * Follows view controllers through push, present, dismiss and pop, checking the order of their
 * callbacks and that a popped screen is freed. A screen owns its presenter and loading view, while
 * the presenter refers back to the screen weakly and polls on a repeating timer. That one-way
 * ownership lets a pop release the whole group. The screens write to one shared log, so the order
 * between two screens can be compared as well as the order within one.
 */
#include "Classes/CustomView/EmptyLoadingView.hpp"
#include "KitFixture.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace orvo;

namespace {

using Log = std::vector<std::string>;

// Declared early because the presenter refers to the screen and the screen creates the presenter.
// The presenter's constructor and start() are defined after both classes, where the screen's
// members are known.
class ListScreen;

// Holds its screen weakly and polls on a timer that ends with the presenter.
class ListPresenter {
public:
    explicit ListPresenter(ListScreen& screen);
    ~ListPresenter() {
        // The timer's closure holds a bare pointer to this presenter, so the timer must stop
        // before the presenter's memory goes. The pointer is null if start() never ran.
        if (timer)
            timer->invalidate();
    }
    void start();

    WeakRef<ListScreen> view;
    std::shared_ptr<Timer> timer;
    int ticks = 0;
};

// A screen that shows the kit's loading view until its presenter gives up on the data.
class ListScreen : public UIViewController, public EmptyLoadingViewDelegate {
public:
    ListScreen(std::string name, Log& log) : name_(std::move(name)), log_(log) {}

    void viewDidLoad() override {
        log_.push_back(name_ + ".viewDidLoad");
        presenter = std::make_shared<ListPresenter>(*this);
        loading = std::make_shared<EmptyLoadingView>();
        loading->delegate = this;
        loading->setFrame(view()->bounds());
        view()->addSubview(loading);
        // Comes last because a tick uses the screen's loading view, which has to exist by then.
        presenter->start();
    }
    void viewWillAppear(bool) override { log_.push_back(name_ + ".viewWillAppear"); }
    void viewDidAppear(bool) override { log_.push_back(name_ + ".viewDidAppear"); }
    void viewWillDisappear(bool) override { log_.push_back(name_ + ".viewWillDisappear"); }
    void viewDidDisappear(bool) override { log_.push_back(name_ + ".viewDidDisappear"); }
    void didClickTryAgain() override { presenter->start(); }

    std::shared_ptr<ListPresenter> presenter;
    std::shared_ptr<EmptyLoadingView> loading;

private:
    std::string name_;
    Log& log_;
};

ListPresenter::ListPresenter(ListScreen& screen) : view(&screen) {}

void ListPresenter::start() {
    // A bare pointer keeps the timer from owning the presenter. A shared one would form a cycle,
    // and the destructor that stops the timer would never run.
    ListPresenter* self = this;
    timer = RunLoop::main().scheduleTimer(1.0, true, [self](Timer&) {
        ++self->ticks;
        // Reads the weak reference on each tick, so a tick after the screen has gone only raises
        // the count.
        if (ListScreen* screen = self->view.get())
            screen->loading->showError("No data", "Try again later", "Try Again");
    });
}

class ScreenLifecycle : public KitFixture {
protected:
    std::shared_ptr<ListScreen> screen(const std::string& name) {
        return std::make_shared<ListScreen>(name, log);
    }
    Log log;
};

TEST_F(ScreenLifecycle, PushPresentAndPopRunTheCallbacksInThePhonesOrder) {
    auto navigation = std::make_shared<UINavigationController>(screen("A"));
    show(navigation);
    // Drops the callbacks caused by showing A, so that each comparison below covers a single step.
    log.clear();

    navigation->pushViewController(screen("B"), true);
    // The "did" callbacks are already logged although the push is animated and the clock has not
    // moved. Only B loads its view, since A's was loaded when it was shown.
    EXPECT_EQ(log, (Log{"B.viewDidLoad", "A.viewWillDisappear", "B.viewWillAppear", "A.viewDidDisappear",
                        "B.viewDidAppear"}));
    log.clear();

    auto modal = screen("M");
    // Full screen matters here: the presenting screen gets its disappear callbacks because it is
    // covered completely.
    modal->setModalPresentationStyle(UIModalPresentationStyle::fullScreen);
    navigation->present(modal, true);
    EXPECT_EQ(log, (Log{"M.viewDidLoad", "B.viewWillDisappear", "M.viewWillAppear", "B.viewDidDisappear",
                        "M.viewDidAppear"}));
    log.clear();

    modal->dismiss(true);
    EXPECT_EQ(log, (Log{"M.viewWillDisappear", "B.viewWillAppear", "M.viewDidDisappear", "B.viewDidAppear"}));
    log.clear();

    navigation->popViewController(true);
    EXPECT_EQ(log, (Log{"B.viewWillDisappear", "A.viewWillAppear", "B.viewDidDisappear", "A.viewDidAppear"}));
}

TEST_F(ScreenLifecycle, APoppedScreenFreesItsControllerPresenterAndTimer) {
    auto navigation = std::make_shared<UINavigationController>(screen("A"));
    show(navigation);
    std::weak_ptr<ListScreen> controller;
    std::weak_ptr<ListPresenter> presenter;
    std::weak_ptr<EmptyLoadingView> loading;
    // Held strongly on purpose, unlike the others, so that the timer can still be asked whether it
    // is valid after its presenter is gone.
    std::shared_ptr<Timer> timer;
    {
        // The inner scope drops this reference at its end. After that the navigation stack is what
        // keeps B alive, so the pop alone decides its fate.
        auto b = screen("B");
        navigation->pushViewController(b, false);
        controller = b;
        presenter = b->presenter;
        loading = b->loading;
        timer = b->presenter->timer;
    }
    // One full interval passes, so exactly one tick is due. This proves that the timer was running
    // before the pop, without which the later checks would show little.
    RunLoop::main().advance(1.0);
    ASSERT_EQ(presenter.lock()->ticks, 1);
    EXPECT_EQ(loading.lock()->errorView->alpha(), 1) << "the timer reached the screen";

    navigation->popViewController(false);
    EXPECT_TRUE(controller.expired());
    EXPECT_TRUE(presenter.expired());
    EXPECT_TRUE(loading.expired());
    EXPECT_FALSE(timer->isValid());
    RunLoop::main().advance(5.0); // a timer left behind would touch freed memory here
}

} // namespace
