// The sound bank's start-up cost (the whole bank, generated on one core) and the cost of one
// sound request through the manager.
#include "audio/AudioManger.h"
#include "audio/SoundBank.h"
#include "audio/synth/Oscillator.h"
#include "audio/synth/SynthBuffer.h"
#include "data/PlayerData.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSystem.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

size_t BankSampleCount() {
    size_t total = 0;
    for (const engine::AudioItem& item : SoundBank::Items()) {
        total += item.clip->frameCount();
    }
    return total;
}

// The floor of any synthesis: one plain sine for as many samples as the whole bank holds.
void BankBaseline(benchmark::State& state) {
    const size_t count = BankSampleCount();
    std::vector<float> samples(count);
    for (auto _ : state) {
        Oscillator sine(Waveform::Sine, SynthBuffer::kSampleRate);
        for (float& s : samples) {
            s = sine.Next(440.0f);
        }
        benchmark::DoNotOptimize(samples.data());
        benchmark::ClobberMemory();
    }
    state.counters["seconds"] = static_cast<double>(count) / SynthBuffer::kSampleRate;
}
BENCHMARK(BankBaseline)->Name("AudioBank/Baseline")->Unit(benchmark::kMillisecond);

void GenerateWholeBank(benchmark::State& state) {
    size_t items = 0;
    for (auto _ : state) {
        const std::vector<engine::AudioItem> bank = SoundBank::Generate();
        items = bank.size();
        benchmark::DoNotOptimize(bank.data());
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(GenerateWholeBank)->Name("AudioBank/Generate")->Unit(benchmark::kMillisecond);

struct HeadlessAudio {
    engine::AudioSystem audio{engine::AudioMode::Headless};
    engine::Engine engine;

    HeadlessAudio() {
        const auto folder = std::filesystem::temp_directory_path() / ("racer-audio-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::DataFolder::Set(folder);
        engine::Resources::SetRoot(RACER_ASSETS_DIR);
        engine.AddSystem(audio);
        AudioManger::Instance();
    }
};

HeadlessAudio& Audio() {
    static HeadlessAudio fixture;
    return fixture;
}

// The toolkit alone: start a copy and stop it again.
void PlayBaseline(benchmark::State& state) {
    engine::AudioSystem& audio = Audio().audio;
    for (auto _ : state) {
        benchmark::DoNotOptimize(audio.Play("CarCrash", 1.0f));
        audio.Stop("CarCrash");
    }
}
BENCHMARK(PlayBaseline)->Name("AudioPlay/Baseline");

// One request as the game makes it (flag, copy limit, start), and the same stop.
void PlaySoundThroughTheManager(benchmark::State& state) {
    HeadlessAudio& fixture = Audio();
    AudioManger& manager = AudioManger::Instance();
    for (auto _ : state) {
        manager.PlaySound(AudioManger::SoundName::CarCrash);
        fixture.audio.Stop("CarCrash");
    }
}
BENCHMARK(PlaySoundThroughTheManager)->Name("AudioPlay/PlaySound");

}  // namespace
