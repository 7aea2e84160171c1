#pragma once
// The Windows headers as this platform uses them. Several port methods share their names with
// the headers' A/W macros (CreateDirectory, DeleteFile, SendMessage, RegisterWindowMessage,
// LoadIcon); the macros are dropped here so that both sides of a port keep the portable names.
// Calls to the system functions name the A versions explicitly.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <shellapi.h>

#undef CreateDirectory
#undef DeleteFile
#undef SendMessage
#undef RegisterWindowMessage
#undef LoadIcon
