/*
 * Plays the quiz video and shows the question panel over it, drawing what its presenter decides.
 * The link's answer starts the video and the status document; a status of "question" starts the
 * question document, whose snapshots go to the presenter and come back as draw calls. Taps on
 * answers, Retry and the overlay changes also go through the presenter, so LiveQuizState is the
 * one place where the quiz's state is kept. Leaving the screen removes both listeners and stores
 * the countdown, and coming back attaches the status listener again.
 */
#include "Classes/UI/LiveQuiz/LiveQuizViewController.hpp"

#include "App/Routing/NavigationBarHelpers.hpp"
#include "Classes/UI/LiveQuiz/AnswerChoiceCell.hpp"
#include "Classes/UI/LiveQuiz/LiveQuizPresenter.hpp"
#include "Classes/UI/LiveQuiz/QuizDocumentListener.hpp"
#include "Classes/UI/LiveQuiz/ResultQuizViewController.hpp"
#include "Extension/Extension+UINavigationController.hpp"
#include "ScreenKit/Base/PlainScreenNib.hpp"
#include "ScreenKit/Helpers/LoadingHelpers.hpp"
#include "ScreenKit/Helpers/PopupMessage.hpp"
#include "kits/json/Decode.hpp"
#include "platform/docstore/Firestore.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/media/AVAsset.hpp"
#include "platform/media/AVAudioSession.hpp"
#include "platform/uikit/UIAlertController.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"
#include "platform/uikit/UINavigationController.hpp"

#include <boost/json/value.hpp>

#include <cstdio>

namespace orvo {

namespace {

constexpr double kPanelMargin = 8;

// White is only the default; the question count is recoloured after it is made.
std::shared_ptr<platform::UILabel> quizLabel(double size, bool bold, const char* identifier) {
    auto label = std::make_shared<platform::UILabel>();
    label->setFont(bold ? platform::UIFont::boldSystemFont(size) : platform::UIFont::systemFont(size));
    label->setTextColor(platform::UIColor::white());
    label->setAccessibilityIdentifier(identifier);
    return label;
}

// 0 before the first question and for one without options, so the layout can run before any
// document has come.
std::size_t optionCount(const LiveQuizState& quiz) {
    return quiz.question && quiz.question->options ? quiz.question->options->size() : 0;
}

} // namespace

// The presenter is made here and not with the views, because open() and quiz() use it before the
// view loads. The empty player lets viewWillDisappear pause it without a check when no video was
// ever loaded.
LiveQuizViewController::LiveQuizViewController() : platform::UIViewController("LiveQuizViewController") {
    registerPlainScreenNib(nibName());
    player_ = std::make_shared<platform::AVPlayer>();
    playerLayer_ = std::make_shared<platform::AVPlayerLayer>();
    presenter_ = std::make_shared<LiveQuizPresenter>(this);
}

// Has to be called before the view loads: viewDidLoad asks for the link with this id, and both
// documents are followed under it.
void LiveQuizViewController::open(std::int64_t liveQuizId) {
    presenter_->open(liveQuizId);
}

const LiveQuizState& LiveQuizViewController::quiz() const {
    return presenter_->state();
}

// Listeners and timer are stopped here as well as in viewWillDisappear, so a screen destroyed
// without disappearing leaves nothing running, even if something else still holds the presenter.
LiveQuizViewController::~LiveQuizViewController() {
    stopFollowing();
    presenter_->stopCountdown();
}

// MARK: - Lifecycle

void LiveQuizViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // The views come first, because the request turns loading on at once and its answer draws into
    // the outlets.
    buildViews();
    presenter_->fetchQuizLink(quiz().liveQuizId);
}

void LiveQuizViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    if (auto* navigation = navigationController()) {
        resetNavigationBarAppearance(*navigation);
    }
    // showQuizEnd opens its popup only while this is set, that is, between appearing and
    // disappearing.
    isLiveQuizVc_ = true;
    // Back on screen: the documents are followed again (the countdown resumes from its record).
    if (quiz().linkReady && !statusListener_.isActive()) {
        observeQuizStatus();
    }
}

void LiveQuizViewController::viewDidLayoutSubviews() {
    UIViewController::viewDidLayoutSubviews();
    // A sublayer doesn't follow the size of the view that hosts it, so the video's frame is set
    // again after each layout pass.
    playerLayer_->setFrame(outlets_.playerContainerView->bounds());
}

