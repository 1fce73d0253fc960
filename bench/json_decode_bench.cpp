// Decoding a large lineup answer into records, beside Boost.JSON's own parse of the same bytes.
// The baseline is Boost.JSON parsing into the same kind of monotonic arena the decoder parses into
// (its fastest form); the general-allocator parse is shown too. BM_Figures measures the ratios in
// one run (median CPU times, the bodies taking turns): decoding against that baseline, and how
// decoding time grows from 0.5 to 50 MB (the median of ratios taken within rounds in which the
// three sizes take turns).

#include "kits/json/Json.hpp"
#include "kits/json/detail/Document.hpp"

#include "ThreadClock.hpp"

#include <benchmark/benchmark.h>
#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>

#include <algorithm>
#include <array>

#include <sys/resource.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace lineup {

enum class ContentKind { program, episode, extra, clip, catchUp, unknown };

constexpr auto jsonCases(ContentKind) {
    using kits::json::as;
    return kits::json::cases(
               as(ContentKind::program, "ContentTypeProgram"), as(ContentKind::episode, "ContentTypeEpisode"),
               as(ContentKind::extra, "ContentTypeExtra"), as(ContentKind::clip, "ContentTypeClip"),
               as(ContentKind::catchUp, "ContentTypeCatchUp"))
        .orElse(ContentKind::unknown);
}

struct Status {
    std::optional<std::int64_t> code;
    std::optional<std::string> messageClient;
    std::optional<std::string> messageServer;
    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("code", &Status::code), kits::json::key("message_client", &Status::messageClient),
        kits::json::key("message_server", &Status::messageServer));
};

struct Pagination {
    std::optional<std::int64_t> currentPage;
    std::optional<std::int64_t> perPage;
    std::optional<std::int64_t> total;
    std::optional<std::int64_t> totalPage;
    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("current_page", &Pagination::currentPage),
        kits::json::key("per_page", &Pagination::perPage), kits::json::key("total", &Pagination::total),
        kits::json::key("total_page", &Pagination::totalPage));
};

struct Meta {
    std::optional<std::string> assetsUrl;
    std::optional<std::string> imagePath;
    std::optional<Pagination> pagination;
    std::optional<std::string> videoPath;
    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("assets_url", &Meta::assetsUrl), kits::json::key("image_path", &Meta::imagePath),
        kits::json::key("pagination", &Meta::pagination), kits::json::key("video_path", &Meta::videoPath));
};

struct ItemData {
    std::string typeName;
    std::optional<std::string> deeplink;
    std::optional<std::int64_t> id;
    std::optional<std::string> landscapeImage;
    std::optional<std::string> mediumLandscapeImage;
    std::optional<std::string> permalink;
    std::optional<std::string> portraitImage;
    std::optional<std::string> squareImage;
    std::optional<std::string> summary;
    std::optional<std::string> type;
    std::optional<std::string> label;
    std::optional<std::string> title;
    std::optional<bool> premium;
    std::optional<std::string> expiredIn;
    static constexpr auto jsonKeys = std::make_tuple(
        kits::json::key("__typename", &ItemData::typeName), kits::json::key("deeplink", &ItemData::deeplink),
        kits::json::key("id", &ItemData::id), kits::json::key("landscape_image", &ItemData::landscapeImage),
        kits::json::key("medium_landscape_image", &ItemData::mediumLandscapeImage),
        kits::json::key("permalink", &ItemData::permalink),
        kits::json::key("portrait_image", &ItemData::portraitImage),
        kits::json::key("square_image", &ItemData::squareImage),
        kits::json::key("summary", &ItemData::summary), kits::json::key("type", &ItemData::type),
        kits::json::key("label", &ItemData::label), kits::json::key("title", &ItemData::title),
        kits::json::key("premium", &ItemData::premium), kits::json::key("expired_in", &ItemData::expiredIn));
};

struct Detail {
    std::optional<ItemData> data;
    std::optional<Meta> meta;
    std::optional<Status> status;
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("data", &Detail::data), kits::json::key("meta", &Detail::meta),
                        kits::json::key("status", &Detail::status));
};

