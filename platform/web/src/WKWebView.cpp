/*
 * Loads pages over HTTP and shows their text in a label above the scroll view. navigate asks the
 * delegate, startLoad begins a numbered load with a deadline, and loadStep sends one request at a
 * time until finishStep ends in finishLoad or failLoad. Callbacks that may come late check alive_
 * for a destroyed view, and the number in load_ tells an older load from the current one. Scripts
 * are not run here: evaluateJavaScript records them, and answerScript supplies their results.
 */
#include "platform/web/WKWebView.hpp"

#include "platform/uikit/HTMLImporter.hpp"
#include "platform/uikit/UIColor.hpp"
#include "platform/uikit/UIFont.hpp"

#include "HTMLTitle.hpp"
#include "WKScrollView.hpp"
#include "kits/http/BodyLimit.hpp"
#include "kits/http/Provider.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/web/HTTPCookieStorage.hpp"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

constexpr const char* aboutBlank = "about:blank";

// The scheme written before the first ":", lower-cased; empty when the text has none.
std::string schemeOf(const std::string& text) {
    auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0) {
        return {};
    }
    std::string scheme;
    for (char c : text.substr(0, colon)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') {
            // Any other character means the colon does not end a scheme: "page/a:b" has none.
            return {};
        }
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme;
}

bool loadable(const std::optional<URL>& url) {
    return url && (url->scheme() == "http" || url->scheme() == "https") && !url->host().empty();
}

kits::http::Headers cookieHeader(const std::string& url) {
    kits::http::Headers headers;
    std::string cookies = HTTPCookieStorage::shared().cookieText(url);
    // With no cookies for the address, the header is left out rather than sent empty.
    if (!cookies.empty()) {
        headers["Cookie"] = std::move(cookies);
    }
    return headers;
}

void keepCookies(const std::string& answeredURL, const kits::http::HeaderList& headers) {
    for (const auto& [name, value] : headers) {
        // The length test comes first because std::equal reads as many characters from the literal
        // as the name has.
        if (name.size() == 10 && std::equal(name.begin(), name.end(), "set-cookie", [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            })) {
            HTTPCookieStorage::shared().acceptSetCookieHeader(answeredURL, value);
        }
    }
}

// The address a redirect answer sends the load on to, resolved against the address that gave it;
// nullopt for any other answer (a 3xx without a Location is shown as it is).
std::optional<std::string> redirectTarget(const std::string& answeredURL,
                                          const kits::http::Response& response) {
    const int status = response.statusCode;
    // Other 3xx answers, such as 304, do not count as redirects.
    if (status != 301 && status != 302 && status != 303 && status != 307 && status != 308) {
        return std::nullopt;
    }
    const auto location = response.header("Location");
    const auto base = URL::parse(answeredURL);
    if (!location || !base) {
        return std::nullopt;
    }
    const auto next = base->resolving(*location);
    // An empty address still marks the answer as a redirect, one that finishStep then fails as not
    // loadable; nullopt would have shown the answer's body as the page.
    return next ? std::optional<std::string>(next->absoluteString()) : std::optional<std::string>("");
}

// Redirects one load follows before it fails, as the HTTP kit allows.
constexpr int kMaximumRedirects = 16;

// A load's time-out bounds a pause in its answers; the whole load, redirects included, may take
// this many time-outs on the run loop's clock, so that a page that trickles in for ever ends too.
constexpr double kLoadSecondsPerTimeout = 2;

// Files the cookies of every answer of a load under the address that gave it: each redirect's
// under its own, the final answer's under the address that answered last.
void keepCookies(const std::string& answeredURL, const kits::http::Response& response) {
    for (const auto& redirect : response.redirects) {
        keepCookies(redirect.url, redirect.headers);
    }
    keepCookies(answeredURL, response.headers);
}

} // namespace

