// SPDX-License-Identifier: GPL-3.0-or-later
// The line-break normalisation on its own, in bytes of input per second. The common case is a
// script written on Unix: LF only, no CR, every line break growing by one byte.
#include "editing/chunked_line_breaks.h"
#include "editing/line_breaks.h"
#include "script_text.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstring>
#include <map>
#include <string>
#include <tuple>

namespace {

using bench::Content;
using bench::LineEnds;

// Builds each script once per size, line end and content and keeps it until the process exits, so
// the benchmarks and their repeated calls share one input. The returned reference stays valid
// while other scripts are added, because std::map never moves its elements.
const std::string& Script(std::size_t size, LineEnds ends, Content content) {
    static std::map<std::tuple<std::size_t, LineEnds, Content>, std::string> scripts;
    // operator[] adds an empty string for a new key, and that emptiness is what marks a script as
    // not generated yet.
    auto& script = scripts[{size, ends, content}];
    if (script.empty())
        script = bench::MakeScript(size, ends, content);
    return script;
}

// Times the conversion of a whole text in one call. The script is fetched before the loop, so
// generating it is not part of the time.
void Normalise(benchmark::State& state, LineEnds ends, Content content) {
    const auto size = static_cast<std::size_t>(state.range(0));
    const std::string& script = Script(size, ends, content);
    const QByteArrayView text(script.data(), static_cast<qsizetype>(script.size()));
    for (auto _ : state) {
        // The result is created and freed inside the loop, so each iteration also pays for its
        // memory.
        QByteArray normalised = editing::NormaliseLineBreaks(text);
        // Together these two calls make the compiler treat the output as read; otherwise it could
        // drop the work that fills it.
        benchmark::DoNotOptimize(normalised.data());
        benchmark::ClobberMemory();
    }
    // Input bytes are counted, not the longer output, so the rates of different line ends can be
    // compared.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(size));
}

// As a load normalises: the text in pieces of a fixed size, each into one reused buffer.
void NormaliseInPieces(benchmark::State& state, LineEnds ends, Content content) {
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    const auto size = static_cast<std::size_t>(state.range(0));
    const std::string& script = Script(size, ends, content);
    // Allocated and zero-filled before the loop, so its pages are already touched when timing
    // starts.
    std::string out(editing::ChunkedLineBreaks::OutputRoom(kPiece), '\0');
    for (auto _ : state) {
        // A new object per iteration, so nothing left from the previous text reaches this one.
        editing::ChunkedLineBreaks breaks;
        std::size_t written = 0;
        for (std::size_t at = 0; at < size; at += kPiece) {
            // Each piece overwrites the one before it at the start of the buffer; only the lengths
            // add up. std::min shortens the last piece when the size is not a multiple of kPiece.
            written += breaks.Feed(script.data() + at, std::min(kPiece, size - at), out.data());
            benchmark::ClobberMemory();
        }
        // Must follow the last Feed, and what it writes counts towards the total.
        written += breaks.Finish(out.data());
        benchmark::DoNotOptimize(written);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(size));
}

// Times the size calculation alone, with no output buffer to fill.
void NormalisedSize(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    const std::string& script = Script(size, LineEnds::Lf, Content::Utf8);
    const QByteArrayView text(script.data(), static_cast<qsizetype>(script.size()));
    for (auto _ : state)
        benchmark::DoNotOptimize(editing::NormalisedSize(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(size));
}

// What any function returning a new buffer pays before doing anything: touching fresh memory,
// page by page. On a virtual machine this alone can be slower than the normalisation.
void FreshMemory(benchmark::State& state) {
    const auto size = static_cast<qsizetype>(state.range(0));
    for (auto _ : state) {
        // Left uninitialised so that the memset below is the first write to the buffer.
        QByteArray buffer(size, Qt::Uninitialized);
        std::memset(buffer.data(), 'x', static_cast<std::size_t>(size));
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * size);
}

// 64-bit, so the products below are computed in the type that Arg takes.
constexpr std::int64_t kMiB = 1 << 20;

} // namespace

// The second argument only names the case in the report; those after it are passed to the function
// behind the state.
BENCHMARK_CAPTURE(Normalise, lf_utf8, LineEnds::Lf, Content::Utf8)
    ->Arg(kMiB)
    ->Arg(10 * kMiB)
    ->Arg(100 * kMiB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Normalise, lf_stray, LineEnds::Lf, Content::StrayBytes)
    ->Arg(100 * kMiB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Normalise, crlf_utf8, LineEnds::CrLf, Content::Utf8)
    ->Arg(kMiB)
    ->Arg(100 * kMiB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Normalise, mixed_stray, LineEnds::Mixed, Content::StrayBytes)
    ->Arg(kMiB)
    ->Arg(100 * kMiB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NormaliseInPieces, lf_utf8, LineEnds::Lf, Content::Utf8)
    ->Arg(kMiB)
    ->Arg(10 * kMiB)
    ->Arg(100 * kMiB)
    ->Arg(256 * kMiB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NormaliseInPieces, crlf_utf8, LineEnds::CrLf, Content::Utf8)
    ->Arg(100 * kMiB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(NormaliseInPieces, mixed_stray, LineEnds::Mixed, Content::StrayBytes)
    ->Arg(100 * kMiB)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(NormalisedSize)->Arg(100 * kMiB)->Unit(benchmark::kMillisecond);
BENCHMARK(FreshMemory)->Arg(100 * kMiB)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
