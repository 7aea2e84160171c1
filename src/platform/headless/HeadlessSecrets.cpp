/*
 * Seals a secret as a four-byte tag, a four-byte check hash of the clear text, then the clear
 * bytes XORed with a keystream seeded from a key string. The key is the user name with the
 * program's entropy appended, or the bare user name for the older form. Unprotect tries the
 * entropy key first and then the bare one, building its result with a second argument of true in
 * that case. A different user or damaged bytes fail the check and give none.
 */
#include "platform/headless/HeadlessSecrets.h"

#include <cstdint>
#include <utility>

namespace pontiro {
namespace {

constexpr std::string_view kTag = "HSEC";

uint32_t Hash(std::string_view text, uint32_t seed) {
  uint32_t hash = 2166136261u ^ seed;
  for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

std::string Mask(std::string_view text, const std::string& user) {
  std::string masked(text);
  uint32_t key = Hash(user, 0x5EC2E7);
  for (char& c : masked) {
    key = key * 1664525u + 1013904223u;
    // Each byte takes the top byte of the next generator state, so masking twice with one key
    // restores the text; Opened decodes this way.
    c = static_cast<char>(c ^ static_cast<char>(key >> 24));
  }
  return masked;
}

std::string Check(std::string_view clear, const std::string& user) {
  const uint32_t hash = Hash(clear, Hash(user, 1));
  return std::string{static_cast<char>(hash), static_cast<char>(hash >> 8), static_cast<char>(hash >> 16),
                     static_cast<char>(hash >> 24)};
}

std::string Sealed(std::string_view clear, const std::string& key) {
  return std::string(kTag) + Check(clear, key) + Mask(clear, key);
}

std::optional<std::string> Opened(std::string_view protectedBytes, const std::string& key) {
  // The tag and the four check bytes must be present, so an empty secret seals to exactly eight
  // bytes.
  if (!protectedBytes.starts_with(kTag) || protectedBytes.size() < kTag.size() + 4) return std::nullopt;
  std::string clear = Mask(protectedBytes.substr(kTag.size() + 4), key);
  if (Check(clear, key) != protectedBytes.substr(kTag.size(), 4)) return std::nullopt;
  return clear;
}

}  // namespace

std::optional<std::string> HeadlessSecrets::Protect(std::string_view clear) {
  if (failProtect) return std::nullopt;
  return Sealed(clear, user + std::string(kSecretsEntropy));
}

std::string HeadlessSecrets::ProtectWithoutEntropy(std::string_view clear) const { return Sealed(clear, user); }

std::optional<UnprotectedSecret> HeadlessSecrets::Unprotect(std::string_view protectedBytes) {
  if (auto clear = Opened(protectedBytes, user + std::string(kSecretsEntropy))) return UnprotectedSecret{std::move(*clear)};
  if (auto clear = Opened(protectedBytes, user)) return UnprotectedSecret{std::move(*clear), true};
  return std::nullopt;
}

}  // namespace pontiro
