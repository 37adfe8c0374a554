/*
 * Fills gaps in engine::Templates by registering factories for the character models and traffic
 * cars. RegisterMissing walks the row ids of ModelData, registers a car and a robot model for each
 * usable id, then goes through the traffic names. Names already present are skipped, so real art
 * has to be registered before this runs to be used.
 */
#include "race/RaceStandInTemplates.h"

#include "data/ModelData.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "race/AnimatorManager.h"
#include "race/CarBody.h"
#include "race/CarMove.h"
#include "race/GroupCar.h"
#include "race/MechaAnimatorManager.h"
#include "race/NormalCarControl.h"
#include "race/TrafficCarStandIn.h"

#include <charconv>
#include <string>

namespace {

template <typename Animator>
void RegisterModel(const std::string& name) {
    if (name.empty() || engine::Templates::Has(name)) {
        return;
    }
    // The lambda copies name, because it can run long after the string passed in is gone.
    engine::Templates::Register(name, [name] {
        engine::GameObject* model = engine::GameObject::Create(name);
        model->AddComponent<Animator>();
        return model;
    });
}

void RegisterTrafficCar(const std::string& name) {
    if (engine::Templates::Has(name)) {
        return;
    }
    engine::Templates::Register(name, [name] {
        engine::GameObject* car = engine::GameObject::Create(name);
        CarBody::AddTo(*car);
        auto* move = car->AddComponent<CarMove>();
        move->carType = CarMove::CarType::NormalCar;
        car->AddComponent<NormalCarControl>();
        car->AddComponent<TrafficCarStandIn>();
        return car;
    });
}

}  // namespace

void RaceStandInTemplates::RegisterMissing() {
    const ModelData& models = ModelData::Instance();
    for (const std::string& rowId : models.GetRowIds()) {
        int id = 0;
        // id stays 0 when the text does not start with a number, so such rows are skipped below:
        // "12" gives 12, "abc" gives 0.
        std::from_chars(rowId.data(), rowId.data() + rowId.size(), id);
        if (id <= 0) {
            continue;
        }
        RegisterModel<AnimatorManager>(models.GetPrefabName(id));
        RegisterModel<MechaAnimatorManager>(models.GetMechaPrefabName(id));
    }
    for (const char* name : GroupCar::kTrafficTemplates) {
        RegisterTrafficCar(name);
    }
}
