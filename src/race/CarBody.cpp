/*
 * Gives a car object its tag, layer, trigger box and rigid body in one AddTo call. The body is
 * kinematic and ignores gravity, so physics forces do not move the car.
 */
#include "race/CarBody.h"

#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

void CarBody::DefineLayer() {
    if (engine::Layers::NameToLayer(kTagAndLayer) != kLayer) {
        engine::Layers::Define(kLayer, kTagAndLayer);
    }
}

void CarBody::AddTo(engine::GameObject& car) {
    DefineLayer();
    car.SetTag(kTagAndLayer);
    car.SetLayer(kLayer);
    auto* box = car.AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->center = kBoxCenter;
    box->size = kBoxSize;
    auto* body = car.AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
}
