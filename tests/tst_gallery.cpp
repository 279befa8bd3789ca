// The gallery: the picture of the sample problem, the complete code beneath
// it, and the clicks on "Gallery", "View Code" and the picture that show and
// hide them.
#include "host/widgets.h"
#include "support.h"
#include "window/frmhelp.h"
#include "window/project.h"

#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QtEndian>

using namespace Qt::Literals::StringLiterals;
using namespace support;
using host::Operation;

namespace {

enum class Gallery { Closed, Picture, PictureAndCode };

// How a line of the complete code must read: whole, as code followed by a
// comment of our own, or with only a part fixed.
enum class Match { Whole, ThenComment, Contains };

// Builds the state text used in failure messages; for example, describe(true, false) gives
// "gallery shown, complete code hidden".
QString describe(bool gallery, bool code)
{
    return u"gallery %1, complete code %2"_s.arg(gallery ? u"shown"_s : u"hidden"_s,
                                                 code ? u"shown"_s : u"hidden"_s);
}

// A file that cannot be opened yields an empty array rather than an error, so callers check for
// emptiness or an exact size to turn a missing resource into a failure.
QByteArray resource(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Lines as stored, each with its CR LF taken off; a line left without one
// stays as it is, so the caller can tell.
QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    // Splitting "a\r\nb\r\n" on LF gives "a\r", "b\r" and an empty last piece. That piece is
    // dropped so a final CR LF adds no line, and the loop then chops each CR, leaving "a" and "b".
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

// The first non-blank character decides, so an indented comment counts as a comment, while code
// followed by a comment counts as code.
bool isComment(const QByteArray &line)
{
    return line.trimmed().startsWith('#');
}

// QImage::pixel returns ARGB, so the opaque alpha byte is part of the value compared.
constexpr QRgb panelGrey = 0xFFE8E8E8; // 232, 232, 232

} // namespace

// The slots drive the window with real clicks at the places placeOf names, or set the state
// directly with setState. They then read picGallery's and txtAnswer's own hidden flags to tell
// which of the three states the window is in.
class TestGallery : public WindowTest
{
    Q_OBJECT

private slots:

    void transitions_data();
    void transitions();
    void viewCodeTogglesOnce_data();
    void viewCodeTogglesOnce();
    void codeNeverShowsWithoutGallery();
    void completeCode_data();
    void completeCode();
    void quotedLines_data();
    void quotedLines();
    void pictureFile();
    void galleryShowsPicture();
    void typedTextSurvives_data();
    void typedTextSurvives();
    void failureWhileToggling_data();
    void failureWhileToggling();

private:
    // Unknown names stop the whole run through qFatal, so a misspelt place in a data row fails
    // loudly instead of clicking somewhere arbitrary.
    QPoint placeOf(const QString &place) const;
    void click(const QString &place);
    void setState(Gallery state);
};

// The places clicked, by what the learner sees there.
QPoint TestGallery::placeOf(const QString &place) const
{
    // The centre is mapped into window coordinates, so the click follows a control wherever it
    // currently lies.
    const auto centreOf = [this](const QString &key) {
        QWidget *target = widget(key);
        return target->mapTo(m_window.get(), target->rect().center());
    };
    if (place == u"Gallery"_s)
        return centreOf(u"cmdGallery"_s);
    if (place == u"Menu"_s)
        return centreOf(u"cmdMenu"_s);
    if (place == u"View Code"_s)
        return centreOf(u"cmdViewGallereyCode"_s);
    // These three places are fixed positions handed to pixel rather than a control's centre,
    // because they name parts of the picture box, not whole controls.
    if (place == u"the gallery"_s)
        return pixel(3000, 1500); // its upper left part, clear of the button
    if (place == u"the gallery's strip"_s)
        return pixel(10500, 2000); // beyond the start screen's right edge
    if (place == u"the gallery's lower edge"_s)
        return pixel(5000, 3360); // where the complete code overlaps it
    qFatal("no place named %s", qPrintable(place));
}

// The click goes to whatever control lies on top at that point, not to a chosen widget; this is
// why transitions first asks controlAt what the point reaches.
void TestGallery::click(const QString &place)
{
    clickAt(*m_window, placeOf(place));
}

// Sets the state without clicks. picGallery is shown for Picture and PictureAndCode, and txtAnswer
// only for PictureAndCode.
void TestGallery::setState(Gallery state)
{
    m_window->control(u"picGallery"_s).setVisible(state == Gallery::Closed ? host::False : host::True);
    m_window->control(u"txtAnswer"_s).setVisible(state == Gallery::PictureAndCode ? host::True : host::False);
}

// Each row holds whether the start screen covers the window, the state before, the place clicked,
// the control expected under that place, and the state after the click.
void TestGallery::transitions_data()
{
    QTest::addColumn<bool>("startScreen");
    QTest::addColumn<Gallery>("from");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("reaches"); // the control the click lands on; empty for the window itself
    QTest::addColumn<Gallery>("to");

    using enum Gallery;
    // Names arrive as Latin-1 literals and are turned into QString here, so that each row fits in
    // one call.
    const auto row = [](const char *name, bool startScreen, Gallery from, const char *place,
                        const char *reaches, Gallery to) {
        QTest::newRow(name) << startScreen << from << QString::fromLatin1(place)
                            << QString::fromLatin1(reaches) << to;
    };
    row("closed: Gallery shows the picture alone", false, Closed, "Gallery", "cmdGallery", Picture);
    row("picture: Gallery closes it", false, Picture, "Gallery", "cmdGallery", Closed);
    row("picture and code: Gallery closes both", false, PictureAndCode, "Gallery", "cmdGallery", Closed);
    row("picture: View Code shows the code", false, Picture, "View Code", "cmdViewGallereyCode",
        PictureAndCode);
    row("picture and code: View Code hides the code", false, PictureAndCode, "View Code",
        "cmdViewGallereyCode", Picture);
    row("picture: the gallery shows the code", false, Picture, "the gallery", "picGallery", PictureAndCode);
    row("picture and code: the gallery hides the code", false, PictureAndCode, "the gallery", "picGallery",
        Picture);
    // With the gallery closed, View Code is hidden with it, so its place reaches the window itself
    // and the click changes nothing.
    row("closed: nothing where View Code would be", false, Closed, "View Code", "", Closed);
    // At the gallery's lower edge the code box lies on top, so the click lands on txtAnswer and
    // must leave both shown.
    row("picture and code: the code's own edge is no gallery", false, PictureAndCode,
        "the gallery's lower edge", "txtAnswer", PictureAndCode);
    // With picMenu showing, the Gallery button and the strip beyond picMenu's right edge stay
    // reachable. View Code lies under picMenu, so its click reaches picMenu and changes nothing.
    row("start screen, closed: Gallery still opens it", true, Closed, "Gallery", "cmdGallery", Picture);
    row("start screen, picture and code: Gallery closes both", true, PictureAndCode, "Gallery", "cmdGallery",
        Closed);
    row("start screen, picture: the strip shows the code", true, Picture, "the gallery's strip", "picGallery",
        PictureAndCode);
    row("start screen, picture and code: the strip hides the code", true, PictureAndCode,
        "the gallery's strip", "picGallery", Picture);
    row("start screen, picture: View Code lies beneath it", true, Picture, "View Code", "picMenu", Picture);
}

void TestGallery::transitions()
{
    QFETCH(bool, startScreen);
    QFETCH(Gallery, from);
    QFETCH(QString, place);
    QFETCH(QString, reaches);
    QFETCH(Gallery, to);

    // The start screen is set before the gallery state, so that controlAt below sees the final
    // stacking.
    m_window->control(u"picMenu"_s).setVisible(startScreen ? host::True : host::False);
    setState(from);
    // What lies under the place is checked before the click, so a wrong end state can be told
    // apart from a click that landed on the wrong control.
    const QString hit = controlAt(*m_window, placeOf(place));
    QVERIFY2(hit == reaches,
             qPrintable(u"a click on %1 reaches '%2', expected '%3'"_s.arg(place, hit, reaches)));

    click(place);

    // isHidden reads each control's own Visible setting, independent of whether its parents show.
    const bool gallery = !widget(u"picGallery"_s)->isHidden();
    const bool code = !widget(u"txtAnswer"_s)->isHidden();
    QVERIFY2(gallery == (to != Gallery::Closed) && code == (to == Gallery::PictureAndCode),
             qPrintable(u"now %1"_s.arg(describe(gallery, code))));
    // isVisibleTo(m_window) holds only when the button and every ancestor up to the window are
    // unhidden, so View Code follows the gallery it sits on.
    QVERIFY2(widget(u"cmdViewGallereyCode"_s)->isVisibleTo(m_window.get()) == gallery,
             "View Code shows and hides with the gallery");
    // A click that opened or closed the start screen as a side effect fails here.
    QVERIFY2(!widget(u"picMenu"_s)->isHidden() == startScreen, "the start screen stays as it was");
    QVERIFY2(!m_window->ended(), "no failure reached the error report");
}

// The button sits on the gallery: its click must not also count as one on the
// gallery, or the two toggles would cancel out.
void TestGallery::viewCodeTogglesOnce_data()
{
    QTest::addColumn<bool>("codeBefore");
    QTest::addColumn<int>("key"); // 0 for a mouse click

    // Space and Return press the focused button. Each key is tried once, with one code state.
    QTest::newRow("mouse, code hidden") << false << 0;
    QTest::newRow("mouse, code shown") << true << 0;
    QTest::newRow("Space, code hidden") << false << int(Qt::Key_Space);
    QTest::newRow("Return, code shown") << true << int(Qt::Key_Return);
}

void TestGallery::viewCodeTogglesOnce()
{
    QFETCH(bool, codeBefore);
    QFETCH(int, key);

    // The start screen is hidden so that the View Code place reaches the button.
    m_window->control(u"picMenu"_s).setVisible(host::False);
    setState(codeBefore ? Gallery::PictureAndCode : Gallery::Picture);
    auto *button = m_window->findChild<QPushButton *>(u"cmdViewGallereyCode"_s);
    auto *gallery = m_window->findChild<host::PictureBox *>(u"picGallery"_s);
    QVERIFY(button && gallery);
    // Both signals are counted, so one press must give exactly one button click and no gallery
    // click.
    QSignalSpy buttonClicks(button, &QPushButton::clicked);
    QSignalSpy galleryClicks(gallery, &host::PictureBox::clicked);

    if (key == 0) {
        click(u"View Code"_s);
    } else {
        // Key clicks reach the focused widget only in an active window. The Tab reason gives the
        // button focus as if the learner had tabbed to it.
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        button->setFocus(Qt::TabFocusReason);
        QVERIFY(button->hasFocus());
        QTest::keyClick(button, Qt::Key(key));
    }

    QCOMPARE(buttonClicks.size(), 1);
    QVERIFY2(galleryClicks.isEmpty(), "the gallery around the button raised a Click too");
    // One toggle flips the code box, so its hidden flag after the press must equal codeBefore.
    QVERIFY2(widget(u"txtAnswer"_s)->isHidden() == codeBefore, "one press toggles the complete code once");
    QVERIFY(!widget(u"picGallery"_s)->isHidden());
}

// Every sequence of four clicks from the start, among the places that touch
// the gallery and "Menu", which uncovers and covers it: after none of them
// does the complete code show with the gallery hidden.
void TestGallery::codeNeverShowsWithoutGallery()
{
    // Menu is among the places because showing and hiding the start screen changes what lies under
    // the other places.
    const QStringList places{u"Gallery"_s, u"View Code"_s, u"the gallery"_s, u"the gallery's strip"_s,
                             u"Menu"_s};
    const int steps = 4;
    // The count is places to the power of steps: 5^4 = 625 sequences.
    int sequences = 1;
    for (int i = 0; i < steps; ++i)
        sequences *= int(places.size());
    int codeSeen = 0;
    for (int sequence = 0; sequence < sequences; ++sequence) {
        // Each sequence starts from the start screen with the gallery closed, so no state carries
        // over from an earlier sequence.
        m_window->control(u"picMenu"_s).setVisible(host::True);
        setState(Gallery::Closed);
        QStringList done;
        for (int step = 0, rest = sequence; step < steps; ++step, rest /= int(places.size())) {
            // The sequence number is read as four base-5 digits, lowest first. For example, 7
            // gives 2, 1, 0, 0: "the gallery", "View Code", "Gallery", "Gallery".
            const QString &place = places[rest % places.size()];
            click(place);
            done << place;
            const bool gallery = !widget(u"picGallery"_s)->isHidden();
            const bool code = !widget(u"txtAnswer"_s)->isHidden();
            // The check runs after every click rather than only at the end, so a bad state passed
            // through also fails.
            QVERIFY2(gallery || !code,
                     qPrintable(u"after %1: %2"_s.arg(done.join(u", "_s), describe(gallery, code))));
            codeSeen += code ? 1 : 0;
        }
    }
    // Counts steps, across all sequences, at which the code showed.
    QVERIFY2(codeSeen > 0, "some sequence shows the complete code, or the walk proves nothing");
    QVERIFY2(!m_window->ended(), "no failure reached the error report");
}

void TestGallery::completeCode_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("the panel's Text") << u"panel"_s;
    QTest::newRow("the embedded file") << u"file"_s;
}