void LiveQuizViewController::viewWillDisappear(bool animated) {
    UIViewController::viewWillDisappear(animated);
    isLiveQuizVc_ = false;
    player_->pause();
    // Dropping the item as well as pausing lets go of the video instead of leaving it loaded
    // behind the next screen.
    player_->replaceCurrentItem(nullptr);
    // A screen that has gone follows nothing: later writes and ticks change nothing here. Back on
    // screen, the question's first snapshot starts its countdown again from the stored record.
    stopFollowing();
    // Comes after the listeners are removed, so no question document can start the countdown again
    // once its record has been stored.
    presenter_->pageLeft();
}

// Builds the whole tree with fixed frames. The order of addSubview is the stacking order: the
// video lies at the bottom, then the back button and the large timer, and the question panel on
// top. Each outlet must exist before updateState and setQuestionPanelHeight run at the end, since
// those two reach into the overlay, the labels and the table without checks.
void LiveQuizViewController::buildViews() {
    auto root = view();
    root->setBackgroundColor(platform::UIColor::black());
    const auto bounds = root->bounds();
    outlets_.playerContainerView = std::make_shared<platform::UIView>();
    outlets_.playerContainerView->setFrame(bounds);
    outlets_.playerContainerView->setBackgroundColor(platform::UIColor::black());
    outlets_.playerContainerView->setAccessibilityIdentifier("quiz.video");
    outlets_.playerContainerView->layer()->addSublayer(playerLayer_);
    root->addSubview(outlets_.playerContainerView);

    outlets_.backButton = std::make_shared<platform::UIButton>();
    outlets_.backButton->setTitle("\u2190");
    outlets_.backButton->titleLabel()->setFont(platform::UIFont::boldSystemFont(22));
    outlets_.backButton->setTitleColor(platform::UIColor::white());
    outlets_.backButton->setFrame({12, 44, 44, 44});
    outlets_.backButton->setAccessibilityIdentifier("quiz.back");
    root->addSubview(outlets_.backButton);

    outlets_.largeTimerLabel = quizLabel(96, true, "quiz.largeTimer");
    outlets_.largeTimerLabel->setTextAlignment(platform::NSTextAlignment::center);
    outlets_.largeTimerLabel->setFrame({0, bounds.size.height * 0.22, bounds.size.width, 120});
    // Hidden from the start. showLargeTimer uses this flag to tell whether there is anything to
    // fade out.
    outlets_.largeTimerLabel->setHidden(true);
    root->addSubview(outlets_.largeTimerLabel);

    outlets_.questionView = std::make_shared<platform::UIView>();
    outlets_.questionView->setBackgroundColor(platform::UIColor::rgb255(20, 20, 22, 0.92));
    outlets_.questionView->layer()->setCornerRadius(12);
    // The closed panel is a view of height 0 whose children keep their open size, so without
    // clipping they would still be seen.
    outlets_.questionView->setClipsToBounds(true);
    outlets_.questionView->setAccessibilityIdentifier("quiz.panel");
    outlets_.questionCountLabel = quizLabel(13, true, "quiz.count");
    outlets_.questionCountLabel->setTextColor(platform::UIColor::rgb255(1, 182, 247));
    outlets_.timerLabel = quizLabel(15, true, "quiz.timer");
    outlets_.timerLabel->setTextAlignment(platform::NSTextAlignment::right);
    outlets_.questionLabel = quizLabel(16, true, "quiz.question");
    outlets_.questionLabel->setNumberOfLines(3);
    outlets_.answerTableView = std::make_shared<platform::UITableView>();
    outlets_.answerTableView->setBackgroundColor(platform::UIColor::clear());
    outlets_.answerTableView->setSeparatorStyle(platform::UITableViewCellSeparatorStyle::none);
    // The table is given the height of all its rows, so there is nothing to scroll.
    outlets_.answerTableView->setScrollEnabled(false);
    outlets_.answerTableView->setAccessibilityIdentifier("quiz.answers");
    // The table's callbacks read rows_, which stays empty until the presenter sends the first rows
    // through drawAnswers.
    outlets_.answerTableView->setDelegate(this);
    outlets_.answerTableView->setDataSource(this);
    // cellForRow casts its dequeued cell to this class without a check, so the class registered
    // under this identifier has to stay AnswerChoiceCell or derive from it.
    outlets_.answerTableView->registerClass<AnswerChoiceCell>(kAnswerChoiceCell);

    outlets_.loadingView = std::make_shared<platform::UIView>();
    outlets_.loadingView->setBackgroundColor(platform::UIColor::rgb255(20, 20, 22));
    outlets_.loadingView->setAccessibilityIdentifier("quiz.overlay");
    outlets_.activityIndicator = std::make_shared<platform::UIActivityIndicatorView>();
    outlets_.activityIndicator->setColor(platform::UIColor::white());
    // Started once and left running; the overlay's states only hide or show it.
    outlets_.activityIndicator->startAnimating();
    outlets_.iconErrorImage = std::make_shared<platform::UIImageView>(platform::UIImage::named("ic_error"));
    outlets_.iconErrorImage->setAccessibilityIdentifier("quiz.errorIcon");
    outlets_.errorLabel = quizLabel(14, false, "quiz.error");
    // This fixed sentence is what the viewer reads for every failure, as showFailure drops the
    // text it is given.
    outlets_.errorLabel->setText("Something went wrong. Please try again.");
    outlets_.errorLabel->setTextAlignment(platform::NSTextAlignment::center);
    outlets_.retryButton = std::make_shared<platform::UIButton>();
    outlets_.retryButton->setTitle("Retry");
    outlets_.retryButton->setTitleColor(platform::UIColor::white());
    outlets_.retryButton->setBackgroundColor(kWrongRed);
    outlets_.retryButton->layer()->setCornerRadius(16);
    outlets_.retryButton->setAccessibilityIdentifier("quiz.retry");
    for (const auto& child :
         std::vector<std::shared_ptr<platform::UIView>>{outlets_.activityIndicator, outlets_.iconErrorImage,
                                                        outlets_.errorLabel, outlets_.retryButton}) {
        outlets_.loadingView->addSubview(child);
    }
    // The overlay is added last, so while it is visible it covers the count, the question and the
    // answers.
    for (const auto& child : std::vector<std::shared_ptr<platform::UIView>>{
             outlets_.questionCountLabel, outlets_.timerLabel, outlets_.questionLabel,
             outlets_.answerTableView, outlets_.loadingView}) {
        outlets_.questionView->addSubview(child);
    }
    root->addSubview(outlets_.questionView);
    updateState();
    // Starts the panel closed. It opens when the first question is drawn.
    setQuestionPanelHeight(0, false);

    // The buttons belong to views this screen owns, so a strong reference in their actions would
    // form a cycle and keep the screen alive.
    platform::WeakRef<LiveQuizViewController> self = this;
    outlets_.retryButton->addAction(platform::touchUpInside, [self](platform::UIControl&) {
        if (auto* screen = self.get()) {
            screen->retryButtonAction();
        }
    });
    outlets_.backButton->addAction(platform::touchUpInside, [self](platform::UIControl&) {
        if (auto* screen = self.get()) {
            screen->backButtonAction();
        }
    });
}

