// The road lookup that every car, item and weapon makes several times per physics step.
#include "data/RoadData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "race/RoadPathManager.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

// Times road lookups against a bare interpolation. The constructor builds a path for each row of
// the road table, keeps the longest and draws 4096 random queries, so the timed loops only read
// prepared values. Road() builds it once, on first use, and both benchmarks share it.
struct LongestRoad {
    engine::Engine engine;
    RoadPathManager* road = nullptr;
    std::array<float, 4096> distances{};
    std::array<float, 4096> offsets{};

    LongestRoad() {
        engine::Resources::SetRoot(RACER_ASSETS_DIR);
        RoadData& roads = RoadData::Instance();
        roads.RefreshData();
        // Below any real length, so even a road of length 0 would be taken.
        float longest = -1.0f;
        for (const std::string& id : roads.GetRowIds()) {
            engine::GameObject* object = engine::GameObject::Create("Road" + id);
            engine.world().BeginBuild();
            auto* candidate = object->AddComponent<RoadPathManager>();
            // Set before EndBuild, because pathLen is read right after it.
            candidate->pathId = std::stoi(id);
            engine.world().EndBuild();
            if (candidate->pathLen > longest) {
                longest = candidate->pathLen;
                road = candidate;
            }
        }
        engine::RandomSource random(7);
        for (size_t i = 0; i < distances.size(); ++i) {
            // Up to three times the length, so queries also fall beyond the road's end.
            distances[i] = random.Range(0.0f, 3.0f * longest);
            offsets[i] = random.Range(-18.0f, 18.0f);
        }
    }
};

LongestRoad& Road() {
    static LongestRoad road;
    return road;
}

// The cost of the final interpolation alone: the floor any lookup pays.
void RoadLookupBaseline(benchmark::State& state) {
    LongestRoad& fixture = Road();
    const glm::vec3 a = fixture.road->smoothPointList[10];
    const glm::vec3 b = fixture.road->smoothPointList[11];
    size_t i = 0;
    for (auto _ : state) {
        // Masking with 4095 wraps the index, 4096 going back to 0, without a division. The scaled
        // distance only serves as a varying factor.
        const float t = fixture.distances[i & 4095] * 1e-4f;
        benchmark::DoNotOptimize(a + (b - a) * t);
        ++i;
    }
}
BENCHMARK(RoadLookupBaseline)->Name("RoadLookup/Baseline");

void GetPointByLenOnLongestRoad(benchmark::State& state) {
    LongestRoad& fixture = Road();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixture.road->GetPointByLen(fixture.distances[i & 4095], fixture.offsets[i & 4095]));
        ++i;
    }
    state.counters["points"] = static_cast<double>(fixture.road->smoothPointList.size());
    state.counters["pathLen"] = fixture.road->pathLen;
}
BENCHMARK(GetPointByLenOnLongestRoad)->Name("RoadLookup/GetPointByLen");

}  // namespace
