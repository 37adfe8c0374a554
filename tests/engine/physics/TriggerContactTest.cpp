/*
 * Checks when trigger contacts are reported, to whom and in what order. A contact needs two
 * overlapping colliders that do not share a body, at least one trigger and at least one body. The
 * world finds the pairs during a step, after the FixedUpdate calls, and the ContactRecorder on
 * either object adds a line to a shared list, which the test compares after each Tick. A pair is
 * reported when it begins to overlap and not again until it has been apart or switched off.
 * Deliveries run one after another, so a callback can cancel those still to come.
 */
#include "PhysicsScene.h"

#include "engine/Engine.h"
#include "engine/EventRecorder.h"
#include "engine/Transform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using testing::ContactRecorder;
using testing::MakeBox;
using testing::MakeCar;

// Ticking by this length runs one physics step, which the tests rely on when they count contacts
// tick by tick.
constexpr float kStep = 0.02f;

// Moves its object to the next of a list of positions every physics step, as the game's car
// movement does in FixedUpdate.
class PathMover : public Component {
public:
    explicit PathMover(std::vector<glm::vec3> path) : path_(std::move(path)) {}
    void FixedUpdate() override {
        // One position is used up per step. After the last one the object stays where it is.
        if (next_ < path_.size()) {
            transform().SetPosition(path_[next_++]);
        }
    }

private:
    std::vector<glm::vec3> path_;
    size_t next_ = 0;
};

// The car starts 5 away from the coin, so the first contact comes from the move and not from the
// setup. Each side must hear of it once, in either order.
TEST(TriggerContact, EntersOnceWhileOverlappingAndAgainAfterSeparating) {
    Engine engine;
    std::vector<std::string> contacts;
    GameObject* car = MakeCar("Car", {-5, 0, 0});
    car->AddComponent<ContactRecorder>(contacts, "car");
    GameObject* coin = MakeBox("Coin", {0, 0, 0});
    coin->AddComponent<ContactRecorder>(contacts, "coin");

    // Three steps overlapping, one step apart, then back on the coin.
    car->AddComponent<PathMover>(std::vector<glm::vec3>{{-0.5f, 0, 0}, {0, 0, 0}, {0.5f, 0, 0}, {5, 0, 0}, {0, 0, 0}});
    engine.Tick(kStep);
    EXPECT_THAT(contacts, UnorderedElementsAre("car<Coin", "coin<Car"));
    // Emptying the list lets the next checks see new contacts alone.
    contacts.clear();
    engine.Tick(kStep);
    engine.Tick(kStep);
    EXPECT_THAT(contacts, IsEmpty()) << "a pair that stays overlapping enters only once";
    engine.Tick(kStep);
    EXPECT_THAT(contacts, IsEmpty());
    engine.Tick(kStep);
    EXPECT_THAT(contacts, UnorderedElementsAre("car<Coin", "coin<Car"));
}

// The car already overlaps the coin when the coin's FixedUpdate runs, yet the contact must be
// listed after it and before any Update.
TEST(TriggerContact, IsDeliveredAfterTheFixedUpdatesOfItsStep) {
    // Outlives the engine, whose shut-down still records.
    std::vector<std::string> events;
    Engine engine;
    GameObject* car = MakeCar("Car", {-5, 0, 0});
    car->AddComponent<PathMover>(std::vector<glm::vec3>{{0, 0, 0}});
    car->AddComponent<ContactRecorder>(events, "car");
    GameObject* coin = MakeBox("Coin", {0, 0, 0});
    // Runs its FixedUpdate after the car moved; the contact still waits for the end of the step.
    coin->AddComponent<testing::EventRecorder>(events, "coin");
    // Drops whatever was written while the scene was built, so the list holds this tick alone.
    events.clear();
    engine.Tick(kStep);
    EXPECT_THAT(events, ElementsAre("coin.Start", "coin.FixedUpdate", "car<Coin", "coin.Update", "coin.LateUpdate"));
}