// The panel hangs 8 points above the safe area's bottom, 8 points in from each side; its parts
// are laid out for its open height.
void LiveQuizViewController::layoutQuestionPanel() {
    // In a view of 400 by 800 with a bottom inset of 34, the lower edge lies at 800 - 34 - 8 = 758
    // and the panel is 400 - 16 = 384 wide. A height of 300 puts its top at 458 and a height of 0
    // at 758, so the panel grows upward from a fixed lower edge.
    const auto bounds = view()->bounds();
    const double bottom = bounds.size.height - view()->safeAreaInsets().bottom - kPanelMargin;
    const double width = bounds.size.width - 2 * kPanelMargin;
    outlets_.questionView->setFrame({kPanelMargin, bottom - panelHeight_, width, panelHeight_});
    const double inner = width - 32;
    // The count ends exactly where the timer begins: with a width of 384, inner is 352, and 16 +
    // 272 = 288 = 384 - 96. Changing one of the two frames means changing the other.
    outlets_.questionCountLabel->setFrame({16, 14, inner - 80, 18});
    outlets_.timerLabel->setFrame({width - 96, 12, 80, 22});
    outlets_.questionLabel->setFrame({16, 38, inner, 62});
    const double rows = kRowHeight * static_cast<double>(optionCount(quiz()));
    // The question's label ends at 38 + 62 = 100, which leaves 4 points above the first row.
    outlets_.answerTableView->setFrame({0, 104, width, rows});
    // Uses the open height and not panelHeight_, so the spinner and the error stay in place while
    // the panel slides. The lower bound gives the overlay a usable size before any question has
    // set a height.
    const double open = std::max(questionHeight_, kPanelChrome);
    outlets_.loadingView->setFrame({0, 0, width, open});
    outlets_.activityIndicator->setFrame({width / 2 - 18, open / 2 - 18, 36, 36});
    // Icon, message and button are stacked around the overlay's middle: the icon ends 24 points
    // above it, the message runs from 18 above to 2 below, and the button starts 12 below.
    outlets_.iconErrorImage->setFrame({width / 2 - 16, open / 2 - 56, 32, 32});
    outlets_.errorLabel->setFrame({16, open / 2 - 18, inner, 20});
    outlets_.retryButton->setFrame({width / 2 - 60, open / 2 + 12, 120, 34});
}

