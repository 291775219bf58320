#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace zv::sdl {

// The game's sounds, made by code: short tone sequences with envelopes. Stereo, 16-bit,
// interleaved, at `rate` samples a second.
std::vector<std::int16_t> synthesize(std::string_view clip, int rate);
// Whether the clip has a sound of its own; any other name gets a soft generic blip.
bool knownClip(std::string_view clip);
// The names of every clip made at start-up.
const std::vector<std::string_view>& clipNames();

}  // namespace zv::sdl
