#include "RozoRuzavaZed/screens/StoredFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "Dovorud/Dovorud.h"

namespace RozoRuzavaZed {

namespace {

constexpr char kEndOfText = 0x1A;
constexpr std::size_t kCopyChunk = 64 * 1024;

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == kEndOfText; }

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == kEndOfText; }

[[noreturn]] void StopOnFileError(const char* what, const char* file, const char* reason) {
  std::fprintf(stderr, "ZANDoPLEX: cannot %s the file \"%s\": %s\n", what, file, reason);
  Dovorud::EndProgram(EXIT_FAILURE);
}

[[noreturn]] void StopOnFileError(const char* what, const char* file, int error) {
  StopOnFileError(what, file, std::strerror(error));
}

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

// Sees what fill wrote onto the disk and closes the file; answers 0 or the error.
template <typename Fill>
int FillToDisk(int fd, Fill fill) {
  int error = fill(fd) && ::fsync(fd) == 0 ? 0 : errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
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

// A new or renamed file reaches the disk with the folder that holds it.
bool SyncFolderOf(const std::string& target) {
  std::filesystem::path folder = std::filesystem::path(target).parent_path();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // Some file systems cannot sync a folder at all, and say so with EINVAL.
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return synced;
}

// Puts what fill writes in place of the name's target as a whole; see RewriteStoredFile.
// file names the file in messages.
template <typename Fill>
void ReplaceWhole(const char* file, mode_t mode, Fill fill) {
  const std::string target = WriteTarget(file);
  const std::string fresh = target + ".new";
  // A link planted under the new file's name is not written through.
  const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) StopOnFileError("write", file, errno);
  if (const int error = FillToDisk(fd, fill); error != 0) {
    ::unlink(fresh.c_str());
    StopOnFileError("write", file, error);
  }
  if (std::rename(fresh.c_str(), target.c_str()) != 0) {
    const int renameError = errno;
    ::unlink(fresh.c_str());
    StopOnFileError("write", file, renameError);
  }
  if (!SyncFolderOf(target)) StopOnFileError("write", file, errno);
  Dovorud::FileSaved(file);
}

}  // namespace

std::string ReadStoredFile(const char* file, bool& whole) {
  const int fd = ::open(file, O_RDONLY | O_CLOEXEC);
  if (fd < 0) StopOnFileError("open", file, errno);
  // One byte past the limit tells a file that goes on beyond it.
  std::string text(kStoredFileLimit + 1, '\0');
  std::size_t length = 0;
  while (length < text.size()) {
    const ssize_t got = ::read(fd, text.data() + length, text.size() - length);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      StopOnFileError("read", file, error);
    }
    if (got == 0) break;
    length += static_cast<std::size_t>(got);
  }
  ::close(fd);
  whole = length <= kStoredFileLimit;
  text.resize(std::min(length, kStoredFileLimit));
  return text;
}

void RewriteStoredFile(const char* file, std::string_view contents) {
  struct stat old {};
  if (::stat(file, &old) != 0) StopOnFileError("open", file, errno);
  // Renaming over a device or a folder would replace it; only a file is ever ours to replace.
  if (!S_ISREG(old.st_mode)) StopOnFileError("write", file, "not a regular file");
  // The new file keeps the old one's permissions.
  ReplaceWhole(file, old.st_mode & 07777, [contents](int fd) { return WriteAll(fd, contents); });
}

void KeepDamagedCopy(const char* file) {
  const std::string copy = std::string(file) + ".damaged";
  // Not blocking, so that a pipe under the name is refused rather than waited on.
  const int from = ::open(file, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (from < 0) StopOnFileError("keep a copy of", file, errno);
  struct stat old {};
  if (::fstat(from, &old) != 0 || !S_ISREG(old.st_mode)) {
    ::close(from);
    StopOnFileError("keep a copy of", file, "not a regular file");
  }
  ReplaceWhole(copy.c_str(), old.st_mode & 07777, [from](int to) { return CopyAll(from, to); });
  ::close(from);
  std::fprintf(stderr, "ZANDoPLEX: the file \"%s\" could not be read whole; it is kept as it was in \"%s\".\n", file,
               copy.c_str());
}

bool CreateStoredFile(const char* file, std::string_view contents) {
  const int fd = ::open(file, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0 && errno == EEXIST) return false;
  if (fd < 0) StopOnFileError("create", file, errno);
  if (const int error = FillToDisk(fd, [contents](int to) { return WriteAll(to, contents); }); error != 0) {
    ::unlink(file);
    StopOnFileError("create", file, error);
  }
  if (!SyncFolderOf(file)) StopOnFileError("create", file, errno);
  Dovorud::FileSaved(file);
  return true;
}

std::string RightAligned(uint32_t value, std::size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
  return digits;
}

uint32_t StoredText::ReadNumber(bool& lineEnded) {
  while (pos < text.size() && IsSeparator(text[pos])) ++pos;
  uint32_t value = 0;
  bool digits = true;
  const std::size_t start = pos;
  while (pos < text.size() && !IsSeparator(text[pos])) {
    const char c = text[pos++];
    if (c < '0' || c > '9') digits = false;
    if (!digits) continue;
    const uint32_t digit = static_cast<uint32_t>(c - '0');
    if (value > (kStoredNumberLimit - digit) / 10) {
      value = kStoredNumberLimit;
      damaged = true;
    } else {
      value = value * 10 + digit;
    }
  }
  if (!digits || pos == start) damaged = true;
  lineEnded = pos >= text.size() || IsLineEnd(text[pos]);
  if (pos < text.size()) ++pos;
  return value;
}

bool StoredText::SkipRestOfLine() {
  bool more = false;
  for (; pos < text.size() && !IsLineEnd(text[pos]); ++pos) {
    if (!IsBlank(text[pos])) more = true;
  }
  if (pos < text.size() && text[pos] == '\r') ++pos;
  if (pos < text.size() && text[pos] == '\n') ++pos;
  return more;
}

std::string_view StoredText::ReadName(std::size_t maxLength) {
  const std::size_t start = pos;
  while (pos < text.size() && pos - start < maxLength && !IsLineEnd(text[pos]) && text[pos] != kEndOfText) {
    ++pos;
  }
  const std::string_view name = text.substr(start, pos - start);
  if (pos < text.size() && text[pos] == '\r') {
    pos = std::min(pos + 2, text.size());
  } else if (pos < text.size() && text[pos] == '\n') {
    ++pos;
  } else if (pos < text.size() && text[pos] != kEndOfText) {
    damaged = true;
  }
  return name;
}

void StoredText::ExpectEnd() {
  if (std::any_of(text.begin() + static_cast<std::ptrdiff_t>(pos), text.end(),
                  [](char c) { return !IsSeparator(c); })) {
    damaged = true;
  }
}

}  // namespace RozoRuzavaZed
