#pragma once

#include "kits/http/RequestHandle.hpp"
#include "kits/http/Result.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/uikit/UILabel.hpp"
#include "platform/uikit/UIScrollView.hpp"
#include "platform/uikit/UIView.hpp"
#include "platform/web/WKBackForwardList.hpp"
#include "platform/web/WKNavigationDelegate.hpp"
#include "platform/web/WKWebViewConfiguration.hpp"

#include <boost/json/value.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A script the app asked a page to evaluate, kept in order with its exact text. There is no
// script engine: a test (or the simulator) answers it with answerScript().
struct EvaluatedScript {
    std::string script;
    bool hasCompletion = false;
    bool answered = false;
};

// A web view whose pages load over HTTP(S): the HTML is fetched and kept, its <title> read, and
// every navigation passes the navigation delegate's policy first. Pages run no scripts; what
// their scripts would send arrives through the content controller's postMessage() (tests and the
// simulator play the page).
class WKWebView : public UIView {
public:
    // What one answer of a page load may hold, decoded (the page itself, or a redirect's body): a
    // load whose answer passes it fails with BodyLimit's error. A page fetches nothing else.
    static constexpr std::uint64_t maxPageBytes = 8u << 20;

    using ScriptCompletion = std::function<void(const std::optional<boost::json::value>& result,
                                                const std::optional<std::string>& error)>;
    // Told when "title", "URL", "estimatedProgress", "loading", "canGoBack" or "canGoForward" changes.
    using Observer = std::function<void(const std::string& keyPath)>;

    explicit WKWebView(const CGRect& frame = {}, WKWebViewConfiguration configuration = {});
    ~WKWebView() override;

    const WKWebViewConfiguration& configuration() const { return configuration_; }
    WKNavigationDelegate* navigationDelegate() const { return navigationDelegate_.get(); }
    void setNavigationDelegate(WKNavigationDelegate* delegate) { navigationDelegate_ = delegate; }

    // Starts a navigation to `url` (asks the policy first). An address that is not http(s) or
    // "about:blank" fails the navigation with unsupportedURL. `timeoutSeconds` bounds a pause in
    // an answer; the whole load fails with timedOut once twice that has passed on the run loop's
    // clock.
    void load(const std::string& url, double timeoutSeconds = 60.0);
    void loadHTMLString(std::string html, const std::string& baseURL);
    // A link in the page was followed (the page's own navigation).
    void followLink(const std::string& url);
    void reload();
    void stopLoading();
    bool canGoBack() const;
    bool canGoForward() const;
    void goBack();
    void goForward();

    const std::string& url() const { return url_; }
    const std::string& title() const { return title_; }
    // What the page's scripts read as document.cookie: the cookies of its address, no HttpOnly one.
    std::string documentCookie() const;
    const std::string& html() const { return html_; }
    double estimatedProgress() const { return progress_; }
    bool isLoading() const { return loading_; }
    const WKBackForwardList& backForwardList() const { return history_; }

    // Scripts: recorded in order; the completion waits for answerScript().
    void evaluateJavaScript(const std::string& script, ScriptCompletion completion = {});
    const std::vector<EvaluatedScript>& evaluatedScripts() const { return scripts_; }
    // Answers the script at `index` (its completion runs now); false when there is no such
    // script or it was answered already.
    bool answerScript(std::size_t index, std::optional<boost::json::value> result,
                      std::optional<std::string> error = std::nullopt);

    // The page as the screen shows it: the text of its body (headings in bold, larger), in white on
    // a dark web view and black on a light one, 16 points inside the view's safe area. Empty
    // until a page has loaded.
    const std::shared_ptr<UILabel>& pageTextLabel() const { return pageText_; }
    // The scroll view the page scrolls in: it fills the web view, behind the page; a page adds its
    // pull-to-refresh control to it. It zooms the page's surface, one of its subviews, by a pinch
    // (up to 5 times, unless its delegate gives no view for zooming) and by a double tap on that
    // surface, which its two-tap recogniser takes.
    const std::shared_ptr<UIScrollView>& scrollView() const { return scrollView_; }
    void layoutSubviews() override;

    // Key-value observation of the properties named at Observer; returns an id for removal.
    std::size_t addObserver(Observer observer);
    void removeObserver(std::size_t id);

private:
    void navigate(std::string url, WKNavigationType type, int historyOffset, double timeoutSeconds);
    void startLoad(std::string url, int historyOffset, double timeoutSeconds);
    void loadStep(std::string url, int historyOffset, double timeoutSeconds, int redirects);
    void finishStep(const kits::http::Result& result, const std::string& url, int historyOffset,
                    double timeoutSeconds, int redirects, std::uint64_t load);
    void startDeadline(double seconds);
    void endDeadline();
    void finishLoad(int historyOffset, std::string finalURL, std::string html);
    void failLoad(const kits::http::Error& error);
    void setProgress(double progress);
    void setLoading(bool loading);
    void changed(const std::string& keyPath);
    void installDefaultOrigin(const std::string& url);
    void showPageText();

    WKWebViewConfiguration configuration_;
    WeakRef<WKNavigationDelegate> navigationDelegate_;
    std::string url_;
    std::string title_;
    std::string html_;
    double progress_ = 0;
    bool loading_ = false;
    bool originSet_ = false;
    WKBackForwardList history_;
    std::vector<EvaluatedScript> scripts_;
    std::vector<ScriptCompletion> completions_;
    std::vector<std::pair<std::size_t, Observer>> observers_;
    std::size_t nextObserver_ = 0;
    kits::http::RequestHandle request_;
    // The loads started, counted; the one whose deadline passed (its late answer is dropped).
    std::uint64_t load_ = 0;
    std::uint64_t timedOutLoad_ = 0;
    std::weak_ptr<Timer> deadline_;
    std::shared_ptr<UILabel> pageText_;
    std::shared_ptr<UIScrollView> scrollView_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace platform
