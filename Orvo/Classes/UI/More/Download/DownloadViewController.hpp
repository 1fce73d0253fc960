#pragma once

#include "Classes/UI/More/PersonalCardListScreen.hpp"

#include <string>

namespace orvo {

// The downloads screen: twenty sample rows with one sample picture and a sort field whose choice
// only changes its text. It sends no request of its own and logs nothing.
class DownloadViewController : public PersonalCardListScreen {
public:
    static constexpr int kSampleRows = 20;

    DownloadViewController();

    void doClickBack();
    void loadMoreIfNeeded() override {}

    void startLoading() override {}
    void finishLoading() override {}
    void showFailure(const std::string& message) override { (void)message; }
    void showSignInRequired() override {}

    int numberOfRows(platform::UITableView& table, int section) override;
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView& table,
                                                          platform::IndexPath indexPath) override;

    // The sample picture's address (setting "staticContentBaseURL" + "/images/sample/download.jpg").
    static std::string samplePictureAddress();
};

} // namespace orvo
