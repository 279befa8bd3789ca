// A bare window with one line of text in it: what the first text on screen
// costs any Qt window, before anything of ours. Against the bare window it
// shows the share of a start-up that belongs to the fonts.
#include "first_frame.h"

#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    FirstFrameApplication<> application(argc, argv);
    QWidget window;
    window.resize(872, 522);
    new QLabel(QStringLiteral("Problem 1"), &window);
    window.show();
    return QApplication::exec();
}