void LiveQuizViewController::setQuestionPanelHeight(double height, bool spring) {
    // The height is stored inside the animated step together with the new frames, so panelHeight_
    // and the layout change at the same moment.
    auto apply = [this, height] {
        panelHeight_ = height;
        layoutQuestionPanel();
    };
    if (spring) {
        platform::UIView::animate(0.6, 0.6, 0.5, 0.5, platform::curveEaseOut, apply);
    } else {
        platform::UIView::animate(0.5, apply);
    }
}

// MARK: - Requests

void LiveQuizViewController::startLoading() {
    showLoading(*this, true);
}

void LiveQuizViewController::finishLoading() {
    showLoading(*this, false);
}

// The text is ignored and the overlay's own sentence is shown. Going through setState also records
// the error in the quiz's state, so later redraws keep it.
void LiveQuizViewController::showFailure(const std::string&) {
    setState(State::error);
}

void LiveQuizViewController::onQuizLinkSuccess(const std::optional<DataLinkUrlQuiz>& data) {
    // Without an address there is no video and no document is followed. The presenter's linkReady
    // isn't set by such an answer either.
    if (!data || !data->url) {
        return;
    }
    playQuizVideo(*data->url);
    // The presenter ends loading once more after this call returns.
    showLoading(*this, false);
    // The documents are followed from here on the first visit; on a return, viewWillAppear does it
    // because the link is already known.
    observeQuizStatus();
}

void LiveQuizViewController::onAnswerSuccess(const std::optional<AnswerData>&) {
    // The presenter keeps the verdict, has drawn the rows with it and shows the overlay's end.
}

void LiveQuizViewController::playQuizVideo(const std::string& address) {
    // The playback category lets the quiz be heard even when the device's silent switch is on.
    platform::AVAudioSession::sharedInstance().setCategory(platform::AVAudioSession::categoryPlayback);
    auto url = platform::URL::parse(address);
    if (!url) {
        return;
    }
    platform::WeakRef<LiveQuizViewController> self = this;
    // The duration arrives later, so the screen is held weakly and the URL is copied into the
    // callback.
    platform::AVAsset(*url).loadDurationAsynchronously([self, url = *url](platform::CMTime duration) {
        auto* screen = self.get();
        if (screen == nullptr) {
            return;
        }
        // Only a numeric zero is refused: a live stream (indefinite) and a time without a
        // timescale both play.
        const bool zero = !duration.indefinite && duration.timescale != 0 && duration.value == 0;
        if (zero) {
            auto alert = platform::UIAlertController::make(
                "Cannot load the video", "Please try again later, we are working to fix the problem",
                platform::UIAlertControllerStyle::alert);
            alert->addAction(
                platform::UIAlertAction::make("OK", platform::UIAlertActionStyle::defaultStyle, {}));
            screen->present(std::move(alert), true);
            return;
        }
        screen->player_ = std::make_shared<platform::AVPlayer>(url);
        // The layer stays in the container and only its player is exchanged, so the view tree
        // needs no change.
        screen->playerLayer_->setPlayer(screen->player_);
        screen->playerLayer_->videoGravity = platform::AVPlayerLayer::gravityResizeAspectFill;
        screen->playerLayer_->setFrame(screen->outlets_.playerContainerView->bounds());
        screen->player_->play();
    });
}

// MARK: - Documents

void LiveQuizViewController::observeQuizStatus() {
    // Called both when the link arrives and when the screen appears, so the check keeps one
    // listener at a time.
    if (statusListener_.isActive()) {
        return;
    }
    statusListener_ =
        listenToQuizDocument("statusQuiz", quiz().liveQuizId, this, &LiveQuizViewController::handleStatus);
}

