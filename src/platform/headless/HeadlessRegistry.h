#pragma once
// The local machine's registry in memory; a key can be made inaccessible to refuse opening.
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "os/Registry.h"

namespace pontiro {

class HeadlessRegistry : public Registry {
 public:
  std::unique_ptr<RegistryKey> OpenLocalMachine(const std::string& path, bool create) override;

  // --- for tests ---
  std::optional<int32_t> Value(const std::string& path, const std::string& name) const;
  void SetValue(const std::string& path, const std::string& name, int32_t value);
  bool KeyExists(const std::string& path) const;
  void SetInaccessible(const std::string& path, bool inaccessible);

 private:
  friend class HeadlessRegistryKey;
  static std::string Key(const std::string& text);

  mutable std::mutex m_mutex;
  std::map<std::string, std::map<std::string, int32_t>> m_keys;  // by folded key, folded value name
  std::set<std::string> m_inaccessible;
};

}  // namespace pontiro
