#pragma once

#include "platform/uikit/UITableView.hpp"
#include "platform/uikit/UIViewController.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo::sim {

// One row of the gallery: its title and the screen it opens.
struct GalleryEntry {
    std::string title;
    std::function<std::shared_ptr<platform::UIViewController>()> makeScreen;
};

// The rows of the gallery, in order (the table lives in Gallery.cpp).
const std::vector<GalleryEntry>& galleryEntries();

// A list of the gallery's rows; tapping a row pushes its screen.
class GalleryViewController : public platform::UIViewController,
                              public platform::UITableViewDataSource,
                              public platform::UITableViewDelegate {
public:
    GalleryViewController();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    int numberOfRows(platform::UITableView& tableView, int section) override;
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView& tableView,
                                                          platform::IndexPath indexPath) override;
    void didSelectRow(platform::UITableView& tableView, platform::IndexPath indexPath) override;

private:
    std::shared_ptr<platform::UITableView> tableView_;
};

} // namespace orvo::sim
