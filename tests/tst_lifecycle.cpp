// How the program's process starts and ends: "Exit" and closing the window
// end it with status 0; a failed operation in Load ends it, reported, before
// the window ever shows; with nowhere to show a window it says so and ends at
// once; a built-in picture that cannot be read stops it. And where the window
// first shows, on screens of several sizes, with and without a window manager.
#include "host/control.h"
#include "xdisplay.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <tuple>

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
    void workAheadIsTaken_data();
    void workAheadIsTaken();
    void fontSetUpReadsSettledLocale_data();
    void fontSetUpReadsSettledLocale();
    void windowShowsCentred_data();
    void windowShowsCentred();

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
    // The start-up's work on other threads must leave Qt's own start-up as it
    // was: Qt still takes the thread that runs main for its main thread.
    QVERIFY2(!errors.contains(u"not created in the main() thread"_s), qPrintable(errors));
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed(), window);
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

namespace {

// The driver's environment for the start-up's work ahead: no start-up
// notification from a launcher, a UTF-8 locale unless the row sets another,
// and the row's settings.
QProcessEnvironment startUpEnvironment(const QStringList &settings)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &variable :
         {u"LC_ALL"_s, u"LC_NUMERIC"_s, u"LC_CTYPE"_s, u"DESKTOP_STARTUP_ID"_s, u"XDG_ACTIVATION_TOKEN"_s})
        environment.remove(variable);
    environment.insert(u"LANG"_s, u"C.UTF-8"_s);
    for (const QString &setting : settings)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    return environment;
}

} // namespace

// What the start-up prepares on other threads while Qt starts is all taken by
// the window by its first frame; and fontconfig is not set up ahead where Qt's
// start-up changes the environment or the locale, which it reads and which
// another thread may not read meanwhile.
void TestLifecycle::workAheadIsTaken_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("ahead");

    // The pictures read neither the environment nor the locale; fontconfig reads both.
    const QString pictures = u"picture :/start_screen.bmp, size of :/video_still.bmp"_s;
    QTest::newRow("UTF-8 session") << QStringList() << u"fonts, "_s + pictures;
    QTest::newRow("a launcher's start-up notification")
        << QStringList{u"DESKTOP_STARTUP_ID=launcher-1_TIME0"_s} << pictures;
    QTest::newRow("a Wayland activation token") << QStringList{u"XDG_ACTIVATION_TOKEN=token-1"_s} << pictures;
    QTest::newRow("a locale that is not UTF-8") << QStringList{u"LANG=C"_s} << pictures;
}

void TestLifecycle::workAheadIsTaken()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, ahead);

    QProcess process;
    process.setProcessEnvironment(startUpEnvironment(settings));
    process.start(QStringLiteral(QUORVEL_DRIVER), {u"ahead"_s});
    QVERIFY2(process.waitForFinished(60000), "the program ends by itself");
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(errors));
    const QStringList lines = QString::fromLocal8Bit(process.readAllStandardOutput()).split(u'\n');
    QVERIFY2(lines.size() >= 2, qPrintable(errors));
    QCOMPARE(lines[0], u"ahead: "_s + ahead);
    QVERIFY2(lines[1] == u"left: "_s,
             qPrintable(u"the window did not take what was prepared for it: "_s + lines[1].mid(6)));
}

// fontconfig reads the numbers of its configuration by the locale's decimal
// point. Its set-up runs on another thread while Qt starts, and Qt's start-up
// sets the locale from the environment: the set-up must run under that locale
// from its start, not under the C locale a program begins in. A number written
// with a decimal comma reads only under a locale with one, so the set-up's
// complaint shows which locale it read by.
void TestLifecycle::fontSetUpReadsSettledLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("readable");

    QTest::newRow("decimal comma") << u"de_DE.UTF-8"_s << true;
    // The same number under a decimal point: the complaint that shows the probe works.
    QTest::newRow("decimal point") << u"C.UTF-8"_s << false;
}

