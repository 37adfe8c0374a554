/*
 * Waits for the renderer's unfinished work before the next frame is drawn.
 */
#include "app/FrameInFlightLimit.h"

#include "engine/render/ForwardRenderer.h"

void FrameInFlightLimit::Render() { renderer_.Finish(); }
