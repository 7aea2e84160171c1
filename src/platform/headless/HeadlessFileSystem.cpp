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

std::u16string LastComponent(const std::u16string& path) {
  std::u16string trimmed = path;
  while (trimmed.size() > 3 && (trimmed.back() == u'\\' || trimmed.back() == u'/')) trimmed.pop_back();
  const auto slash = trimmed.find_last_of(u"\\/");
  return slash == std::u16string::npos ? trimmed : trimmed.substr(slash + 1);
}

// The path as the system reads it, in its own letter case.
std::u16string Normalized(const std::u16string& path) {
  std::u16string key;
  for (char16_t c : path) {
    if (c == u'/') c = u'\\';
    // The system reads a run of backslashes inside a path as one.
    if (c == u'\\' && key.size() > 1 && key.back() == u'\\') continue;
    key += c;
  }
  while (key.size() > 3 && key.back() == u'\\') key.pop_back();
  return key;
}

}  // namespace

std::u16string HeadlessFileSystem::Key(const std::u16string& path) {
  std::u16string key = Normalized(path);
  for (char16_t& c : key) c = FoldNameCase(c);
  return key;
}

void HeadlessFileSystem::Remember(const std::u16string& key, const std::u16string& path) {
  if (!m_names.contains(key)) m_names[key] = LastComponent(path);
}

void HeadlessFileSystem::NameChanged(const std::u16string& key) {
  std::erase_if(m_watches, [](const auto& watch) { return watch.expired(); });
  for (const auto& weak : m_watches) {
    const auto watch = weak.lock();
    if (!watch || !key.starts_with(watch->key + u"\\")) continue;
    {
      std::lock_guard lock(watch->mutex);
      watch->fired = true;
    }
    watch->changed.notify_all();
  }
}

bool HeadlessFileSystem::ParentExists(const std::u16string& key) const {
  const auto slash = key.find_last_of(u'\\');
  if (slash == std::u16string::npos) return false;
  const std::u16string parent = key.substr(0, slash);
  return parent.size() == 2 || m_directories.count(parent) != 0;  // "C:" is always there
}

bool HeadlessFileSystem::Writable(const std::u16string& key) const {
  if (m_readOnly.count(key)) return false;
  const auto slash = key.find_last_of(u'\\');
  return slash == std::u16string::npos || !m_readOnly.count(key.substr(0, slash));
}

bool HeadlessFileSystem::FileExists(const std::u16string& path) const {
  std::lock_guard lock(m_mutex);
  return m_files.count(Key(path)) != 0;
}

bool HeadlessFileSystem::DirectoryExists(const std::u16string& path) const {
  std::lock_guard lock(m_mutex);
  const std::u16string key = Key(path);
  return key.size() == 2 || (key.size() == 3 && key[2] == u'\\') || m_directories.count(key) != 0;
}

std::optional<uint32_t> HeadlessFileSystem::Attributes(const std::u16string& path) const {
  std::lock_guard lock(m_mutex);
  const std::u16string key = Key(path);
  const auto set = m_attributes.find(key);
  if (m_directories.count(key)) return set == m_attributes.end() ? kAttributeDirectory : set->second | kAttributeDirectory;
  if (m_files.count(key)) return set == m_attributes.end() ? kAttributeArchive : set->second;
  return std::nullopt;
}

bool HeadlessFileSystem::CreateDirectory(const std::u16string& path) {
  std::lock_guard lock(m_mutex);
  const std::u16string key = Key(path);
  if (m_directories.count(key) || m_files.count(key) || !ParentExists(key) || !Writable(key)) return false;
  m_directories.insert(key);
  Remember(key, path);
  NameChanged(key);
  return true;
}

void HeadlessFileSystem::CreateDirectories(const std::u16string& path) {
  std::lock_guard lock(m_mutex);
  const std::u16string written = Normalized(path);
  const std::u16string key = Key(path);
  for (size_t slash = key.find(u'\\', 3); ; slash = key.find(u'\\', slash + 1)) {
    const std::u16string folder = key.substr(0, slash);
    if (m_directories.insert(folder).second) {
      m_names[folder] = LastComponent(written.substr(0, folder.size()));
      NameChanged(folder);
    }
    if (slash == std::u16string::npos) break;
  }
}

