#include "support.h"
#include "window/frmhelp.h"

class TestSnippets : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(TestSnippets)
#include "tst_snippets.moc"
