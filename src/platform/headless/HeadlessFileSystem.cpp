#include "platform/headless/HeadlessFileSystem.h"

#include <algorithm>
#include <functional>

#include "os/Text.h"

namespace pontiro {
namespace {

class HeadlessNotification : public ChangeNotification {
 public:
  explicit HeadlessNotification(std::shared_ptr<HeadlessFileSystem::WatchState> state) : m_state(std::move(state)) {}

  bool Wait(std::stop_token stop) override {
    std::unique_lock lock(m_state->mutex);
    return m_state->changed.wait(lock, stop, [this] { return m_state->fired; });
  }

 private:
  std::shared_ptr<HeadlessFileSystem::WatchState> m_state;
};

std::string LastComponent(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() > 3 && (trimmed.back() == '\\' || trimmed.back() == '/')) trimmed.pop_back();
  const auto slash = trimmed.find_last_of("\\/");
  return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

// The path as the system reads it, in its own letter case.
std::string Normalized(const std::string& path) {
  std::string key;
  for (char c : path) {
    if (c == '/') c = '\\';
    // The system reads a run of backslashes inside a path as one.
    if (c == '\\' && key.size() > 1 && key.back() == '\\') continue;
    key += c;
  }
  while (key.size() > 3 && key.back() == '\\') key.pop_back();
  return key;
}

}  // namespace

std::string HeadlessFileSystem::Key(const std::string& path) { return UpperCase(Normalized(path)); }

void HeadlessFileSystem::Remember(const std::string& key, const std::string& path) {
  if (!m_names.contains(key)) m_names[key] = LastComponent(path);
}

void HeadlessFileSystem::NameChanged(const std::string& key) {
  std::erase_if(m_watches, [](const auto& watch) { return watch.expired(); });
  for (const auto& weak : m_watches) {
    const auto watch = weak.lock();
    if (!watch || !key.starts_with(watch->key + "\\")) continue;
    {
      std::lock_guard lock(watch->mutex);
      watch->fired = true;
    }
    watch->changed.notify_all();
  }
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
  Remember(key, path);
  NameChanged(key);
  return true;
}

void HeadlessFileSystem::CreateDirectories(const std::string& path) {
  std::lock_guard lock(m_mutex);
  const std::string written = Normalized(path);
  const std::string key = UpperCase(written);
  for (size_t slash = key.find('\\', 3); ; slash = key.find('\\', slash + 1)) {
    const std::string folder = key.substr(0, slash);
    if (m_directories.insert(folder).second) {
      m_names[folder] = LastComponent(written.substr(0, folder.size()));
      NameChanged(folder);
    }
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
  const bool created = !m_files.contains(key);
  const bool stored = Store(key, bytes);
  m_private.erase(key);
  if (created) {
    Remember(key, path);
    NameChanged(key);
  }
  return stored;
}

bool HeadlessFileSystem::Store(const std::string& key, std::string_view bytes) {
  std::string& file = m_files[key];
  file.clear();
  size_t room = bytes.size();
  if (m_capacity) {
    size_t used = 0;
    for (const auto& [other, content] : m_files) used += content.size();
    room = *m_capacity > used ? *m_capacity - used : 0;
  }
  file.assign(bytes.substr(0, std::min(room, bytes.size())));
  return file.size() == bytes.size();
}

bool HeadlessFileSystem::ReplaceContents(const std::string& path, std::string_view bytes) {
  std::lock_guard lock(m_mutex);
  const std::string key = Key(path);
  const std::string side = key + ".NEW";
  if (m_directories.count(key) || m_directories.count(side) || !ParentExists(key) || !Writable(side)) return false;
  const bool stored = Store(side, bytes);
  // A read-only file refuses to be replaced, as the system's move does.
  if (!stored || !Writable(key) || m_held.contains(key)) {
    m_files.erase(side);
    return false;
  }
  const bool created = !m_files.contains(key);
  m_files[key] = std::move(m_files[side]);
  m_files.erase(side);
  m_private.erase(key);
  if (created) Remember(key, path);
  NameChanged(key);
  return true;
}

void HeadlessFileSystem::SetCapacity(std::optional<size_t> bytes) {
  std::lock_guard lock(m_mutex);
  m_capacity = bytes;
}

bool HeadlessFileSystem::AppendText(const std::string& path, std::string_view text) {
  std::lock_guard lock(m_mutex);
  const std::string key = Key(path);
  if (m_directories.count(key) || !ParentExists(key) || !Writable(key)) return false;
  if (!m_files.contains(key)) {
    Remember(key, path);
    NameChanged(key);
  }
  std::string file = m_files[key];
  for (char c : text) {
    if (c == '\n') file += '\r';
    file += c;
  }
  return Store(key, file);
}

bool HeadlessFileSystem::WritePrivateText(const std::string& path, std::string_view text) {
  std::string bytes;
  for (char c : text) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  if (!WriteFile(path, bytes)) return false;
  std::lock_guard lock(m_mutex);
  m_private.insert(Key(path));
  return true;
}

bool HeadlessFileSystem::IsPrivate(const std::string& path) const {
  std::lock_guard lock(m_mutex);
  return m_private.contains(Key(path));
}

bool HeadlessFileSystem::DeleteFile(const std::string& path) {
  std::lock_guard lock(m_mutex);
  const std::string key = Key(path);
  if (!Writable(key) || m_held.contains(key) || m_files.erase(key) == 0) return false;
  m_private.erase(key);
  m_names.erase(key);
  m_attributes.erase(key);
  NameChanged(key);
  return true;
}

std::optional<std::vector<DirectoryEntry>> HeadlessFileSystem::ListDirectory(const std::string& pattern) const {
  std::lock_guard lock(m_mutex);
  std::string folder = pattern;
  const auto slash = folder.find_last_of("\\/");
  if (slash == std::string::npos || folder.substr(slash + 1) != "*.*") return std::nullopt;
  const std::string key = Key(folder.substr(0, slash + 1));
  const bool root = key.size() <= 3;
  if (!root && !m_directories.count(key)) return std::nullopt;
  const std::string prefix = root ? key.substr(0, 2) + "\\" : key + "\\";
  std::vector<DirectoryEntry> entries;
  if (!root) {
    entries.push_back({".", kAttributeDirectory});
    entries.push_back({"..", kAttributeDirectory});
  }
  auto attributesOf = [this](const std::string& entry, uint32_t fallback) {
    const auto it = m_attributes.find(entry);
    return it == m_attributes.end() ? fallback : it->second;
  };
  std::vector<std::pair<std::string, DirectoryEntry>> found;
  for (const std::string& directory : m_directories) {
    if (directory.starts_with(prefix) && directory.find('\\', prefix.size()) == std::string::npos)
      found.push_back({directory, {m_names.at(directory), attributesOf(directory, kAttributeDirectory) | kAttributeDirectory}});
  }
  for (const auto& [file, bytes] : m_files) {
    if (file.starts_with(prefix) && file.find('\\', prefix.size()) == std::string::npos)
      found.push_back({file, {m_names.count(file) ? m_names.at(file) : file.substr(prefix.size()), attributesOf(file, kAttributeArchive)}});
  }
  // The names in the order the system's file system keeps them: sorted without regard to case.
  std::ranges::sort(found, {}, &std::pair<std::string, DirectoryEntry>::first);
  for (auto& [k, entry] : found) entries.push_back(std::move(entry));
  return entries;
}

std::unique_ptr<ChangeNotification> HeadlessFileSystem::WatchNameChanges(const std::string& folder) {
  std::lock_guard lock(m_mutex);
  const std::string key = Key(folder);
  if (!m_directories.count(key)) return nullptr;
  auto state = std::make_shared<WatchState>();
  state->key = key;
  m_watches.push_back(state);
  return std::make_unique<HeadlessNotification>(state);
}

namespace {

class HeadlessLockFile : public HeldFile {
 public:
  HeadlessLockFile(HeadlessFileSystem& files, std::function<void()> close) : m_close(std::move(close)) { (void)files; }
  ~HeadlessLockFile() override { m_close(); }

 private:
  std::function<void()> m_close;
};

}  // namespace

std::unique_ptr<HeldFile> HeadlessFileSystem::CreateLockFile(const std::string& path) {
  std::lock_guard lock(m_mutex);
  const std::string key = Key(path);
  // Nobody else may open a file that is held without sharing.
  if (m_held.contains(key) || m_directories.count(key) || !ParentExists(key) || !Writable(key)) return nullptr;
  const bool created = m_files.insert_or_assign(key, std::string()).second;
  m_attributes[key] = kAttributeHidden | kAttributeArchive;
  if (created) {
    Remember(key, path);
    NameChanged(key);
  }
  m_held.insert(key);
  return std::make_unique<HeadlessLockFile>(*this, [this, key] {
    std::lock_guard closing(m_mutex);
    m_held.erase(key);
    m_files.erase(key);  // deleted on close
    m_names.erase(key);
    m_attributes.erase(key);
    NameChanged(key);
  });
}

bool HeadlessFileSystem::Held(const std::string& path) const {
  std::lock_guard lock(m_mutex);
  return m_held.contains(Key(path));
}

size_t HeadlessFileSystem::ActiveWatches() const {
  std::lock_guard lock(m_mutex);
  return static_cast<size_t>(std::ranges::count_if(m_watches, [](const auto& watch) { return !watch.expired(); }));
}

void HeadlessFileSystem::SetAttributes(const std::string& path, uint32_t attributes) {
  std::lock_guard lock(m_mutex);
  m_attributes[Key(path)] = attributes;
}

bool HeadlessFileSystem::Rename(const std::string& from, const std::string& to) {
  std::lock_guard lock(m_mutex);
  const std::string source = Key(from);
  const std::string target = Key(to);
  if (m_files.count(target) || m_directories.count(target) || !ParentExists(target)) return false;
  auto moveKey = [&](const std::string& oldKey) { return target + oldKey.substr(source.size()); };
  if (auto file = m_files.find(source); file != m_files.end()) {
    m_files[target] = std::move(file->second);
    m_files.erase(file);
  } else if (m_directories.count(source)) {
    std::vector<std::string> folders, files;
    for (const auto& d : m_directories)
      if (d == source || d.starts_with(source + "\\")) folders.push_back(d);
    for (const auto& [f, bytes] : m_files)
      if (f.starts_with(source + "\\")) files.push_back(f);
    for (const auto& d : folders) {
      m_directories.erase(d);
      m_directories.insert(moveKey(d));
      if (d != source && m_names.count(d)) m_names[moveKey(d)] = m_names[d];
    }
    for (const auto& f : files) {
      m_files[moveKey(f)] = std::move(m_files[f]);
      m_files.erase(f);
      if (m_names.count(f)) m_names[moveKey(f)] = m_names[f];
    }
  } else {
    return false;
  }
  m_names.erase(source);
  m_names[target] = LastComponent(to);
  NameChanged(source);
  NameChanged(target);
  return true;
}

void HeadlessFileSystem::SetReadOnly(const std::string& path, bool readOnly) {
  std::lock_guard lock(m_mutex);
  if (readOnly)
    m_readOnly.insert(Key(path));
  else
    m_readOnly.erase(Key(path));
}

}  // namespace pontiro
