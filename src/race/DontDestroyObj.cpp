/*
 * Asks the engine to keep the object as soon as it awakes.
 */
#include "race/DontDestroyObj.h"

#include "engine/GameObject.h"

void DontDestroyObj::Awake() { gameObject().DontDestroyOnLoad(); }
