/*
 * Keeps a two-level in-memory map, from case-folded key paths to case-folded value names to 32-bit
 * integers, behind one mutex. OpenLocalMachine hands out HeadlessRegistryKey handles that hold a
 * reference to the registry and the folded path, so their reads and writes go through the same map
 * under the same lock. The test accessors reach that map directly, and marking a path inaccessible
 * only blocks opening it.
 */
#include "platform/headless/HeadlessRegistry.h"

#include "os/Text.h"

namespace pontiro {

class HeadlessRegistryKey : public RegistryKey {
 public:
  HeadlessRegistryKey(HeadlessRegistry& registry, std::string key) : m_registry(registry), m_key(std::move(key)) {}

  std::optional<int32_t> ReadInteger(const std::string& name) override {
    std::lock_guard lock(m_registry.m_mutex);
    // Each lookup takes the mutex anew, so a handle stays usable across other threads' writes.
    const auto& values = m_registry.m_keys[m_key];
    const auto it = values.find(HeadlessRegistry::Key(name));
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  bool WriteInteger(const std::string& name, int32_t value) override {
    std::lock_guard lock(m_registry.m_mutex);
    // Writes still land after the path is made inaccessible, since only opening consults that set.
    m_registry.m_keys[m_key][HeadlessRegistry::Key(name)] = value;
    return true;
  }

 private:
  HeadlessRegistry& m_registry;
  std::string m_key;
};

// Paths and value names both fold to upper case, so two spellings differing only in case share one
// entry.
std::string HeadlessRegistry::Key(const std::string& text) { return UpperCase(text); }

std::unique_ptr<RegistryKey> HeadlessRegistry::OpenLocalMachine(const std::string& path, bool create) {
  std::lock_guard lock(m_mutex);
  const std::string key = Key(path);
  // Inaccessibility is checked before existence, so a marked path gives null even with create set.
  if (m_inaccessible.contains(key)) return nullptr;
  if (!m_keys.contains(key)) {
    if (!create) return nullptr;
    m_keys[key];
  }
  return std::make_unique<HeadlessRegistryKey>(*this, key);
}

std::optional<int32_t> HeadlessRegistry::Value(const std::string& path, const std::string& name) const {
  std::lock_guard lock(m_mutex);
  const auto key = m_keys.find(Key(path));
  if (key == m_keys.end()) return std::nullopt;
  const auto value = key->second.find(Key(name));
  if (value == key->second.end()) return std::nullopt;
  return value->second;
}

void HeadlessRegistry::SetValue(const std::string& path, const std::string& name, int32_t value) {
  std::lock_guard lock(m_mutex);
  m_keys[Key(path)][Key(name)] = value;
}

bool HeadlessRegistry::KeyExists(const std::string& path) const {
  std::lock_guard lock(m_mutex);
  return m_keys.contains(Key(path));
}

void HeadlessRegistry::SetInaccessible(const std::string& path, bool inaccessible) {
  std::lock_guard lock(m_mutex);
  if (inaccessible) {
    m_inaccessible.insert(Key(path));
  } else {
    m_inaccessible.erase(Key(path));
  }
}

}  // namespace pontiro