void TestGallery::completeCode()
{
    QFETCH(QString, source);

    // The embedded file is the reference. For the panel source, the panel's text must equal it
    // byte for byte before the shared checks below run.
    const QByteArray file = resource(u":/complete_code.pg"_s);
    QVERIFY2(!file.isEmpty(), "the complete code is embedded");
    QByteArray bytes = file;
    if (source == u"panel"_s) {
        const QString text = m_window->control(u"txtAnswer"_s).text();
        // Each character is checked for ASCII first, so toLatin1 below cannot lose or change
        // anything.
        for (const QChar c : text)
            QVERIFY2(c.unicode() < 0x80,
                     qPrintable(u"character U+%1 is not ASCII"_s.arg(c.unicode(), 4, 16)));
        bytes = text.toLatin1();
        QVERIFY2(bytes == file, "the panel holds the embedded file unchanged");
    }

    // A CR passes only when an LF follows it, and an LF only when a CR precedes it. So a lone CR
    // or LF fails, as do tabs and bytes of 0x7F and above.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        const bool lineEnd = (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            || (c == '\n' && i > 0 && bytes[i - 1] == '\r');
        QVERIFY2(lineEnd || (c >= 0x20 && c < 0x7F),
                 qPrintable(u"byte %1 at offset %2 is neither printable ASCII nor part of CR LF"_s
                                .arg(int(quint8(c)))
                                .arg(i)));
    }
    QVERIFY2(bytes.endsWith("\r\n"), "the last line ends with CR LF too");

    const QList<QByteArray> lines = linesOf(bytes);
    // The 22 expected empty lines, 34 comments and 31 code lines add up to 87, so every line falls
    // into exactly one class.
    QCOMPARE(lines.size(), 87);

    const QList<int> expectedEmpty{7,  9,  20, 23, 27, 31, 35, 39, 42, 45, 52,
                                   54, 55, 59, 63, 65, 71, 73, 76, 80, 83, 86};
    QList<int> empty;
    int comments = 0;
    int code = 0;
    // Lines are numbered from 1, as an editor shows them, hence the index number - 1.
    for (int number = 1; number <= int(lines.size()); ++number) {
        const QByteArray &line = lines[number - 1];
        if (line.isEmpty())
            empty << number;
        else if (isComment(line))
            ++comments;
        else
            ++code;
    }
    QCOMPARE(empty, expectedEmpty);
    QCOMPARE(comments, 34);
    QCOMPARE(code, 31);

    // The five statements of the setup are indented by seven blanks.
    QList<int> statements;
    for (int number = 36; number <= 53; ++number) {
        const QByteArray &line = lines[number - 1];
        if (line.isEmpty() || isComment(line))
            continue;
        statements << number;
        QVERIFY2(line.size() > 7 && line.startsWith("       ") && line[7] != ' ',
                 qPrintable(u"line %1 is not indented by seven blanks: %2"_s.arg(number).arg(
                     QString::fromLatin1(line))));
    }
    QCOMPARE(statements.size(), 5);
}

