// The save document's costs: a full load (read, decipher, parse), a full save (serialise, encipher,
// write the backup and the save file, each synced), and raising a change event.
#include "data/DesCode.h"
#include "data/FileTool.h"
#include "data/PlayerData.h"
#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Settings.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

namespace {

// A data folder with a saved document whose lists are as long as a finished game makes them.
class SaveBenchFolder {
public:
    SaveBenchFolder() {
        folder_ = std::filesystem::temp_directory_path() / ("racer-save-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::DataFolder::Set(folder_);
        engine::Resources::SetRoot(RACER_ASSETS_DIR);
        engine::Settings::Reload();
        engine::Log::SetEnabled(false);
        PlayerData::ResetInstance();
        PlayerData& data = PlayerData::Instance();
        for (int level = 1; level <= 40; ++level) {
            data.SetLevelStarState(level, 3);
            data.SetLevelMissionState(level, {1, 2, 3});
            data.SetYizeGiftGetedState(level, true);
            data.SetPassGameGiftGetedState(level, true);
        }
        data.SaveData();
    }
    ~SaveBenchFolder() {
        PlayerData::ResetInstance();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
};

void BM_SaveDocumentLoad(benchmark::State& state) {
    SaveBenchFolder folder;
    for (auto _ : state) {
        PlayerData::Instance().InitData(std::string(PlayerData::kFileName));
        benchmark::DoNotOptimize(PlayerData::Instance().miniJsonData.size());
    }
}
BENCHMARK(BM_SaveDocumentLoad)->Name("SaveDocument/Load")->Unit(benchmark::kMicrosecond);

void BM_SaveDocumentSave(benchmark::State& state) {
    SaveBenchFolder folder;
    int coins = 0;
    for (auto _ : state) {
        PlayerData::Instance().SetItemNum(ItemType::Coin, ++coins);
        benchmark::DoNotOptimize(PlayerData::Instance().SaveData());
    }
}
BENCHMARK(BM_SaveDocumentSave)->Name("SaveDocument/Save")->Unit(benchmark::kMicrosecond)->UseRealTime();

// The save without the disk: serialise and encipher only.
void BM_SaveDocumentEncipher(benchmark::State& state) {
    SaveBenchFolder folder;
    const std::string password = DesCode::PassWord();
    for (auto _ : state) {
        std::string plain;
        JsonValue::DumpTo(PlayerData::Instance().miniJsonData, plain);
        benchmark::DoNotOptimize(DesCode::EncryptDES(plain, password));
    }
}
// Serialising and enciphering without touching the disk: what a save costs before the syncs.
BENCHMARK(BM_SaveDocumentEncipher)->Name("SaveDocument/Baseline")->Unit(benchmark::kMicrosecond);

// SetItemNum(Coin) with as many subscribers as the menu's displays add.
void BM_CoinChangeEventDispatch(benchmark::State& state) {
    SaveBenchFolder folder;
    PlayerData& data = PlayerData::Instance();
    int heard = 0;
    for (int i = 0; i < state.range(0); ++i) {
        data.CoinChangeEvent.add([&heard](const int& value) { heard += value & 1; });
    }
    int coins = 0;
    for (auto _ : state) {
        data.SetItemNum(ItemType::Coin, ++coins);
    }
    benchmark::DoNotOptimize(heard);
    state.counters["subscribers"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_CoinChangeEventDispatch)->Arg(0)->Arg(4)->Arg(16);

// The event alone, without storing the count.
void BM_ChangeEventInvoke(benchmark::State& state) {
    PlayerDataChangeHandler<int> event;
    int heard = 0;
    for (int i = 0; i < state.range(0); ++i) {
        event.add([&heard](const int& value) { heard += value & 1; });
    }
    int value = 0;
    for (auto _ : state) {
        event.Invoke(++value);
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_ChangeEventInvoke)->Arg(1)->Arg(4)->Arg(16);

}  // namespace
