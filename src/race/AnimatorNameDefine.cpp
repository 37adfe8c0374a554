/*
 * Hashes state names during static initialisation, so static initialisers in other files should
 * not read these values; the names must match the animator's states exactly.
 */
#include "race/AnimatorNameDefine.h"

#include "engine/animation/Animator.h"

const int AnimatorNameDefine::RunState = engine::Animator::StringToHash("Run");
const int AnimatorNameDefine::Attack1State = engine::Animator::StringToHash("Attack1");
const int AnimatorNameDefine::Attack2State = engine::Animator::StringToHash("Attack2");
const int AnimatorNameDefine::Attack3State = engine::Animator::StringToHash("Attack3");
const int AnimatorNameDefine::SpeedUpBackState = engine::Animator::StringToHash("jiasuback");
const int AnimatorNameDefine::ChuChangkState = engine::Animator::StringToHash("chuchang");
