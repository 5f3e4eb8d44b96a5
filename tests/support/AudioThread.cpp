/*
 * Finds SDL's playing audio thread by scanning this process's task folders under /proc and returns
 * the rchar count from that thread's io file; the first matching task decides, and no match or no
 * rchar line gives nullopt.
 */
#include "support/AudioThread.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// SDL names the thread of a playing device "SDLAudioP" and the device's number.
bool PlaysTheDevice(const std::filesystem::path& task) {
  std::ifstream comm(task / "comm");
  std::string name;
  return std::getline(comm, name) && name.starts_with("SDLAudioP");
}

std::optional<uint64_t> BytesRead(const std::filesystem::path& task) {
  std::ifstream io(task / "io");
  std::string key;
  uint64_t value = 0;
  // Each entry is a key ending in a colon followed by a number.
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  return std::nullopt;
}

}  // namespace

std::optional<uint64_t> AudioThreadBytesRead() {
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    if (PlaysTheDevice(task.path())) return BytesRead(task.path());
  }
  return std::nullopt;
}
