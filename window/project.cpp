#include "project.h"
#include "version.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

void applyProjectRecords()
{
    // The name, not a display name: Qt appends a display name to every window
    // title, and the window's caption must stand alone.
    QCoreApplication::setApplicationName(u"Quorvel"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
}