void TestGallery::quotedLines_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Match>("match");

    const auto row = [](int number, const QString &text, Match match = Match::Whole) {
        QTest::addRow("line %d", number) << number << text << match;
    };
    // The section banners are nineteen '#' characters.
    const QString banner(19, u'#');
    row(1, u"##DESCRIPTION"_s);
    row(2, u"##KEYWORDS()"_s);
    row(3, u"## Tangent Line, Derivatives"_s);
    row(4, u"## "_s);
    row(5, u"## Authored by Lorne Hadley"_s);
    row(6, u"##ENDDESCRIPTION"_s);
    // ThenComment requires the code, at least one blank, and then '#'.
    row(8, u"DOCUMENT();"_s, Match::ThenComment);
    row(10, u"loadMacros("_s);
    // Contains fixes only part of the line, leaving the rest of the line free.
    row(11, u"\"PGstandard"_s, Match::Contains);
    row(12, u"\"PGcourse"_s, Match::Contains);
    row(13, u"\"MathObjects"_s, Match::Contains);
    row(18, u"#\"source"_s, Match::Contains);
    row(19, u");"_s);
    row(21, u"TEXT(beginproblem());"_s);
    row(22, u"$showPartialCorrectAnswers = 1;"_s);
    row(24, banner);
    row(25, u"#"_s);
    row(26, u"#  Setup"_s);
    row(28, u"$a = random(1,10,1);"_s);
    row(29, u"$c = random(1,10,1);"_s);
    row(30, u"do {$d = random(1,10,1);} until($d != $c);"_s, Match::ThenComment);
    row(32, u"$tag = random(2,6,1);"_s);
    row(33, u"if($tag == 5)"_s, Match::Contains);
    row(34, u"\"pi/$tag\""_s, Match::Contains);
    row(38, u"\"($a*sin(x))/($c*sin(x) + $d*cos(x))\")->reduce"_s, Match::Contains);
    // Whole rows inside the setup include the seven leading blanks, so indentation is compared
    // too.
    row(41, u"       $deriv = $Funct->D;"_s);
    row(44, u"       $m = $deriv->eval(x=>($n->eval));"_s);
    row(51, u"       $b = Compute(($Funct->eval(x=>($n->eval)))-($m)*($n));"_s);
    row(53, u"\"$m*x + $b\""_s, Match::Contains);
    row(56, banner);
    row(57, u"#"_s);
    row(58, u"#  Text"_s);
    row(62, u"Context()->texStrings;"_s);
    row(64, u"BEGIN_TEXT"_s);
    row(66, u"Let \\( f(x) = $Funct \\). $PAR"_s);
    row(67, u"Then \\( f'(x) = \\) \\{$Funct->ans_rule(80)\\}. $PAR"_s);
    row(68,
        u"Write the equation of the tangent line to the graph of \\(y=f(x)\\) at \\( x = $n \\) "
        u"written in the form \\(y=mx+b\\):"_s);
    row(69, u"$BR"_s);
    row(70, u"\\( y = \\) \\{$TangentLine->ans_rule(100)\\}"_s);
    row(72, u"END_TEXT"_s);
    row(75, u"Context()->normalStrings;"_s);
    row(77, banner);
    row(78, u"#"_s);
    row(79, u"#  Answers"_s);
    row(84, u"ANS($deriv->cmp);"_s);
    row(85, u"ANS($TangentLine->cmp);"_s);
    row(87, u"ENDDOCUMENT();"_s, Match::ThenComment);
}