struct ContentTypeDetail {
    ContentKind kind = ContentKind::unknown;
    std::optional<Detail> detail;
    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("__typename", &ContentTypeDetail::kind),
                                                     kits::json::key("detail", &ContentTypeDetail::detail));
};

struct Content {
    std::int64_t id = 0;
    std::optional<std::string> title;
    std::optional<std::int64_t> sort;
    std::optional<ContentTypeDetail> contentTypeDetail;
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("id", &Content::id), kits::json::key("title", &Content::title),
                        kits::json::key("sort", &Content::sort),
                        kits::json::key("content_type_detail", &Content::contentTypeDetail));
};

struct Lineups {
    std::vector<Content> items;
    std::optional<Meta> meta;
    std::optional<Status> status;
    static constexpr auto jsonKeys =
        std::make_tuple(kits::json::key("items", &Lineups::items), kits::json::key("meta", &Lineups::meta),
                        kits::json::key("status", &Lineups::status));
};

struct Data {
    Lineups lineups;
    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("lineups", &Data::lineups));
};

struct Answer {
    Data data;
    static constexpr auto jsonKeys = std::make_tuple(kits::json::key("data", &Answer::data));
};

// A deterministic answer of `count` items, about 1.2 KB each, with the mix of present, null and
// missing optional fields, escapes and non-ASCII texts that real answers have.
class AnswerMaker {
public:
    std::string make(int count) {
        std::string out = R"({"data":{"lineups":{"__typename":"Lineups","items":[)";
        for (int i = 0; i < count; ++i) {
            if (i > 0) {
                out += ',';
            }
            appendItem(out, i);
        }
        out += R"(],"meta":)" + meta(count) + R"(,"status":)" + status() + "}}}";
        return out;
    }

private:
    std::uint32_t next() { return state_ = state_ * 1664525u + 1013904223u; }

    static std::string meta(int total) {
        return R"({"__typename":"Meta","assets_url":"https://assets.orvo.example/","image_path":)"
               R"("https://img.orvo.example/images/","pagination":{"__typename":"Pagination","current_page":1,)"
               R"("per_page":)" +
               std::to_string(total) + R"(,"total":)" + std::to_string(total) +
               R"(,"total_page":1},"video_path":"https://video.orvo.example/hls/"})";
    }

    static std::string status() {
        return R"({"__typename":"Status","code":0,"message_client":"Berhasil","message_server":"OK"})";
    }

    void appendItem(std::string& out, int i) {
        static const char* const kinds[] = {"ContentTypeProgram", "ContentTypeEpisode", "ContentTypeExtra",
                                            "ContentTypeClip", "ContentTypeCatchUp"};
        const std::string id = std::to_string(100000 + i * 7);
        const std::uint32_t r = next();
        const std::string slug = "/programme/" + id + "/kisah-" + std::to_string(r % 9973);
        out += R"({"__typename":"LineupContents","id":)" + id + R"(,"title":"Lineup item )" + id +
               R"( \u2014 \"special\"","sort":)" + std::to_string(i) +
               R"(,"content_type_detail":{"__typename":")" + kinds[r % 5] +
               R"(","detail":{"__typename":"Program","data":{"__typename":"ProgramData",)";
        out += R"("deeplink":"orvo://program/)" + id + R"(","id":)" + id;
        for (const char* image :
             {"landscape_image", "medium_landscape_image", "portrait_image", "square_image"}) {
            out += R"(,")" + std::string(image) + R"(":"https://img.orvo.example/images/)" + image + "/" +
                   id + "-" + std::to_string(next() % 100000) + R"(.jpg")";
        }
        out += R"(,"permalink":"https://www.orvo.example)" + slug + R"(")";
        out += R"(,"summary":"Episode baru setiap minggu. Cerita tentang keluarga, persahabatan dan )"
               R"(petualangan di kota besar; caf\u00e9 di sudut jalan, h\u00fajan di bulan Juni.")";
        out += R"(,"type":"program","label":)" + std::string(r % 3 == 0 ? R"("Baru")" : "null");
        out += R"(,"title":"Judul )" + id + R"(","premium":)" + std::string(r % 4 == 0 ? "true" : "false");
        if (r % 2 == 0) {
            out += R"(,"expired_in":"2024-12-31T23:59:59+07:00")";
        }
        out += R"(},"meta":)" + meta(1) + R"(,"status":)" + status() + "}}}";
    }

    std::uint32_t state_ = 20240229u;
};

