// The browser's page as the game's window. The picture is a canvas of its own size that the page
// scales into the stage: as large as fits, its shape kept, centred, sized in the screen's own
// pixels so that it is sharp on a high-DPI screen, by nearest pixel at a whole factor and
// smoothly at any other. A frame handed over asks for the next animation frame, which puts only
// the boxes that changed since the frame before. The game's waits sleep through Asyncify: its
// loops stay as they are, and the page runs while they sleep.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <utility>
#include <vector>

#include "Dovorud/Platform.h"
#include "WebEdge.h"

// clang-format off
EM_JS(void, page_open, (int width, int height), {
  Module.zandoplexPage.open(width, height);
});

// Puts boxes of the picture, given as x0, y0, x1, y1 (inclusive), from 4-byte RGBA pixels.
EM_JS(void, page_put, (const void* pixels, int width, int height, const uint32_t* boxes, int count), {
  Module.zandoplexPage.put(pixels, width, height, HEAPU32.subarray(boxes >> 2, (boxes >> 2) + 4 * count));
});

EM_JS(void, page_place, (double left, double top, double width, double height, int sharp), {
  Module.zandoplexPage.place(left, top, width, height, sharp != 0);
});

EM_JS(void, page_stage_origin, (double* left, double* top), {
  const box = document.getElementById('stage').getBoundingClientRect();
  HEAPF64[left >> 3] = box.left;
  HEAPF64[top >> 3] = box.top;
});

EM_JS(void, page_saved, (), {
  Module.zandoplexPage.saved();
});

EM_JS(void, page_close, (), {
  Module.zandoplexPage.close();
});
// clang-format on

namespace Dovorud {
namespace {

constexpr uint32_t OPAQUE = 0xFF000000;

int32_t Whole(double v) { return static_cast<int32_t>(std::lround(v)); }

class WebPlatform final : public Platform {
 public:
  ~WebPlatform() override {
    UninstallPlatform(*this);
    CloseWindow();
  }

  DateTime Now() override { return LocalNow(); }

  void Wait(uint32_t ms) override {
    Web::PollPads();
    emscripten_sleep(ms);
  }

  bool OpenWindow(const char*, uint32_t& width, uint32_t& height) override {
    CloseWindow();
    picture.assign(static_cast<size_t>(width) * height, 0);
    canvas.assign(picture.size(), OPAQUE);
    size = {static_cast<int32_t>(width), static_cast<int32_t>(height)};
    open = true;
    page_open(size.width, size.height);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, &WebPlatform::Resized);
    Layout();
    Web::Listen();
    return true;
  }

  void CloseWindow() override {
    if (!open) return;
    open = false;
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, nullptr);
    Web::StopListening();
    Web::ForgetPads();
    page_close();
  }

  // The player's home folder is kept in the page's IndexedDB.
  void FileSaved(const char*) override { page_saved(); }

  void Present() override {
    if (!open || framePending) return;
    framePending = true;
    emscripten_request_animation_frame(&WebPlatform::Frame, this);
  }

 private:
  static EM_BOOL Resized(int, const EmscriptenUiEvent*, void* self) {
    static_cast<WebPlatform*>(self)->Layout();
    return EM_FALSE;
  }

  static EM_BOOL Frame(double, void* self) {
    static_cast<WebPlatform*>(self)->PutFrame();
    return EM_FALSE;
  }

  // Fits the picture into the stage as it is now.
  void Layout() {
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size(Web::STAGE, &cssWidth, &cssHeight);
    const double ratio = emscripten_get_device_pixel_ratio();
    const Size window{Whole(cssWidth), Whole(cssHeight)};
    const Size drawable{Whole(cssWidth * ratio), Whole(cssHeight * ratio)};
    Web::Page& page = Web::ThePage();
    page_stage_origin(&page.stageLeft, &page.stageTop);
    page.fit = FitPicture(size, drawable, window);
    const Fit& fit = page.fit;
    page_place(fit.left / ratio, fit.top / ratio, fit.shown.width / ratio, fit.shown.height / ratio, fit.Sharp());
  }

  void PutFrame() {
    framePending = false;
    if (!open) return;
    FrameChanges changes;
    const auto width = static_cast<uint32_t>(size.width);
    const auto height = static_cast<uint32_t>(size.height);
    if (!TakeFrameChanges(picture.data(), width, height, changes) || changes.count == 0) return;
    for (size_t n = 0; n < changes.count; ++n) {
      const FrameBox& box = changes.boxes[n];
      for (uint32_t y = box.y0; y <= box.y1; ++y) {
        const size_t row = static_cast<size_t>(y) * width;
        for (uint32_t x = box.x0; x <= box.x1; ++x) canvas[row + x] = picture[row + x] | OPAQUE;
      }
    }
    page_put(canvas.data(), size.width, size.height, &changes.boxes[0].x0, static_cast<int>(changes.count));
  }

  Size size;
  // The last frame taken, in the layer's pixels, and the same as the canvas takes them: red,
  // green, blue and an opaque alpha byte.
  std::vector<uint32_t> picture;
  std::vector<uint32_t> canvas;
  bool open = false;
  bool framePending = false;
};

}  // namespace

std::unique_ptr<Platform> MakeEdgePlatform(std::filesystem::path) { return std::make_unique<WebPlatform>(); }

}  // namespace Dovorud
