// Diffing lists of 10,000 and 100,000 objects: the new list moves a tenth of the old objects,
// drops a twentieth, adds as many and changes another tenth. The diff runs as a list adapter's
// updater runs it: one differ kept from one diff to the next. The baseline, measured in the same
// run, indexes the same two lists by identifier in a std::unordered_map, so the figures read as
// ratios on any machine (the diff does that indexing and its linear passes on top). How the diff
// grows from one size to the other is also timed with the two sizes taking turns.

#include "kits/listdiff/ListAdapter.hpp"
#include "kits/listdiff/ListBatchUpdates.hpp"
#include "kits/listdiff/ListDiffer.hpp"

#include "ThreadClock.hpp"

#include <benchmark/benchmark.h>

#include <random>
#include <unordered_map>

namespace {

using namespace kits::listdiff;

class Item : public ListDiffable {
public:
    Item(std::int64_t id, int version) : id_(id), version_(version) {}
    DiffIdentifier diffIdentifier() const override { return id_; }
    bool isEqualToDiffableObject(const ListDiffable& other) const override {
        return static_cast<const Item&>(other).version_ == version_;
    }

private:
    std::int64_t id_;
    int version_;
};

struct Lists {
    ListDiffableList oldList, newList;
};

Lists makeLists(std::size_t count) {
    std::mt19937 random(42);
    Lists lists;
    for (std::size_t i = 0; i < count; ++i)
        lists.oldList.push_back(std::make_shared<Item>(static_cast<std::int64_t>(i), 0));
    std::vector<ListDiffablePtr> next;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned roll = random() % 20;
        if (roll == 0)
            continue; // dropped
        next.push_back(roll <= 2 ? std::make_shared<Item>(static_cast<std::int64_t>(i), 1)
                                 : lists.oldList[i]);
        if (roll == 3)
            next.push_back(std::make_shared<Item>(static_cast<std::int64_t>(count + i), 0)); // added
    }
    for (std::size_t i = 0; i + 10 < next.size(); i += 10)
        std::swap(next[i], next[i + 5 + random() % 5]); // moved
    lists.newList = std::move(next);
    return lists;
}

// What any diff of the lists must do: read every object of both and take its identifier's hash,
// the objects fetched ahead as the differ fetches them.
std::uint64_t walkOnce(const Lists& lists) {
    constexpr std::size_t ahead = 48;
    std::uint64_t sum = 0;
    for (const ListDiffableList* list : {&lists.oldList, &lists.newList}) {
        for (std::size_t k = 0; k < list->size(); ++k) {
            if (k + ahead < list->size())
                __builtin_prefetch((*list)[k + ahead].get());
            sum += IdentifierIndex::hashOf((*list)[k]->diffIdentifier());
        }
    }
    return sum;
}

void diffOnce(ListDiffer& differ, const Lists& lists) {
    const ListIndexSetResult& result = differ.diff(lists.oldList, lists.newList);
    benchmark::DoNotOptimize(result.moves.data());
}

