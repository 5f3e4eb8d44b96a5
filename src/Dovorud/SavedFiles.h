// The one writer of every file the game keeps for the player. A save writes a new file beside
// the old one, under a name no other save uses, brings it onto the disk and renames it over
// the old one, and then syncs the folder: a crash or a power cut leaves the old contents or the
// new, never a mix. Links are followed: the file they lead to is replaced and the links stay.
// Copies of the game that share a data folder take turns through its lock file. Each file
// saved or removed is told to the platform (FileSaved). Plain POSIX calls and nothing of any window
// system, so every platform builds it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Dovorud {

// The reason given for a name that leads to something other than a file: a folder, a pipe, a
// device.
constexpr const char* kNotARegularFile = "not a regular file";

// What could not be done to which file, and why; nothing went wrong while `failed` is null.
struct FileError {
  const char* failed = nullptr;  // "open", "read", "write", "create", "keep a copy of" or "remove"
  std::string file;              // as the caller named it
  std::string reason;

  explicit operator bool() const { return failed != nullptr; }
};

// Holds the lock of a folder's saves, its file "lock", while it lives. A save needs one: with
// the lock held no other save of the folder is under way, so a new file that a save killed
// half-way left behind can go. Where the lock cannot be had (a folder that cannot be written,
// a file system without locks) saves go on without it and leave such files be.
// Not for nesting: a second lock of the same folder, on any thread, waits for the first.
class SaveLock {
 public:
  explicit SaveLock(const std::filesystem::path& folder);
  ~SaveLock();
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  bool Held() const { return fd >= 0; }

 private:
  int fd = -1;
};

// The folder whose lock guards saves of this file: the one its name is in.
std::filesystem::path LockFolderOf(const char* file);

// Puts contents in place of the file as a whole. The file must be there and, through any
// links, be a regular file; it keeps its permissions.
FileError SaveFile(const SaveLock& lock, const char* file, std::string_view contents);
// Makes the file with these contents; `made` stays false, and nothing is touched, when
// something by that name is there already, even a link to nowhere.
FileError SaveNewFile(const SaveLock& lock, const char* file, std::string_view contents, bool& made);
// Keeps what the regular file `from` holds now as `copy`, with from's permissions, in place of
// any older copy.
FileError SaveCopy(const SaveLock& lock, const char* from, const char* copy);

// Makes the folder, readable by the player alone, on the disk with the folder that holds it;
// nothing when it is there already. Something else by that name is no folder.
FileError SaveFolder(const SaveLock& lock, const char* folder);
// Removes the file for good; a link by that name goes, not what it leads to. Nothing when the
// file is gone already.
FileError RemoveFile(const SaveLock& lock, const char* file);

// The file's text up to `limit` bytes; `whole` tells whether that was all of it.
FileError ReadFile(const char* file, std::size_t limit, std::string& text, bool& whole);

}  // namespace Dovorud