void LiveQuizViewController::observeQuizQuestion() {
    // The status document can ask for "question" many times, and the listener is attached only for
    // the first of them.
    if (questionListener_.isActive()) {
        return;
    }
    questionListener_ =
        listenToQuizDocument("quiz", quiz().liveQuizId, this, &LiveQuizViewController::handleQuestion);
}

// After this both listeners report inactive, which viewWillAppear and drawStatus rely on to attach
// them again.
void LiveQuizViewController::stopFollowing() {
    statusListener_.remove();
    questionListener_.remove();
}

void LiveQuizViewController::handleStatus(const std::optional<platform::DocumentState>& snapshot,
                                          const std::optional<platform::FirestoreError>& error) {
    // A snapshot that yields no fields is dropped, so the screen keeps its last status.
    if (const boost::json::object* data = quizDocumentData(snapshot, error)) {
        presenter_->statusArrived(*data);
    }
}

void LiveQuizViewController::drawStatus(LiveQuizStatus status) {
    switch (status) {
    case LiveQuizStatus::question:
        // On the first request the panel doesn't open here: the listener is attached, and its
        // first snapshot opens the panel through the presenter's questionReceived and
        // drawQuestion.
        if (questionListener_.isActive()) {
            // Already following the question: the panel opens again on the question shown.
            if (quiz().question) {
                setQuestionPanelHeight(questionHeight_, true);
            }
        } else {
            observeQuizQuestion();
        }
        break;
    case LiveQuizStatus::hide:
        // Only the panel closes. The question's listener and the countdown go on, so the choice is
        // still sent at 0 while the panel is hidden.
        setQuestionPanelHeight(0, false);
        break;
    case LiveQuizStatus::result:
        showQuizEnd();
        break;
    }
}

void LiveQuizViewController::handleQuestion(const std::optional<platform::DocumentState>& snapshot,
                                            const std::optional<platform::FirestoreError>& error) {
    const boost::json::object* data = quizDocumentData(snapshot, error);
    if (data == nullptr) {
        return;
    }
    // A document that doesn't decode is logged and skipped, and the question shown before stays
    // with its countdown.
    auto decoded = kits::json::decodeValue<QuizModel>(boost::json::value(*data));
    if (!decoded) {
        std::printf("%s\n", decoded.error().describe().c_str());
        return;
    }
    presenter_->questionReceived(std::move(decoded).value());
}

// MARK: - Question and countdown

void LiveQuizViewController::drawQuestion(const QuizModel& question, bool opens) {
    if (opens) {
        // The presenter has already stored the question when it calls this, so optionCount reads
        // the new one. Three choices give three row heights plus kPanelChrome. The result is kept,
        // as a later status of "question" reopens the panel to the same height.
        questionHeight_ = kRowHeight * static_cast<double>(optionCount(quiz())) + kPanelChrome;
        setQuestionPanelHeight(questionHeight_, true);
        // Must match the presenter's answersLocked, which it clears just before this call. With
        // only one of the two lifted, taps would still have no effect.
        setAnswersEnabled(true);
    }
    // A sort of 2 with a total of 10 reads "Questions 2-10", and a missing number shows as 0.
    outlets_.questionCountLabel->setText("Questions " + std::to_string(question.sort.value_or(0)) + "-" +
                                         std::to_string(question.total.value_or(0)));
    outlets_.questionLabel->setText(question.question.value_or("-"));
}

void LiveQuizViewController::drawCountdown(const std::string& text) {
    outlets_.timerLabel->setText(text);
}

void LiveQuizViewController::drawLargeTimer(const std::string& digit) {
    outlets_.largeTimerLabel->setText(digit);
}

void LiveQuizViewController::showLargeTimer(bool shown) {
    // The end of each countdown asks for a fade out. One that started below 3 never showed the
    // digit, and fading would then animate a hidden label.
    if (shown || !outlets_.largeTimerLabel->isHidden()) {
        fadeLargeTimer(shown);
    }
}

void LiveQuizViewController::lockAnswers() {
    setAnswersEnabled(false);
}

void LiveQuizViewController::setAnswersEnabled(bool enabled) {
    // Blocks touches for the table as a whole, so neither the buttons in the cells nor row
    // selection respond. The presenter refuses locked taps on its own as well.
    outlets_.answerTableView->setUserInteractionEnabled(enabled);
}

