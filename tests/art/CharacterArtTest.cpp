// The hero cars and robots are put together the way the race finds their parts: the driver
// first, the body named with "che", four wheels named with "lun" under it, the animators on the
// root; the five heroes differ in colour; each stays within a modest triangle budget.
#include "art/HeroCarArt.h"
#include "art/HeroStyle.h"
#include "art/RobotArt.h"
#include "art/TrafficCarArt.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "race/AnimatorManager.h"
#include "race/MechaAnimatorManager.h"
#include "race/PlayerWheelsRotation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Adds up the triangles drawn under the root. A mesh shared by several renderers counts once for
// each, so four wheels sharing a 100-triangle mesh add 400; a renderer without a mesh adds
// nothing.
int Triangles(engine::GameObject& root) {
    int triangles = 0;
    for (auto* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        triangles += renderer->mesh ? renderer->mesh->triangleCount() : 0;
    }
    return triangles;
}

// Looks only at direct children of the body and accepts "lun" anywhere in the name, so a wheel
// nested deeper is not found.
std::vector<engine::Transform*> WheelsUnder(engine::Transform& body) {
    std::vector<engine::Transform*> wheels;
    for (engine::Transform* child : body.children()) {
        if (child->gameObject().name().find("lun") != std::string::npos) {
            wheels.push_back(child);
        }
    }
    return wheels;
}

