/*
 * Checks how local values and a parent combine into world placement, and how the hierarchy answers
 * lookups and changes. The tests that need objects first construct an Engine, then create them
 * with GameObject::Create and move them through their transforms. No frame is ticked, so results
 * must be right as soon as a setter returns. The expected vectors rest on the rotation convention
 * that the first test pins down, so a change there shifts the numbers in the later tests too.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

namespace engine {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Transform, EulerAnglesTurnLikeTheGameExpects) {
    // A quarter turn about y points forward (+z) to the right (+x); about x, forward tips down.
    ExpectNear(Transform::Euler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
    ExpectNear(Transform::Euler({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
    ExpectNear(Transform::ToEuler(Transform::Euler({10, 20, 30})), {10, 20, 30});
    // ToEuler reports angles from 0 up to 360, so -10 comes back as 350 while 200 stays as it is.
    ExpectNear(Transform::ToEuler(Transform::Euler({-10, 200, 0})), {350, 200, 0});
}

TEST(Transform, ChildFollowsParentPositionRotationAndScale) {
    Engine engine;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->transform());
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 90, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    child->transform().SetLocalPosition({0, 0, 1});

    // Scale applies first, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), turns to
    // (2, 0, 0) and lands at (12, 0, 0).
    ExpectNear(child->transform().position(), {12, 0, 0});
    ExpectNear(child->transform().forward(), {1, 0, 0});
    ExpectNear(child->transform().lossyScale(), {2, 2, 2});
    ExpectNear(parent->transform().InverseTransformPoint(child->transform().position()), {0, 0, 1});

    child->transform().SetPosition({10, 0, 4});
    // The world offset from the parent is (0, 0, 4). Undoing the quarter turn gives (-4, 0, 0),
    // and undoing the scale of 2 gives (-2, 0, 0).
    ExpectNear(child->transform().localPosition(), {-2, 0, 0});
}

TEST(Transform, ReparentingKeepsWorldPlacementOnlyWhenAsked) {
    Engine engine;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* item = GameObject::Create("Item");
    a->transform().SetPosition({5, 0, 0});
    b->transform().SetPosition({0, 0, 7});
    b->transform().SetEulerAngles({0, 180, 0});
    item->transform().SetPosition({1, 2, 3});

    item->transform().SetParent(&a->transform(), true);
    ExpectNear(item->transform().position(), {1, 2, 3});
    ExpectNear(item->transform().localPosition(), {-4, 2, 3});

    item->transform().SetParent(&b->transform(), false);
    ExpectNear(item->transform().localPosition(), {-4, 2, 3});
    // The local offset (-4, 2, 3) is kept, so b's half turn makes it (4, 2, -3), and b's position
    // adds 7 in z.
    ExpectNear(item->transform().position(), {4, 2, 4});

    // Setting the parent it already has must not list the child twice.
    item->transform().SetParent(&b->transform(), false);
    EXPECT_EQ(b->transform().childCount(), 1);
    EXPECT_EQ(a->transform().childCount(), 0);
}

TEST(Transform, RefusesToBecomeItsOwnAncestor) {
    Engine engine;
    GameObject* root = GameObject::Create("Root");
    GameObject* leaf = GameObject::Create("Leaf", &root->transform());
    root->transform().SetParent(&leaf->transform());
    EXPECT_EQ(root->transform().parent(), nullptr);
    EXPECT_EQ(leaf->transform().parent(), &root->transform());
}

TEST(Transform, FindsChildrenByNamePath) {
    Engine engine;
    GameObject* car = GameObject::Create("Car");
    GameObject* body = GameObject::Create("Body", &car->transform());
    GameObject* wheel = GameObject::Create("lun_fl", &body->transform());

    EXPECT_EQ(car->transform().Find("Body/lun_fl"), &wheel->transform());
    EXPECT_EQ(car->transform().Find("Body"), &body->transform());
    // Find starts at direct children and needs the full path, whereas FindDeep below also reaches
    // grandchildren by bare name.
    EXPECT_EQ(car->transform().Find("lun_fl"), nullptr);
    EXPECT_EQ(car->transform().Find("Body/nothing"), nullptr);
    EXPECT_EQ(car->transform().FindDeep("lun_fl"), &wheel->transform());
    EXPECT_EQ(GameObject::Find("Car/Body/lun_fl"), wheel);
}

TEST(Transform, SiblingOrderCanBeChanged) {
    Engine engine;
    GameObject* list = GameObject::Create("List");
    GameObject* first = GameObject::Create("First", &list->transform());
    GameObject* second = GameObject::Create("Second", &list->transform());
    second->transform().SetAsFirstSibling();
    EXPECT_EQ(list->transform().GetChild(0), &second->transform());
    EXPECT_EQ(first->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(list->transform().GetChild(5), nullptr);
}

TEST(Transform, LookAtPointsForwardAtTheTarget) {
    Engine engine;
    GameObject* camera = GameObject::Create("Camera");
    camera->transform().SetPosition({0, 5, -10});
    camera->transform().LookAt({0, 5, 0});
    ExpectNear(camera->transform().forward(), {0, 0, 1});
    // The target is now 10 along x from the camera at the same height, so forward turns to +x and
    // up stays vertical.
    camera->transform().LookAt({10, 5, -10});
    ExpectNear(camera->transform().forward(), {1, 0, 0});
    ExpectNear(camera->transform().up(), {0, 1, 0});
}

}  // namespace
}  // namespace engine
