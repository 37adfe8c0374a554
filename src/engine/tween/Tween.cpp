/*
 * Writes settings into the live core: the ease is accepted at any time before the tween ends, the
 * other two only until HasRun, delay included.
 */
#include "engine/tween/Tween.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (auto core = Live()) {
        core->ease = ease;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto core = Live(); core && !core->HasRun()) {
        core->relative = relative;
    }
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (auto core = Live(); core && !core->HasRun()) {
        core->speedBased = speedBased;
    }
    return *this;
}

}  // namespace engine
