// How long the window's start-up spends on text: both faces read from the
// embedded files and every glyph the screens draw rasterised as a distance
// field into one atlas. The peer is stb's plain coverage bitmap of the same
// glyphs at the same size, the cheapest rasterisation there is; the target
// is 50 ms, half of the start-up budget a player would not notice.
#include "platform/files/Resources.hpp"
#include "platform/text/GlyphAtlas.hpp"
#include "platform/text/TrueTypeFontMetrics.hpp"

#include <benchmark/benchmark.h>
#include <stb/stb_truetype.h>

namespace zorbel {
namespace {

constexpr double kTargetSeconds = 0.050;
const char* const kFaces[] = {"fonts/Lato-Black", "fonts/Lato-Heavy"};

void BuildGlyphAtlas(benchmark::State& state) {
    for (auto _ : state) {
        const auto black = TrueTypeFontMetrics::FromResource(kFaces[0]);
        const auto heavy = TrueTypeFontMetrics::FromResource(kFaces[1]);
        GlyphAtlas atlas({black.get(), heavy.get()}, GlyphAtlas::GameCharacters());
        benchmark::DoNotOptimize(atlas.pixels().data());
        state.counters["glyphs"] = static_cast<double>(atlas.glyphCount());
        state.counters["atlas_px"] = static_cast<double>(atlas.width()) * atlas.height();
    }
}
BENCHMARK(BuildGlyphAtlas)->Unit(benchmark::kMillisecond);

void PeerCoverageBitmaps(benchmark::State& state) {
    const std::u32string characters = GlyphAtlas::GameCharacters();
    for (auto _ : state) {
        for (const char* name : kFaces) {
            const auto bytes = *Resources::Find(name);
            stbtt_fontinfo info;
            stbtt_InitFont(&info, reinterpret_cast<const unsigned char*>(bytes.data()), 0);
            const float scale = stbtt_ScaleForMappingEmToPixels(&info, 48);
            for (char32_t c : characters) {
                int w, h, x, y;
                unsigned char* bitmap = stbtt_GetCodepointBitmap(&info, scale, scale, static_cast<int>(c), &w, &h, &x, &y);
                benchmark::DoNotOptimize(bitmap);
                stbtt_FreeBitmap(bitmap, nullptr);
            }
        }
    }
}
BENCHMARK(PeerCoverageBitmaps)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorbel

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("target: glyph atlas build <= %.0f ms\n", zorbel::kTargetSeconds * 1000);
    return 0;
}
