#include "support.h"
#include "window/frmhelp.h"

class TestGallery : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(TestGallery)
#include "tst_gallery.moc"
