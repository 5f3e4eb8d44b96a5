// A private working folder for tests that read and write "settings" and "highscores".
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

// Makes a fresh folder under the system temp directory and makes it the current directory while
// the object lives; the destructor switches back and removes the folder with all it holds, and
// copying is deleted so only one object removes it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zandoplex-screens-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, so the pattern must be a writable string.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    folder = pattern;
    previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
  }
  ~TempFolder() {
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  static void Write(const std::string& name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }
  static std::string Read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path folder;

 private:
  std::filesystem::path previous;
};
