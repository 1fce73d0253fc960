// Applying a page of the watch history to the list on screen: page 100 (after 99 pages of 10 rows)
// against page 1, in the same run. Applying a later page appends ten rows to the rows already
// held, so its cost should stay close to that of the first page.
#include "Classes/UI/More/History/Model/HistoryListModel.hpp"
#include "Classes/UI/More/ListPaging.hpp"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using orvo::HistoryListModel;
using Page = std::optional<std::vector<HistoryListModel>>;

Page makePage(int number) {
    std::vector<HistoryListModel> rows;
    for (int i = 0; i < 10; ++i) {
        HistoryListModel row;
        row.contentId = number * 10 + i;
        row.programTitle = "Programme " + std::to_string(number);
        row.contentTitle = "Episode " + std::to_string(row.contentId) + " of a long-running programme";
        row.contentType = "episode";
        row.landscapeImage = "/landscape/" + std::to_string(row.contentId) + ".jpg";
        row.portraitImage = "/portrait/" + std::to_string(row.contentId) + ".jpg";
        row.contentSummary = std::string(200, 's');
        row.shareLink = "https://www.orvo.example/watch/" + std::to_string(row.contentId);
        rows.push_back(std::move(row));
    }
    return rows;
}

// The list after `pages` pages, ready for the next.
orvo::ListPaging<HistoryListModel> pagedTo(int pages) {
    orvo::ListPaging<HistoryListModel> paging;
    for (int number = 1; number <= pages; ++number) {
        paging.takePage(makePage(number));
    }
    return paging;
}

void BM_ApplyHistoryPage(benchmark::State& state) {
    const int page = static_cast<int>(state.range(0));
    auto paging = pagedTo(page - 1);
    const std::size_t held = paging.count();
    const Page answer = makePage(page);
    for (auto _ : state) {
        paging.currentPage = page;
        paging.takePage(answer);
        benchmark::DoNotOptimize(paging.rows->data());
        // Back to the rows held before, so every round applies the same page (and frees the ten
        // rows it brought, in both cases).
        if (held == 0) {
            paging.rows.reset();
        } else {
            paging.rows->resize(held);
        }
    }
}

} // namespace

BENCHMARK(BM_ApplyHistoryPage)->Arg(1)->Arg(100);

BENCHMARK_MAIN();
