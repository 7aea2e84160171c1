#pragma once
// The entry points of KvMultiLang.dll: stdcall, undecorated names, 8-bit texts. Returned texts
// are owned by the library and stay valid until the next call on the same thread.
#include "../../netlib/include/KvNetlibApi.h"  // KV_STDCALL

namespace kvmultilang {

using TranslateStrFn = const char*(KV_STDCALL*)(const char* english);
using TranslateStrFFn = const char*(KV_STDCALL*)(const char* a, const char* b, const char* c);
using GetLangPathNameFn = const char*(KV_STDCALL*)();
using GetLangNameFn = const char*(KV_STDCALL*)();

}  // namespace kvmultilang