void BM_ListDiff(benchmark::State& state) {
    const Lists lists = makeLists(static_cast<std::size_t>(state.range(0)));
    ListDiffer differ;
    for (auto _ : state)
        diffOnce(differ, lists);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The growth from 10,000 to 100,000 items as one figure, `growth`: the 100,000-item diff's time
// over the 10,000-item one's, both sizes timed in the same milliseconds. Each iteration diffs the
// short lists ten times and the long ones once, each size with its own kept differ and after an
// untimed diff of its own, as when one size runs on its own; a change in the machine's load
// then moves both sizes alike instead of one run and not the next. After the diffs, each
// iteration walks the same lists in the same way (see walkOnce; not in the iteration's time), so
// that `walk_growth` tells how much growth the machine's memory gives any diff of them that hour.
void BM_ListDiffGrowth(benchmark::State& state) {
    constexpr int shortDiffs = 10;
    const Lists shortLists = makeLists(10'000);
    const Lists longLists = makeLists(100'000);
    ListDiffer shortDiffer, longDiffer;
    double shortSeconds = 0, longSeconds = 0, shortWalk = 0, longWalk = 0;
    std::uint64_t walked = 0;
    for (auto _ : state) {
        diffOnce(shortDiffer, shortLists);
        const double shortTime = thread_clock::secondsOf([&] {
            for (int i = 0; i < shortDiffs; ++i)
                diffOnce(shortDiffer, shortLists);
        });
        diffOnce(longDiffer, longLists);
        const double longTime = thread_clock::secondsOf([&] { diffOnce(longDiffer, longLists); });
        shortSeconds += shortTime / shortDiffs;
        longSeconds += longTime;
        state.SetIterationTime(shortTime + longTime);
        walked += walkOnce(shortLists);
        shortWalk += thread_clock::secondsOf([&] {
            for (int i = 0; i < shortDiffs; ++i)
                walked += walkOnce(shortLists);
        });
        walked += walkOnce(longLists);
        longWalk += thread_clock::secondsOf([&] { walked += walkOnce(longLists); }) * shortDiffs;
    }
    benchmark::DoNotOptimize(walked);
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["growth"] = longSeconds / shortSeconds;
    state.counters["walk_growth"] = longWalk / shortWalk;
    state.counters["short_us"] = shortSeconds / iterations * 1e6;
    state.counters["long_us"] = longSeconds / iterations * 1e6;
}

// What the updater does with a diff before the collection view sees it: moves that also changed
// become a delete and an insert.
void BM_BatchUpdates(benchmark::State& state) {
    const Lists lists = makeLists(static_cast<std::size_t>(state.range(0)));
    ListDiffer differ;
    const ListIndexSetResult& diff = differ.diff(lists.oldList, lists.newList);
    for (auto _ : state) {
        ListBatchUpdates batch = batchUpdatesFor(diff);
        benchmark::DoNotOptimize(batch.movedSections.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A list adapter's own work for an update, without a collection view (so no diff): the new
// objects rid of repeated identifiers, each shown identifier's section controller kept, the rest
// made, and the sections switched. It goes from one list to the other and back.
class Section : public ListSectionController {
public:
    std::shared_ptr<platform::UICollectionViewCell> cellForItem(int) override { return nullptr; }
};

class Sections : public ListAdapterDataSource {
public:
    ListDiffableList objects(ListAdapter&) override { return *shown; }
    ListSectionControllerPtr sectionControllerFor(ListAdapter&, const ListDiffablePtr&) override {
        return std::make_shared<Section>();
    }
    const ListDiffableList* shown = nullptr;
};

void BM_AdapterUpdates(benchmark::State& state) {
    const Lists lists = makeLists(static_cast<std::size_t>(state.range(0)));
    Sections sections;
    sections.shown = &lists.oldList;
    ListAdapter adapter(nullptr, nullptr);
    adapter.setDataSource(&sections);
    for (auto _ : state) {
        sections.shown = sections.shown == &lists.oldList ? &lists.newList : &lists.oldList;
        adapter.performUpdates(false, nullptr);
        benchmark::DoNotOptimize(adapter.objects().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_IndexBaseline(benchmark::State& state) {
    const Lists lists = makeLists(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::unordered_map<DiffIdentifier, int, DiffIdentifierHash> oldIndex, newIndex;
        oldIndex.reserve(lists.oldList.size());
        newIndex.reserve(lists.newList.size());
        for (std::size_t i = 0; i < lists.oldList.size(); ++i)
            oldIndex.insert_or_assign(lists.oldList[i]->diffIdentifier(), static_cast<int>(i));
        for (std::size_t i = 0; i < lists.newList.size(); ++i)
            newIndex.insert_or_assign(lists.newList[i]->diffIdentifier(), static_cast<int>(i));
        benchmark::DoNotOptimize(oldIndex.size() + newIndex.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_ListDiff)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListDiffGrowth)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BatchUpdates)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AdapterUpdates)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IndexBaseline)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