void LiveQuizViewController::fadeLargeTimer(bool in) {
    if (in) {
        // Made transparent before it is unhidden, otherwise the digit would flash at full strength
        // before the fade.
        outlets_.largeTimerLabel->setAlpha(0);
        outlets_.largeTimerLabel->setHidden(false);
        platform::UIView::animate(1.0, [this] { outlets_.largeTimerLabel->setAlpha(1); });
        return;
    }
    platform::WeakRef<LiveQuizViewController> self = this;
    platform::UIView::animate(
        1.0, [this] { outlets_.largeTimerLabel->setAlpha(0); },
        [self](bool) {
            if (auto* screen = self.get()) {
                // Hidden only when the fade has finished, so the digit is seen going out. The
                // completion runs about a second later, when the screen may be gone, hence the
                // weak reference.
                screen->outlets_.largeTimerLabel->setHidden(true);
            }
        });
}

// MARK: - Overlay

void LiveQuizViewController::setState(State newState) {
    // The state is not set here: the presenter stores it and calls drawOverlay back, so each
    // overlay change, whoever asks for it, takes the same path.
    presenter_->showOverlay(newState);
}

void LiveQuizViewController::drawOverlay() {
    // For newQuestion this first pass replaces the state with empty through a nested drawOverlay,
    // so the second pass below already works on empty.
    updateState();
    outlets_.answerTableView->reloadData();
    updateState();
}

// Applies the stored overlay state to the views. Loading and error stay up until another state is
// drawn, while answered and empty schedule the overlay's removal half a second later.
void LiveQuizViewController::updateState() {
    switch (quiz().state) {
    case State::loading:
        outlets_.loadingView->setHidden(false);
        outlets_.activityIndicator->setHidden(false);
        outlets_.iconErrorImage->setHidden(true);
        outlets_.errorLabel->setHidden(true);
        outlets_.retryButton->setHidden(true);
        break;
    case State::newQuestion:
        // newQuestion is only a passing state. The nested call draws empty, which sets no further
        // state, so the recursion ends there.
        setState(State::empty);
        outlets_.answerTableView->reloadData();
        break;
    case State::answered:
        // The rows take the verdict's colours while the overlay still covers them, and are
        // uncovered already coloured.
        outlets_.answerTableView->reloadData();
        afterHalfSecond(&LiveQuizViewController::hideLoadingOverlay);
        break;
    case State::empty:
        // A new question is covered by the spinner for half a second before its choices can be
        // seen.
        outlets_.loadingView->setHidden(false);
        outlets_.activityIndicator->setHidden(false);
        afterHalfSecond(&LiveQuizViewController::hideLoadingOverlay);
        break;
    case State::error:
        outlets_.loadingView->setAlpha(1);
        outlets_.loadingView->setHidden(false);
        outlets_.activityIndicator->setHidden(true);
        outlets_.iconErrorImage->setHidden(false);
        outlets_.errorLabel->setHidden(false);
        outlets_.retryButton->setHidden(false);
        break;
    }
}

// Takes the step as a member pointer and calls it on the screen only if that still exists when the
// delay is over. A scheduled step isn't cancelled by a later change of state.
void LiveQuizViewController::afterHalfSecond(void (LiveQuizViewController::*step)()) {
    platform::WeakRef<LiveQuizViewController> self = this;
    platform::RunLoop::main().asyncAfter(0.5, [self, step] {
        if (auto* screen = self.get()) {
            (screen->*step)();
        }
    });
}

// Hides the views without touching the stored state, so quiz().state still reads answered or empty
// afterwards.
void LiveQuizViewController::hideLoadingOverlay() {
    outlets_.loadingView->setHidden(true);
    outlets_.activityIndicator->setHidden(true);
}

// MARK: - Answers

platform::UIColor LiveQuizViewController::answerColor(QuizAnswerMark mark) {
    switch (mark) {
    case QuizAnswerMark::idle:
        // Idle leaves the switch and takes the grey below, which is also the fallback for a value
        // outside the enum.
        break;
    case QuizAnswerMark::chosen:
        return kSelectedBlue;
    case QuizAnswerMark::wrong:
        return kWrongRed;
    case QuizAnswerMark::correct:
        return kCorrectGreen;
    }
    return kIdleGrey;
}

// Picks the title from the background: dark on the blue of a choice and the green of the right
// answer, white on the red and the grey.
platform::UIColor LiveQuizViewController::answerTitleColor(const platform::UIColor& background) {
    return background == kSelectedBlue || background == kCorrectGreen ? kDarkTitle
                                                                      : platform::UIColor::white();
}