WKWebView::WKWebView(const CGRect& frame, WKWebViewConfiguration configuration)
    : UIView(frame), configuration_(std::move(configuration)) {
    // installDefaultOrigin uses the controller without a null check, so there must be one from the
    // start.
    if (!configuration_.userContentController) {
        configuration_.userContentController = std::make_shared<WKUserContentController>();
    }
    scrollView_ = std::make_shared<WKScrollView>();
    scrollView_->setFrame(bounds());
    scrollView_->setBackgroundColor(UIColor::clear());
    addSubview(scrollView_);
}

WKWebView::~WKWebView() {
    *alive_ = false;
    // The alive flag is already false here, so a completion that runs during the cancel returns
    // without touching the view.
    request_.cancel();
    endDeadline();
}

std::string WKWebView::documentCookie() const {
    return HTTPCookieStorage::shared().cookieText(url_, true);
}

void WKWebView::load(const std::string& url, double timeoutSeconds) {
    navigate(url, WKNavigationType::other, 0, timeoutSeconds);
}

void WKWebView::followLink(const std::string& url) {
    navigate(url, WKNavigationType::linkActivated, 0, 60.0);
}

void WKWebView::reload() {
    if (auto current = history_.currentItem()) {
        // Offset 0 adds no history entry when the same address comes back; finishLoad then only
        // renews the title.
        navigate(current->url, WKNavigationType::reload, 0, 60.0);
    }
}

void WKWebView::stopLoading() {
    request_.cancel();
    endDeadline();
}

bool WKWebView::canGoBack() const {
    return history_.backItem().has_value();
}

bool WKWebView::canGoForward() const {
    return history_.forwardItem().has_value();
}

void WKWebView::goBack() {
    if (auto item = history_.backItem()) {
        // The offset travels with the load and is applied in finishLoad, so a back step that is
        // refused or fails leaves the history where it was.
        navigate(item->url, WKNavigationType::backForward, -1, 60.0);
    }
}

void WKWebView::goForward() {
    if (auto item = history_.forwardItem()) {
        navigate(item->url, WKNavigationType::backForward, +1, 60.0);
    }
}

void WKWebView::loadHTMLString(std::string html, const std::string& baseURL) {
    installDefaultOrigin(baseURL);
    // The text needs no request, so neither the delegate's policy nor the start call comes into
    // play.
    finishLoad(0, baseURL, std::move(html));
}

void WKWebView::installDefaultOrigin(const std::string& url) {
    // Only the first address with an origin counts. Later pages from elsewhere do not change the
    // default, and an address without an origin leaves the choice to the next load.
    if (!originSet_) {
        auto origin = webOrigin(url);
        if (!origin.empty()) {
            configuration_.userContentController->setDefaultOrigin(origin);
            originSet_ = true;
        }
    }
}

void WKWebView::navigate(std::string url, WKNavigationType type, int historyOffset, double timeoutSeconds) {
    WKNavigationAction action{url, type, true};
    // The delegate may keep this callback and answer later, so it holds its own copy of the
    // address and only a weak hold on the alive flag. The decided flag is shared by all copies of
    // the callback, so a second answer does nothing.
    auto decide = [this, alive = std::weak_ptr<bool>(alive_), url = std::move(url), historyOffset,
                   timeoutSeconds, decided = std::make_shared<bool>(false)](WKNavigationActionPolicy policy) {
        auto living = alive.lock();
        if (!living || !*living || *decided) {
            return;
        }
        *decided = true;
        if (policy == WKNavigationActionPolicy::allow) {
            startLoad(url, historyOffset, timeoutSeconds);
        }
    };
    if (auto* delegate = navigationDelegate()) {
        delegate->decidePolicyForNavigationAction(*this, action, decide);
    } else {
        decide(WKNavigationActionPolicy::allow);
    }
}

