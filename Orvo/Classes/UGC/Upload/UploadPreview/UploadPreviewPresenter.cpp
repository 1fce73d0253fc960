/*
 * Turns the preview page's events into state changes and drawing calls on the page, which is
 * reached through a weak reference and skipped when gone. open must come before viewDidLoad, which
 * reads the stored file and length. Events that change the state do so before looking for the
 * page.
 */
#include "Classes/UGC/Upload/UploadPreview/UploadPreviewPresenter.hpp"

#include "Core/Storage/ProfileStore.hpp"

#include <utility>

namespace orvo {

void UploadPreviewPresenter::open(std::string urlVideo, platform::CMTime duration) {
    state_.urlVideo = std::move(urlVideo);
    state_.duration = duration;
}

void UploadPreviewPresenter::viewDidLoad() {
    auto* page = view.get();
    if (!page) {
        return;
    }
    page->playVideo(state_.urlVideo);
    // Without a length there is nothing to show: the total and the slider's range stay as built.
    if (state_.duration && state_.duration->isNumeric()) {
        page->drawLength(state_.duration->seconds());
    }
}

void UploadPreviewPresenter::editorOpened() {
    state_.editorOpen = true;
    if (auto* page = view.get()) {
        page->drawEditor(true);
    }
}

void UploadPreviewPresenter::editorClosed(std::string typed) {
    state_.editorOpen = false;
    state_.title = std::move(typed);
    auto* page = view.get();
    if (!page) {
        return;
    }
    page->drawEditor(false);
    // An empty text is stored but not drawn, so the page keeps the title it showed before.
    if (!state_.title.empty()) {
        page->drawTitle(state_.title);
    }
}

void UploadPreviewPresenter::backgroundTapped() {
    // The text typed so far is not passed in, so the stored title stays as it was.
    state_.editorOpen = false;
    if (auto* page = view.get()) {
        page->drawEditor(false);
    }
}

void UploadPreviewPresenter::uploadTapped(std::string typed) {
    state_.title = std::move(typed);
    auto* page = view.get();
    if (!page) {
        return;
    }
    // The order decides which message appears: a signed-out viewer with an empty title is asked to
    // sign in first.
    if (!ProfileStore::isSignedIn()) {
        page->showSignInRequired();
    } else if (state_.title.empty()) {
        page->showTitleMissing();
    } else if (state_.urlVideo) {
        page->handOver(*state_.urlVideo, state_.title);
    } else {
        // No file was given to open, so there is nothing to hand over.
        page->close();
    }
}

void UploadPreviewPresenter::closeTapped() {
    if (auto* page = view.get()) {
        // Only asks; the page closes when closeConfirmed follows.
        page->askToClose();
    }
}

void UploadPreviewPresenter::closeConfirmed() {
    if (auto* page = view.get()) {
        page->close();
    }
}

} // namespace orvo