void LiveQuizViewController::drawAnswers(const std::vector<QuizAnswerRow>& rows) {
    // Stored before the reload, because the table asks numberOfRows and cellForRow for rows_ and
    // not for the quiz's state.
    rows_ = rows;
    outlets_.answerTableView->reloadData();
}

int LiveQuizViewController::numberOfRows(platform::UITableView&, int) {
    return static_cast<int>(rows_.size());
}

std::shared_ptr<platform::UITableViewCell>
LiveQuizViewController::cellForRow(platform::UITableView& tableView, platform::IndexPath indexPath) {
    auto cell = std::static_pointer_cast<AnswerChoiceCell>(
        tableView.dequeueReusableCell(kAnswerChoiceCell, indexPath));
    const std::size_t row = static_cast<std::size_t>(indexPath.row());
    // Keeps the index within rows_. A cell asked for beyond it is returned without title, tag or
    // colour being set.
    if (row >= rows_.size()) {
        return cell;
    }
    // The tag carries the row to answerAction, which sees only the button. Cells are reused, so
    // tag, title, callback and colours are all set again on each pass.
    cell->answerButton->setTag(indexPath.row());
    cell->answerButton->setTitle(rows_[row].title);
    platform::WeakRef<LiveQuizViewController> self = this;
    cell->onAnswer = [self](const platform::UIButton& sender) {
        if (auto* screen = self.get()) {
            screen->answerAction(sender);
        }
    };
    // The mark decides the background, and the title's colour is derived from it, so the two
    // always fit together.
    const auto background = answerColor(rows_[row].mark);
    cell->answerButton->setBackgroundColor(background);
    cell->answerButton->setTitleColor(answerTitleColor(background), platform::normal);
    return cell;
}

void LiveQuizViewController::didSelectRow(platform::UITableView& tableView, platform::IndexPath indexPath) {
    // The cast gives null when the table has no cell for the row. The red is only painted on the
    // button and records no choice; the next reload replaces it with the colour of the row's mark.
    if (auto* cell = dynamic_cast<AnswerChoiceCell*>(tableView.cellForRow(indexPath))) {
        cell->answerButton->setBackgroundColor(platform::UIColor::systemRed());
    }
}

void LiveQuizViewController::answerAction(const platform::UIButton& sender) {
    // A negative tag would turn into a huge row number in the unsigned conversion below.
    if (sender.tag() < 0) {
        return;
    }
    presenter_->chooseAnswer(static_cast<std::size_t>(sender.tag()));
}

void LiveQuizViewController::retryButtonAction() {
    presenter_->retryTapped();
}

// MARK: - End and leaving

void LiveQuizViewController::showQuizEnd() {
    // Once the screen has begun to leave, for example for the result screen, a further "result"
    // opens no second popup.
    if (!isLiveQuizVc_) {
        return;
    }
    setQuestionPanelHeight(0, false);
    platform::WeakRef<LiveQuizViewController> self = this;
    showPopupMessage(
        "Questions End", "Let\u2019s reveal your result and see if you win.", std::nullopt, {}, "OK",
        [self] {
            if (auto* screen = self.get()) {
                screen->openResult();
            }
        },
        false);
}

void LiveQuizViewController::openResult() {
    if (auto* navigation = navigationController()) {
        auto result = std::make_shared<ResultQuizViewController>();
        // Set before the push, so the result screen knows its quiz by the time it is shown.
        result->liveQuizId = quiz().liveQuizId;
        navigation->pushViewController(result, true);
    }
    // Outside the check, so the popup closes even when there is no navigation controller to push
    // on.
    hidePopupMessage();
}

void LiveQuizViewController::backButtonAction() {
    platform::WeakRef<LiveQuizViewController> self = this;
    showPopupMessage(
        "", "Are you sure want to leave this quiz?", "Stay on the quiz", [] { hidePopupMessage(); },
        "Leave this quiz",
        [self] {
            // Closed before the screen is looked up, so the popup goes away even if the screen no
            // longer exists.
            hidePopupMessage();
            if (auto* screen = self.get()) {
                // The video is stopped before the pop starts, so its sound doesn't run on during
                // the transition.
                screen->player_->pause();
                screen->player_->replaceCurrentItem(nullptr);
                popToRoot(*screen);
            }
        },
        true);
}

} // namespace orvo
