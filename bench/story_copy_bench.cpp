// Building and deep-copying a story list the size of a busy story strip (200 groups, 2,000 snaps)
// against Boost.JSON serialising and parsing the same JSON, in the same run.
#include "Classes/UI/Story/Model/IGStories.hpp"
#include "kits/json/Encode.hpp"

#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <memory>
#include <string>

namespace {

constexpr int kGroups = 200;
// The page name lists, snap ids and counts below follow from this: 200 groups of 10 give 2,000
// snaps.
constexpr int kSnapsPerGroup = 10;

std::shared_ptr<orvo::IGStories> buildStories() {
    auto stories = std::make_shared<orvo::IGStories>();
    for (int g = 0; g < kGroups; ++g) {
        auto story = std::make_shared<orvo::IGStory>();
        story->internalIdentifier = std::to_string(1000 + g);
        // `user` is written to without being made here, so a new IGStory has to come with one
        // already.
        story->user->internalIdentifier = story->internalIdentifier;
        story->user->picture =
            "https://static.orvo.example/images/100program/portrait/" + story->internalIdentifier + ".jpg";
        for (int s = 0; s < kSnapsPerGroup; ++s) {
            auto snap = std::make_shared<orvo::IGSnap>();
            // Ids stay unique among the snaps while a group has at most 100 of them: group 3, snap
            // 4 gives 304, and group 4 starts at 400.
            snap->internalIdentifier = std::to_string(g * 100 + s);
            // Snaps 1, 4 and 7 of each group are videos and the other seven are images.
            snap->mimeType = s % 3 == 1 ? "video" : "image";
            snap->lastUpdated = "2024-03-14";
            snap->url = "https://static.orvo.example/images/390story/" + snap->internalIdentifier + ".jpg";
            snap->channel = "1";
            snap->swipeType = orvo::SwipeType::PROGRAM;
            snap->title = "Programme " + std::to_string(g) + ", part " + std::to_string(s);
            snap->permalink = "https://www.orvo.example/program/" + story->internalIdentifier;
            // Has to come before the move below, which leaves `snap` empty.
            story->user->name.push_back(*snap->title);
            story->snaps.push_back(std::move(snap));
        }
        story->snapsCount = kSnapsPerGroup;
        stories->stories.push_back(std::move(story));
    }
    stories->count = kGroups;
    return stories;
}

void BM_StoryBuildAndDeepCopy(benchmark::State& state) {
    for (auto _ : state) {
        // Building is inside the timed loop, so the figure covers making the list as well as
        // copying it.
        auto stories = buildStories();
        auto copy = stories->deepCopy();
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_StoryBuildAndDeepCopy)->Unit(benchmark::kMillisecond);

// The baseline: the same JSON serialised and parsed again by Boost.JSON.
void BM_BoostJsonSerializeAndParse(benchmark::State& state) {
    // Built and encoded once, outside the timing: the loop below pays only for writing the text
    // and parsing it.
    const auto value = kits::json::encodeValue(*buildStories());
    for (auto _ : state) {
        auto parsed = boost::json::parse(boost::json::serialize(value));
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_BoostJsonSerializeAndParse)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
