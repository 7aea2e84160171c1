/*
 * Maps a group's positions onto the owning control's state pictures from a base index, copies
 * groups, loads one file per state, and converts pictures to and from a length-prefixed BMP form.
 */
#include "skin/KvCtrlAppearance.h"

#include <vector>

#include "skin/KvCustomControl.h"

namespace pontiro {

std::optional<Bitmap> KvCtrlAppearance::ReadStoredPicture(std::span<const uint8_t> data) {
  if (data.size() < 4) return std::nullopt;
  // Little-endian: bytes 10 00 00 00 give length 16.
  const uint32_t length = data[0] | (data[1] << 8) | (data[2] << 16) | (uint32_t{data[3]} << 24);
  // Compared against the bytes after the prefix, and size is at least 4 here; bytes past the
  // length are ignored.
  if (length > data.size() - 4) return std::nullopt;
  return Bitmap::FromBmp(data.subspan(4, length));
}

std::vector<uint8_t> KvCtrlAppearance::WriteStoredPicture(const Bitmap& picture) {
  const std::vector<uint8_t> file = picture.ToBmp();
  std::vector<uint8_t> out;
  const uint32_t length = static_cast<uint32_t>(file.size());
  // Lowest byte first, matching ReadStoredPicture.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(length >> (8 * i)));
  out.insert(out.end(), file.begin(), file.end());
  return out;
}

// With base 4, position 1 reads state picture 5.
const Bitmap& KvCtrlAppearance::Get(int position) const { return m_control.GetPicture(m_base + position); }

void KvCtrlAppearance::Set(const Bitmap& bitmap, int position) { m_control.AssignPicture(&bitmap, m_base + position); }

void KvCtrlAppearance::CopyFrom(const KvCtrlAppearance& other, int count) {
  // Copies first: the other appearance may belong to this very control.
  std::vector<Bitmap> pictures;
  for (int i = 0; i < count; ++i) pictures.push_back(other.Get(i));
  for (int i = 0; i < count; ++i) Set(pictures[i], i);
}

bool KvCtrlAppearance::LoadStates(const FileSystem& files, const SystemText& text, const std::string& folder,
                                  std::initializer_list<const std::string*> names) {
  // Checked before folder.back(), which needs a non-empty string.
  if (folder.empty()) throw std::out_of_range("Range check error");
  // A folder like skins gets a backslash appended; one ending in a backslash or a colon is used as
  // it is.
  const std::string prefix = (folder.back() == '\\' || folder.back() == ':') ? folder : folder + "\\";
  std::vector<std::optional<Bitmap>> loaded;
  for (const std::string* name : names) {
    loaded.emplace_back();
    // For an empty name the slot stays empty and the state keeps its picture.
    if (name->empty()) continue;
    // The folder and names are ANSI texts; the file system takes them through the system's conversion.
    const std::string path = prefix + *name;
    const std::optional<std::string> data = files.ReadFile(text.FromAnsi(path));
    if (!data) throw PictureLoadError("Cannot open file \"" + path + "\"");
    loaded.back() = Bitmap::FromBmp(std::span(reinterpret_cast<const uint8_t*>(data->data()), data->size()));
    if (!loaded.back()) throw PictureLoadError("Bitmap image is not valid");
  }
  // Reached only when every named file has loaded, so a throw above leaves all pictures unchanged.
  for (size_t i = 0; i < loaded.size(); ++i) {
    if (loaded[i]) Set(*loaded[i], static_cast<int>(i));
  }
  return true;
}

}  // namespace pontiro
