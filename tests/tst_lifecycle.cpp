// How the program's process ends: "Exit" and closing the window end it with
// status 0; a failed operation in Load ends it, reported, before the window
// ever shows.
#include "host/control.h"

#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using host::Operation;

class TestLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void processEnds_data();
    void processEnds();
};

void TestLifecycle::processEnds_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("window");

    const auto fail = [](const char *target, Operation operation) {
        return QStringList{u"fail"_s, QString::fromLatin1(target), QString::number(int(operation))};
    };
    QTest::newRow("Exit") << QStringList{u"exit"_s} << 0 << QString() << u"window shown"_s;
    QTest::newRow("close") << QStringList{u"close"_s} << 0 << QString() << u"window shown"_s;
    QTest::newRow("enabling the timer fails")
        << fail("Timer1", Operation::WriteEnabled) << 1
        << u"Run-time error: setting Enabled of Timer1 failed."_s << u"window never shown"_s;
    QTest::newRow("moving the start screen fails")
        << fail("picMenu", Operation::WriteTop) << 1 << u"Run-time error: setting Top of picMenu failed."_s
        << u"window never shown"_s;
    QTest::newRow("getting the complete-code panel fails")
        << fail("txtAnswer", Operation::GetControl) << 1 << u"Run-time error: getting txtAnswer failed."_s
        << u"window never shown"_s;
}

void TestLifecycle::processEnds()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, report);
    QFETCH(QString, window);

    QProcess process;
    process.start(QStringLiteral(QUORVEL_DRIVER), arguments);
    QVERIFY2(process.waitForFinished(60000), "the program ends by itself");
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    if (report.isEmpty())
        QVERIFY2(!errors.contains(u"Run-time error"_s), qPrintable(errors));
    else
        QVERIFY2(errors.contains(report), qPrintable(errors));
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed(), window);
}

QTEST_GUILESS_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
