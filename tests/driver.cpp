// Runs the program's own start-up and event loop as a separate process, with
// one scripted action, so that tests can see how the process ends.
//   driver exit            clicks "Exit" once the window shows
//   driver close           closes the window once it shows
//   driver fail T OP       makes operation OP on target T fail from the start
#include "host/session.h"
#include "support.h"
#include "window/frmhelp.h"
#include "window/project.h"

#include <QPushButton>

#include <cstdio>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char *argv[])
{
    if (!host::hasGraphicalSession(argv[0]))
        return EXIT_FAILURE;
    QApplication application(argc, argv);
    applyProjectRecords();
    FrmHelp window;
    support::BoxAnswerer answerer;

    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString action = arguments.value(0);
    if (action == u"exit"_s) {
        QTimer::singleShot(0, &window, [&] { window.findChild<QPushButton *>(u"Command4"_s)->click(); });
    } else if (action == u"close"_s) {
        QTimer::singleShot(0, &window, [&] { window.close(); });
    } else if (action == u"fail"_s && arguments.size() == 3) {
        window.failOn(arguments[1], host::Operation(arguments[2].toInt()));
    } else {
        std::fprintf(stderr, "usage: driver exit | close | fail TARGET OPERATION\n");
        return 64;
    }
    const int status = host::run(window);
    std::printf("window %s\n", window.windowHandle() ? "shown" : "never shown");
    return status;
}
