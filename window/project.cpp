#include "project.h"
#include "version.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

QString applicationTitle()
{
    return u"Quorvel"_s;
}

void applyProjectRecords()
{
    // The name, not a display name: Qt appends a display name to every window
    // title, and the window's caption must stand alone.
    QCoreApplication::setApplicationName(applicationTitle());
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
}
