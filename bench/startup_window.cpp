// The program's own start-up, step for step as app/main.cpp takes it, under
// an application object that stops at the first frame.
#include "first_frame.h"
#include "host/session.h"
#include "host/startup.h"
#include "window/frmhelp.h"
#include "window/project.h"

int main(int argc, char *argv[])
{
    // Fonts and the start screen are prepared on other threads while Qt starts.
    host::StartUp startUp(FrmHelp::description());
    FirstFrameApplication<host::Application> application(argc, argv);
    applyProjectRecords();
    FrmHelp window;
    return host::run(window);
}
