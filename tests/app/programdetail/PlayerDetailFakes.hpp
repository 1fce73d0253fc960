/*
 * Supplies the sample records and the hand-written doubles that the player detail tests share. The
 * page and interactor doubles stand on either side of the presenter and log the calls it makes;
 * the output double takes the presenter's place and keeps what an interactor answers. Most calls
 * become one line of text in a vector, so a test can compare a whole sequence at once. A few calls
 * whose arguments matter in full are kept as typed values in separate members, which means their
 * order relative to the text lines is not recorded.
 */
#pragma once

#include "Classes/UI/ProgramDetail/PlayerDetail/PlayerDetailProtocols.hpp"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvo::testing {

// A detail answer as the service sends it, and the record it decodes to.
inline constexpr const char* kEpisodeDetailBody =
    R"({"data":{"id":42,"program_id":7,"title":"Episode 3","portrait_image":"p.jpg",)"
    R"("landscape_image":"l.jpg","summary":"The third one.","season":1,"episode":3,"is_download":0,)"
    R"("share_link":"https://orvo.example/e/42"},"meta":{},)"
    R"("status":{"code":0,"message_client":"","message_server":""}})";

// Must match kEpisodeDetailBody value for value, since a test compares this record with the
// decoded body. The list is positional, so reordering the model's fields means reordering it too.
// The last entry is the genre, which the body leaves out.
inline EpisodeDetailModel episodeDetail() {
    EpisodeDetailModel model;
    model.data = {
        42,          7, "Episode 3", "p.jpg", "l.jpg", "The third one.", 1, 3, 0, "https://orvo.example/e/42",
        std::nullopt};
    return model;
}

// The number is the programme's id, 7, and not the episode's 42; the rest is the title, summary
// and share link of the same episode.
inline PlayerItemDetail itemDetail() {
    return {7, "Episode 3", "The third one.", "https://orvo.example/e/42"};
}

// A programme of `category` whose disclaimer shows, and a list answer of `items` numbered items.
inline ProgramDetailModel programme(std::optional<std::string> category) {
    ProgramDetailModel model;
    // The data block is optional, so it has to be created before the assignments through -> below.
    model.data = ItemProgramDetailModel{};
    model.data->id = 7;
    model.data->category = std::move(category);
    model.data->showAlturaDisclaimer = true;
    return model;
}

// Neither type can be deduced from the count, so callers name both. list<Model, Item>(2) gives ids
// 1 and 2 titled "Item 1" and "Item 2"; a count of 0 gives a list that is present but empty, which
// differs from no data.
template <class Model, class Item> Model list(int items) {
    Model model;
    model.data = std::vector<Item>{};
    for (int i = 1; i <= items; ++i) {
        Item item;
        item.id = i;
        item.title = "Item " + std::to_string(i);
        model.data->push_back(item);
    }
    return model;
}

// A page that records everything it is asked to draw.
struct FakePlayerDetailPage : PlayerDetailViewProtocol {
    // Holds the detail states in the order drawn, so a test can follow the sequence and not just
    // the last one.
    std::vector<LoadState<PlayerItemDetail>> shown;
    std::vector<std::pair<PlayerDetailKind, GetLinkModel>> links;
    void drawDetail(const LoadState<PlayerItemDetail>& detail) override { shown.push_back(detail); }
    void playLink(PlayerDetailKind kind, const GetLinkModel& link) override {
        links.emplace_back(kind, link);
    }
    // Every other call, in order, as one line each.
    std::vector<std::string> calls;
    void playAddress(const std::string& address) override { calls.push_back("play " + address); }
    void drawRelated(const RecommendationModel&) override { calls.push_back("related"); }
    // Kinds are written as their enum numbers: kinds 0 and 2 with `selected` 1 give "tabs 0 2
    // selected 1". `selected` is logged as received and not checked against the number of kinds.
    void drawTabs(const std::vector<PlayerDetailKind>& kinds, std::size_t selected) override {
        std::string line = "tabs";
        for (const auto kind : kinds) {
            line += " " + std::to_string(static_cast<int>(kind));
        }
        calls.push_back(line + " selected " + std::to_string(selected));
    }
    void drawRating(const std::string& status) override { calls.push_back("rating " + status); }
    void drawBookmark(bool inList) override { calls.push_back(inList ? "in my list" : "not in my list"); }
    void showSignInRequired() override { calls.push_back("sign in"); }
};

