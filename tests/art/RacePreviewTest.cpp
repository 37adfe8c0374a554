// A real race scene with the game's art, drawn from behind the player's car as the chase camera
// will see it, on three levels: racing among rivals with items and traffic on the road, then the
// robot form with its jets. A frame shows the sky above, the road below and the player's car in
// its hero's colour where the camera puts it.
#include "ArtScene.h"

#include "art/GameArt.h"
#include "art/HeroStyle.h"
#include "art/ParticleArt.h"
#include "data/PlayerData.h"
#include "engine/DataFolder.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "race/CarMove.h"
#include "race/PlayerCarControl.h"
#include "race/RaceScene.h"
#include "race/RoadPathManager.h"

#include <unistd.h>

#include <filesystem>

namespace {

class RacePreview : public ArtScene {
protected:
    void SetUp() override {
        ArtScene::SetUp();
        if (IsSkipped()) {
            return;
        }
        folder_ = std::filesystem::temp_directory_path() / ("racer-art-race-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        engine::Resources::SetRoot(RACER_ASSETS_DIR);
        engine::DataFolder::Set(folder_);
        PlayerData::ResetInstance();
        engine::Random::Seed(3);
        GameArt::RegisterTemplates();
        RaceScene::options() = {};
        RaceScene::options().autopilot = true;
        engine::SceneManager::Register(RaceScene::kName, [] { RaceScene::Build(); });
    }
    void TearDown() override {
        ArtScene::TearDown();
        RaceScene::options() = {};
        PlayerData::ResetInstance();
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }

    // The chase view: 10 behind the car along the road, 8.5 up, pitched 20 degrees.
    void Chase(engine::Camera& camera, const CarMove& car, float back = 10.0f, float up = 8.5f, float pitch = 20.0f) {
        const RoadPathManager& road = *RoadPathManager::Instance;
        const glm::vec3 at = road.GetPointByLen(car.moveLen, car.xOffset);
        glm::vec3 forward = road.GetPointByLen(car.moveLen + 1.0f, car.xOffset) - at;
        forward.y = 0.0f;
        forward = glm::normalize(forward);
        camera.transform().SetPosition(at - forward * back + glm::vec3(0.0f, up, 0.0f));
        camera.transform().SetEulerAngles({pitch, glm::degrees(std::atan2(forward.x, forward.z)), 0.0f});
    }

    // Runs frames with the camera behind the player's car.
    void Drive(engine::Camera& camera, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (PlayerCarControl::Instance != nullptr && PlayerCarControl::Instance->carMove != nullptr) {
                Chase(camera, *PlayerCarControl::Instance->carMove);
            }
            engine_.Tick(engine_.fixedFrameSeconds());
        }
    }

