// The floor of the toolkit: an empty Qt window with the same client area as
// the program's, under the same application object that stops at the first
// frame.
#include "first_frame.h"

#include <QWidget>

int main(int argc, char *argv[])
{
    FirstFrameApplication<> application(argc, argv);
    QWidget window;
    window.resize(872, 522);
    window.show();
    return QApplication::exec();
}
