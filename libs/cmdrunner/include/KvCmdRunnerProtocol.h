#pragma once
// What Pontiro and KvCmdRunner.exe agree on: the runner's program and window, the one message
// and its two requests, and the batch file the runner takes from its own folder.
#include <cstdint>

namespace kvcmd {

inline constexpr const char* kWindowClass = "TfrmKvCmdRunner";
inline constexpr const char* kWindowTitle = "KORVAT Command Runner - Real";
inline constexpr uint32_t kMessage = 1024 + 1001;  // 2025
inline constexpr uintptr_t kMessageKey = 14389;
inline constexpr intptr_t kRunBatch = 21251;
inline constexpr intptr_t kProgramEnds = 259;
inline constexpr const char* kBatchName = "or.bat";
// The runner's executable, in the program's own folder.
inline constexpr const char* kRunnerName = "KvCmdRunner.exe";

}  // namespace kvcmd