// The colour that covers the most of the body's surface.
glm::vec3 MainColour(const engine::Mesh& mesh) {
    std::vector<std::pair<glm::vec3, float>> areas;
    // Walks the index list three at a time, one triangle per step; half the length of the cross
    // product of two edges is the triangle's area.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec3& a = mesh.positions[mesh.indices[i]];
        const float area = 0.5f * glm::length(glm::cross(mesh.positions[mesh.indices[i + 1]] - a,
                                                          mesh.positions[mesh.indices[i + 2]] - a));
        // The first corner's colour stands for the whole triangle.
        const glm::vec3 colour(mesh.colors[mesh.indices[i]]);
        // Colours closer than 0.02 to one already listed are added to it, so tiny differences do
        // not split one paint into several entries. The first colour seen stays the entry's
        // colour.
        auto found = std::find_if(areas.begin(), areas.end(),
                                  [&](const auto& entry) { return glm::distance(entry.first, colour) < 0.02f; });
        if (found == areas.end()) {
            areas.emplace_back(colour, area);
        } else {
            found->second += area;
        }
    }
    // Needs a mesh with at least one triangle, since the largest entry is read directly.
    return std::max_element(areas.begin(), areas.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// Builds all five heroes in one engine and checks each against the names and components listed
// here, then compares their body colours in pairs. The ASSERT checks guard pointers and children
// that later lines use; the EXPECT checks let the rest of the car be tested after a failure.
TEST(CharacterArt, HeroCarsHaveTheDriverBodyAndWheelsTheRaceLooksFor) {
    engine::Engine engine;
    std::vector<glm::vec3> colours;
    for (int type = 1; type <= 5; ++type) {
        const std::string name = "Car_" + HeroStyle::ForType(type).name;
        SCOPED_TRACE(name);
        engine::GameObject* car = HeroCarArt::Build(type, name);
        ASSERT_EQ(car->name(), name);
        ASSERT_GE(car->transform().childCount(), 2);
        EXPECT_EQ(car->transform().GetChild(0)->gameObject().name(), "Driver");
        // The body's name is the car's full name with "che" added, so renaming the car without its
        // body breaks this lookup.
        engine::Transform* body = car->transform().Find(name + "che");
        ASSERT_NE(body, nullptr);
        const auto* bodyRenderer = body->gameObject().GetComponent<engine::MeshRenderer>();
        ASSERT_NE(bodyRenderer, nullptr);
        const std::vector<engine::Transform*> wheels = WheelsUnder(*body);
        ASSERT_EQ(wheels.size(), 4u);
        for (engine::Transform* wheel : wheels) {
            EXPECT_NE(wheel->gameObject().GetComponent<engine::MeshRenderer>(), nullptr);
            EXPECT_NE(wheel->gameObject().GetComponent<PlayerWheelsRotation>(), nullptr);
            // The spin overwrites the wheel's rotation, so it must rest unturned.
            EXPECT_EQ(wheel->localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        // Counted over the whole car. Together with the four found under the body, this shows that
        // no other part carries a wheel spinner.
        EXPECT_EQ(car->GetComponentsInChildren<PlayerWheelsRotation>().size(), 4u);
        for (const char* joint : {"DriverBody", "DriverHead", "DriverArmL", "DriverArmR"}) {
            EXPECT_NE(car->transform().FindDeep(joint), nullptr) << joint;
        }
        const auto* animator = car->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_NE(animator->controller(), nullptr);
        EXPECT_NE(car->GetComponentInChildren<AnimatorManager>(true), nullptr);
        EXPECT_LT(Triangles(*car), 4000);
        // Added in order of type, so index 0 belongs to hero 1; the message below relies on this
        // when it prints a + 1 and b + 1.
        colours.push_back(MainColour(*bodyRenderer->mesh));
    }
    for (size_t a = 0; a < colours.size(); ++a) {
        // Starting at a + 1 compares each pair once and no hero with itself, ten pairs for five
        // heroes. Colours (1, 0, 0) and (0.8, 0, 0) are 0.2 apart and would fail the 0.25 limit.
        for (size_t b = a + 1; b < colours.size(); ++b) {
            EXPECT_GT(glm::distance(colours[a], colours[b]), 0.25f) << "heroes " << a + 1 << " and " << b + 1 << " look alike";
        }
    }
}

// Looks joints up by RobotArt's own constants, so a renamed joint needs no change here as long as
// the builder uses the same constant.
TEST(CharacterArt, RobotsHaveTheirJointsAndAnimators) {
    engine::Engine engine;
    for (int type = 1; type <= 5; ++type) {
        const std::string name = "Mecha_" + HeroStyle::ForType(type).name;
        SCOPED_TRACE(name);
        engine::GameObject* robot = RobotArt::Build(type, name);
        EXPECT_EQ(robot->name(), name);
        for (const char* joint : {RobotArt::kHips, RobotArt::kChest, RobotArt::kHead, RobotArt::kArmLeft,
                                  RobotArt::kArmRight, RobotArt::kLegLeft, RobotArt::kLegRight}) {
            EXPECT_NE(robot->transform().FindDeep(joint), nullptr) << joint;
        }
        EXPECT_NE(robot->GetComponent<engine::Animator>(), nullptr);
        EXPECT_NE(robot->GetComponentInChildren<MechaAnimatorManager>(true), nullptr);
        // A robot has no wheels the drift effects would take for the car's.
        EXPECT_TRUE(robot->GetComponentsInChildren<PlayerWheelsRotation>(true).empty());
        EXPECT_LT(Triangles(*robot), 5000);
    }
}

TEST(CharacterArt, TrafficCarsHaveFourSpinningWheels) {
    engine::Engine engine;
    for (int i = 0; i < static_cast<int>(TrafficCarArt::kNames.size()); ++i) {
        SCOPED_TRACE(TrafficCarArt::kNames[static_cast<size_t>(i)]);
        // Each car gets its own holder. The wheel and triangle counts start from that holder, so
        // cars built earlier in the same engine do not add to them.
        engine::GameObject* holder = engine::GameObject::Create("Traffic");
        engine::GameObject* model = TrafficCarArt::Build(*holder, TrafficCarArt::kNames[static_cast<size_t>(i)]);
        // The returned model must be the very child that is found under the holder as "Model", not
        // merely one of that name elsewhere.
        EXPECT_EQ(&model->transform(), holder->transform().Find("Model"));
        EXPECT_EQ(holder->GetComponentsInChildren<PlayerWheelsRotation>().size(), 4u);
        EXPECT_LT(Triangles(*holder), 3000);
    }
}

}  // namespace