void WKWebView::startLoad(std::string url, int historyOffset, double timeoutSeconds) {
    request_.cancel();
    endDeadline();
    // A deadline timer of an older load compares its own number with this one and does nothing
    // when they differ.
    ++load_;
    // A blank page finishes within this call, without a request, a deadline or a start call to the
    // delegate.
    if (url == aboutBlank) {
        finishLoad(historyOffset, url, "");
        return;
    }
    auto parsed = URL::parse(url);
    setLoading(true);
    if (auto* delegate = navigationDelegate()) {
        delegate->didStartProvisionalNavigation(*this);
    }
    // Checked after the start was announced, so the delegate sees a start and then a failure for a
    // bad address too.
    if (!loadable(parsed)) {
        std::string scheme = schemeOf(url);
        // "mailto:someone" is reported as an unsupported address, whereas text without a scheme or
        // http(s) without a host is an invalid one.
        bool otherScheme = !scheme.empty() && scheme != "http" && scheme != "https";
        failLoad(kits::http::Error::make(otherScheme ? kits::http::ErrorKind::unsupportedURL
                                                     : kits::http::ErrorKind::invalidURL,
                                         "a web view loads only http(s) addresses"));
        return;
    }
    installDefaultOrigin(url);
    setProgress(0.1);
    // A time-out of 60 seconds gives the whole load 120. It is set once here and not in loadStep,
    // so redirects do not extend it.
    startDeadline(timeoutSeconds * kLoadSecondsPerTimeout);
    loadStep(std::move(url), historyOffset, timeoutSeconds, 0);
}

void WKWebView::startDeadline(double seconds) {
    // deadline_ does not keep the timer alive, which is why endDeadline has to lock it first.
    deadline_ = RunLoop::main().scheduleTimer(
        seconds, false, [this, alive = std::weak_ptr<bool>(alive_), load = load_, seconds](Timer&) {
            auto living = alive.lock();
            if (!living || !*living || load != load_) {
                return;
            }
            // The answer still arrives, slower than a time-out would notice: the load stops here.
            timedOutLoad_ = load;
            // The load is marked as timed out before the cancel, so an answer the cancel may bring
            // is dropped in loadStep's callback and the delegate hears of one failure, not two.
            request_.cancel();
            failLoad(kits::http::Error::make(kits::http::ErrorKind::timedOut,
                                             "the page did not load within " +
                                                 std::to_string(static_cast<long long>(seconds)) +
                                                 " seconds"));
        });
}

void WKWebView::endDeadline() {
    if (auto deadline = deadline_.lock()) {
        deadline->invalidate();
    }
    deadline_.reset();
}

// One step of a load. The web view follows redirects itself, so that each step sends the cookies
// of its own address, those an earlier step of the same load set included.
void WKWebView::loadStep(std::string url, int historyOffset, double timeoutSeconds, int redirects) {
    // A transport set in the configuration wins over the settings from the bundle.
    auto settings = configuration_.transport ? *configuration_.transport
                                             : kits::http::TransportSettings::fromBundle(Bundle::main());
    kits::http::Provider provider(settings);
    provider.setTimeout(timeoutSeconds);
    kits::http::Target target{url, "", kits::http::Method::GET, kits::http::PlainTask{}, cookieHeader(url)};
    // Left to the kit, a redirect would be followed with the Cookie header made for the first
    // address.
    target.followRedirects = false;
    // The page is held as it arrives, decoded: past the cap the load stops with the kit's error.
    const kits::http::BodyLimit limit{maxPageBytes, kits::http::BodyLimit::Overflow::refuse};
    request_ = requestWithLimit(
        provider, target, limit,
        [this, alive = std::weak_ptr<bool>(alive_), url, historyOffset, timeoutSeconds, redirects,
         load = load_](const kits::http::Result& result, const kits::http::BodyReceipt&) {
            auto living = alive.lock();
            // The timer has already reported this load's failure.
            if (!living || !*living || load == timedOutLoad_) {
                return;
            }
            finishStep(result, url, historyOffset, timeoutSeconds, redirects, load);
        });
}

