#include "session.h"

#include <QtGlobal>

#include <cstdio>
#include <cstring>

namespace host {

bool hasGraphicalSession(const char *program)
{
    // Read before any Qt object exists: the application object is what aborts.
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    }
    const char *slash = program ? std::strrchr(program, '/') : nullptr;
    const char *name = slash ? slash + 1 : program ? program : "";
    std::fprintf(stderr,
                 "%s: needs a graphical desktop session, but neither DISPLAY nor WAYLAND_DISPLAY is set\n",
                 name);
    return false;
}

} // namespace host