void TestLifecycle::fontSetUpReadsSettledLocale()
{
    QFETCH(QString, locale);
    QFETCH(bool, readable);

    QVERIFY(m_files.isValid());
    const QString locales = m_files.filePath(u"locales"_s);
    if (!QFile::exists(locales + u"/de_DE.UTF-8/LC_NUMERIC"_s)) {
        QVERIFY(QDir().mkpath(locales));
        QProcess localedef;
        localedef.start(u"localedef"_s,
                        {u"-i"_s, u"de_DE"_s, u"-f"_s, u"UTF-8"_s, locales + u"/de_DE.UTF-8"_s});
        QVERIFY2(localedef.waitForFinished(60000) && QFile::exists(locales + u"/de_DE.UTF-8/LC_NUMERIC"_s),
                 qPrintable(u"localedef builds de_DE.UTF-8 (from Debian's locales package): "_s
                            + QString::fromLocal8Bit(localedef.readAllStandardError())));
    }
    const QString configuration = m_files.filePath(u"fonts.conf"_s);
    {
        QFile file(configuration);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="pattern">
    <test name="family"><string>quorvel-no-such-face</string></test>
    <edit name="size" mode="assign"><double>1,5</double></edit>
  </match>
</fontconfig>
)");
    }

    QProcess process;
    process.setProcessEnvironment(startUpEnvironment(
        {u"LOCPATH="_s + locales, u"LANG="_s + locale, u"FONTCONFIG_FILE="_s + configuration}));
    // fonts-first: the set-up ends before Qt starts, so it reads by whichever
    // locale was in force when it began, whatever the timing.
    process.start(QStringLiteral(QUORVEL_DRIVER), {u"ahead"_s, u"fonts-first"_s});
    QVERIFY2(process.waitForFinished(60000), "the program ends by itself");
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(errors));
    QVERIFY2(process.readAllStandardOutput().startsWith("ahead: fonts"), "fontconfig is set up ahead");
    const bool complained = errors.contains(u"\"1,5\": not a valid double"_s);
    if (readable)
        QVERIFY2(!complained,
                 qPrintable(u"the set-up read its configuration by another locale than "_s + locale + u": "_s
                            + errors));
    else
        QVERIFY2(complained,
                 qPrintable(u"expected fontconfig to refuse 1,5 under "_s + locale + u": "_s + errors));
}

using support::XDisplay;

// Without a display to open a window on, the program says so in one line and
// ends with status 1, whatever is missing: no session at all, or a display or
// platform that is named but cannot be reached. Qt would abort with advice to
// reinstall the program.
void TestLifecycle::needsGraphicalSession_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("session"); // "X" for a real X server of our own
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said"); // all of stderr, if the program refuses
    QTest::addColumn<QString>("output");

    const QString program = QStringLiteral(QUORVEL_PROGRAM);
    const QString driver = QStringLiteral(QUORVEL_DRIVER);
    const QStringList exit{u"exit"_s};
    QTest::newRow("nothing at all")
        << program << QStringList() << QStringList() << 1
        << u"Quorvel: needs a graphical desktop session, but neither DISPLAY nor WAYLAND_DISPLAY is set\n"_s
        << QString();
    QTest::newRow("an X display that is not there")
        << program << QStringList() << QStringList{u"DISPLAY=:987"_s} << 1
        << u"Quorvel: cannot open a window on DISPLAY=:987\n"_s << QString();
    QTest::newRow("a Wayland display that is not there")
        << program << QStringList() << QStringList{u"WAYLAND_DISPLAY=quorvel-no-such-display"_s} << 1
        << u"Quorvel: cannot open a window on WAYLAND_DISPLAY=quorvel-no-such-display\n"_s << QString();
    QTest::newRow("a platform that does not exist")
        << program << QStringList() << QStringList{u"QT_QPA_PLATFORM=quorvel-no-such-platform"_s} << 1
        << u"Quorvel: cannot open a window on QT_QPA_PLATFORM=quorvel-no-such-platform\n"_s << QString();
    QTest::newRow("a platform chosen") << driver << exit << QStringList{u"QT_QPA_PLATFORM=offscreen"_s} << 0
                                       << QString() << u"window shown"_s;
    QTest::newRow("an X display that is there")
        << driver << exit << QStringList{u"X"_s} << 0 << QString() << u"window shown"_s;
}