// What a step's answer does: another step for a redirect, else the end of the load (and of its
// deadline, unless the answer belongs to a load a newer one replaced).
void WKWebView::finishStep(const kits::http::Result& result, const std::string& url, int historyOffset,
                           double timeoutSeconds, int redirects, std::uint64_t load) {
    const auto* response = result.response();
    const auto next = response ? redirectTarget(url, *response) : std::nullopt;
    // The count starts at 0, so answers 0 to 15 may lead on: sixteen redirects are followed, and a
    // seventeenth fails the load. The deadline runs on while this holds.
    const bool goesOn = next && redirects < kMaximumRedirects && loadable(URL::parse(*next));
    if (load == load_ && !goesOn) {
        endDeadline();
    }
    // Returning here matters, since what follows dereferences the response.
    if (const auto* error = result.error()) {
        failLoad(*error);
        return;
    }
    // Stored before the next step builds its Cookie header, and before the status check, so
    // cookies from a redirect or an error answer are kept too.
    keepCookies(url, *response);
    if (next) {
        if (redirects >= kMaximumRedirects) {
            failLoad(kits::http::Error::make(kits::http::ErrorKind::tooManyRedirects));
        } else if (!goesOn) {
            failLoad(kits::http::Error::make(kits::http::ErrorKind::unsupportedURL,
                                             "a redirect to an address a web view does not load"));
        } else {
            if (auto* delegate = navigationDelegate()) {
                delegate->didReceiveServerRedirectForProvisionalNavigation(*this);
            }
            loadStep(*next, historyOffset, timeoutSeconds, redirects + 1);
        }
        return;
    }
    // The body of an error answer is not shown; the page before it stays.
    if (response->statusCode >= 400) {
        failLoad(kits::http::Error::make(kits::http::ErrorKind::badServerResponse,
                                         "HTTP status " + std::to_string(response->statusCode)));
        return;
    }
    // After redirects this is the address of the last step, so url_ and the history hold where the
    // page came from, not what was asked for.
    finishLoad(historyOffset, url, response->body);
}

void WKWebView::layoutSubviews() {
    UIView::layoutSubviews();
    scrollView_->setFrame(bounds());
    // The label exists only once a page has finished loading.
    if (pageText_) {
        // The page starts below the bars that cover the view, as the phone insets its content.
        constexpr double inset = 16;
        const auto safe = safeAreaInsets();
        const auto area = bounds();
        // A view 390 wide without side insets leaves 358; one narrower than its insets gives 0,
        // not a negative width.
        const double width = std::max(0.0, area.size.width - safe.left - safe.right - 2 * inset);
        const double room = std::max(0.0, area.size.height - safe.top - safe.bottom - 2 * inset);
        const auto fitted = pageText_->sizeThatFits({width, room});
        // The label takes the height its text needs, up to the room left.
        pageText_->setFrame({safe.left + inset, safe.top + inset, width, std::min(fitted.height, room)});
    }
}

void WKWebView::showPageText() {
    // Made once and reused for later pages; being added after the scroll view, it lies above it.
    if (!pageText_) {
        pageText_ = std::make_shared<UILabel>();
        pageText_->setNumberOfLines(0);
        // Drawn page text: touches reach the page's surface beneath it.
        pageText_->setUserInteractionEnabled(false);
        addSubview(pageText_);
    }
    auto imported = HTMLImporter::import(html_);
    const auto background = backgroundColor().value_or(UIColor::white());
    // A weighted brightness picks the text colour: pure blue gives 0.11 and counts as dark, so the
    // text is white, while yellow gives 0.89 and gets black. With no background set, white is
    // assumed.
    const bool dark = background.redComponent() * 0.3 + background.greenComponent() * 0.59 +
                          background.blueComponent() * 0.11 <
                      0.5;
    NSAttributedString text;
    if (imported.text) {
        for (auto run : imported.text->runs()) {
            // Scales the imported sizes so that 12 points become 14 and 24 become 28; a run
            // without a font gets 14.
            const double size = run.attributes.font ? run.attributes.font->pointSize() * 14.0 / 12.0 : 14.0;
            const bool bold = run.attributes.font && run.attributes.font->isBold();
            run.attributes.font = bold ? UIFont::boldSystemFont(size) : UIFont::systemFont(size);
            // Replaces any colour the page gave, so that the text stands out from the view's
            // background.
            run.attributes.foregroundColor = dark ? UIColor::white() : UIColor::black();
            text.append(NSAttributedString(run.text, run.attributes));
        }
    }
    pageText_->setAttributedText(text.empty() ? std::nullopt : std::optional<NSAttributedString>(text));
    setNeedsLayout();
}

