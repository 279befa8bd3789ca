#include "support.h"
#include "window/frmhelp.h"

class TestStartScreen : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(TestStartScreen)
#include "tst_start_screen.moc"
