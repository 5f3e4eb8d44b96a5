// What the kernel counts for SDL's audio thread in this process: the bytes it read, from any
// file, through read calls. Linux only, as the tests are.
#pragma once

#include <cstdint>
#include <optional>

// Bytes read so far by the thread that plays the sound device; nothing while no device plays.
std::optional<uint64_t> AudioThreadBytesRead();