void TestGallery::quotedLines()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    QFETCH(Match, match);

    // Reads the panel rather than the file; completeCode already ties the two together byte for
    // byte.
    const QList<QByteArray> lines = linesOf(m_window->control(u"txtAnswer"_s).text().toLatin1());
    QVERIFY(number <= lines.size());
    const QString line = QString::fromLatin1(lines[number - 1]);
    switch (match) {
    case Match::Whole: QCOMPARE(line, text); break;
    case Match::ThenComment:
        // The rest after the fixed code must start with a blank and, once trimmed, with '#'. So
        // "DOCUMENT();   # x" passes and "DOCUMENT();# x" fails.
        QVERIFY2(line.startsWith(text) && line.mid(text.size()).trimmed().startsWith(u'#')
                     && line.mid(text.size()).startsWith(u' '),
                 qPrintable(u"expected '%1' followed by blanks and a comment, found '%2'"_s.arg(text, line)));
        break;
    case Match::Contains:
        QVERIFY2(line.contains(text), qPrintable(u"expected '%1' in '%2'"_s.arg(text, line)));
        break;
    }
}

// The picture as embedded: a plain 24-bit bitmap of the rendered problem.
void TestGallery::pictureFile()
{
    const QByteArray bytes = resource(u":/gallery.bmp"_s);
    // 433142 is 54 header bytes plus 202 rows of 2144 bytes, as checked again below.
    QCOMPARE(bytes.size(), 433142);
    // The header fields are little-endian integers at fixed offsets in the BMP file header and the
    // info header that follows it.
    const auto u16 = [&bytes](int offset) { return qFromLittleEndian<quint16>(bytes.constData() + offset); };
    const auto u32 = [&bytes](int offset) { return qFromLittleEndian<quint32>(bytes.constData() + offset); };
    const auto s32 = [&bytes](int offset) { return qFromLittleEndian<qint32>(bytes.constData() + offset); };
    QVERIFY2(bytes.startsWith("BM"), "a Windows bitmap");
    // The size stored at offset 2 must match the actual number of bytes.
    QCOMPARE(u32(2), quint32(bytes.size()));
    QCOMPARE(u32(10), quint32(54)); // the pixels follow the two headers directly: no palette
    // 40 is the size of the info header, so the pixels start at 14 + 40 = 54.
    QCOMPARE(u32(14), quint32(40));
    QCOMPARE(s32(18), 714);
    // Width must be 714. Height is compared by absolute value, because a negative height only
    // marks top-down row order.
    QCOMPARE(qAbs(s32(22)), 202);
    // One plane and 24 bits per pixel.
    QCOMPARE(u16(26), quint16(1));
    QCOMPARE(u16(28), quint16(24));
    QCOMPARE(u32(30), quint32(0)); // uncompressed
    // 714 pixels of 3 bytes, padded to a multiple of 4, in each of 202 rows.
    QCOMPARE(qsizetype(54 + 2144 * 202), bytes.size());

    // Decoding through Qt's BMP reader proves the bytes form a readable image.
    const QImage picture = QImage::fromData(bytes, "BMP");
    QCOMPARE(picture.size(), QSize(714, 202));
    // All four corners must be opaque white.
    for (const QPoint corner : {QPoint(0, 0), QPoint(713, 0), QPoint(0, 201), QPoint(713, 201)})
        QVERIFY2(picture.pixel(corner) == 0xFFFFFFFF, "a white margin surrounds the panel");
    qsizetype grey = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            grey += picture.pixel(x, y) == panelGrey ? 1 : 0;
    // More than half of 714 × 202 = 144228 pixels, that is over 72114, must be the panel grey.
    QVERIFY2(grey > picture.width() * picture.height() / 2,
             qPrintable(u"the light grey panel fills the picture; %1 pixels are of its colour"_s.arg(grey)));

    // "View Code" lies over blank panel, hiding nothing of the problem.
    QWidget *button = widget(u"cmdViewGallereyCode"_s);
    // The button's geometry is in the gallery box's coordinates. Shifting it by the border gives
    // picture coordinates, since the picture is drawn from the inner corner, as
    // galleryShowsPicture checks.
    const QRect under = button->geometry().translated(-host::PictureBox::border, -host::PictureBox::border);
    QVERIFY(picture.rect().contains(under));
    for (int y = under.top(); y <= under.bottom(); ++y)
        for (int x = under.left(); x <= under.right(); ++x)
            QVERIFY2(picture.pixel(x, y) == panelGrey,
                     qPrintable(u"the picture beneath View Code is not blank at %1, %2"_s.arg(x).arg(y)));
}

