/*
 * Keeps one process-wide alive flag, a context number raised by every Begin, and an upload count
 * that neither Begin nor End resets.
 */
#include "engine/render/GpuContext.h"

namespace engine {
namespace {
uint32_t g_generation = 0;
bool g_alive = false;
uint64_t g_uploads = 0;
}  // namespace

void GpuContext::Begin() {
    ++g_generation;
    g_alive = true;
}

void GpuContext::End() { g_alive = false; }
bool GpuContext::available() { return g_alive; }
uint32_t GpuContext::generation() { return g_generation; }
// Numbering starts at 1, so 0 never matches.
bool GpuContext::IsAlive(uint32_t generation) { return g_alive && generation == g_generation && generation != 0; }
uint64_t GpuContext::uploadCount() { return g_uploads; }
void GpuContext::CountUpload() { ++g_uploads; }

}  // namespace engine
