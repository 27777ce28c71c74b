// The calculator's wood-grain background: what it costs the window to get it.
#include "reckonpad/ui/Artwork.h"

#include <QGuiApplication>
#include <QPixmapCache>
#include <benchmark/benchmark.h>

namespace {

void WoodGrainPictureBench(benchmark::State& state) {
    for (auto _ : state) {
        QPixmapCache::clear();  // as the window's first use: nothing cached
        QPixmap picture = reckonpad::WoodGrainPicture();
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(WoodGrainPictureBench)->Unit(benchmark::kMillisecond);

}  // namespace

// Pictures need a GUI application; the offscreen platform needs no display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
