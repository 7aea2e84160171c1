#pragma once
// The notification area: the 8-bit notification-icon record and the icon pictures.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace pontiro {

class Icon {
 public:
  virtual ~Icon() = default;
  virtual uintptr_t Handle() const = 0;
};

// The 8-bit notification-icon record in its 488-byte layout: tooltip 128, balloon text 256,
// balloon title 64 characters. The size names the record's version; a 64-bit program hands the
// system its own, wider record of the same version.
struct NotifyIconData {
  static constexpr uint32_t kSize = 488;
  uint32_t size = 0;
  uintptr_t window = 0;
  uint32_t id = 0;
  uint32_t flags = 0;
  uint32_t callbackMessage = 0;
  uintptr_t icon = 0;
  std::array<char, 128> tip{};
  uint32_t state = 0;
  uint32_t stateMask = 0;
  std::array<char, 256> info{};
  uint32_t timeout = 0;
  std::array<char, 64> infoTitle{};
  uint32_t infoFlags = 0;
};

enum class NotifyAction { Add = 0, Modify = 1, Delete = 2 };

class NotifyArea {
 public:
  virtual ~NotifyArea() = default;
  virtual bool Notify(NotifyAction action, const NotifyIconData& data) = 0;
  // A top-level window of the class "Shell_TrayWnd" exists.
  virtual bool TaskbarExists() const = 0;
  // Null when the file cannot be opened or is no icon.
  virtual std::unique_ptr<Icon> LoadIcon(const std::u16string& path) = 0;
};

}  // namespace pontiro