// The box draws the picture at its own size from its inner corner; the box is
// a little larger, and its own background shows in the rest.
void TestGallery::galleryShowsPicture()
{
    // The start screen is hidden so that the Gallery click reaches the button.
    m_window->control(u"picMenu"_s).setVisible(host::False);
    click(u"Gallery"_s);
    auto *gallery = m_window->findChild<host::PictureBox *>(u"picGallery"_s);
    QVERIFY(gallery && !gallery->isHidden());

    const QImage picture(u":/gallery.bmp"_s);
    const QRect inside = gallery->contentsRect();
    QCOMPARE(inside.topLeft(), QPoint(host::PictureBox::border, host::PictureBox::border));
    // The inner area is 3 pixels wider and 11 taller than the picture. Those two strips must show
    // the box's background.
    QCOMPARE(inside.size() - picture.size(), QSize(3, 11));

    // Drawn without the button, so that all of the picture can be compared.
    QImage drawn(gallery->size(), QImage::Format_RGB32);
    // Magenta makes any pixel the box fails to paint stand out.
    drawn.fill(Qt::magenta);
    // Rendering with DrawWindowBackground but without DrawChildren leaves the View Code button out
    // of the image.
    gallery->render(&drawn, {}, {}, QWidget::DrawWindowBackground);

    // QFAIL stops at the first mismatch and names its pixel.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (drawn.pixel(inside.topLeft() + QPoint(x, y)) != picture.pixel(x, y))
                QFAIL(qPrintable(u"the picture's pixel %1, %2 is not drawn at its place"_s.arg(x).arg(y)));

    const QRgb background = gallery->palette().color(QPalette::Window).rgb();
    // The right strip is 3 wide along the whole inner height, and the lower strip 11 tall along
    // the whole inner width; they overlap in the corner.
    const QRect right(inside.left() + picture.width(), inside.top(), 3, inside.height());
    const QRect below(inside.left(), inside.top() + picture.height(), inside.width(), 11);
    for (const QRect &strip : {right, below})
        for (int y = strip.top(); y <= strip.bottom(); ++y)
            for (int x = strip.left(); x <= strip.right(); ++x)
                if (drawn.pixel(x, y) != background)
                    QFAIL(qPrintable(u"the box's background is missing at %1, %2"_s.arg(x).arg(y)));
}

