#include "skin/KvCtrlAppearance.h"

namespace pontiro {

std::optional<Bitmap> KvCtrlAppearance::ReadStoredPicture(std::span<const uint8_t> data) {
  if (data.size() < 4) return std::nullopt;
  const uint32_t length = data[0] | (data[1] << 8) | (data[2] << 16) | (uint32_t{data[3]} << 24);
  if (length > data.size() - 4) return std::nullopt;
  return Bitmap::FromBmp(data.subspan(4, length));
}

std::vector<uint8_t> KvCtrlAppearance::WriteStoredPicture(const Bitmap& picture) {
  const std::vector<uint8_t> file = picture.ToBmp();
  std::vector<uint8_t> out;
  const uint32_t length = static_cast<uint32_t>(file.size());
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(length >> (8 * i)));
  out.insert(out.end(), file.begin(), file.end());
  return out;
}

}  // namespace pontiro
