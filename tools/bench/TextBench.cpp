/*
 * Times three stages of text work: normalizing a string, laying out a question in a box, and
 * making a distance field from a glyph's outline. The last two run once for each question.
 */
#include "support/HeadlessRun.h"

#include "engine/text/DistanceField.h"
#include "engine/text/Label.h"
#include "engine/text/Unicode.h"

#include <benchmark/benchmark.h>

namespace topsix {
namespace {

// The `script` argument is an index into this array, so both `DenseRange(0, 2)` calls must change
// with its length.
constexpr const char* questions[] = {"Name something you take to the beach", "해변에 가져가는 것을 말해 보세요",
                                     "اذكر شيئاً تأخذه معك إلى الشاطئ"};

void LowerCaseAndBothNormalForms(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Unicode::Compose(Unicode::Decompose(Unicode::ToLower(u"Crème Brûlée", "fr"))));
}
BENCHMARK(LowerCaseAndBothNormalForms)->Unit(benchmark::kMicrosecond);

void ShapeAndFitAQuestion(benchmark::State& state) {
    HeadlessRun run;
    const Label* label =
        run.Build("{rect: {size: [600, 120]}, components: [Label: {shrinkToFit: true}]}")->GetComponent<Label>();
    for (auto _ : state)
        benchmark::DoNotOptimize(label->LayOut(questions[state.range()]));
}
BENCHMARK(ShapeAndFitAQuestion)->ArgName("script")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

/// One glyph an iteration.
void RenderANewGlyph(benchmark::State& state) {
    HeadlessRun run;
    // Laid out once, before the timing, so that the loop measures only the outline and its field.
    // After the last glyph it starts again from the first.
    const auto glyphs = Label().LayOut(questions[state.range()]).Glyphs();
    std::size_t next = 0;
    for (auto _ : state) {
        const GlyphKey& key = glyphs[next++ % glyphs.size()].key;
        benchmark::DoNotOptimize(DistanceField(key.typeface->Outline(key.id), key.scale, key.thickening));
    }
}
BENCHMARK(RenderANewGlyph)->ArgName("script")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace topsix
