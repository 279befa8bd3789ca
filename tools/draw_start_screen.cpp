// Draws the start-screen picture: an imitation of the Quorvel page that lists
// the problems of the set "Introduction", as a learner would meet it in a
// browser. The window lays its own blinking "Problem 1" label and underline
// over the first link of this picture, so that link must sit exactly where the
// label expects it; the program checks that before it saves anything.
//
// Usage: draw_start_screen OUTPUT.bmp   (run with QT_QPA_PLATFORM=offscreen)
//
// Text is drawn without antialiasing and with full hinting, at pixel sizes,
// so the result depends neither on the screen's DPI nor on desktop font
// settings, and the link colours stay exact.

#include "picture.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kWidth = 646;
constexpr int kHeight = 533;

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kBand(136, 136, 221);
const QColor kLink(0, 0, 238);
const QColor kNavy(0, 0, 102);
const QColor kRule(170, 170, 170);
const QColor kButtonFace(212, 208, 200);
const QColor kButtonShadow(128, 128, 128);
const QColor kButtonDarkShadow(64, 64, 64);

const QString kSerif = u"Liberation Serif"_s;
const QString kSans = u"Liberation Sans"_s;
const QString kButtonFont = u"DejaVu Sans"_s;

// The window's label covers this rectangle of the picture; the first link and
// its underline must lie inside it, and nothing else may.
const QRect kLabelRect(QPoint(6, 222), QPoint(86, 242));
const QRect kFirstLinkInk(QPoint(13, 224), QPoint(75, 234));
constexpr int kFirstUnderlineY = 237;
constexpr int kFirstUnderlineLeft = 14;
constexpr int kFirstUnderlineRight = 76;

// Problem rows: the first link's baseline sits one pixel below its ink.
constexpr int kFirstRowBaseline = 235;
constexpr int kRowPitch = 23;
constexpr int kRowCount = 10;
constexpr int kNameX = 13;

constexpr int kTitleBandTop = 4;
constexpr int kTitleBandBottom = 27;
constexpr int kPanelLeft = 320;
constexpr int kPanelBandTop = 30;
constexpr int kPanelBandBottom = 47;

QFont makeFont(const QString &family, int pixelSize, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    return font;
}

// The body text of the page. One extra pixel between words widens
// "Problem 1" to the width of the label that covers it.
QFont bodyFont(bool bold = false)
{
    QFont font = makeFont(kSerif, 16, bold);
    font.setWordSpacing(1);
    return font;
}

void drawLink(QPainter &p, const QFont &font, int x, int baseline, const QString &text,
              const QColor &color = kLink)
{
    p.setFont(font);
    p.setPen(color);
    p.drawText(x, baseline, text);
    // A browser's underline, two pixels under the baseline; drawn by hand
    // so that its ends do not depend on the font's underline metrics.
    const int advance = QFontMetrics(font).horizontalAdvance(text);
    p.fillRect(QRect(QPoint(x + 1, baseline + 2), QPoint(x + advance - 1, baseline + 2)), color);
}

void drawButton(QPainter &p, const QRect &r, const QString &caption, bool upArrow)
{
    p.fillRect(r, kButtonFace);
    // Raised 3D edge, the way the browser drew form buttons.
    p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), kWhite);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), kWhite);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), kButtonDarkShadow);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), kButtonDarkShadow);
    p.fillRect(QRect(r.left() + 1, r.bottom() - 1, r.width() - 2, 1), kButtonShadow);
    p.fillRect(QRect(r.right() - 1, r.top() + 1, 1, r.height() - 2), kButtonShadow);

    const QFont font = makeFont(kButtonFont, 11);
    const QFontMetrics fm(font);
    const int arrowWidth = upArrow ? 11 : 0;
    const int textWidth = fm.horizontalAdvance(caption);
    int x = r.left() + (r.width() - arrowWidth - textWidth) / 2;
    const int baseline = r.top() + (r.height() + fm.capHeight()) / 2;
    if (upArrow) {
        const int tip = baseline - fm.capHeight();
        const QPolygon triangle({QPoint(x + 3, tip), QPoint(x, baseline - 1), QPoint(x + 6, baseline - 1)});
        p.setPen(kBlack);
        p.setBrush(kBlack);
        p.drawPolygon(triangle);
        p.setBrush(Qt::NoBrush);
        x += arrowWidth;
    }
    p.setFont(font);
    p.setPen(kBlack);
    p.drawText(x, baseline, caption);
}

