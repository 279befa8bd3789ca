// Runs the program's own start-up and event loop as a separate process, with
// one scripted action, so that tests can see how the process ends.
//   driver exit            clicks "Exit" once the window shows
//   driver close           closes the window once it shows
//   driver fail T OP       makes operation OP on target T fail from the start
//   driver place [framed]  prints where the window's frame settles on its
//                          screen, once shown (and, with framed, once a window
//                          manager has put a frame around it), then closes it
//   driver picture FILE [autosize]
//                          shows a window of one picture box holding FILE,
//                          paints it and closes it
//   driver ahead [fonts-first]
//                          prints what the start-up prepares on other threads
//                          before Qt starts ("ahead: ..."), and what of it the
//                          window has not taken once it has shown and painted
//                          ("left: ..."), then closes it; with fonts-first,
//                          fontconfig's set-up ends before Qt starts
#include "host/session.h"
#include "host/startup.h"
#include "support.h"
#include "window/frmhelp.h"
#include "window/project.h"

#include <QPushButton>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

void printPlace(QWidget &window, bool framed)
{
    if (!QTest::qWaitForWindowExposed(&window)
        || (framed && !QTest::qWaitFor([&] { return window.frameGeometry() != window.geometry(); })))
        std::fprintf(stderr, "the window never showed%s\n", framed ? " framed" : "");
    const QRect frame = window.frameGeometry();
    const QRect screen = window.screen()->availableGeometry();
    std::printf("frame %d %d %d %d screen %d %d %d %d\n", frame.x(), frame.y(), frame.width(), frame.height(),
                screen.x(), screen.y(), screen.width(), screen.height());
    window.close();
}

int showPicture(const QString &file, bool autoSize)
{
    host::Form window({.name = u"frmPicture"_s,
                       .caption = u"Picture"_s,
                       .clientWidth = 3000,
                       .clientHeight = 3000,
                       .controls = {{.name = u"picShown"_s,
                                     .type = host::Type::PictureBox,
                                     .width = 1500,
                                     .height = 1500,
                                     .autoSize = autoSize,
                                     .content = file}}},
                      applicationTitle());
    QTimer::singleShot(0, &window, [&] {
        if (QTest::qWaitForWindowExposed(&window))
            window.repaint();
        window.close();
    });
    return host::run(window);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!host::hasGraphicalSession(argv[0]))
        return EXIT_FAILURE;
    host::StartUp startUp(FrmHelp::description());
    const bool ahead = argc > 1 && std::strcmp(argv[1], "ahead") == 0;
    if (ahead) {
        std::printf("ahead: %s\n", qPrintable(startUp.untaken().join(u", "_s)));
        if (argc > 2 && std::strcmp(argv[2], "fonts-first") == 0)
            host::awaitFonts();
    }
    host::Application application(argc, argv);
    applyProjectRecords();
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString action = arguments.value(0);
    if (action == u"picture"_s && arguments.size() >= 2)
        return showPicture(arguments[1], arguments.value(2) == u"autosize"_s);

    host::FaultPlan faults;
    FrmHelp window;
    support::BoxAnswerer answerer;
    if (action == u"exit"_s) {
        QTimer::singleShot(0, &window, [&] { window.findChild<QPushButton *>(u"Command4"_s)->click(); });
    } else if (action == u"close"_s) {
        QTimer::singleShot(0, &window, [&] { window.close(); });
    } else if (action == u"fail"_s && arguments.size() == 3) {
        faults.failOn(arguments[1], host::Operation(arguments[2].toInt()));
    } else if (ahead) {
        QTimer::singleShot(0, &window, [&] {
            if (QTest::qWaitForWindowExposed(&window))
                window.repaint();
            std::printf("left: %s\n", qPrintable(startUp.untaken().join(u", "_s)));
            window.close();
        });
    } else if (action == u"place"_s) {
        QTimer::singleShot(0, &window, [&] { printPlace(window, arguments.value(1) == u"framed"_s); });
    } else {
        std::fprintf(stderr,
                     "usage: driver exit | close | fail TARGET OPERATION | place [framed]"
                     " | picture FILE [autosize] | ahead [fonts-first]\n");
        return 64;
    }
    const int status = host::run(window);
    if (action != u"place"_s && !ahead)
        std::printf("window %s\n", window.windowHandle() ? "shown" : "never shown");
    return status;
}