// Switching off either the collider or its object must make the world forget the pair, so that the
// same overlap counts as new. Only the car records, which gives one line per contact: one at the
// start, one after a step spent switched off, and one after a switch off and on with no step
// between, three in all.
TEST(TriggerContact, EntersAgainAfterEitherSideWasSwitchedOffAndOn) {
    struct Case {
        const char* name;
        std::function<void(GameObject& car, GameObject& coin, bool on)> toggle;
    };
    const std::vector<Case> cases = {
        {"coin collider disabled",
         [](GameObject&, GameObject& coin, bool on) { coin.GetComponent<Collider>()->SetEnabled(on); }},
        {"coin deactivated", [](GameObject&, GameObject& coin, bool on) { coin.SetActive(on); }},
        {"car deactivated", [](GameObject& car, GameObject&, bool on) { car.SetActive(on); }},
        {"car collider disabled",
         [](GameObject& car, GameObject&, bool on) { car.GetComponent<Collider>()->SetEnabled(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        std::vector<std::string> contacts;
        GameObject* car = MakeCar("Car", {0, 0, 0});
        car->AddComponent<ContactRecorder>(contacts, "car");
        GameObject* coin = MakeBox("Coin", {0.5f, 0, 0});
        engine.Tick(kStep);
        EXPECT_THAT(contacts, ElementsAre("car<Coin"));

        c.toggle(*car, *coin, false);
        engine.Tick(kStep);
        c.toggle(*car, *coin, true);
        engine.Tick(kStep);
        EXPECT_THAT(contacts, ElementsAre("car<Coin", "car<Coin"));
        // Switched off and on between two steps, without a step in between, counts too.
        c.toggle(*car, *coin, false);
        c.toggle(*car, *coin, true);
        engine.Tick(kStep);
        EXPECT_EQ(contacts.size(), 3u);
    }
}

// The zone covers z 0 to 10 and the coin 7.75 to 8.25, while the car's own box ends at 0.5, so the
// coin touches the zone alone. The car is told as well, because its body owns the zone. The coin
// is told once and is given the zone's collider, not the car's.
TEST(TriggerContact, BothSidesAndTheObjectOfAnAncestorBodyGetTheOtherCollider) {
    Engine engine;
    std::vector<std::string> contacts;
    GameObject* car = MakeCar("Car", {0, 0, 0});
    car->AddComponent<ContactRecorder>(contacts, "car");
    // The magnet zone: a child trigger in front of the car without a body of its own. It overlaps
    // the car's own box, but colliders of one body never meet.
    GameObject* zone = MakeBox("MagnetCheck", {0, 0, 5}, true, {4, 1, 10}, &car->transform());
    zone->AddComponent<ContactRecorder>(contacts, "zone");
    // Out of the car's reach, inside the zone.
    GameObject* coin = MakeBox("Coin", {0, 0, 8}, true, {0.5f, 0.5f, 0.5f});
    coin->AddComponent<ContactRecorder>(contacts, "coin");
    // A disabled component on the same object must not be called, so "coin-disabled" may not show
    // up in the list.
    coin->AddComponent<ContactRecorder>(contacts, "coin-disabled")->SetEnabled(false);

    engine.Tick(kStep);
    EXPECT_THAT(contacts, UnorderedElementsAre("zone<Coin", "car<Coin", "coin<MagnetCheck"));
}

// While ball and coin lie on each other at x 50 neither has a body and nothing is reported. Under
// the car the ball counts as part of the car's body. It spans z 2.5 to 3.5, clear of the car's own
// box, so the car can only hear of the coin through the ball.
TEST(TriggerContact, ColliderHungUnderABodyWhileActiveBelongsToIt) {
    Engine engine;
    std::vector<std::string> contacts;
    GameObject* car = MakeCar("Car", {0, 0, 0});
    car->AddComponent<ContactRecorder>(contacts, "car");
    // A fire ball: spawned on its own, then attached to the car while active.
    GameObject* ball = MakeBox("FireBall", {50, 0, 0});
    GameObject* coin = MakeBox("Coin", {50, 0, 0});
    engine.Tick(kStep);
    EXPECT_THAT(contacts, IsEmpty()) << "two colliders without a body never meet";

    ball->transform().SetParent(&car->transform(), false);
    ball->transform().SetLocalPosition({0, 0, 3});
    coin->transform().SetPosition({0, 0, 3});
    engine.Tick(kStep);
    EXPECT_THAT(contacts, ElementsAre("car<Coin"));
}

// Runs through the pairings to show that a trigger on either side will do, and so will a body on
// either side, but both are needed. When a pair does meet, both sides are told, even the solid one
// or the one without a body.
TEST(TriggerContact, NeedsATriggerAndABody) {
    struct Case {
        const char* name;
        bool firstIsBody;
        bool firstIsTrigger;
        bool secondIsBody;
        bool secondIsTrigger;
        bool meet;
    };
    const Case cases[] = {
        {"two bare static triggers", false, true, false, true, false},
        {"two bodies, no trigger", true, false, true, false, false},
        {"body trigger on a static solid", true, true, false, false, true},
        {"body solid in a static trigger", true, false, false, true, true},
        {"two body triggers", true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        std::vector<std::string> contacts;
        GameObject* first = c.firstIsBody ? MakeCar("First", {0, 0, 0}) : MakeBox("First", {0, 0, 0});
        // MakeCar and MakeBox both create triggers by default, so the flag is set here from the
        // table before the first step looks at it.
        first->GetComponent<Collider>()->isTrigger = c.firstIsTrigger;
        first->AddComponent<ContactRecorder>(contacts, "first");
        GameObject* second = c.secondIsBody ? MakeCar("Second", {0.5f, 0, 0}) : MakeBox("Second", {0.5f, 0, 0});
        second->GetComponent<Collider>()->isTrigger = c.secondIsTrigger;
        second->AddComponent<ContactRecorder>(contacts, "second");
        engine.Tick(kStep);
        if (c.meet) {
            EXPECT_THAT(contacts, UnorderedElementsAre("first<Second", "second<First"));
        } else {
            EXPECT_THAT(contacts, IsEmpty());
        }
    }
}

// Both contacts are found in the same step, and the coin's is still waiting when the callback for
// the box runs. Neither the coin nor the car may then hear of that pair, whether the coin was
// deactivated, had its collider disabled or was destroyed.
TEST(TriggerContact, PairSwitchedOffByAnEarlierDeliveryOfTheStepGetsNothing) {
    struct Case {
        const char* name;
        std::function<void(GameObject& victim)> act;
    };
    const std::vector<Case> cases = {
        {"object deactivated", [](GameObject& victim) { victim.SetActive(false); }},
        {"collider disabled", [](GameObject& victim) { victim.GetComponent<Collider>()->SetEnabled(false); }},
        {"object destroyed", [](GameObject& victim) { Destroy(&victim); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        std::vector<std::string> contacts;
        GameObject* car = MakeCar("Car", {0, 0, 0});
        auto* carRecorder = car->AddComponent<ContactRecorder>(contacts, "car");
        // Registered in this order, so the car meets the box before the coin.
        MakeBox("Box", {0.4f, 0, 0});
        GameObject* coin = MakeBox("Coin", {-0.4f, 0, 0});
        coin->AddComponent<ContactRecorder>(contacts, "coin");
        carRecorder->onEnter = [&](Collider& other) {
            // Acts on the box alone. Had the coin been delivered first, its contact would already
            // be in the list and the check below would fail.
            if (other.gameObject().name() == "Box") {
                c.act(*coin);
            }
        };
        engine.Tick(kStep);
        EXPECT_THAT(contacts, ElementsAre("car<Box"));
    }
}

// Here the two sides of a single pair are at stake. The peel is told first, and its recorder
// writes its line before running the callback that switches it off, so "peel<Car" stays and the
// car's line never comes.
TEST(TriggerContact, SideSwitchedOffByTheOtherSidesDeliveryGetsNothing) {
    Engine engine;
    std::vector<std::string> contacts;
    GameObject* peel = MakeBox("BananaPeel", {0, 0, 0});
    auto* peelRecorder = peel->AddComponent<ContactRecorder>(contacts, "peel");
    // The peel goes back to its pool as soon as it is touched.
    peelRecorder->onEnter = [peel](Collider&) { peel->SetActive(false); };
    GameObject* car = MakeCar("Car", {0.5f, 0, 0});
    car->AddComponent<ContactRecorder>(contacts, "car");
    engine.Tick(kStep);
    EXPECT_THAT(contacts, ElementsAre("peel<Car"));
}

// The object holding the collider is told before the object holding the body. The zone switches
// the coin off in its own delivery, so the car, next in line for the same contact, is passed over.
TEST(TriggerContact, BodyObjectSkippedWhenTheCollidersObjectSwitchedTheOtherSideOff) {
    Engine engine;
    std::vector<std::string> contacts;
    GameObject* car = MakeCar("Car", {0, 0, 0});
    car->AddComponent<ContactRecorder>(contacts, "car");
    GameObject* zone = MakeBox("MagnetCheck", {0, 0, 5}, true, {4, 1, 4}, &car->transform());
    GameObject* coin = MakeBox("Coin", {0, 0, 5});
    zone->AddComponent<ContactRecorder>(contacts, "zone")->onEnter = [coin](Collider&) { coin->SetActive(false); };
    engine.Tick(kStep);
    EXPECT_THAT(contacts, ElementsAre("zone<Coin"));
}

// The count follows the enabled and active state at once, with no step in between, and a child
// under an inactive parent is not counted even though it is enabled itself. Destroying the parent
// takes the coin with it, which is checked after a step.
TEST(TriggerContact, CollidersRegisterOnlyWhileEnabledAndActive) {
    Engine engine;
    PhysicsWorld& physics = engine.physics();
    GameObject* parent = GameObject::Create("Group");
    parent->SetActive(false);
    GameObject* coin = MakeBox("Coin", {0, 0, 0}, true, glm::vec3(1.0f), &parent->transform());
    EXPECT_EQ(physics.colliderCount(), 0u);
    parent->SetActive(true);
    EXPECT_EQ(physics.colliderCount(), 1u);
    coin->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(physics.colliderCount(), 0u);
    coin->GetComponent<Collider>()->SetEnabled(true);
    Destroy(parent);
    engine.Tick(kStep);
    EXPECT_EQ(physics.colliderCount(), 0u);
}

// At its new size Wide reaches from z -61 to 1 and touches the car; with the unit size it was
// created with it would end at -29.5. The coin is at rest for one step and then moved from z 50
// onto the car, and must be found at its new place.
TEST(TriggerContact, StillItemsAreFoundWhereTheyWereMovedToAndAtTheirLatestSize) {
    // Items lying on the road are only measured again when they move, so both a later move and
    // a size set right after creation must still count.
    Engine engine;
    std::vector<std::string> contacts;
    GameObject* car = MakeCar("Car", {0, 0, 0});
    car->AddComponent<ContactRecorder>(contacts, "car");
    GameObject* coin = MakeBox("Coin", {0, 0, 50});
    GameObject* wide = MakeBox("Wide", {0, 0, -30});
    wide->GetComponent<BoxCollider>()->size = {1, 1, 62};
    engine.Tick(kStep);
    EXPECT_THAT(contacts, ElementsAre("car<Wide"));
    coin->transform().SetPosition({0, 0, 0.5f});
    engine.Tick(kStep);
    // Wide is still touching the car but is not listed a second time.
    EXPECT_THAT(contacts, ElementsAre("car<Wide", "car<Coin"));
}

}  // namespace
}  // namespace engine
