/*
 * Looks up the car's CarMove again whenever the component is enabled.
 */
#include "race/NormalCarControl.h"

#include "engine/GameObject.h"
#include "race/CarMove.h"

void NormalCarControl::OnEnable() { carMove = gameObject().GetComponent<CarMove>(); }
