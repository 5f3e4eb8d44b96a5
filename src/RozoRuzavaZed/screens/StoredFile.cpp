#include "RozoRuzavaZed/screens/StoredFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Dovorud/Dovorud.h"

namespace RozoRuzavaZed {

namespace {

constexpr char kEndOfText = 0x1A;

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == kEndOfText; }

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

[[noreturn]] void StopOnFileError(const char* what, const char* file, int error) {
  std::fprintf(stderr, "ZANDoPLEX: cannot %s the file \"%s\": %s\n", what, file, std::strerror(error));
  Dovorud::EndProgram(EXIT_FAILURE);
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

// Writes the whole text, sees it onto the disk and closes the file; answers 0 or the error.
int WriteToDisk(int fd, std::string_view contents) {
  int error = WriteAll(fd, contents) && ::fsync(fd) == 0 ? 0 : errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

}  // namespace

std::string ReadStoredFile(const char* file) {
  const int fd = ::open(file, O_RDONLY);
  if (fd < 0) StopOnFileError("open", file, errno);
  std::string text(kStoredFileLimit, '\0');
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
  text.resize(length);
  return text;
}

void RewriteStoredFile(const char* file, std::string_view contents) {
  struct stat old {};
  if (::stat(file, &old) != 0) StopOnFileError("open", file, errno);
  const std::string fresh = std::string(file) + ".new";
  // The new file keeps the old one's permissions.
  const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC, old.st_mode & 07777);
  if (fd < 0) StopOnFileError("write", file, errno);
  if (const int error = WriteToDisk(fd, contents); error != 0) {
    ::unlink(fresh.c_str());
    StopOnFileError("write", file, error);
  }
  if (std::rename(fresh.c_str(), file) != 0) {
    const int renameError = errno;
    ::unlink(fresh.c_str());
    StopOnFileError("write", file, renameError);
  }
}

bool CreateStoredFile(const char* file, std::string_view contents) {
  const int fd = ::open(file, O_WRONLY | O_CREAT | O_EXCL, 0666);
  if (fd < 0 && errno == EEXIST) return false;
  if (fd < 0) StopOnFileError("create", file, errno);
  if (const int error = WriteToDisk(fd, contents); error != 0) {
    ::unlink(file);
    StopOnFileError("create", file, error);
  }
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
  while (pos < text.size() && !IsSeparator(text[pos])) {
    const char c = text[pos++];
    if (c < '0' || c > '9') digits = false;
    if (!digits) continue;
    const uint32_t digit = static_cast<uint32_t>(c - '0');
    value = value > (kStoredNumberLimit - digit) / 10 ? kStoredNumberLimit : value * 10 + digit;
  }
  lineEnded = pos >= text.size() || IsLineEnd(text[pos]);
  if (pos < text.size()) ++pos;
  return value;
}

void StoredText::SkipRestOfLine() {
  while (pos < text.size() && !IsLineEnd(text[pos])) ++pos;
  if (pos < text.size() && text[pos] == '\r') ++pos;
  if (pos < text.size() && text[pos] == '\n') ++pos;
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
  }
  return name;
}

}  // namespace RozoRuzavaZed