void drawTitleBand(QPainter &p)
{
    p.fillRect(QRect(QPoint(0, kTitleBandTop), QPoint(kWidth - 1, kTitleBandBottom)), kBand);
    p.setFont(makeFont(kSans, 14, true));
    p.setPen(kWhite);
    p.drawText(8, 21, u"Quorvel \u2192 Math 141 Calculus I \u2192 Introduction"_s);
}

void drawSetHeader(QPainter &p)
{
    drawButton(p, QRect(8, 35, 44, 22), u"Up"_s, true);

    p.setFont(makeFont(kSans, 28, true));
    p.setPen(kNavy);
    p.drawText(10, 98, u"Introduction"_s);

    p.setFont(bodyFont());
    p.setPen(kBlack);
    p.drawText(12, 130, u"This set is visible to students."_s);

    drawLink(p, bodyFont(), 12, 158, u"Download a hard copy of this set"_s);
}

struct Column
{
    QString head;
    QString value;
};

void drawProblemTable(QPainter &p)
{
    const QFont headFont = makeFont(kSerif, 14, true);
    const QFontMetrics headMetrics(headFont);
    const QFont cellFont = bodyFont();
    const QFontMetrics cellMetrics(cellFont);
    constexpr int headBaseline = 204;

    p.setFont(headFont);
    p.setPen(kBlack);
    p.drawText(kNameX, headBaseline, u"Name"_s);

    // The numeric columns share what is left between the names and the
    // side panel; every value is centred under its head.
    const QList<Column> columns = {
        {u"Attempts"_s, u"0"_s},
        {u"Remaining"_s, u"unlimited"_s},
        {u"Worth"_s, u"1"_s},
        {u"Status"_s, u"0%"_s},
    };
    constexpr int firstColumnX = 94;
    constexpr int columnGap = 8;
    QList<int> centres;
    int x = firstColumnX;
    for (const Column &column : columns) {
        const int width = headMetrics.horizontalAdvance(column.head);
        p.setFont(headFont);
        p.drawText(x, headBaseline, column.head);
        centres.append(x + width / 2);
        x += width + columnGap;
    }
    p.fillRect(QRect(QPoint(8, 211), QPoint(kPanelLeft - 6, 211)), kRule);

    for (int row = 0; row < kRowCount; ++row) {
        const int baseline = kFirstRowBaseline + row * kRowPitch;
        drawLink(p, cellFont, kNameX, baseline, u"Problem %1"_s.arg(row + 1));
        p.setFont(cellFont);
        p.setPen(kBlack);
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const QString &value = columns.at(i).value;
            p.drawText(centres.at(i) - cellMetrics.horizontalAdvance(value) / 2, baseline, value);
        }
    }
}

void drawBelowList(QPainter &p)
{
    drawButton(p, QRect(12, 469, 110, 23), u"Email instructor"_s, false);
    p.setFont(bodyFont());
    p.setPen(kBlack);
    p.drawText(12, 516, u"This set is visible to students."_s);
}

struct Run
{
    QString text;
    bool bold = false;
};

// Word-wraps runs of body text between left and right, starting on the
// baseline given; returns the baseline of the line after the last one.
// Lines break only at ordinary spaces, so a no-break space keeps a formula or
// a quantity and its unit on one line.
int drawWrapped(QPainter &p, const QList<Run> &runs, int left, int right, int baseline)
{
    const QFont regular = bodyFont();
    const QFont bold = bodyFont(true);
    const int lineHeight = QFontMetrics(regular).lineSpacing();
    const int space = QFontMetrics(regular).horizontalAdvance(u' ') + regular.wordSpacing();
    p.setPen(kBlack);
    int x = left;
    for (const Run &run : runs) {
        const QFont &font = run.bold ? bold : regular;
        const QFontMetrics fm(font);
        p.setFont(font);
        const QStringList words = run.text.split(u' ', Qt::SkipEmptyParts);
        for (const QString &word : words) {
            const int width = fm.horizontalAdvance(word);
            if (x > left && x + width > right) {
                x = left;
                baseline += lineHeight;
            }
            p.drawText(x, baseline, word);
            x += width + space;
        }
    }
    return baseline + lineHeight;
}

