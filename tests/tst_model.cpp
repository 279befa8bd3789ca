#include "support.h"
#include "window/frmhelp.h"

class TestModel : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(TestModel)
#include "tst_model.moc"