std::optional<std::string> HeadlessFileSystem::ReadFile(const std::u16string& path) const {
  std::lock_guard lock(m_mutex);
  const auto it = m_files.find(Key(path));
  if (it == m_files.end()) return std::nullopt;
  return it->second;
}

bool HeadlessFileSystem::WriteFile(const std::u16string& path, std::string_view bytes) {
  std::lock_guard lock(m_mutex);
  const std::u16string key = Key(path);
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

bool HeadlessFileSystem::Store(const std::u16string& key, std::string_view bytes) {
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

bool HeadlessFileSystem::ReplaceContents(const std::u16string& path, std::string_view bytes) {
  std::lock_guard lock(m_mutex);
  const std::u16string key = Key(path);
  const std::u16string side = key + u".NEW";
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

bool HeadlessFileSystem::AppendText(const std::u16string& path, std::string_view text) {
  std::lock_guard lock(m_mutex);
  const std::u16string key = Key(path);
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

bool HeadlessFileSystem::WritePrivateText(const std::u16string& path, std::string_view text,
                                          const std::vector<SecurityId>& readers) {
  std::string bytes;
  for (char c : text) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  if (!WriteFile(path, bytes)) return false;
  std::lock_guard lock(m_mutex);
  m_private[Key(path)] = readers;
  return true;
}

bool HeadlessFileSystem::IsPrivate(const std::u16string& path) const {
  std::lock_guard lock(m_mutex);
  return m_private.contains(Key(path));
}

std::vector<SecurityId> HeadlessFileSystem::PrivateReaders(const std::u16string& path) const {
  std::lock_guard lock(m_mutex);
  const auto it = m_private.find(Key(path));
  return it == m_private.end() ? std::vector<SecurityId>{} : it->second;
}

bool HeadlessFileSystem::DeleteFile(const std::u16string& path) {
  std::lock_guard lock(m_mutex);
  const std::u16string key = Key(path);
  if (!Writable(key) || m_held.contains(key) || m_files.erase(key) == 0) return false;
  m_private.erase(key);
  m_names.erase(key);
  m_attributes.erase(key);
  NameChanged(key);
  return true;
}

std::optional<std::vector<DirectoryEntry>> HeadlessFileSystem::ListDirectory(const std::u16string& pattern) const {
  std::lock_guard lock(m_mutex);
  const std::u16string& folder = pattern;
  const auto slash = folder.find_last_of(u"\\/");
  if (slash == std::u16string::npos || folder.substr(slash + 1) != u"*.*") return std::nullopt;
  const std::u16string key = Key(folder.substr(0, slash + 1));
  const bool root = key.size() <= 3;
  if (!root && !m_directories.count(key)) return std::nullopt;
  const std::u16string prefix = root ? key.substr(0, 2) + u"\\" : key + u"\\";
  std::vector<DirectoryEntry> entries;
  if (!root) {
    entries.push_back({u".", kAttributeDirectory});
    entries.push_back({u"..", kAttributeDirectory});
  }
  auto attributesOf = [this](const std::u16string& entry, uint32_t fallback) {
    const auto it = m_attributes.find(entry);
    return it == m_attributes.end() ? fallback : it->second;
  };
  std::vector<std::pair<std::u16string, DirectoryEntry>> found;
  for (const std::u16string& directory : m_directories) {
    if (directory.starts_with(prefix) && directory.find(u'\\', prefix.size()) == std::u16string::npos)
      found.push_back({directory, {m_names.at(directory), attributesOf(directory, kAttributeDirectory) | kAttributeDirectory}});
  }
  for (const auto& [file, bytes] : m_files) {
    if (file.starts_with(prefix) && file.find(u'\\', prefix.size()) == std::u16string::npos)
      found.push_back({file, {m_names.count(file) ? m_names.at(file) : file.substr(prefix.size()), attributesOf(file, kAttributeArchive)}});
  }
  for (auto [it, end] = m_listedOnly.equal_range(key); it != end; ++it) found.push_back({Key(it->second.name), it->second});
  // The names in the order the system's file system keeps them: sorted without regard to case.
  std::ranges::sort(found, {}, &std::pair<std::u16string, DirectoryEntry>::first);
  for (auto& [k, entry] : found) entries.push_back(std::move(entry));
  return entries;
}

std::unique_ptr<ChangeNotification> HeadlessFileSystem::WatchNameChanges(const std::u16string& folder) {
  std::lock_guard lock(m_mutex);
  const std::u16string key = Key(folder);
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

std::unique_ptr<HeldFile> HeadlessFileSystem::CreateLockFile(const std::u16string& path) {
  std::lock_guard lock(m_mutex);
  const std::u16string key = Key(path);
  // Nobody else may open a file that is held without sharing, and a link is not opened at all.
  const auto attributes = m_attributes.find(key);
  const bool link = attributes != m_attributes.end() && (attributes->second & kAttributeReparsePoint);
  if (link || m_held.contains(key) || m_directories.count(key) || !ParentExists(key)) return nullptr;
  const bool created = !m_files.contains(key);
  if (created) {
    if (!Writable(key)) return nullptr;
    m_files[key];
    m_attributes[key] = kAttributeHidden | kAttributeArchive;
    Remember(key, path);
    NameChanged(key);
  }
  m_held.insert(key);
  return std::make_unique<HeadlessLockFile>(*this, [this, key, created] {
    std::lock_guard closing(m_mutex);
    m_held.erase(key);
    if (!created) return;  // not ours: it stays as it was
    m_files.erase(key);  // deleted on close
    m_names.erase(key);
    m_attributes.erase(key);
    NameChanged(key);
  });
}

bool HeadlessFileSystem::Held(const std::u16string& path) const {
  std::lock_guard lock(m_mutex);
  return m_held.contains(Key(path));
}

size_t HeadlessFileSystem::ActiveWatches() const {
  std::lock_guard lock(m_mutex);
  return static_cast<size_t>(std::ranges::count_if(m_watches, [](const auto& watch) { return !watch.expired(); }));
}

void HeadlessFileSystem::SetAttributes(const std::u16string& path, uint32_t attributes) {
  std::lock_guard lock(m_mutex);
  m_attributes[Key(path)] = attributes;
}

bool HeadlessFileSystem::Rename(const std::u16string& from, const std::u16string& to) {
  std::lock_guard lock(m_mutex);
  const std::u16string source = Key(from);
  const std::u16string target = Key(to);
  if (m_files.count(target) || m_directories.count(target) || !ParentExists(target)) return false;
  auto moveKey = [&](const std::u16string& oldKey) { return target + oldKey.substr(source.size()); };
  if (auto file = m_files.find(source); file != m_files.end()) {
    m_files[target] = std::move(file->second);
    m_files.erase(file);
  } else if (m_directories.count(source)) {
    std::vector<std::u16string> folders, files;
    for (const auto& d : m_directories)
      if (d == source || d.starts_with(source + u"\\")) folders.push_back(d);
    for (const auto& [f, bytes] : m_files)
      if (f.starts_with(source + u"\\")) files.push_back(f);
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

void HeadlessFileSystem::SetReadOnly(const std::u16string& path, bool readOnly) {
  std::lock_guard lock(m_mutex);
  if (readOnly)
    m_readOnly.insert(Key(path));
  else
    m_readOnly.erase(Key(path));
}

}  // namespace pontiro

namespace pontiro {

void HeadlessFileSystem::AddListedEntry(const std::u16string& folder, DirectoryEntry entry) {
  std::lock_guard lock(m_mutex);
  m_listedOnly.emplace(Key(folder), std::move(entry));
}

}  // namespace pontiro