void WKWebView::finishLoad(int historyOffset, std::string finalURL, std::string html) {
    // Stored first, because the title and the shown text are both read from html_.
    html_ = std::move(html);
    title_ = htmlTitle(html_);
    showPageText();
    url_ = std::move(finalURL);
    if (historyOffset != 0) {
        // The index moves before the title is set, so the title lands on the entry arrived at and
        // not on the one left.
        history_.move(historyOffset);
        history_.setCurrentTitle(title_);
    } else if (auto current = history_.currentItem(); current && current->url == url_) {
        history_.setCurrentTitle(title_);
    } else {
        // Reached by a new address only, and it drops the entries ahead of the current one.
        history_.push({url_, title_});
    }
    // Observers are told only after the address, title and history are all in place, so one that
    // reads several of them sees the same page in each.
    changed("URL");
    changed("title");
    changed("canGoBack");
    changed("canGoForward");
    setProgress(1.0);
    setLoading(false);
    // The delegate comes last, when loading is already false, so it may start another load from
    // here.
    if (auto* delegate = navigationDelegate()) {
        delegate->didFinishNavigation(*this);
    }
}

void WKWebView::failLoad(const kits::http::Error& error) {
    // The address, title, text and history are left alone, so the last page stays current.
    setProgress(1.0);
    setLoading(false);
    if (auto* delegate = navigationDelegate()) {
        delegate->didFailProvisionalNavigation(*this, error);
    }
}

void WKWebView::setProgress(double progress) {
    // Setting the same value again tells no one.
    if (progress_ != progress) {
        progress_ = progress;
        changed("estimatedProgress");
    }
}

void WKWebView::setLoading(bool loading) {
    if (loading_ != loading) {
        loading_ = loading;
        changed("loading");
    }
}

void WKWebView::changed(const std::string& keyPath) {
    // Iterates over a copy, so an observer may add or remove observers while it runs. One removed
    // during the round still gets this change, and one added waits for the next.
    auto observers = observers_;
    for (const auto& [id, observer] : observers) {
        observer(keyPath);
    }
}

std::size_t WKWebView::addObserver(Observer observer) {
    // The number counts up and is not taken back on removal, so an old id does not come to mean a
    // newer observer.
    observers_.emplace_back(++nextObserver_, std::move(observer));
    return nextObserver_;
}

void WKWebView::removeObserver(std::size_t id) {
    std::erase_if(observers_, [&](const auto& entry) { return entry.first == id; });
}

void WKWebView::evaluateJavaScript(const std::string& script, ScriptCompletion completion) {
    scripts_.push_back({script, static_cast<bool>(completion), false});
    // Both lists grow together, an empty completion included, because answerScript uses one index
    // for both.
    completions_.push_back(std::move(completion));
}

bool WKWebView::answerScript(std::size_t index, std::optional<boost::json::value> result,
                             std::optional<std::string> error) {
    // Each script takes one answer; a second one, or an index past the end, gives false.
    if (index >= scripts_.size() || scripts_[index].answered) {
        return false;
    }
    scripts_[index].answered = true;
    // The completion is moved out and the script marked answered before the call, so a completion
    // that evaluates another script, and so grows these lists, does not disturb the function that
    // is running.
    auto completion = std::move(completions_[index]);
    completions_[index] = nullptr;
    if (completion) {
        completion(result, error);
    }
    return true;
}

} // namespace platform
