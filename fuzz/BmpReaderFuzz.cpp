// libFuzzer target for the BMP reader: any input is refused or read into a picture of the size
// its header gives, without reading past the input (the sanitizers watch); a view of it agrees.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "ui/Bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<pontiro::Bitmap> read = pontiro::Bitmap::FromBmp(std::span(data, size));
  if (read && (read->IsEmpty() || read->Width() > 65535 || read->Height() > 65535)) std::abort();
  // A view of the same input is refused alike, or decodes to the same picture when read.
  const std::optional<pontiro::Bitmap> view = pontiro::Bitmap::FromBmpView(std::span(data, size));
  if (view.has_value() != read.has_value() || (view && !(*view == *read))) std::abort();
  return 0;
}
