// Runs a command on a private X server of its own, as on a desktop: on Qt's
// xcb platform, with DISPLAY naming the server, which ends with the command.
//
//   xrun PROGRAM [ARGUMENT...]
//
// Ends with the command's status, or with 77, which CTest takes as skipped,
// when there is no Xvfb to start.
#include "xdisplay.h"

#include <QCoreApplication>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int skipped = 77;

int fail(const QString &message)
{
    std::fprintf(stderr, "xrun: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return fail(u"usage: xrun PROGRAM [ARGUMENT...]"_s);
    if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty()) {
        std::fprintf(stderr, "xrun: skipped, Xvfb is not installed\n");
        return skipped;
    }
    const support::XDisplay display(QSize(1280, 1024), false);
    if (!display.missing().isEmpty())
        return fail(display.missing());

    QProcess command;
    command.setProcessChannelMode(QProcess::ForwardedChannels);
    command.setProcessEnvironment(display.environment());
    command.start(arguments.takeFirst(), arguments);
    if (!command.waitForStarted())
        return fail(command.errorString());
    command.waitForFinished(-1);
    if (command.exitStatus() != QProcess::NormalExit)
        return fail(command.program() + u" crashed"_s);
    // A command's own 77 is no skip.
    return command.exitCode() == skipped ? 1 : command.exitCode();
}
