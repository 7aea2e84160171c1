#include "platform/win32/Win32FileSystem.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/win32/UniqueHandle.h"
#include "platform/win32/Win32Sid.h"

namespace pontiro {

namespace {

// Large reads and writes go in pieces that a DWORD count can carry.
constexpr size_t kChunk = 1u << 20;

struct FindTraits {
  using Handle = HANDLE;
  static Handle None() { return INVALID_HANDLE_VALUE; }
  static void Close(Handle handle) { ::FindClose(handle); }
};

struct ChangeNotificationTraits {
  using Handle = HANDLE;
  static Handle None() { return INVALID_HANDLE_VALUE; }
  static void Close(Handle handle) { ::FindCloseChangeNotification(handle); }
};

// The system's change notification, waited for together with an event that the stop token sets.
class Win32ChangeNotification : public ChangeNotification {
 public:
  explicit Win32ChangeNotification(HANDLE notification)
      : m_notification(notification), m_stopped(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

  bool Wait(std::stop_token stop) override {
    if (!m_stopped) return false;
    std::stop_callback wake(stop, [this] { ::SetEvent(m_stopped.Get()); });
    const HANDLE handles[] = {m_notification.Get(), m_stopped.Get()};
    return ::WaitForMultipleObjects(2, handles, FALSE, INFINITE) == WAIT_OBJECT_0;
  }

 private:
  UniqueHandle<ChangeNotificationTraits> m_notification;
  KernelHandle m_stopped;
};

}  // namespace

bool Win32FileSystem::FileExists(const std::u16string& path) const {
  const DWORD attributes = ::GetFileAttributesW(WideArg(path));
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32FileSystem::DirectoryExists(const std::u16string& path) const {
  const DWORD attributes = ::GetFileAttributesW(WideArg(path));
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<uint32_t> Win32FileSystem::Attributes(const std::u16string& path) const {
  const DWORD attributes = ::GetFileAttributesW(WideArg(path));
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  return attributes;
}

bool Win32FileSystem::CreateDirectory(const std::u16string& path) {
  return ::CreateDirectoryW(WideArg(path), nullptr) != 0;
}

std::optional<std::string> Win32FileSystem::ReadFile(const std::u16string& path) const {
  // Files that others hold open (the log being appended, a delete-on-close lock) stay readable.
  constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  FileHandle file(::CreateFileW(WideArg(path), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                nullptr));
  if (!file) return std::nullopt;
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file.Get(), &size)) return std::nullopt;
  std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD read = 0;
    const DWORD want = static_cast<DWORD>(std::min(kChunk, bytes.size() - done));
    if (!::ReadFile(file.Get(), bytes.data() + done, want, &read, nullptr)) return std::nullopt;
    if (read == 0) break;  // the file shrank while we read it
    done += read;
  }
  bytes.resize(done);
  return bytes;
}

bool Win32FileSystem::WriteFile(const std::u16string& path, std::string_view bytes) {
  FileHandle file(::CreateFileW(WideArg(path), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD written = 0;
    const DWORD want = static_cast<DWORD>(std::min(kChunk, bytes.size() - done));
    if (!::WriteFile(file.Get(), bytes.data() + done, want, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return true;
}

bool Win32FileSystem::ReplaceContents(const std::u16string& path, std::string_view bytes) {
  const std::u16string side = path + u".new";
  bool written = false;
  {
    FileHandle file(::CreateFileW(WideArg(side), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    size_t done = 0;
    while (done < bytes.size()) {
      DWORD count = 0;
      const DWORD want = static_cast<DWORD>(std::min(kChunk, bytes.size() - done));
      if (!::WriteFile(file.Get(), bytes.data() + done, want, &count, nullptr) || count == 0) break;
      done += count;
    }
    // On the disk before it takes the old file's place: a crash then leaves one whole file.
    written = done == bytes.size() && ::FlushFileBuffers(file.Get());
  }
  // The move refuses a read-only target, which then stays as it was.
  if (written && ::MoveFileExW(WideArg(side), WideArg(path), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
  ::DeleteFileW(WideArg(side));
  return false;
}

bool Win32FileSystem::AppendText(const std::u16string& path, std::string_view text) {
  // Text mode is load-bearing: the C runtime turns each LF into CR LF, as the log format expects.
  std::FILE* file = ::_wfopen(WideArg(path), L"a+");
  if (!file) return false;
  const std::string line(text);
  const bool written = std::fputs(line.c_str(), file) >= 0;
  return std::fclose(file) == 0 && written;
}

namespace {

// The current user's identity from the process token, copied out.
std::vector<unsigned char> CurrentUserSid() {
  HANDLE raw = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &raw)) return {};
  UniqueHandle<KernelHandleTraits> token(raw);
  return TokenUserSid(token.Get());
}

}  // namespace

bool Win32FileSystem::WritePrivateText(const std::u16string& path, std::string_view text,
                                       const std::vector<SecurityId>& readers) {
  std::vector<unsigned char> sid = CurrentUserSid();
  if (sid.empty()) return false;
  std::vector<std::vector<unsigned char>> readerSids;
  for (const SecurityId& reader : readers) {
    readerSids.push_back(BuildSid(reader));
    if (readerSids.back().empty()) return false;
  }
  // One entry for the current user, one for each reader, nothing inherited from the folder: no
  // other account reads it.
  size_t aclSize = sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + sid.size();
  for (const auto& reader : readerSids) aclSize += sizeof(ACCESS_ALLOWED_ACE) + reader.size();
  std::vector<unsigned char> aclBuffer(aclSize);
  auto* acl = reinterpret_cast<ACL*>(aclBuffer.data());
  SECURITY_DESCRIPTOR descriptor{};
  if (!::InitializeAcl(acl, static_cast<DWORD>(aclBuffer.size()), ACL_REVISION) ||
      !::AddAccessAllowedAce(acl, ACL_REVISION, FILE_ALL_ACCESS, sid.data()))
    return false;
  for (auto& reader : readerSids)
    if (!::AddAccessAllowedAce(acl, ACL_REVISION, FILE_GENERIC_READ, reader.data())) return false;
  if (!::InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
      !::SetSecurityDescriptorDacl(&descriptor, TRUE, acl, FALSE) ||
      !::SetSecurityDescriptorControl(&descriptor, SE_DACL_PROTECTED, SE_DACL_PROTECTED))
    return false;
  SECURITY_ATTRIBUTES attributes{sizeof(attributes), &descriptor, FALSE};
  // Rights are given only to a file that is created, so an older one goes first; when it cannot,
  // nothing is written.
  ::DeleteFileW(WideArg(path));
  UniqueHandle<FileHandleTraits> file(
      ::CreateFileW(WideArg(path), GENERIC_WRITE, 0, &attributes, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  std::string bytes;
  for (char c : text) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  DWORD written = 0;
  const bool ok = ::WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                  written == bytes.size();
  file.Reset();
  if (!ok) ::DeleteFileW(WideArg(path));
  return ok;
}

bool Win32FileSystem::DeleteFile(const std::u16string& path) { return ::DeleteFileW(WideArg(path)) != 0; }

std::optional<std::vector<DirectoryEntry>> Win32FileSystem::ListDirectory(const std::u16string& pattern) const {
  WIN32_FIND_DATAW found{};
  UniqueHandle<FindTraits> search(::FindFirstFileW(WideArg(pattern), &found));
  if (!search) return std::nullopt;
  std::vector<DirectoryEntry> entries;
  do {
    entries.push_back({FromWideArg(found.cFileName, ::wcslen(found.cFileName)), found.dwFileAttributes});
  } while (::FindNextFileW(search.Get(), &found));
  return entries;
}

std::unique_ptr<ChangeNotification> Win32FileSystem::WatchNameChanges(const std::u16string& folder) {
  const HANDLE notification = ::FindFirstChangeNotificationW(
      WideArg(folder), TRUE, FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME);
  if (notification == INVALID_HANDLE_VALUE) return nullptr;
  return std::make_unique<Win32ChangeNotification>(notification);
}

namespace {

class Win32LockFile : public HeldFile {
 public:
  explicit Win32LockFile(HANDLE file) : m_file(file) {}

 private:
  KernelHandle m_file;
};

}  // namespace

std::unique_ptr<HeldFile> Win32FileSystem::CreateLockFile(const std::u16string& path) {
  // Never through a link: opened as the reparse point itself, and refused then.
  constexpr DWORD kNoFollow = FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_OVERLAPPED;
  // A new file of ours goes when its handle does.
  HANDLE file = ::CreateFileW(WideArg(path), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE | kNoFollow, nullptr);
  if (file == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_FILE_EXISTS) {
    // One that is already there (left by a power cut, or put there by someone else) is held as
    // it is: neither truncated nor deleted.
    file = ::CreateFileW(WideArg(path), GENERIC_READ, 0, nullptr, OPEN_EXISTING, kNoFollow, nullptr);
    BY_HANDLE_FILE_INFORMATION information{};
    if (file != INVALID_HANDLE_VALUE && (!::GetFileInformationByHandle(file, &information) ||
                                         (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))) {
      ::CloseHandle(file);
      file = INVALID_HANDLE_VALUE;
    }
  }
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  return std::make_unique<Win32LockFile>(file);
}

}  // namespace pontiro
