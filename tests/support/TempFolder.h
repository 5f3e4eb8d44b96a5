// Folders of a test's own: made fresh under the system's temporary folder, and removed with
// everything in them when the object goes.
#pragma once

#include <filesystem>
#include <string>

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return folder; }
  // A file of the folder, whole; empty when it does not exist.
  std::string Read(const std::string& name) const;
  void Write(const std::string& name, const std::string& text) const;

 private:
  std::filesystem::path folder;
};

// A temporary folder that is the working folder while the object lives, as the game's data
// folder is: the game reads and writes its files by their bare names.
class WorkingFolder : public TempFolder {
 public:
  WorkingFolder();
  ~WorkingFolder();

  // The working folder before: for the tests, the build folder with the generated files.
  const std::filesystem::path& Previous() const { return previous; }

 private:
  std::filesystem::path previous;
};
