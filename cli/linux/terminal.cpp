/*
 * Terminal checks through POSIX calls: isatty decides, and colour is refused only when TERM is
 * exactly "dumb".
 */
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "cli/terminal.h"

namespace quarnex::cli {

bool isTerminal(std::FILE* stream) { return isatty(fileno(stream)) == 1; }

bool enableColour(std::FILE*) {
    const char* term = std::getenv("TERM");
    return !(term && std::strcmp(term, "dumb") == 0);
}

}  // namespace quarnex::cli
