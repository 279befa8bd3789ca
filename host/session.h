// Whether the program can open its window at all.
#pragma once

#include <QApplication>

namespace host {

// True when there is a display server to talk to, or a platform chosen
// explicitly (the tests choose "offscreen"). Otherwise says in one line on
// stderr that a graphical session is needed, and returns false: left to
// itself, Qt would abort with advice to reinstall the program.
bool hasGraphicalSession(const char *program);

// Holds Qt's messages back while the application object is made, so that a
// failure to open the platform ends the program as plainly as the lack of a
// session does.
class PlatformWatch
{
protected:
    explicit PlatformWatch(const char *program);
    void release();
};

// The application object. Should Qt find no platform that it can open a window
// on, as with a display that is named but cannot be reached, the program says
// so in one line naming the display and ends with status 1, where Qt would
// abort with advice to reinstall it. Qt's other messages while it starts are
// passed on once it has.
class Application : private PlatformWatch, public QApplication
{
public:
    Application(int &argc, char **argv);
};

} // namespace host
