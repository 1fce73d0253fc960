#pragma once

#include "platform/uikit/UIViewController.hpp"

#include <memory>
#include <string>

namespace platform {

// The system's in-app browser sheet. It shows only http(s) addresses: make() refuses any other
// (javascript:, file:, data:, ...) with nullptr.
class SFSafariViewController : public UIViewController {
public:
    static std::shared_ptr<SFSafariViewController> make(const std::string& url);

    const std::string& url() const { return url_; }
    void loadView() override;

    explicit SFSafariViewController(std::string url) : url_(std::move(url)) {}

private:
    std::string url_;
};

// True for an address a browser may show: an absolute http or https URL with a host.
bool isWebAddress(const std::string& url);

} // namespace platform
