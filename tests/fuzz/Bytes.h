// The fuzzer's bytes taken one choice at a time; once they run out, every choice is 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class Bytes {
 public:
  Bytes(const uint8_t* data, std::size_t size) : data(data), size(size) {}

  uint8_t Byte() { return at < size ? data[at++] : 0; }

  uint32_t Number() {
    uint32_t value = 0;
    for (int k = 0; k < 4; ++k) value = value << 8 | Byte();
    return value;
  }

  // A line end as a file may have one: CR LF, LF or a bare CR.
  std::string LineEnd() {
    switch (Byte() % 3) {
      case 0:
        return "\r\n";
      case 1:
        return "\n";
      default:
        return "\r";
    }
  }

  // Up to three spaces or tabs, as a hand-written file may have them before a number.
  std::string Padding() {
    const uint8_t choice = Byte();
    return std::string(choice % 4u, choice & 4u ? '\t' : ' ');
  }

  // Up to `longest` characters that may stand on a line: anything but a line end, NUL and the
  // end-of-text mark.
  std::string LineText(std::size_t shortest, std::size_t longest) {
    std::string text(shortest + Byte() % (longest - shortest + 1), ' ');
    for (char& c : text) {
      c = static_cast<char>(Byte());
      if (c == '\r' || c == '\n' || c == '\0' || c == 0x1A) c = 'A';
    }
    return text;
  }

 private:
  const uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
};
