#include "Transitions.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <set>
#include <string>

namespace {

QImage noise(QSize size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, 0xff000000u | (random.generate() & 0xffffffu));
    return image;
}

// One frame, midway, at the size of the splash's control; each must take well under the 40-ms step.
void frameOf(benchmark::State& state, int style)
{
    const QSize size(375, 158);
    const QImage from = Transitions::tiledBackground(noise({381, 239}, 1), size);
    const QImage to = Transitions::stretchedPicture(noise({239, 77}, 2), size);
    for (auto _ : state) {
        const QImage frame = Transitions::render(style, from, to, 50);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

// The layers are made once per run of the control; this is their cost.
void BM_Layers(benchmark::State& state)
{
    const QImage desktop = noise({381, 239}, 1);
    const QImage picture = noise({239, 77}, 2);
    for (auto _ : state) {
        const QImage from = Transitions::tiledBackground(desktop, {375, 158});
        const QImage to = Transitions::stretchedPicture(picture, {375, 158});
        benchmark::DoNotOptimize(from.constBits());
        benchmark::DoNotOptimize(to.constBits());
    }
}
BENCHMARK(BM_Layers)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // The first effect of each family stands for the family.
    std::set<Transitions::Family> done;
    for (int style = 1; style <= Transitions::Count; ++style) {
        const Transitions::Family family = Transitions::effect(style).family;
        if (!done.insert(family).second) continue;
        const std::string name = std::string("BM_Frame/") + Transitions::familyName(family);
        benchmark::RegisterBenchmark(name.c_str(), frameOf, style)->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