// An interactor that records what it is asked and sends nothing.
struct FakePlayerDetailInteractor : PlayerDetailInteractorInputProtocol {
    // Episode requests are kept apart from `asked`. An expected list for `asked` therefore never
    // contains them, and their place among the other requests can't be read from either vector.
    std::vector<std::int64_t> episodesAsked;
    std::vector<std::string> asked;
    void getEpisode(std::int64_t id) override { episodesAsked.push_back(id); }
    void getExtras(std::int64_t id) override { asked.push_back("extra " + std::to_string(id)); }
    void getClip(std::int64_t id) override { asked.push_back("clip " + std::to_string(id)); }
    // The kind is logged as its number, so the link of a clip with id 6 reads "link 2 6". Changing
    // the enum's order changes these lines.
    void getLink(PlayerDetailKind kind, std::int64_t id) override {
        asked.push_back("link " + std::to_string(static_cast<int>(kind)) + " " + std::to_string(id));
    }
    // Programme, page and length in that order: "related 0 1 10" asks for the first page of ten
    // for programme 0.
    void getRelated(std::int64_t programId, std::int64_t page, std::int64_t length) override {
        asked.push_back("related " + numbers({programId, page, length}));
    }
    void addBookmarkPage(std::int64_t id, const std::string& type) override {
        asked.push_back("add " + std::to_string(id) + " " + type);
    }
    void getBookmarkPageBy(std::int64_t id, const std::string& type) override {
        asked.push_back("bookmark " + std::to_string(id) + " " + type);
    }
    void removeBookmarkPage(std::int64_t id, const std::string& type) override {
        asked.push_back("remove " + std::to_string(id) + " " + type);
    }
    void rate(std::int64_t id, const std::string& type, const std::string& status) override {
        asked.push_back("rate " + std::to_string(id) + " " + type + " " + status);
    }
    void getRate(std::int64_t id, const std::string& type) override {
        asked.push_back("get rate " + std::to_string(id) + " " + type);
    }
    void fetchProgramDetail(std::int64_t programID) override {
        asked.push_back("programme " + std::to_string(programID));
    }
    void getEpisodeList(std::int64_t programID, std::int64_t season, std::int64_t page,
                        std::int64_t length) override {
        asked.push_back("episodes " + numbers({programID, season, page, length}));
    }
    void getExtrasList(std::int64_t programID, std::int64_t page, std::int64_t length) override {
        asked.push_back("extras " + numbers({programID, page, length}));
    }
    void getClipList(std::int64_t programID, std::int64_t page, std::int64_t length) override {
        asked.push_back("clips " + numbers({programID, page, length}));
    }

    // Joins the values with single spaces and none at either end, so {0, 1, 10} becomes "0 1 10"
    // and an empty list becomes "".
    static std::string numbers(std::initializer_list<std::int64_t> values) {
        std::string text;
        for (const auto value : values) {
            // `text` is empty only before the first value, as any number adds at least one digit;
            // that is what keeps the leading space away.
            text += (text.empty() ? "" : " ") + std::to_string(value);
        }
        return text;
    }
};

// A presenter stand-in that records the interactor's answers.
struct RecordingPlayerDetailOutput : PlayerDetailInteractorOutputProtocol {
    // Empty until an answer comes, so a test can tell no answer from a failed one. A second answer
    // overwrites the first.
    std::optional<ApiOutcome<EpisodeDetailModel>> episode;
    std::optional<std::pair<PlayerDetailKind, ApiOutcome<GetLinkModel>>> link;
    void episodeAnswered(ApiOutcome<EpisodeDetailModel> outcome) override { episode = std::move(outcome); }
    void linkAnswered(PlayerDetailKind kind, ApiOutcome<GetLinkModel> outcome) override {
        // emplace replaces an earlier link answer together with its kind, so the two stay a
        // matching pair.
        link.emplace(kind, std::move(outcome));
    }
    // Every other answer, in order, as one line each: its name, then "ok" or the failure's text.
    std::vector<std::string> others;
    // failure() serves as the test for success: a null pointer gives "ok", otherwise its message
    // is appended. A failed clip answer might read "clip Internal Error".
    template <class Model> void note(const char* name, const ApiOutcome<Model>& outcome) {
        others.push_back(std::string(name) + " " + (outcome.failure() ? outcome.failure()->message : "ok"));
    }
    void extrasAnswered(ApiOutcome<ExtrasDetailModel> outcome) override { note("extras", outcome); }
    void clipAnswered(ApiOutcome<ClipDetailModel> outcome) override { note("clip", outcome); }
    void programAnswered(ApiOutcome<ProgramDetailModel> outcome) override { note("programme", outcome); }
    void relatedAnswered(ApiOutcome<RecommendationModel> outcome) override { note("related", outcome); }
    void rateStatusAnswered(ApiOutcome<RateModel> outcome) override { note("rate status", outcome); }
    void rateSentAnswered(ApiOutcome<RateModel> outcome) override { note("rate sent", outcome); }
    void bookmarkCheckAnswered(ApiOutcome<CheckMyListModel> outcome) override { note("checked", outcome); }
    // One callback serves both directions, so the change decides the name logged: "added ok" or
    // "removed ok".
    void bookmarkChangeAnswered(BookmarkChange change, ApiOutcome<MyListModel> outcome) override {
        note(change == BookmarkChange::add ? "added" : "removed", outcome);
    }
    void episodeListAnswered(ApiOutcome<EpisodeModel> outcome) override { note("episodes", outcome); }
    void extrasListAnswered(ApiOutcome<ExtrasModel> outcome) override { note("extras list", outcome); }
    void clipListAnswered(ApiOutcome<ClipModel> outcome) override { note("clips", outcome); }
    // Turns true with the first answer of whatever sort and nothing resets it, so a test that
    // waits for another answer needs a new object.
    bool answered() const { return episode || link || !others.empty(); }
};

} // namespace orvo::testing
