/*
 * Checks when and in which order components receive their lifecycle calls, by putting recorders on
 * objects, driving the world with Engine::Tick and comparing the shared list. The list is cleared
 * between steps where an assertion should cover only the latest one. It is declared before the
 * Engine so that it outlives the objects writing to it. A tick of 0.02 s carries one physics step
 * and a tick of 0 carries none, which is why FixedUpdate is absent from the lists expected after
 * Tick(0.0f).
 */
#include "EventRecorder.h"

#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/Templates.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::EventRecorder;

// Works on its own copy, so the caller's list stays whole. The match is on the ending: "Update"
// also removes "p.LateUpdate" and "p.FixedUpdate".
std::vector<std::string> Without(std::vector<std::string> events, const std::string& suffix) {
    std::erase_if(events, [&](const std::string& e) { return e.ends_with(suffix); });
    return events;
}

TEST(Lifecycle, RunsInTheDocumentedOrderOverFrames) {
    std::vector<std::string> events;
    Engine engine;
    GameObject* object = GameObject::Create("Car");
    object->AddComponent<EventRecorder>(events);
    // Both calls come from inside AddComponent, before any tick; Start waits for the first frame.
    EXPECT_THAT(events, ElementsAre("c.Awake", "c.OnEnable"));

    events.clear();
    // One frame of 0.02 s holds exactly one physics step.
    engine.Tick(0.02f);
    EXPECT_THAT(events, ElementsAre("c.Start", "c.FixedUpdate", "c.Update", "c.LateUpdate"));

    events.clear();
    Destroy(object);
    EXPECT_TRUE(events.empty()) << "destruction waits for the end of the frame";
    // The mark is set at once while the object itself stays readable, so code holding the pointer
    // can test it until the tick ends.
    EXPECT_TRUE(object->isDestroyed());
    engine.Tick(0.0f);
    // An object marked for destruction still takes part in the frame's Update and LateUpdate, and
    // is disabled and destroyed only after them.
    EXPECT_THAT(events, ElementsAre("c.Update", "c.LateUpdate", "c.OnDisable", "c.OnDestroy"));
    EXPECT_EQ(engine.world().ObjectCount(), 0u);
}

TEST(Lifecycle, InactiveObjectsWakeWhenFirstActivated) {
    std::vector<std::string> events;
    Engine engine;
    GameObject* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", &parent->transform());
    child->AddComponent<EventRecorder>(events);
    // The child's own switch is still on; it is inactive only through its parent. That is enough
    // to hold back even Awake, so the tick below records nothing.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    engine.Tick(0.02f);
    EXPECT_TRUE(events.empty());

    parent->SetActive(true);
    EXPECT_THAT(events, ElementsAre("c.Awake", "c.OnEnable"));
    events.clear();
    // Awake comes once in a component's life: a second round of switching the parent off and on
    // repeats only OnDisable and OnEnable.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_THAT(events, ElementsAre("c.OnDisable", "c.OnEnable"));
}

TEST(Lifecycle, DisabledComponentIsAwokenButNotEnabledOrStarted) {
    std::vector<std::string> events;
    Engine engine;
    GameObject* object = GameObject::Create("Panel");
    // OnEnable is held back until EndBuild, which leaves time to switch the component off first.
    // Outside a build, AddComponent would already have called it, and the list would not be Awake
    // alone.
    engine.world().BeginBuild();
    auto* recorder = object->AddComponent<EventRecorder>(events);
    recorder->SetEnabled(false);
    engine.world().EndBuild();
    engine.Tick(0.02f);
    EXPECT_THAT(events, ElementsAre("c.Awake"));

    events.clear();
    recorder->SetEnabled(true);
    engine.Tick(0.0f);
    // The tick that passed while the component was disabled did not use up its Start; it comes in
    // the first frame after enabling, still ahead of Update.
    EXPECT_THAT(events, ElementsAre("c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"));
}

TEST(Lifecycle, ReparentingUnderAnInactiveParentDisables) {
    std::vector<std::string> events;
    Engine engine;
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    GameObject* item = GameObject::Create("Item");
    item->AddComponent<EventRecorder>(events);
    // Drops the Awake and OnEnable recorded by AddComponent, so that only the effects of
    // reparenting are compared.
    events.clear();
    item->transform().SetParent(&hidden->transform());
    EXPECT_THAT(events, ElementsAre("c.OnDisable"));
    // A null parent puts the item back at the top level, with nothing inactive above it, so it is
    // enabled again within this call.
    item->transform().SetParent(nullptr);
    EXPECT_THAT(events, ElementsAre("c.OnDisable", "c.OnEnable"));
}

