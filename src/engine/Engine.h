// The engine: one world of objects, the clock, the scene switch and the systems, driven one frame
// at a time by Tick. The game reaches the running engine through Engine::Current().
#pragma once

#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenManager.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class EngineSystem;
struct SceneLoad;

class Engine {
public:
    static constexpr int kDefaultFrameRate = 30;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    World& world() { return world_; }
    PhysicsWorld& physics() { return physics_; }
    const Clock& clock() const { return clock_; }
    TweenManager& tweens() { return tweens_; }

    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond);
    // Frame time of a headless run: one target frame, so runs are repeatable.
    float fixedFrameSeconds() const { return 1.0f / static_cast<float>(targetFrameRate_); }

    // Runs one frame of the given length. The tick order is written in Engine.cpp.
    void Tick(float frameSeconds);
    // Runs frames of fixedFrameSeconds() until count frames ran or Quit was asked.
    void RunFrames(int count);

    // Systems are owned by their maker and must outlive their registration.
    void AddSystem(EngineSystem& system);
    void RemoveSystem(EngineSystem& system);

    // The scene switch: the old scene's objects go at the end of this frame, the new scene is
    // built at the start of the next.
    std::shared_ptr<SceneLoad> RequestScene(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_; }

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    void SendApplicationPause(bool paused) { world_.SendApplicationPause(paused); }
    void SendApplicationFocus(bool focused) { world_.SendApplicationFocus(focused); }

private:
    void BuildPendingScene();
    void UnloadForPendingScene();
    void RunFixedSteps();

    Engine* previous_ = nullptr;
    TweenManager* previousTweens_ = nullptr;
    // Tweens outlive the world's objects during shut-down, so a dying object's tween is never
    // left pointing at a freed manager.
    TweenManager tweens_;
    World world_;
    PhysicsWorld physics_;
    Clock clock_;
    std::vector<EngineSystem*> systems_;
    int targetFrameRate_ = kDefaultFrameRate;
    std::shared_ptr<SceneLoad> pendingScene_;
    bool pendingUnloaded_ = false;
    std::string activeScene_;
    bool quitRequested_ = false;
};

}  // namespace engine
