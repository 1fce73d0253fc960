/*
 * Launches the app as on a fresh installation, lays out the introduction's first cell and follows
 * that cell's picture from the request to the decoded image and the downloader's disk cache.
 */
#include "LaunchFixture.hpp"

#include "App/Introduction/IntroductionCollectionCell.hpp"
#include "App/Introduction/IntroductionViewController.hpp"
#include "kits/imagecache/ImageDownloader.hpp"

#include <gtest/gtest.h>

namespace {

class IntroductionPictures : public launchtest::LaunchFixture {};

// The first launch shows the pages' pictures through the image downloader: decoded at their true
// size, and only those of pages with an address.
TEST_F(IntroductionPictures, PagesShowTheirDownloadedPictures) {
    launch();
    EXPECT_TRUE(drain());
    auto* introduction = dynamic_cast<orvo::IntroductionViewController*>(root());
    ASSERT_NE(introduction, nullptr);
    ASSERT_EQ(introduction->introListDetail.size(), 3u);
    auto& list = *introduction->collectionView.get();
    // The pages have arrived by now, so this pass can build the first cell. The drain further down
    // then gives the cell's picture time to load.
    list.layoutIfNeeded();
    auto* first = dynamic_cast<orvo::IntroductionCollectionCell*>(list.cellForItem({0, 0}));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->ivIntro.get(), nullptr);
    EXPECT_TRUE(drain());
    const auto& picture = first->ivIntro->image();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), (platform::CGSize{390, 844}));
    EXPECT_EQ(first->ivIntro->imageURL(), "https://api.orvo.example/images/intro/live-channels.jpg");

    std::size_t pictureRequests = 0;
    for (const auto& request : demo().requests())
        pictureRequests += request.path.starts_with("/images/intro/") ? 1 : 0;
    // Only a lower bound, because the sum counts picture requests for any page while the test
    // settles the outcome of the first page alone.
    EXPECT_GE(pictureRequests, 1u);
    EXPECT_TRUE(kits::imagecache::ImageDownloader::shared().diskCache().contains(
        "https://api.orvo.example/images/intro/live-channels.jpg"));
}

} // namespace
