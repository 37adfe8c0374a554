/*
 * Init binds the car's CarMove; using an item does nothing here.
 */
#include "race/PropControlBase.h"

#include "engine/GameObject.h"
#include "race/CarMove.h"

void PropControlBase::Init() { carMove = gameObject().GetComponent<CarMove>(); }

void PropControlBase::UsePropByType(PropType /*propType*/) {}
