#include <io.h>
#include <windows.h>

#include "cli/terminal.h"

#ifndef ENABLE_VIRTUAL_TERMINAL_PROCESSING
#define ENABLE_VIRTUAL_TERMINAL_PROCESSING 0x0004
#endif

namespace quarnex::cli {

bool isTerminal(std::FILE* stream) { return _isatty(_fileno(stream)) != 0; }

// A console shows escapes once asked to (Windows 10 and later); older ones
// refuse and get plain text.
bool enableColour(std::FILE* stream) {
    HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) return false;
    return SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

}  // namespace quarnex::cli
