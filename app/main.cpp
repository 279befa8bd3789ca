#include "host/session.h"
#include "window/frmhelp.h"
#include "window/project.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char *argv[])
{
    if (!host::hasGraphicalSession(argv[0]))
        return EXIT_FAILURE;
    QApplication application(argc, argv);
    applyProjectRecords();
    FrmHelp window;
    return host::run(window);
}
