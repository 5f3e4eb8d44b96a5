// Picture loading on any bytes, at the sizes the game asks for: the first byte picks one of
// the game's pictures, whose size the rest is loaded at, once as a picture and once as a
// mask, and both are drawn into a small window, partly off its edges.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Dovorud/Dovorud.h"
#include "Dovorud/Platform.h"
#include "Require.h"
#include "assets/PictureTable.h"

namespace {

// A window that is only the layer's buffer.
class BufferOnly : public Dovorud::Platform {
 public:
  Dovorud::DateTime Now() override { return {}; }
  void Wait(uint32_t) override {}
  bool OpenWindow(const char*, uint32_t&, uint32_t&) override { return true; }
  void CloseWindow() override {}
  void Present() override {}
};

BufferOnly platform;
const std::vector<PictureRow> rows = PictureRows();
// The bytes reach the loader as a file that lives in memory.
const int file = ::memfd_create("picture", MFD_CLOEXEC);
const std::string path = "/proc/self/fd/" + std::to_string(file);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const PictureRow& row = rows[data[0] % rows.size()];
  const PictureRow& maskRow = rows[(data[0] / 2u) % rows.size()];
  Require(file >= 0 && ::ftruncate(file, 0) == 0 && ::pwrite(file, data + 1, size - 1, 0) == ssize_t(size - 1),
          "the bytes in a file");

  Dovorud::InstallPlatform(platform);
  Dovorud::Window("ZANDoPLEX", 64, 48);
  const uint32_t picture =
      Dovorud::LoadBitmap(path.c_str(), static_cast<uint32_t>(row.width), static_cast<uint32_t>(row.height));
  const uint32_t mask =
      Dovorud::LoadBitmap(path.c_str(), static_cast<uint32_t>(maskRow.width), static_cast<uint32_t>(maskRow.height));
  Require((picture == 0) == (mask == 0), "the same bytes load at both sizes or at neither");
  const int32_t x = static_cast<int32_t>(data[0] % 64) - 32;
  Dovorud::DrawBitmap(picture, x, -x);
  Dovorud::DrawMaskBitmap(picture, mask, -x, x);
  Dovorud::UpdateWindow();
  // Taking the window down lets go of the pictures.
  Dovorud::KillWindow();
  return 0;
}
