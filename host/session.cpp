#include "session.h"

#include <QList>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace host {

namespace {

const char *const sessionVariables[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};

const char *programName(const char *program)
{
    const char *slash = program ? std::strrchr(program, '/') : nullptr;
    return slash ? slash + 1 : program ? program : "";
}

struct HeldMessage
{
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

// Only the main thread makes the application object, and nothing else runs
// Qt code while it does.
QtMessageHandler passedOn = nullptr;
QList<HeldMessage> held;
const char *watchedProgram = "";

// Qt reports a platform that cannot be opened as a fatal error, after its
// plugins' warnings about why; the one line says where the program looked.
void holdWhileStarting(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        QStringList named;
        for (const char *variable : sessionVariables)
            if (!qEnvironmentVariableIsEmpty(variable))
                named << QString::fromLatin1(variable) + u'=' + qEnvironmentVariable(variable);
        std::fprintf(stderr, "%s: cannot open a window on %s\n", watchedProgram,
                     qPrintable(named.join(QStringLiteral(", "))));
        std::_Exit(EXIT_FAILURE);
    }
    held.append({type, context.file, context.function, context.category, context.line, text});
}

} // namespace

bool hasGraphicalSession(const char *program)
{
    // Read before any Qt object exists: the application object is what aborts.
    for (const char *variable : sessionVariables) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    }
    std::fprintf(stderr,
                 "%s: needs a graphical desktop session, but neither DISPLAY nor WAYLAND_DISPLAY is set\n",
                 programName(program));
    return false;
}

PlatformWatch::PlatformWatch(const char *program)
{
    watchedProgram = programName(program);
    passedOn = qInstallMessageHandler(holdWhileStarting);
}

void PlatformWatch::release()
{
    qInstallMessageHandler(passedOn);
    const auto text = [](const QByteArray &kept) { return kept.isNull() ? nullptr : kept.constData(); };
    for (const HeldMessage &message : std::exchange(held, {}))
        passedOn(message.type,
                 QMessageLogContext(text(message.file), message.line, text(message.function),
                                    text(message.category)),
                 message.text);
}

Application::Application(int &argc, char **argv)
    : PlatformWatch(argc > 0 ? argv[0] : nullptr)
    , QApplication(argc, argv)
{
    release();
}

} // namespace host
