#include "platform/headless/HeadlessFileSystem.h"

#include "os/Text.h"

namespace pontiro {

std::string HeadlessFileSystem::Key(const std::string& path) {
  std::string key = UpperCase(path);
  for (char& c : key)
    if (c == '/') c = '\\';
  while (key.size() > 3 && key.back() == '\\') key.pop_back();
  return key;
}

bool HeadlessFileSystem::ParentExists(const std::string& key) const {
  const auto slash = key.find_last_of('\\');
  if (slash == std::string::npos) return false;
  const std::string parent = key.substr(0, slash);
  return parent.size() == 2 || m_directories.count(parent) != 0;  // "C:" is always there
}

bool HeadlessFileSystem::Writable(const std::string& key) const {
  if (m_readOnly.count(key)) return false;
  const auto slash = key.find_last_of('\\');
  return slash == std::string::npos || !m_readOnly.count(key.substr(0, slash));
}

bool HeadlessFileSystem::FileExists(const std::string& path) const {
  std::lock_guard lock(m_mutex);
  return m_files.count(Key(path)) != 0;
}

bool HeadlessFileSystem::DirectoryExists(const std::string& path) const {
  std::lock_guard lock(m_mutex);
  const std::string key = Key(path);
  return key.size() == 2 || (key.size() == 3 && key[2] == '\\') || m_directories.count(key) != 0;
}

bool HeadlessFileSystem::CreateDirectory(const std::string& path) {
  std::lock_guard lock(m_mutex);
  const std::string key = Key(path);
  if (m_directories.count(key) || m_files.count(key) || !ParentExists(key) || !Writable(key)) return false;
  m_directories.insert(key);
  return true;
}

void HeadlessFileSystem::CreateDirectories(const std::string& path) {
  std::lock_guard lock(m_mutex);
  const std::string key = Key(path);
  for (size_t slash = key.find('\\', 3); ; slash = key.find('\\', slash + 1)) {
    m_directories.insert(key.substr(0, slash));
    if (slash == std::string::npos) break;
  }
}

std::optional<std::string> HeadlessFileSystem::ReadFile(const std::string& path) const {
  std::lock_guard lock(m_mutex);
  const auto it = m_files.find(Key(path));
  if (it == m_files.end()) return std::nullopt;
  return it->second;
}

bool HeadlessFileSystem::WriteFile(const std::string& path, std::string_view bytes) {
  std::lock_guard lock(m_mutex);
  const std::string key = Key(path);
  if (m_directories.count(key) || !ParentExists(key) || !Writable(key)) return false;
  m_files[key] = std::string(bytes);
  return true;
}

bool HeadlessFileSystem::AppendText(const std::string& path, std::string_view text) {
  std::lock_guard lock(m_mutex);
  const std::string key = Key(path);
  if (m_directories.count(key) || !ParentExists(key) || !Writable(key)) return false;
  std::string& file = m_files[key];
  for (char c : text) {
    if (c == '\n') file += '\r';
    file += c;
  }
  return true;
}

bool HeadlessFileSystem::DeleteFile(const std::string& path) {
  std::lock_guard lock(m_mutex);
  const std::string key = Key(path);
  if (!Writable(key)) return false;
  return m_files.erase(key) != 0;
}

void HeadlessFileSystem::SetReadOnly(const std::string& path, bool readOnly) {
  std::lock_guard lock(m_mutex);
  if (readOnly)
    m_readOnly.insert(Key(path));
  else
    m_readOnly.erase(Key(path));
}

}  // namespace pontiro