const std::string& answer() {
    static const std::string text = AnswerMaker().make(4000);
    return text;
}

// About `megabytes` of answer.
std::string answerOf(double megabytes) {
    const double itemsPerMegabyte = 4000 / (static_cast<double>(answer().size()) / 1e6);
    return AnswerMaker().make(std::max(1, static_cast<int>(megabytes * itemsPerMegabyte)));
}

} // namespace lineup

namespace {

void BM_BoostJsonParse(benchmark::State& state) {
    const std::string& text = lineup::answer();
    for (auto _ : state) {
        boost::json::error_code ec;
        boost::json::value value = boost::json::parse(text, ec);
        benchmark::DoNotOptimize(value);
        if (ec) {
            state.SkipWithError("parse failed");
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_BoostJsonParse)->Unit(benchmark::kMillisecond);

// The arena as the decoder sizes it: the text's size to start with.
bool parseIntoArena(const std::string& text) {
    boost::json::monotonic_resource arena(kits::json::detail::initialArenaSize(text));
    boost::json::error_code ec;
    boost::json::value value = boost::json::parse(text, ec, &arena);
    benchmark::DoNotOptimize(value);
    return !ec;
}

void BM_BoostJsonParseMonotonic(benchmark::State& state) {
    const std::string& text = lineup::answer();
    for (auto _ : state) {
        if (!parseIntoArena(text)) {
            state.SkipWithError("parse failed");
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_BoostJsonParseMonotonic)->Unit(benchmark::kMillisecond);

void BM_DecodeIntoRecords(benchmark::State& state) {
    const std::string& text = lineup::answer();
    for (auto _ : state) {
        auto result = kits::json::decode<lineup::Answer>(text);
        if (!result.ok()) {
            state.SkipWithError(result.error().describe().c_str());
            break;
        }
        benchmark::DoNotOptimize(result.value().data.lineups.items.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["items"] = 4000;
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(BM_DecodeIntoRecords)->Unit(benchmark::kMillisecond);

// The record-reading half alone, from a tree parsed once.
void BM_DecodeParsedTree(benchmark::State& state) {
    const std::string& text = lineup::answer();
    const boost::json::value tree = boost::json::parse(text);
    for (auto _ : state) {
        auto result = kits::json::decodeValue<lineup::Answer>(tree);
        benchmark::DoNotOptimize(result.value().data.lineups.items.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DecodeParsedTree)->Unit(benchmark::kMillisecond);

// The median of `rounds` runs of each body, in seconds of CPU time. The bodies take turns, so a
// change in the machine's load touches them alike. A median, not the fastest run: the fastest of
// more runs is lower, which would make sizes measured with different numbers of runs unequal.
template <class... Bodies> std::array<double, sizeof...(Bodies)> medians(int rounds, Bodies... bodies) {
    std::array<std::vector<double>, sizeof...(Bodies)> times;
    for (int i = 0; i < rounds; ++i) {
        std::size_t which = 0;
        ((times[which++].push_back(thread_clock::secondsOf(bodies))), ...);
    }
    std::array<double, sizeof...(Bodies)> middle{};
    for (std::size_t i = 0; i < times.size(); ++i) {
        std::sort(times[i].begin(), times[i].end());
        middle[i] = times[i][times[i].size() / 2];
    }
    return middle;
}

// The median over rounds of one ratio of each round's CPU times (`ratioOf` reads it from the
// round). A ratio taken within a round compares runs made at the same moment, so a change in the
// machine's speed between rounds (its load, its memory) does not enter it.
template <std::size_t Count, class Ratio>
double medianRatio(const std::vector<std::array<double, Count>>& times, Ratio ratioOf) {
    std::vector<double> ratios;
    ratios.reserve(times.size());
    for (const auto& round : times) {
        ratios.push_back(ratioOf(round));
    }
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 2];
}

// The bodies of a growth round, in the order they run.
enum GrowthBody : std::size_t { arenaSmall, decodeSmall, arenaMiddle, decodeMiddle, arenaLarge, decodeLarge };
using GrowthRound = std::array<double, 6>;

// Page faults (fresh memory pages touched) per MB of text while `body` runs once.
template <class Body> double faultsPerMegabyte(const std::string& text, Body body) {
    rusage before{};
    ::getrusage(RUSAGE_THREAD, &before);
    body();
    rusage after{};
    ::getrusage(RUSAGE_THREAD, &after);
    return static_cast<double>(after.ru_minflt - before.ru_minflt) / (static_cast<double>(text.size()) / 1e6);
}

bool decodes(const std::string& text) {
    auto result = kits::json::decode<lineup::Answer>(text);
    benchmark::DoNotOptimize(result);
    return result.ok();
}

// Rounds in which the three sizes take turns, the arena parse and the decode of each size one
// after the other. Each size starts with an untimed run of both, since the first run after another
// size pays for the heap the other left (without it, ten small parses after the 50 MB ones took
// three times as long as ten more); the small text's two then run ten times, alternately, so that
// their times are long enough to read well (each small time is one run's mean).
std::vector<GrowthRound> growthRounds(int rounds, const std::string& small, const std::string& middle,
                                      const std::string& large) {
    constexpr int smallRuns = 10;
    const auto warm = [](const std::string& text) {
        parseIntoArena(text);
        decodes(text);
    };
    std::vector<GrowthRound> times(static_cast<std::size_t>(rounds));
    for (auto& round : times) {
        warm(small);
        for (int i = 0; i < smallRuns; ++i) {
            round[arenaSmall] += thread_clock::secondsOf([&] { parseIntoArena(small); }) / smallRuns;
            round[decodeSmall] += thread_clock::secondsOf([&] { decodes(small); }) / smallRuns;
        }
        warm(middle);
        round[arenaMiddle] = thread_clock::secondsOf([&] { parseIntoArena(middle); });
        round[decodeMiddle] = thread_clock::secondsOf([&] { decodes(middle); });
        warm(large);
        round[arenaLarge] = thread_clock::secondsOf([&] { parseIntoArena(large); });
        round[decodeLarge] = thread_clock::secondsOf([&] { decodes(large); });
    }
    return times;
}

// The same decode through a parsed tree (the path decode() takes only for texts that do not
// decode): parse into the arena, then read the records from the tree.
bool decodesThroughTree(const std::string& text) {
    kits::json::detail::Document document(text);
    auto result = kits::json::decodeValue<lineup::Answer>(*document.root());
    benchmark::DoNotOptimize(result);
    return result.ok();
}

// Boost.JSON's parser with a handler that does nothing: what reading the text's tokens alone costs
// that parser, beside the decode, which reads them itself.
struct IgnoresEvents {
    static constexpr std::size_t max_object_size = boost::json::object::max_size();
    static constexpr std::size_t max_array_size = boost::json::array::max_size();
    static constexpr std::size_t max_key_size = boost::json::string::max_size();
    static constexpr std::size_t max_string_size = boost::json::string::max_size();
    using error_code = boost::json::error_code;
    using string_view = boost::json::string_view;
    bool on_document_begin(error_code&) { return true; }
    bool on_document_end(error_code&) { return true; }
    bool on_object_begin(error_code&) { return true; }
    bool on_object_end(std::size_t, error_code&) { return true; }
    bool on_array_begin(error_code&) { return true; }
    bool on_array_end(std::size_t, error_code&) { return true; }
    bool on_key_part(string_view, std::size_t, error_code&) { return true; }
    bool on_key(string_view, std::size_t, error_code&) { return true; }
    bool on_string_part(string_view, std::size_t, error_code&) { return true; }
    bool on_string(string_view, std::size_t, error_code&) { return true; }
    bool on_number_part(string_view, error_code&) { return true; }
    bool on_int64(std::int64_t, string_view, error_code&) { return true; }
    bool on_uint64(std::uint64_t, string_view, error_code&) { return true; }
    bool on_double(double, string_view, error_code&) { return true; }
    bool on_bool(bool, error_code&) { return true; }
    bool on_null(error_code&) { return true; }
    bool on_comment_part(string_view, error_code&) { return true; }
    bool on_comment(string_view, error_code&) { return true; }
};

bool parserEventsOnly(const std::string& text) {
    boost::json::basic_parser<IgnoresEvents> parser(kits::json::detail::parseOptions());
    boost::json::error_code ec;
    parser.write_some(false, text.data(), text.size(), ec);
    return !ec;
}

void BM_Figures(benchmark::State& state) {
    const std::string& text = lineup::answer();
    const std::string small = lineup::answerOf(0.5);
    const std::string large = lineup::answerOf(50);
    for (auto _ : state) {
        // The decode again, its records kept and freed by the next body: what decoding costs
        // without the records' own end, and what their end costs.
        std::optional<kits::json::Result<lineup::Answer>> kept;
        const auto [arenaParse, heapParse, decode, treeDecode, events, decodeKept, recordsFreed] = medians(
            30, [&] { parseIntoArena(text); },
            [&] {
                boost::json::value value = boost::json::parse(text);
                benchmark::DoNotOptimize(value);
            },
            [&] { decodes(text); }, [&] { decodesThroughTree(text); }, [&] { parserEventsOnly(text); },
            [&] { kept.emplace(kits::json::decode<lineup::Answer>(text)); }, [&] { kept.reset(); });
        const auto growthTimes = growthRounds(9, small, text, large);
        state.counters["decode_vs_arena_parse"] = arenaParse / decode;
        state.counters["decode_vs_heap_parse"] = heapParse / decode;
        state.counters["tree_decode_vs_arena_parse"] = arenaParse / treeDecode;
        state.counters["decode_records_kept_vs_arena_parse"] = arenaParse / decodeKept;
        state.counters["arena_parse_ms"] = arenaParse * 1e3;
        state.counters["decode_ms"] = decode * 1e3;
        state.counters["parser_events_alone_ms"] = events * 1e3;
        state.counters["records_freed_ms"] = recordsFreed * 1e3;
        state.counters["decode_MB_per_s"] = static_cast<double>(text.size()) / 1e6 / decode;
        state.counters["arena_parse_MB_per_s"] = static_cast<double>(text.size()) / 1e6 / arenaParse;
        // Time growth for ten times the bytes (1.0 is linear).
        const auto per10x = [](double longer, double shorter, const std::string& more,
                               const std::string& fewer) {
            return longer / shorter / (static_cast<double>(more.size()) / static_cast<double>(fewer.size())) *
                   10;
        };
        state.counters["time_5MB_vs_0.5MB_per_10x_bytes"] = medianRatio(
            growthTimes, [&](const auto& t) { return per10x(t[decodeMiddle], t[decodeSmall], text, small); });
        state.counters["time_50MB_vs_5MB_per_10x_bytes"] = medianRatio(
            growthTimes, [&](const auto& t) { return per10x(t[decodeLarge], t[decodeMiddle], large, text); });
        state.counters["arena_parse_time_5MB_vs_0.5MB_per_10x_bytes"] = medianRatio(
            growthTimes, [&](const auto& t) { return per10x(t[arenaMiddle], t[arenaSmall], text, small); });
        state.counters["arena_parse_time_50MB_vs_5MB_per_10x_bytes"] = medianRatio(
            growthTimes, [&](const auto& t) { return per10x(t[arenaLarge], t[arenaMiddle], large, text); });
        // Where the time per byte grows: above glibc's largest mmap threshold (32 MB) every
        // decode maps fresh pages and faults them in; smaller arenas reuse freed heap pages.
        state.counters["decode_faults_per_MB_0.5MB"] = faultsPerMegabyte(small, [&] { decodes(small); });
        state.counters["decode_faults_per_MB_5MB"] = faultsPerMegabyte(text, [&] { decodes(text); });
        state.counters["decode_faults_per_MB_50MB"] = faultsPerMegabyte(large, [&] { decodes(large); });
        state.counters["MB_small"] = static_cast<double>(small.size()) / 1e6;
        state.counters["MB_large"] = static_cast<double>(large.size()) / 1e6;
        if (!decodes(small) || !decodes(large)) {
            state.SkipWithError("decode failed");
        }
    }
}
BENCHMARK(BM_Figures)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
