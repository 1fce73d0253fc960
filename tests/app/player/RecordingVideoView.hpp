/*
 * Turns what a presenter tells an episode, clip or extras view into one ordered list of short
 * strings, so one set of expectations can serve the three families. The overrides for lists and
 * searches pass through list(), those for stream links through link(), and the others push fixed
 * words. Nothing is ever cleared here, so both vectors grow over the life of the object.
 */
#pragma once

#include "Classes/UI/Player/ProgramVideos/ClipView.hpp"
#include "Classes/UI/Player/ProgramVideos/EpisodeView.hpp"
#include "Classes/UI/Player/ProgramVideos/ExtrasView.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orvo::testing {

// A view of all three families that writes down what it is told, in one vocabulary.
struct RecordingVideoView : EpisodeView, ClipView, ExtrasView {
    std::vector<std::string> calls;
    std::vector<std::int64_t> firstIds;

    void startLoading() override { calls.push_back("start"); }
    void finishLoading() override { calls.push_back("finish"); }
    void showFailure(const std::string& message) override { calls.push_back("failure " + message); }
    void showSignInRequired() override { calls.push_back("sign in"); }

    // The word is recorded even when the model has no entries, but an id is added only when there
    // is a first entry. After an empty list and then one starting with id 7, calls holds two words
    // and firstIds holds just 7, so the two vectors can't be matched by index.
    template <class Model> void list(const Model& model, std::string what) {
        calls.push_back(std::move(what));
        if (model.data && !model.data->empty()) {
            // An entry without an id is recorded as 0.
            firstIds.push_back(model.data->front().id.value_or(0));
        }
    }
    // Absent data and an absent url both end as "link " with its trailing space.
    void link(const GetLinkModel& link) {
        calls.push_back("link " + link.data.value_or(DataLink{}).url.value_or(""));
    }

    void showEpisode(const EpisodeModel& model) override { list(model, "list"); }
    void showClip(const ClipModel& model) override { list(model, "list"); }
    void showExtras(const ExtrasModel& model) override { list(model, "list"); }
    void showEpisodeLink(const GetLinkModel& l) override { link(l); }
    void showClipLink(const GetLinkModel& l) override { link(l); }
    void showExtrasLink(const GetLinkModel& l) override { link(l); }
    void showEpisodeEmpty() override { calls.push_back("empty"); }
    void showClipEmpty() override { calls.push_back("empty"); }
    void showExtrasEmpty() override { calls.push_back("empty"); }
    void showSearchEpisode(const EpisodeModel& m, std::int64_t page) override {
        list(m, "search " + std::to_string(page));
    }
    void showSearchClip(const ClipModel& m, std::int64_t page) override {
        list(m, "search " + std::to_string(page));
    }
    void showSearchExtras(const ExtrasModel& m, std::int64_t page) override {
        list(m, "search " + std::to_string(page));
    }
};

} // namespace orvo::testing
