/*
 * Scales the turn by frame time, so the speed does not depend on the frame rate.
 */
#include "race/ShieldAnim.h"

#include "engine/Time.h"
#include "engine/Transform.h"

void ShieldAnim::Update() { transform().Rotate({kDegreesPerSecond * engine::Time::deltaTime(), 0.0f, 0.0f}); }
