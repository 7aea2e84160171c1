/*
 * Reads and writes four consecutive state pictures of the control from the base index, copies
 * another group's four, and loads raised, sunken, focused and disabled pictures from files in one
 * folder.
 */
#include "skin/KvFourStateAppearance.h"

#include <array>

#include "skin/KvCustomControl.h"

namespace pontiro {

const Bitmap& KvFourStateAppearance::Get(int position) const { return Control().GetPicture(m_base + position); }

void KvFourStateAppearance::Set(const Bitmap& bitmap, int position) { Control().AssignPicture(&bitmap, m_base + position); }

void KvFourStateAppearance::Assign(const KvFourStateAppearance& other) {
  // Copies first: the other appearance may belong to this very control.
  const std::array<Bitmap, 4> pictures{other.Get(0), other.Get(1), other.Get(2), other.Get(3)};
  for (int i = 0; i < 4; ++i) Set(pictures[i], i);
}

bool KvFourStateAppearance::Load(const FileSystem& files, const std::string& folder, const std::string& raised,
                                 const std::string& sunken, const std::string& focused, const std::string& disabled) {
  if (folder.empty()) throw std::out_of_range("Range check error");
  // A folder like skins gets a backslash appended; one ending in a backslash or a colon is used as
  // it is.
  const std::string prefix = (folder.back() == '\\' || folder.back() == ':') ? folder : folder + "\\";
  const std::array<const std::string*, 4> names{&raised, &sunken, &focused, &disabled};
  std::array<std::optional<Bitmap>, 4> loaded;
  for (int i = 0; i < 4; ++i) {
    // An empty name keeps that state's picture.
    if (names[i]->empty()) continue;
    const std::string path = prefix + *names[i];
    // The path is passed to ReadFile unconverted.
    const std::optional<std::string> data = files.ReadFile(path);
    if (!data) throw PictureLoadError("Cannot open file \"" + path + "\"");
    loaded[i] = Bitmap::FromBmp(std::span(reinterpret_cast<const uint8_t*>(data->data()), data->size()));
    if (!loaded[i]) throw PictureLoadError("Bitmap image is not valid");
  }
  // Applied only after all named files have loaded, so a throw leaves the four pictures unchanged.
  for (int i = 0; i < 4; ++i) {
    if (loaded[i]) Set(*loaded[i], i);
  }
  return true;
}

}  // namespace pontiro