void drawSetInfo(QPainter &p)
{
    p.fillRect(QRect(QPoint(kPanelLeft, kPanelBandTop), QPoint(kWidth - 1, kPanelBandBottom)), kBand);
    p.setFont(makeFont(kSans, 13, true));
    p.setPen(kWhite);
    p.drawText(kPanelLeft + 6, 43, u"Set Info"_s);
    const QFont editFont = makeFont(kSans, 12);
    const QString edit = u"edit"_s;
    drawLink(p, editFont, 620 - QFontMetrics(editFont).horizontalAdvance(edit), 42, edit, kWhite);

    constexpr int left = kPanelLeft + 8;
    constexpr int right = kWidth - 10;
    constexpr int indent = 20;
    constexpr int paragraphGap = 6;

    int baseline = drawWrapped(p,
                               {
                                   {u"Welcome to Quorvel. This set is a short demonstration of the kinds of "
                                    u"questions the system can ask you and of the answers it knows how to "
                                    u"check. Nothing here counts toward your grade, so try each problem as "
                                    u"often as you like and look at what the system says back."_s},
                               },
                               left, right, 68);
    baseline += paragraphGap;

    const QList<QList<Run>> examples = {
        {{u"Derivatives."_s, true},
         {u"Type a formula such as 3x^2\u00a0+\u00a02x as your answer. Quorvel checks it at "
          u"many points, so any equivalent form is accepted."_s}},
        {{u"Graphs and limits."_s, true},
         {u"Read values off a graph and say what a function approaches as x nears "
          u"a point, or answer DNE when the limit does not exist."_s}},
        {{u"Anti-derivatives."_s, true},
         {u"Find a function with the given derivative; your answer is right "
          u"whatever constant you add to it."_s}},
        {{u"Answers with units."_s, true},
         {u"Give a speed, a length or a time together with its unit, such as "
          u"9.8\u00a0m/s^2; the system converts between units before it compares."_s}},
        {{u"More graphics."_s, true},
         {u"Match each formula with its picture, and see how a problem can draw "
          u"a fresh graph for every student."_s}},
        {{u"An interactive example."_s, true},
         {u"Drag the point on the curve and watch the tangent line and its slope "
          u"follow as you move it."_s}},
    };
    for (qsizetype i = 0; i < examples.size(); ++i) {
        p.setFont(bodyFont());
        p.setPen(kBlack);
        p.drawText(left, baseline, u"%1."_s.arg(i + 1));
        baseline = drawWrapped(p, examples.at(i), left + indent, right, baseline) + paragraphGap;
    }
}

bool sameColor(QRgb pixel, const QColor &color)
{
    return qRed(pixel) == color.red() && qGreen(pixel) == color.green() && qBlue(pixel) == color.blue();
}

// The window's label and line are placed in fixed units over this picture,
// so a first link that drifted by a pixel would show beside them.
bool firstLinkFitsLabel(const QImage &image)
{
    QRect ink;
    for (int y = kLabelRect.top(); y <= kLabelRect.bottom(); ++y) {
        for (int x = kLabelRect.left(); x <= kLabelRect.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (y == kFirstUnderlineY) {
                const bool onLine = x >= kFirstUnderlineLeft && x <= kFirstUnderlineRight;
                if (!sameColor(pixel, onLine ? kLink : kWhite)) {
                    std::fprintf(stderr, "draw_start_screen: underline wrong at (%d, %d)\n", x, y);
                    return false;
                }
                continue;
            }
            if (sameColor(pixel, kWhite))
                continue;
            if (!sameColor(pixel, kLink)) {
                std::fprintf(stderr, "draw_start_screen: stray colour at (%d, %d)\n", x, y);
                return false;
            }
            ink |= QRect(x, y, 1, 1);
        }
    }
    if (ink != kFirstLinkInk) {
        std::fprintf(stderr, "draw_start_screen: first link ink at x %d..%d, y %d..%d\n", ink.left(),
                     ink.right(), ink.top(), ink.bottom());
        return false;
    }
    return true;
}

QImage drawStartScreen()
{
    QImage image = picture::canvas(kWidth, kHeight, QImage::Format_RGB888);
    image.fill(kWhite);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        drawTitleBand(p);
        drawSetHeader(p);
        drawProblemTable(p);
        drawBelowList(p);
        drawSetInfo(p);
    }
    return firstLinkFitsLabel(image) ? image : QImage();
}

} // namespace

int main(int argc, char *argv[])
{
    const auto fonts = [] {
        return QList<QFont>{makeFont(kSerif, 16), makeFont(kSans, 16), makeFont(kButtonFont, 16)};
    };
    return picture::run(argc, argv, fonts, drawStartScreen);
}
