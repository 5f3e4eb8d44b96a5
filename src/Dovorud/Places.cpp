/*
 * Finds the game's folders from the running program's place and this process's environment, and
 * makes the data folder. AssetFolder and DataFolder read that state and pass it to FindAssetFolder
 * and DataFolderFor, which decide from their arguments alone. MakeDataFolder then creates such a
 * folder one level at a time.
 */
#include "Dovorud/Places.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "Dovorud/Installed.h"

namespace Dovorud {

namespace {

// Only an absolute path tells where a folder is; the freedesktop rules ignore relative ones.
bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

}  // namespace

std::filesystem::path ExecutableFolder() {
  std::error_code error;
  // Where the link cannot be read, the empty path tells callers the folder is unknown.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program.parent_path();
}

std::filesystem::path FindAssetFolder(const char* override, const std::filesystem::path& executableFolder) {
  if (override != nullptr && override[0] != '\0') return override;
  std::error_code error;
  // A failed check counts as absent; with an empty executableFolder this looks in the current
  // folder.
  if (std::filesystem::is_directory(executableFolder / "bitmaps", error)) return executableFolder;
  return (executableFolder / kInstalledAssetFolder).lexically_normal();
}

std::filesystem::path DataFolderFor(const char* xdgDataHome, const char* home) {
  // XDG_DATA_HOME "/d" gives "/d/zandoplex"; a relative one falls through to HOME.
  if (IsAbsolute(xdgDataHome)) return (std::filesystem::path(xdgDataHome) / "zandoplex").lexically_normal();
  if (IsAbsolute(home)) return (std::filesystem::path(home) / ".local/share/zandoplex").lexically_normal();
  return {};
}

std::filesystem::path AssetFolder() { return FindAssetFolder(std::getenv("ZANDOPLEX_ASSETS"), ExecutableFolder()); }

std::filesystem::path DataFolder() {
  std::filesystem::path folder = DataFolderFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (folder.empty()) {
    if (const passwd* account = ::getpwuid(::getuid())) folder = DataFolderFor(nullptr, account->pw_dir);
  }
  return folder;
}

bool MakeDataFolder(const std::filesystem::path& folder, std::error_code& error) {
  error.clear();
  bool made = false;
  std::filesystem::path partial;
  // For "/a/b/" the last part comes out empty and is skipped.
  for (const std::filesystem::path& part : folder.lexically_normal()) {
    if (part.empty()) continue;
    partial /= part;
    // The root is there; some systems answer a mkdir of it with an error of another kind.
    if (partial == partial.root_path()) continue;
    // Folders already there keep their permissions; made reflects only the last part, so an
    // existing "/a/b" answers false.
    made = ::mkdir(partial.c_str(), 0700) == 0;
    if (!made && errno != EEXIST) {
      error.assign(errno, std::generic_category());
      return false;
    }
  }
  // A file by that name passes mkdir as EEXIST and is caught here.
  if (!std::filesystem::is_directory(folder, error) && !error) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  return made && !error;
}

}  // namespace Dovorud
