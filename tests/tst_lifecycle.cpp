// How the program's process ends: "Exit" and closing the window end it with
// status 0; a failed operation in Load ends it, reported, before the window
// ever shows; with nowhere to show a window it says so and ends at once; a
// built-in picture that cannot be read stops it.
#include "host/control.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using host::Operation;

class TestLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void processEnds_data();
    void processEnds();
    void needsGraphicalSession_data();
    void needsGraphicalSession();
    void unreadablePictureStops_data();
    void unreadablePictureStops();

private:
    QTemporaryDir m_files;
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

void TestLifecycle::needsGraphicalSession_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("session");
    QTest::addColumn<bool>("refused");

    const QString program = QStringLiteral(QUORVEL_PROGRAM);
    const QString driver = QStringLiteral(QUORVEL_DRIVER);
    const QStringList exit{u"exit"_s};
    QTest::newRow("nothing at all") << program << QStringList() << QStringList() << true;
    // Displays that are named but not there: Qt itself then fails to connect,
    // which shows that the program let it try.
    QTest::newRow("X display") << driver << exit << QStringList{u"DISPLAY=:987"_s} << false;
    QTest::newRow("Wayland display") << driver << exit
                                     << QStringList{u"WAYLAND_DISPLAY=quorvel-no-such-display"_s} << false;
    QTest::newRow("platform chosen") << driver << exit << QStringList{u"QT_QPA_PLATFORM=offscreen"_s}
                                     << false;
}

void TestLifecycle::needsGraphicalSession()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, session);
    QFETCH(bool, refused);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &variable : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(variable);
    for (const QString &setting : session)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    QVERIFY2(process.waitForFinished(60000), "the program ends by itself");

    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    const QString line
        = u"Quorvel: needs a graphical desktop session, but neither DISPLAY nor WAYLAND_DISPLAY is set\n"_s;
    if (refused) {
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 1,
                 qPrintable(u"ends with status 1, not by a crash; stderr: "_s + errors));
        QCOMPARE(errors, line);
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
    } else {
        QVERIFY2(!errors.contains(u"graphical desktop session"_s),
                 qPrintable(u"goes on to open the display rather than refuse; stderr: "_s + errors));
    }
}

void TestLifecycle::unreadablePictureStops_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
    QTest::addColumn<bool>("autoSize");
    QTest::addColumn<bool>("readable");

    QImage image(40, 30, QImage::Format_RGB888);
    image.fill(Qt::darkCyan);
    QByteArray bitmap;
    {
        QBuffer buffer(&bitmap);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "BMP"));
    }
    QTest::newRow("sound bitmap") << bitmap << false << true;
    QTest::newRow("sound bitmap, box sized to it") << bitmap << true << true;
    QTest::newRow("pixels cut off") << bitmap.left(bitmap.size() / 2) << false << false;
    QTest::newRow("pixels cut off, box sized to it") << bitmap.left(bitmap.size() / 2) << true << false;
    QTest::newRow("header cut off, box sized to it") << bitmap.left(20) << true << false;
    QTest::newRow("not a bitmap") << QByteArray("GIF89a and then nothing a reader can use") << false << false;
    QTest::newRow("missing") << QByteArray() << false << false;
}

// A damaged picture would otherwise paint as a black box, and a broken build
// would go unnoticed.
void TestLifecycle::unreadablePictureStops()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, autoSize);
    QFETCH(bool, readable);

    QVERIFY(m_files.isValid());
    const QString file = m_files.filePath(QString::fromLatin1(QTest::currentDataTag()) + u".bmp"_s);
    if (!bytes.isEmpty()) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size());
    }
    QStringList arguments{u"picture"_s, file};
    if (autoSize)
        arguments << u"autosize"_s;
    QProcess process;
    process.start(QStringLiteral(QUORVEL_DRIVER), arguments);
    QVERIFY2(process.waitForFinished(60000), "the program ends by itself");
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    const QString message = u"built-in picture %1 cannot be read"_s.arg(file);
    if (readable) {
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY2(!errors.contains(u"cannot be read"_s), qPrintable(errors));
    } else {
        QVERIFY2(process.exitStatus() == QProcess::CrashExit,
                 qPrintable(u"the program stops at once, not with status %1"_s.arg(process.exitCode())));
        QVERIFY2(errors.contains(message), qPrintable(u"expected \"%1\" in: %2"_s.arg(message, errors)));
    }
}

QTEST_GUILESS_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