TEST(Lifecycle, TemplatesSetFieldsBeforeAwake) {
    std::vector<std::string> seen;
    Engine engine;
    struct Reader : Component {
        std::vector<std::string>* seen = nullptr;
        int speed = 0;
        void Awake() override { seen->push_back("Awake speed " + std::to_string(speed)); }
    };
    Templates::Register("Test/Car", [&] {
        GameObject* car = GameObject::Create("Car");
        auto* reader = car->AddComponent<Reader>();
        // These fields are set after AddComponent has returned, yet Awake goes through the seen
        // pointer. It works because Instantiate holds Awake back until the builder is done; an
        // earlier Awake would meet a null pointer.
        reader->seen = &seen;
        reader->speed = 12;
        return car;
    });
    GameObject* parent = GameObject::Create("Road");
    GameObject* car = Templates::Instantiate("Test/Car", &parent->transform());
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->transform().parent(), &parent->transform());
    EXPECT_THAT(seen, ElementsAre("Awake speed 12"));
    // The builder refers to the local list, so it has to leave the registry before this test
    // returns.
    Templates::Unregister("Test/Car");
}

TEST(Lifecycle, DestroyingAParentDestroysTheWholeTreeDisablingFirst) {
    std::vector<std::string> events;
    Engine engine;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->transform());
    parent->AddComponent<EventRecorder>(events, "p");
    child->AddComponent<EventRecorder>(events, "k");
    engine.Tick(0.0f);
    events.clear();
    Destroy(parent);
    // The mark reaches the children at once, without waiting for the tick that removes them.
    EXPECT_TRUE(child->isDestroyed());
    engine.Tick(0.0f);
    // The whole tree is disabled before the first OnDestroy, with the parent ahead of the child in
    // both passes. So a component can still reach the others of its tree, not yet destroyed, in
    // OnDisable.
    EXPECT_THAT(Without(events, "Update"),
                ElementsAre("p.OnDisable", "k.OnDisable", "p.OnDestroy", "k.OnDestroy"));
    EXPECT_EQ(engine.world().ObjectCount(), 0u);
}

TEST(Lifecycle, ComponentsAddedDuringAnUpdateStartNextFrame) {
    std::vector<std::string> events;
    Engine engine;
    struct Spawner : Component {
        std::vector<std::string>* events = nullptr;
        // Limits the spawning to the first Update; without it each frame would add a recorder and
        // the second list would hold more entries.
        bool spawned = false;
        void Update() override {
            if (!spawned) {
                spawned = true;
                // Awake and OnEnable run inside this call, in the middle of the Update pass. The
                // new component does not join that frame's remaining passes, so even LateUpdate is
                // missing from the first list.
                gameObject().AddComponent<EventRecorder>(*events, "n");
            }
        }
    };
    GameObject* object = GameObject::Create("Spawner");
    object->AddComponent<Spawner>()->events = &events;
    engine.Tick(0.0f);
    EXPECT_THAT(events, ElementsAre("n.Awake", "n.OnEnable"));
    events.clear();
    engine.Tick(0.0f);
    EXPECT_THAT(events, ElementsAre("n.Start", "n.Update", "n.LateUpdate"));
}

TEST(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    std::vector<std::string> events;
    Engine engine;
    GameObject* object = GameObject::Create("Car");
    auto* recorder = object->AddComponent<EventRecorder>(events);
    // The component is hidden from lookups at once, and the tick below takes it off the object's
    // list. The object itself stays in the world.
    Destroy(recorder);
    EXPECT_EQ(object->GetComponent<EventRecorder>(), nullptr) << "a destroyed component is not found";
    engine.Tick(0.0f);
    EXPECT_EQ(object->components().size(), 0u);
    EXPECT_EQ(engine.world().ObjectCount(), 1u);
}

TEST(Lifecycle, FindsComponentsTagsAndLayers) {
    std::vector<std::string> events;
    Engine engine;
    GameObject* car = GameObject::Create("Car");
    GameObject* body = GameObject::Create("Body", &car->transform());
    GameObject* off = GameObject::Create("Off", &car->transform());
    off->SetActive(false);
    body->AddComponent<EventRecorder>(events, "body");
    off->AddComponent<EventRecorder>(events, "off");
    car->SetTag("ItemCar");
    Layers::Define(9, "ItemCar");
    car->SetLayerRecursively(Layers::NameToLayer("ItemCar"));

    EXPECT_NE(car->GetComponentInChildren<EventRecorder>(), nullptr);
    // The search passes over components on inactive objects unless it is given true: one hit from
    // Body, and a second from Off only in the next line.
    EXPECT_EQ(car->GetComponentsInChildren<EventRecorder>().size(), 1u);
    EXPECT_EQ(car->GetComponentsInChildren<EventRecorder>(true).size(), 2u);
    // The upward search begins at the object itself, so Body finds its own component.
    EXPECT_EQ(body->GetComponentInParent<EventRecorder>(), body->GetComponent<EventRecorder>());
    EXPECT_EQ(GameObject::FindWithTag("ItemCar"), car);
    // Setting the layer on the car also reaches inactive children.
    EXPECT_EQ(off->layer(), 9);
    // A mask has one bit for each layer number: ItemCar is 9 and Default is 0, which gives 512 + 1
    // = 513.
    EXPECT_EQ(Layers::Mask({"ItemCar", "Default"}), (1u << 9) | 1u);
    EXPECT_EQ(Layers::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(GameObject::Find("Car/Off"), nullptr) << "inactive objects are not found by path";
}

}  // namespace
}  // namespace engine