    std::filesystem::path folder_;
};

glm::vec3 At(const engine::Image& image, float x, float y) {
    const glm::u8vec4 p = image.Pixel(static_cast<int>(x * static_cast<float>(image.width)),
                                      static_cast<int>(y * static_cast<float>(image.height)));
    return glm::vec3(p) / 255.0f;
}

TEST_F(RacePreview, ARaceFrameShowsSkyRoadAndThePlayersCar) {
    struct Case {
        int level;
        int character;
    };
    for (const Case c : {Case{1, 101}, Case{14, 301}, Case{27, 501}}) {
        SCOPED_TRACE(c.level);
        PlayerData::Instance().SetSelectedLevel(c.level);
        PlayerData::Instance().SetSelectedModel(c.character);
        PlayerData::Instance().SetGameMode("Level");
        engine::SceneManager::LoadScene(RaceScene::kName);
        engine_.Tick(engine_.fixedFrameSeconds());
        engine_.Tick(engine_.fixedFrameSeconds());
        // A camera of the preview's own: the race's chase camera follows the car by itself.
        engine::GameObject* holder = engine::GameObject::Create("PreviewCamera");
        auto* camera = holder->AddComponent<engine::Camera>();
        camera->fieldOfView = 60.0f;
        // Past the intro and the countdown, into the race.
        Drive(*camera, 330);
        ASSERT_NE(PlayerCarControl::Instance, nullptr);
        const CarMove& car = *PlayerCarControl::Instance->carMove;
        const RoadPathManager& road = *RoadPathManager::Instance;
        // Items and traffic looks ahead on the road.
        const char* looks[] = {"CoinProp", "CoinProp", "CoinProp", "PropBox", "SpeedStrip", "NormalCar2", "PropBox"};
        for (int i = 0; i < 7; ++i) {
            engine::GameObject* item = engine::GameObject::Create(looks[i]);
            const float len = car.moveLen + 25.0f + 9.0f * static_cast<float>(i);
            const float offset = i < 3 ? 0.0f : (i % 2 == 0 ? 6.0f : -6.0f);
            item->transform().SetPosition(road.GetPointByLen(len, offset));
            item->transform().LookAt(road.GetPointByLen(len + 1.0f, offset));
            GameArt::BuildLook(looks[i], *item);
        }
        Chase(*camera, car);
        const engine::Image& racing = Frame("race_level" + std::to_string(c.level), 1);
        // Sky at the top, asphalt below the car, and the hero's own paint where the car is.
        const glm::vec3 sky = At(racing, 0.5f, 0.02f);
        EXPECT_GT(sky.z, 0.6f) << "no sky at the top";
        EXPECT_GT(sky.z, sky.x) << "no sky at the top";
        const glm::vec3 asphalt = At(racing, 0.5f, 0.97f);
        EXPECT_LT(glm::distance(asphalt, glm::vec3(0.37f, 0.4f, 0.5f)), 0.25f) << "no road under the car";
        const glm::vec3 onScreen =
            camera->WorldToViewportPoint(car.carTransform->TransformPoint({0.0f, 0.8f, 0.0f}));
        const glm::vec3 paint = glm::normalize(glm::vec3(HeroStyle::ForType(c.character / 100).body));
        bool painted = false;
        for (int dy = -12; dy <= 12 && !painted; dy += 2) {
            for (int dx = -24; dx <= 24 && !painted; dx += 2) {
                const glm::u8vec4 p = racing.Pixel(static_cast<int>(onScreen.x * kWidth) + dx,
                                                   static_cast<int>((1.0f - onScreen.y) * kHeight) + dy);
                const glm::vec3 colour = glm::vec3(p) / 255.0f;
                painted = glm::length(colour) > 0.2f && glm::dot(glm::normalize(colour), paint) > 0.985f;
            }
        }
        EXPECT_TRUE(painted) << "the player's car is not where the camera puts it";
        Drive(*camera, 60);
        Frame("race_level" + std::to_string(c.level) + "_later", 0);

        // The robot form with its jets.
        engine::Transform* playerCar = &PlayerCarControl::Instance->gameObject().transform();
        engine::Transform* model = car.carTransform;
        engine::GameObject* robot = nullptr;
        for (engine::Transform* child : playerCar->children()) {
            if (child->gameObject().name().rfind("Mecha_", 0) == 0) {
                robot = &child->gameObject();
            }
        }
        if (robot != nullptr && model != nullptr) {
            model->gameObject().SetActive(false);
            robot->SetActive(true);
            robot->GetComponent<engine::Animator>()->SetTrigger("OpenTrigger");
            engine::GameObject* aura = ParticleArt::Build("FX_pellojiasu01_hg");
            aura->transform().SetParent(playerCar, false);
            aura->transform().SetLocalPosition({0.0f, 0.0f, -1.8f});
        }
        for (int i = 0; i < 20; ++i) {
            Chase(*camera, car, 15.1f, 10.55f, 15.0f);
            engine_.Tick(engine_.fixedFrameSeconds());
        }
        Frame("race_level" + std::to_string(c.level) + "_robot", 1);
        engine::SceneManager::LoadScene("Nothing");
        engine_.world().DestroyAll();
        engine_.Tick(0.0f);
    }
}

}  // namespace
