#include "Dovorud/SavedFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "Dovorud/Dovorud.h"

namespace Dovorud {
namespace {

constexpr std::size_t kCopyChunk = 64 * 1024;
// A new file's name is the file's own with this and a mark of its save after it.
constexpr std::string_view kFreshMark = ".new";
// Names taken by other saves at once are passed over; this many in a row means something else.
constexpr int kFreshNameTries = 100;

std::atomic<uint32_t> savesStarted{0};

FileError Failed(const char* failed, const char* file, int error) { return {failed, file, std::strerror(error)}; }

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool CopyAll(int from, int to) {
  std::string chunk(kCopyChunk, '\0');
  for (;;) {
    const ssize_t got = ::read(from, chunk.data(), chunk.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) return true;
    if (!WriteAll(to, std::string_view(chunk).substr(0, static_cast<std::size_t>(got)))) return false;
  }
}

// Where a write to the name lands: the file it leads to through any links, or the name itself
// while it leads nowhere.
std::string WriteTarget(const char* file) {
  char resolved[PATH_MAX];
  return ::realpath(file, resolved) != nullptr ? std::string(resolved) : std::string(file);
}

std::filesystem::path FolderOfPath(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

// A new or renamed file reaches the disk with the folder that holds it.
bool SyncFolderOf(const std::string& target) {
  const int fd = ::open(FolderOfPath(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // Some file systems cannot sync a folder at all, and say so with EINVAL.
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return synced;
}

bool IsLeftOverFrom(const std::string& name, const std::string& base) {
  const std::string fresh = base + std::string(kFreshMark);
  return name == fresh || name.starts_with(fresh + "-");
}

// New files beside target that saves cut off (a kill, a power cut) left behind. Only while the
// lock is held: then no other save is writing one.
void RemoveLeftOvers(const SaveLock& lock, const std::string& target) {
  if (!lock.Held()) return;
  const std::filesystem::path path(target);
  const std::string base = path.filename().string();
  std::error_code error;
  for (std::filesystem::directory_iterator entry(FolderOfPath(path), error), end; !error && entry != end;
       entry.increment(error)) {
    if (IsLeftOverFrom(entry->path().filename().string(), base)) ::unlink(entry->path().c_str());
  }
}

// Opens a new file beside target by a name of this save's own: the process and a count, so no
// two saves of any copy of the game, on any thread, write the same file. -1 with errno set when
// none can be made.
int OpenFresh(const std::string& target, mode_t mode, std::string& fresh) {
  for (int tries = 0; tries < kFreshNameTries; ++tries) {
    fresh = target + std::string(kFreshMark) + "-" + std::to_string(::getpid()) + "-" +
            std::to_string(savesStarted.fetch_add(1));
    // A link planted under the new file's name is not written through.
    const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Brings what fill writes onto the disk and closes the file; answers 0 or the error.
template <typename Fill>
int FillToDisk(int fd, Fill fill) {
  int error = fill(fd) && ::fsync(fd) == 0 ? 0 : errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

// Puts what fill writes in place of target as a whole, through a new file beside it. With
// `exact` the file gets those permissions; without, the usual ones of a new file.
template <typename Fill>
FileError PutInPlace(const SaveLock& lock, const char* file, const std::string& target, std::optional<mode_t> exact,
                     Fill fill) {
  RemoveLeftOvers(lock, target);
  std::string fresh;
  const int fd = OpenFresh(target, exact.value_or(0666), fresh);
  if (fd < 0) return Failed("write", file, errno);
  // The umask narrows what the new file is opened with; a file that takes another's place
  // keeps that one's permissions as they were.
  int error = FillToDisk(fd, [&](int to) { return (!exact || ::fchmod(to, *exact) == 0) && fill(to); });
  if (error == 0 && std::rename(fresh.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(fresh.c_str());
    return Failed("write", file, error);
  }
  if (!SyncFolderOf(target)) return Failed("write", file, errno);
  FileSaved(file);
  return {};
}

}  // namespace

SaveLock::SaveLock(const std::filesystem::path& folder) {
  const std::filesystem::path file = (folder.empty() ? std::filesystem::path(".") : folder) / "lock";
  fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  // A lock file that is there already serves in a folder that cannot be written.
  if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    ::close(fd);
    fd = -1;
    return;
  }
}

SaveLock::~SaveLock() {
  if (fd >= 0) ::close(fd);
}

std::filesystem::path LockFolderOf(const char* file) { return FolderOfPath(file); }

FileError SaveFile(const SaveLock& lock, const char* file, std::string_view contents) {
  struct stat old {};
  if (::stat(file, &old) != 0) return Failed("open", file, errno);
  // Renaming over a device or a folder would replace it; only a file is ever ours to replace.
  if (!S_ISREG(old.st_mode)) return {"write", file, kNotARegularFile};
  return PutInPlace(lock, file, WriteTarget(file), old.st_mode & 07777,
                    [contents](int fd) { return WriteAll(fd, contents); });
}

FileError SaveNewFile(const SaveLock& lock, const char* file, std::string_view contents, bool& made) {
  made = false;
  struct stat any {};
  if (::lstat(file, &any) == 0) return {};
  if (errno != ENOENT) return Failed("create", file, errno);
  FileError error = PutInPlace(lock, file, file, std::nullopt, [contents](int fd) { return WriteAll(fd, contents); });
  if (error) error.failed = "create";
  made = !error;
  return error;
}

FileError SaveCopy(const SaveLock& lock, const char* from, const char* copy) {
  // Not blocking, so that a pipe under the name is refused rather than waited on.
  const int source = ::open(from, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (source < 0) return Failed("keep a copy of", from, errno);
  struct stat old {};
  if (::fstat(source, &old) != 0 || !S_ISREG(old.st_mode)) {
    ::close(source);
    return {"keep a copy of", from, kNotARegularFile};
  }
  const FileError error =
      PutInPlace(lock, copy, WriteTarget(copy), old.st_mode & 07777, [source](int fd) { return CopyAll(source, fd); });
  ::close(source);
  return error;
}

FileError SaveFolder(const SaveLock& /*lock*/, const char* folder) {
  if (::mkdir(folder, 0700) != 0) {
    if (errno != EEXIST) return Failed("create", folder, errno);
    struct stat there {};
    if (::stat(folder, &there) != 0) return Failed("create", folder, errno);
    if (!S_ISDIR(there.st_mode)) return {"create", folder, std::strerror(ENOTDIR)};
    return {};
  }
  if (!SyncFolderOf(folder)) return Failed("create", folder, errno);
  return {};
}

FileError RemoveFile(const SaveLock& /*lock*/, const char* file) {
  if (::unlink(file) != 0) return errno == ENOENT ? FileError{} : Failed("remove", file, errno);
  if (!SyncFolderOf(file)) return Failed("remove", file, errno);
  FileSaved(file);
  return {};
}

FileError ReadFile(const char* file, std::size_t limit, std::string& text, bool& whole) {
  const int fd = ::open(file, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Failed("open", file, errno);
  // One byte past the limit tells a file that goes on beyond it.
  text.assign(limit + 1, '\0');
  std::size_t length = 0;
  while (length < text.size()) {
    const ssize_t got = ::read(fd, text.data() + length, text.size() - length);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      return Failed("read", file, error);
    }
    if (got == 0) break;
    length += static_cast<std::size_t>(got);
  }
  ::close(fd);
  whole = length <= limit;
  text.resize(std::min(length, limit));
  return {};
}

}  // namespace Dovorud
