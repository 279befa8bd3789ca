#include "host/session.h"
#include "host/startup.h"
#include "window/frmhelp.h"
#include "window/project.h"

#include <cstdlib>

int main(int argc, char *argv[])
{
    if (!host::hasGraphicalSession(argv[0]))
        return EXIT_FAILURE;
    // Fonts and the start screen are prepared on other threads while Qt starts.
    host::StartUp startUp(FrmHelp::description());
    host::Application application(argc, argv);
    applyProjectRecords();
    FrmHelp window;
    return host::run(window);
}
