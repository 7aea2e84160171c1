#pragma once
// Which language the library serves.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvmultilang {

inline constexpr const char* kEnglish = "English";
inline constexpr const char* kJapanese = "Japanese";

// The setting beside the library wins when it names a language (letters only, any letter case;
// the known languages come back in their usual spelling); otherwise the user's user-interface
// language decides (a Windows language id: primary language 0x11 is Japanese, anything else
// English). A setting that is not a plain name is reported and ignored: it becomes part of a path.
std::string ChooseLanguage(std::string_view forcedName, std::uint16_t userUiLanguage,
                           std::vector<std::string>& problems);

}  // namespace kvmultilang
