/*
 * TempFolder owns a uniquely named folder made by mkdtemp. WorkingFolder also makes that folder
 * current and restores the previous one before the base destructor deletes the folder.
 */
#include "support/TempFolder.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zandoplex-test.XXXXXX").string();
  // mkdtemp replaces the XXXXXX inside the string's own buffer, which then names the folder.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  folder = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error code keeps a failed removal from throwing out of a destructor.
  std::filesystem::remove_all(folder, ignored);
}

std::string TempFolder::Read(const std::string& name) const {
  std::ifstream file(folder / name, std::ios::binary);
  std::ostringstream text;
  // A file that cannot be opened gives nothing to copy, so the text comes back empty.
  text << file.rdbuf();
  return text.str();
}

void TempFolder::Write(const std::string& name, const std::string& text) const {
  std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << text;
}

WorkingFolder::WorkingFolder() : previous(std::filesystem::current_path()) { std::filesystem::current_path(Path()); }

WorkingFolder::~WorkingFolder() {
  std::error_code ignored;
  std::filesystem::current_path(previous, ignored);
}
