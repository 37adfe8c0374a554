// How the audio toolkit runs: through a sound device, or headless, where nothing is opened and
// playing copies are only tracked (with their durations, on the engine's frame time) so tests and
// headless runs can still ask what is playing.
#pragma once

namespace engine {

enum class AudioMode { Headless, Device };

}  // namespace engine
