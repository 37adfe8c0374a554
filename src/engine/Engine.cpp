#include "engine/Engine.h"

#include "engine/EngineSystem.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine() : previous_(g_current), previousTweens_(TweenManager::Current()), physics_(world_) {
    g_current = this;
    TweenManager::SetCurrent(&tweens_);
    AddSystem(physics_);
}

Engine::~Engine() {
    world_.SendApplicationQuit();
    world_.DestroyAll();
    tweens_.KillAll();
    TweenManager::SetCurrent(previousTweens_);
    g_current = previous_;
}

Engine& Engine::Current() {
    assert(g_current != nullptr && "no engine is running");
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate_ = std::clamp(framesPerSecond, 1, 240);
}

void Engine::AddSystem(EngineSystem& system) {
    if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) {
        systems_.push_back(&system);
    }
}

void Engine::RemoveSystem(EngineSystem& system) { std::erase(systems_, &system); }

std::shared_ptr<SceneLoad> Engine::RequestScene(const std::string& name) {
    if (!SceneManager::IsRegistered(name)) {
        Log::Info("Scene '{}' is not registered; register it with SceneManager::Register first", name);
        return nullptr;
    }
    if (pendingScene_ && !pendingUnloaded_) {
        // A second request in the same frame wins; the first one never completes.
        pendingScene_->progress = 0.0f;
    }
    pendingScene_ = std::make_shared<SceneLoad>();
    pendingScene_->sceneName = name;
    pendingUnloaded_ = false;
    return pendingScene_;
}

void Engine::UnloadForPendingScene() {
    if (!pendingScene_ || pendingUnloaded_) {
        return;
    }
    world_.DestroySceneObjects();
    pendingUnloaded_ = true;
    pendingScene_->progress = 0.5f;
}

void Engine::BuildPendingScene() {
    if (!pendingScene_ || !pendingUnloaded_) {
        return;
    }
    const std::shared_ptr<SceneLoad> load = std::move(pendingScene_);
    pendingScene_.reset();
    pendingUnloaded_ = false;
    activeScene_ = load->sceneName;
    if (const SceneManager::Builder* builder = SceneManager::Find(load->sceneName)) {
        world_.BeginBuild();
        (*builder)();
        world_.EndBuild();
    }
    load->progress = 1.0f;
    load->isDone = true;
}

void Engine::RunFixedSteps() {
    clock_.accumulator += clock_.frameSeconds;
    while (clock_.accumulator >= Clock::kFixedStepSeconds) {
        clock_.accumulator -= Clock::kFixedStepSeconds;
        clock_.inFixedStep = true;
        world_.RunPendingStarts();
        world_.routines().ResumeFixedStep(clock_.time, clock_.frameCount);
        world_.RunFixedUpdate();
        for (EngineSystem* system : systems_) {
            system->PhysicsStep(Clock::kFixedStepSeconds);
        }
        clock_.fixedTime += Clock::kFixedStepSeconds;
        ++clock_.fixedStepCount;
        clock_.inFixedStep = false;
    }
}

// The tick order of one frame; everything runs on the main thread, in this order:
//   1. build the scene requested last frame (its objects wake at the end of the build)
//   2. systems' BeginFrame: window and input events
//   3. Start of components enabled since the last frame
//   4. physics steps of 0.02 s, as many as the accumulated frame time holds (the frame time is
//      clamped, so a stall runs a few steps, never hundreds); in each: Start of newly enabled
//      components, routines waiting for the step, FixedUpdate, then the systems' PhysicsStep
//      (bodies move, trigger contacts are collected and delivered after the step)
//   5. Start of components enabled during the steps, then Update
//   6. routines whose wait is over, then delayed calls that are due
//   7. tweens
//   8. LateUpdate, then the systems' LateFrame
//   9. routines waiting for the end of the frame
//  10. deferred destruction (OnDisable, OnDestroy)
//  11. when a scene switch was requested: the old scene's objects are destroyed
//  12. systems' Render
void Engine::Tick(float frameSeconds) {
    clock_.unscaledFrameSeconds = std::max(frameSeconds, 0.0f);
    clock_.frameSeconds = std::min(clock_.unscaledFrameSeconds, Clock::kMaximumDeltaSeconds);
    clock_.realtime += clock_.unscaledFrameSeconds;
    clock_.time += clock_.frameSeconds;
    ++clock_.frameCount;
    world_.SetClock(clock_.time, clock_.frameCount);

    BuildPendingScene();
    for (EngineSystem* system : systems_) {
        system->BeginFrame();
    }
    world_.RunPendingStarts();
    RunFixedSteps();
    world_.RunPendingStarts();
    world_.RunUpdate();
    world_.routines().ResumeFrame(clock_.time, clock_.frameCount);
    world_.routines().RunDelayedCalls(clock_.time);
    tweens_.Update(clock_.frameSeconds);
    world_.RunLateUpdate();
    for (EngineSystem* system : systems_) {
        system->LateFrame(clock_.frameSeconds);
    }
    world_.routines().ResumeEndOfFrame(clock_.time, clock_.frameCount);
    world_.FlushDestroyed();
    UnloadForPendingScene();
    for (EngineSystem* system : systems_) {
        system->Render();
    }
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count && !quitRequested_; ++i) {
        Tick(fixedFrameSeconds());
    }
}

}  // namespace engine