void TestLifecycle::needsGraphicalSession()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, session);
    QFETCH(int, status);
    QFETCH(QString, said);
    QFETCH(QString, output);

    std::optional<XDisplay> display;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (session == QStringList{u"X"_s}) {
        display.emplace(QSize(1280, 1024), false);
        if (!display->missing().isEmpty())
            QSKIP(qPrintable(display->missing()));
        environment = display->environment();
    } else {
        for (const QString &variable : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
            environment.remove(variable);
        for (const QString &setting : session)
            environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    QVERIFY2(process.waitForFinished(60000), "the program ends by itself");

    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == status,
             qPrintable(u"expected status %1, not a crash; stderr: "_s.arg(status) + errors));
    if (!said.isEmpty())
        QCOMPARE(errors, said);
    else
        QVERIFY2(!errors.contains(u"Quorvel:"_s), qPrintable(u"refused to start: "_s + errors));
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed(), output);
}

void TestLifecycle::windowShowsCentred_data()
{
    QTest::addColumn<QString>("offscreen"); // the offscreen platform's screens, or empty for a real X server
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("windowManager");

    QTest::newRow("offscreen, desktop-sized") << u"offscreen.json"_s << QSize(1280, 1024) << false;
    QTest::newRow("offscreen, smaller than the window")
        << u"offscreen-small.json"_s << QSize(800, 600) << false;
    QTest::newRow("X, desktop-sized") << QString() << QSize(1280, 1024) << false;
    QTest::newRow("X, smaller than the window") << QString() << QSize(800, 600) << false;
    QTest::newRow("X with openbox, desktop-sized") << QString() << QSize(1280, 1024) << true;
    QTest::newRow("X with openbox, smaller than the window") << QString() << QSize(800, 600) << true;
}

// The frame, decorations included, is centred on the screen; a window larger
// than the screen keeps its top-left corner on it, so that nothing at its left
// or top is out of reach.
void TestLifecycle::windowShowsCentred()
{
    QFETCH(QString, offscreen);
    QFETCH(QSize, screen);
    QFETCH(bool, windowManager);

    QProcess process;
    std::optional<XDisplay> display;
    QStringList arguments{u"place"_s};
    if (!offscreen.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s,
                           u"offscreen:configfile=%1/%2"_s.arg(QStringLiteral(QUORVEL_TESTS), offscreen));
        process.setProcessEnvironment(environment);
    } else {
        display.emplace(screen, windowManager);
        if (!display->missing().isEmpty())
            QSKIP(qPrintable(display->missing()));
        process.setProcessEnvironment(display->environment());
        if (windowManager)
            arguments << u"framed"_s;
    }
    process.start(QStringLiteral(QUORVEL_DRIVER), arguments);
    QVERIFY2(process.waitForFinished(60000), "the program ends by itself");
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(errors));
    const QList<QByteArray> words = process.readAllStandardOutput().simplified().split(' ');
    QVERIFY2(words.size() == 10 && words[0] == "frame" && words[5] == "screen", qPrintable(errors));
    const auto rect = [&words](int first) {
        return QRect(words[first].toInt(), words[first + 1].toInt(), words[first + 2].toInt(),
                     words[first + 3].toInt());
    };
    const QRect frame = rect(1);
    const QRect area = rect(6);
    QCOMPARE(area.size(), screen);
    if (windowManager)
        QVERIFY2(frame.height() > 522, "the frame has a title bar");

    const QString where = u"frame at %1,%2 size %3x%4 on %5x%6"_s.arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(area.width())
                              .arg(area.height());
    for (const auto &[start, size, room, axis] :
         {std::tuple(frame.x(), frame.width(), area.width(), "across"),
          std::tuple(frame.y(), frame.height(), area.height(), "down")}) {
        const int centred = std::max(0, (room - size) / 2);
        QVERIFY2(
            std::abs(start - centred) <= 1,
            qPrintable(u"%1: expected it %2 at %3"_s.arg(where, QString::fromLatin1(axis)).arg(centred)));
    }
}

QTEST_GUILESS_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