// Nothing reads the panel and nothing restores its stored text: what the
// learner did to it stays through hiding and showing.
void TestGallery::typedTextSurvives_data()
{
    // Each edit is a recorded list of key events, replayed on the panel itself.
    QTest::addColumn<QTestEventList>("edit");
    QTest::addColumn<QStringList>("hideAndShow");

    QTestEventList typed;
    typed.addKeyClicks(u"my note"_s);
    typed.addKeyClick(Qt::Key_Return);
    QTestEventList deleted;
    deleted.addKeyClick(Qt::Key_A, Qt::ControlModifier);
    deleted.addKeyClick(Qt::Key_Delete);

    // Gallery closes both and, clicked again, reopens the picture alone, so View Code is needed to
    // show the code again.
    const QStringList throughGallery{u"Gallery"_s, u"Gallery"_s, u"View Code"_s};
    QTest::newRow("typed, gallery closed and opened") << typed << throughGallery;
    // View Code and the gallery click are each toggles, so two clicks hide the code and show it
    // again.
    QTest::newRow("typed, View Code twice") << typed << QStringList{u"View Code"_s, u"View Code"_s};
    QTest::newRow("all deleted, gallery closed and opened") << deleted << throughGallery;
    QTest::newRow("all deleted, the gallery clicked twice")
        << deleted << QStringList{u"the gallery"_s, u"the gallery"_s};
}

