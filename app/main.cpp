#include "window/frmhelp.h"
#include "window/project.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    applyProjectRecords();
    FrmHelp window;
    return host::run(window);
}
