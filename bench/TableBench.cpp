// Loading every shipped table, as the first race or menu does.
#include "data/RoadData.h"
#include "data/TableCatalogue.h"
#include "engine/FileSystem.h"
#include "engine/Resources.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Reading the table files alone, without parsing: the floor of any load.
void ReadTableFiles(benchmark::State& state) {
    engine::Resources::SetRoot(RACER_ASSETS_DIR);
    for (auto _ : state) {
        size_t bytes = 0;
        TableCatalogue::ForEach([&](IData&, std::string_view resource) {
            if (auto text = engine::Resources::LoadText(resource)) {
                bytes += text->size();
            }
        });
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(ReadTableFiles)->Name("TableLoad/Baseline")->Unit(benchmark::kMillisecond);

void LoadAllTables(benchmark::State& state) {
    engine::Resources::SetRoot(RACER_ASSETS_DIR);
    for (auto _ : state) {
        TableCatalogue::ReloadAll();
        benchmark::DoNotOptimize(RoadData::Instance().GetDataRow());
    }
}
BENCHMARK(LoadAllTables)->Name("TableLoad/AllShippedTables")->Unit(benchmark::kMillisecond);

}  // namespace