void TestGallery::typedTextSurvives()
{
    QFETCH(QTestEventList, edit);
    QFETCH(QStringList, hideAndShow);

    m_window->control(u"picMenu"_s).setVisible(host::False);
    // These two clicks reach PictureAndCode through the learner's own path rather than through
    // setState.
    click(u"Gallery"_s);
    click(u"View Code"_s);
    QWidget *panel = widget(u"txtAnswer"_s);
    QVERIFY(!panel->isHidden());
    const QString stored = m_window->control(u"txtAnswer"_s).text();

    // The click gives the panel focus before the recorded keys are replayed on it.
    clickOn(*m_window, u"txtAnswer"_s);
    edit.simulate(panel);
    const QString edited = m_window->control(u"txtAnswer"_s).text();
    // If the edit left the text unchanged, the final comparison would prove nothing.
    QVERIFY2(edited != stored, "the edit changed the panel");

    for (const QString &place : hideAndShow)
        click(place);
    QVERIFY2(!panel->isHidden(), "the complete code shows again");
    QCOMPARE(m_window->control(u"txtAnswer"_s).text(), edited);
}

// A failed read or write goes to the standard error report, and the steps
// after it do not run.
void TestGallery::failureWhileToggling_data()
{
    // Each row holds the state before, the place clicked, the control and operation made to fail,
    // and the visibility expected afterwards.
    QTest::addColumn<Gallery>("from");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("target");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<bool>("galleryAfter");
    QTest::addColumn<bool>("codeAfter");

    using enum Gallery;
    // Reading fails before any write, so both stay shown.
    QTest::newRow("Gallery: reading the gallery's Visible fails")
        << PictureAndCode << u"Gallery"_s << u"picGallery"_s << Operation::ReadVisible << true << true;
    QTest::newRow("Gallery: writing the gallery's Visible fails")
        << PictureAndCode << u"Gallery"_s << u"picGallery"_s << Operation::WriteVisible << true << true;
    QTest::newRow("Gallery: opening fails")
        << Closed << u"Gallery"_s << u"picGallery"_s << Operation::WriteVisible << false << false;
    // The gallery is already hidden when hiding the code fails, which shows that the gallery is
    // written first and that the step after the failure does not run.
    QTest::newRow("Gallery: hiding the code fails after the gallery closed")
        << PictureAndCode << u"Gallery"_s << u"txtAnswer"_s << Operation::WriteVisible << false << true;
    QTest::newRow("View Code: reading the code's Visible fails")
        << Picture << u"View Code"_s << u"txtAnswer"_s << Operation::ReadVisible << true << false;
    // The gallery click's failed write to txtAnswer leaves the code shown.
    QTest::newRow("the gallery: writing the code's Visible fails")
        << PictureAndCode << u"the gallery"_s << u"txtAnswer"_s << Operation::WriteVisible << true << true;
}

void TestGallery::failureWhileToggling()
{
    QFETCH(Gallery, from);
    QFETCH(QString, place);
    QFETCH(QString, target);
    QFETCH(Operation, operation);
    QFETCH(bool, galleryAfter);
    QFETCH(bool, codeAfter);

    m_window->control(u"picMenu"_s).setVisible(host::False);
    setState(from);
    // The failure is set up before the click, so the handlers run by the click meet it.
    m_faults->failOn(target, operation);
    // The answerer exists across the click and is passed to errorReportFaults. Any text that call
    // returns is used as the failure message.
    BoxAnswerer answerer;
    click(place);

    const QString report = errorReportFaults(*m_window, answerer, target, operation);
    QVERIFY2(report.isEmpty(), qPrintable(report));

    const bool gallery = !widget(u"picGallery"_s)->isHidden();
    const bool code = !widget(u"txtAnswer"_s)->isHidden();
    QVERIFY2(
        gallery == galleryAfter && code == codeAfter,
        qPrintable(u"now %1, expected %2"_s.arg(describe(gallery, code), describe(galleryAfter, codeAfter))));
}

QTEST_MAIN(TestGallery)
#include "tst_gallery.moc"
