/*
 * Stands in for a screen in presenter tests: each callback from a presenter becomes a short line
 * in one shared list, in order of arrival, which a test can compare as a whole. Where several of
 * the three interfaces declare the same function, one override answers for them all, so a line
 * does not tell which presenter spoke.
 */
#pragma once

#include "Classes/UI/Exclusive/Exclusive/ExclusiveView.hpp"
#include "Classes/UI/Exclusive/ExclusiveTab/ExclusiveItemView.hpp"
#include "Classes/UI/Explore/Photo/PhotoView.hpp"

#include <memory>
#include <string>
#include <vector>

namespace orvo {

// A view of all three presenters that writes down what it is told and, as the screens do, keeps
// the presenters it asks through.
struct RecordingExclusiveView : ExclusiveView, ExclusiveItemView, PhotoView {
    std::vector<std::string> calls;
    std::vector<std::shared_ptr<platform::Object>> presenters;
    // Presenter must be constructible from this view and derive from platform::Object. The
    // reference stays good while the view lives, even when the vector grows, because each
    // presenter has its own allocation.
    template <class Presenter> Presenter& keep() {
        auto presenter = std::make_shared<Presenter>(this);
        presenters.push_back(presenter);
        return *presenter;
    }
    void startLoading() override { calls.push_back("started"); }
    void finishLoading() override { calls.push_back("finished"); }
    void showFailure(const std::string& message) override { calls.push_back("failed " + message); }
    void showSignInRequired() override { calls.push_back("login"); }
    void didGetCategory(const std::vector<CategoryListModel>& categories) override {
        calls.push_back("categories " + std::to_string(categories.size()));
    }
    void didFailGetCategory() override { calls.push_back("categoriesUnreachable"); }
    void drawRows(const std::vector<ExclusiveDataModel>& rows) override {
        calls.push_back("rows " + std::to_string(rows.size()));
    }
    void didReachLastPage() override { calls.push_back("lastPage"); }
    void didGetPhoto(const PhotoModel& model) override {
        // A missing list and an empty one both read "photos 0".
        calls.push_back("photos " + std::to_string(model.data ? model.data->size() : 0));
    }
    void didFailGetPhoto() override { calls.push_back("photosUndecodable"); }
    void didSearchPhoto(const ExploreSearchResultModel& model) override {
        calls.push_back("searchPhotos " + std::to_string(model.data ? model.data->size() : 0));
    }
};

} // namespace orvo
