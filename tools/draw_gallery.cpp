// Draws the gallery picture: the sample tangent-line problem as the homework
// system shows it to a student, with f(x) = 4 sin(x) / (10 sin(x) + 2 cos(x))
// and the point x = pi/3.
//
// Usage: draw_gallery OUTPUT.bmp   (run with QT_QPA_PLATFORM=offscreen)
//
// The mathematics is laid out with a small subset of TeX's rules (atom
// classes with their inter-atom spacing, italic correction, built-up
// fractions in script size around the math axis), because the system sets
// its formulas with TeX and a picture of it should read the same way.

#include "picture.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kImageWidth = 714;
constexpr int kImageHeight = 202;

// The white page around the problem, then the problem's frame.
constexpr int kMargin = 6;
constexpr int kPadding = 11;
const QColor kPage(255, 255, 255);
const QColor kPanel(232, 232, 232);
const QColor kFrameDark(160, 160, 160);
const QColor kFrameLight(204, 204, 204);
const QColor kInk(0, 0, 0);

// Body type and the script size used inside fractions.
constexpr int kTextPx = 16;
constexpr int kScriptPx = 12;

// HTML answer rules of widths 80 and 100 come out at about these sizes.
constexpr int kRule80Width = 510;
constexpr int kRule100Width = 630;
constexpr int kRuleAbove = 17; // box top above the baseline
constexpr int kRuleBelow = 6; // box bottom below the baseline
const QColor kRuleBorderDark(118, 118, 118);
const QColor kRuleBorderLight(186, 186, 186);

// A laid-out piece: extents around its baseline and a painter for it.
struct Box
{
    qreal width = 0;
    qreal height = 0; // above the baseline
    qreal depth = 0; // below the baseline
    std::function<void(QPainter &, QPointF)> paint; // origin: left end of baseline
};

Box glue(qreal width)
{
    return Box{width, 0, 0, {}};
}

// The outline's extent around the baseline. Taken from the glyph outlines
// rather than QFontMetricsF::tightBoundingRect, whose hinted boxes for
// symbols such as "=" reach down to the baseline.
QRectF inkBounds(const QString &s, const QFont &font)
{
    QPainterPath path;
    path.addText(QPointF(0, 0), font, s);
    return path.boundingRect();
}

Box textBox(const QString &s, const QFont &font)
{
    const QFontMetricsF fm(font);
    const QRectF ink = inkBounds(s, font);
    Box b;
    b.width = fm.horizontalAdvance(s);
    b.height = std::max<qreal>(0, -ink.top());
    b.depth = std::max<qreal>(0, ink.bottom());
    b.paint = [s, font](QPainter &p, QPointF at) {
        p.setFont(font);
        p.setPen(kInk);
        p.drawText(at, s);
    };
    return b;
}

// Lays boxes side by side on one baseline.
Box hpack(std::vector<Box> parts)
{
    Box b;
    for (const Box &part : parts) {
        b.width += part.width;
        b.height = std::max(b.height, part.height);
        b.depth = std::max(b.depth, part.depth);
    }
    b.paint = [parts = std::move(parts)](QPainter &p, QPointF at) {
        qreal x = at.x();
        for (const Box &part : parts) {
            if (part.paint)
                part.paint(p, QPointF(x, at.y()));
            x += part.width;
        }
    };
    return b;
}

// ---------------------------------------------------------------------------
// Math lists

enum class Atom { Ord, Op, Bin, Rel, Open, Close, Punct, Inner };

enum class MathStyle { Text, Script };

struct MathFonts
{
    QFont roman;
    QFont italic;
    int px;
};

MathFonts mathFonts(int px)
{
    QFont roman(u"Liberation Serif"_s);
    roman.setPixelSize(px);
    roman.setStyleStrategy(QFont::PreferAntialias);
    // Named, not left to Qt: Qt's default hinting changes with the screen's
    // resolution, and with it the shape of every glyph.
    roman.setHintingPreference(QFont::PreferVerticalHinting);
    QFont italic = roman;
    italic.setItalic(true);
    return MathFonts{roman, italic, px};
}

// TeX's table of spaces between adjacent atoms: 0 none, 1 thin, 2 medium,
// 3 thick; negative entries apply only in text (not script) style.
constexpr std::array<std::array<int, 8>, 8> kSpacing{{
    //        Ord Op  Bin Rel Open Close Punct Inner
    /*Ord*/ {{0, 1, -2, -3, 0, 0, 0, -1}},
    /*Op*/ {{1, 1, 0, -3, 0, 0, 0, -1}},
    /*Bin*/ {{-2, -2, 0, 0, -2, 0, 0, -2}},
    /*Rel*/ {{-3, -3, 0, 0, -3, 0, 0, -3}},
    /*Open*/ {{0, 0, 0, 0, 0, 0, 0, 0}},
    /*Close*/ {{0, 1, -2, -3, 0, 0, 0, -1}},
    /*Punct*/ {{-1, -1, 0, -1, -1, -1, -1, -1}},
    /*Inner*/ {{-1, 1, -2, -3, -1, 0, -1, -1}},
}};

qreal interAtomSpace(Atom left, Atom right, MathStyle style, int px)
{
    const int entry = kSpacing[static_cast<int>(left)][static_cast<int>(right)];
    if (entry < 0 && style == MathStyle::Script)
        return 0;
    static constexpr std::array<int, 4> kMu{0, 3, 4, 5};
    return kMu[static_cast<std::size_t>(std::abs(entry))] * px / 18.0;
}

class MathList
{
public:
    explicit MathList(MathStyle style)
        : m_style(style)
        , m_fonts(mathFonts(style == MathStyle::Text ? kTextPx : kScriptPx))
    { }

    // A math italic letter, followed by an italic correction so that an
    // upright delimiter after it does not touch its overhang. Half the
    // overhang is enough: a parenthesis or prime leans away from the letter's
    // top, and the full amount reads as a word space at this size.
    MathList &var(const QString &letter)
    {
        Box b = textBox(letter, m_fonts.italic);
        const qreal overhang = -QFontMetricsF(m_fonts.italic).rightBearing(letter.at(0));
        b.width += std::max<qreal>(0, overhang) / 2;
        return add(Atom::Ord, std::move(b));
    }
    MathList &num(const QString &digits) { return add(Atom::Ord, textBox(digits, m_fonts.roman)); }
    MathList &op(const QString &name) { return add(Atom::Op, textBox(name, m_fonts.roman)); }
    MathList &bin(const QString &sym) { return add(Atom::Bin, textBox(sym, m_fonts.roman)); }
    MathList &rel(const QString &sym) { return add(Atom::Rel, textBox(sym, m_fonts.roman)); }
    MathList &open() { return add(Atom::Open, textBox(u"("_s, m_fonts.roman)); }
    MathList &close() { return add(Atom::Close, textBox(u")"_s, m_fonts.roman)); }
    MathList &prime() { return add(Atom::Ord, textBox(u"\u2032"_s, m_fonts.roman)); }

    // x inside parentheses, as in f(x) or sin(x).
    MathList &ofX() { return open().var(u"x"_s).close(); }

    MathList &frac(const MathList &numerator, const MathList &denominator)
    {
        return add(Atom::Inner, fraction(numerator.pack(), denominator.pack()));
    }

    Box pack() const
    {
        std::vector<Box> parts;
        for (std::size_t i = 0; i < m_atoms.size(); ++i) {
            if (i > 0) {
                const qreal s = interAtomSpace(m_atoms[i - 1].first, m_atoms[i].first, m_style, m_fonts.px);
                if (s > 0)
                    parts.push_back(glue(s));
            }
            parts.push_back(m_atoms[i].second);
        }
        return hpack(std::move(parts));
    }

private:
    MathList &add(Atom kind, Box box)
    {
        m_atoms.emplace_back(kind, std::move(box));
        return *this;
    }

    // A text-style fraction: numerator and denominator in script size,
    // shifted from the baseline by TeX's num2/denom2 amounts or further to
    // keep one rule thickness of clearance from the bar, which is centred on
    // the math axis (the middle of the "=" sign). Bar and baselines land on
    // whole pixels so the bar stays one crisp row.
    Box fraction(const Box &top, const Box &bottom) const
    {
        const qreal em = m_fonts.px;
        const qreal axis = -inkBounds(u"="_s, m_fonts.roman).center().y();
        const int rule = std::max(1, qRound(0.04 * em));
        const qreal clearance = rule;
        const int barBottom = qRound(axis - rule / 2.0); // heights barBottom .. barBottom + rule
        const int barTop = barBottom + rule;

        const int up = static_cast<int>(std::ceil(std::max(0.394 * em, barTop + clearance + top.depth)));
        const int down
            = static_cast<int>(std::ceil(std::max(0.345 * em, bottom.height + clearance - barBottom)));

        const qreal side = 0.12 * em; // null delimiters either side
        const qreal inner = std::ceil(std::max(top.width, bottom.width));

        Box b;
        b.width = inner + 2 * side;
        b.height = up + top.height;
        b.depth = down + bottom.depth;
        b.paint = [top, bottom, up, down, side, inner, barTop, rule](QPainter &p, QPointF at) {
            const qreal left = std::round(at.x() + side);
            const int base = qRound(at.y());
            top.paint(p, QPointF(left + (inner - top.width) / 2, base - up));
            bottom.paint(p, QPointF(left + (inner - bottom.width) / 2, base + down));
            p.fillRect(QRect(int(left), base - barTop, int(inner), rule), kInk);
        };
        return b;
    }

    MathStyle m_style;
    MathFonts m_fonts;
    std::vector<std::pair<Atom, Box>> m_atoms;
};

// ---------------------------------------------------------------------------
// Page elements

QFont bodyFont()
{
    return mathFonts(kTextPx).roman;
}

Box words(const QString &s)
{
    return textBox(s, bodyFont());
}

// An empty answer field; its extents make the line box as tall as the
// field, as the browser's inline input does.
Box answerRule(int width)
{
    Box b;
    b.width = width;
    b.height = kRuleAbove;
    b.depth = kRuleBelow;
    b.paint = [width](QPainter &p, QPointF at) {
        const QRect r(qRound(at.x()), qRound(at.y()) - kRuleAbove, width, kRuleAbove + kRuleBelow);
        p.fillRect(r, Qt::white);
        // Sunken look: darker on the top and left, lighter on the bottom and right.
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), kRuleBorderDark);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), kRuleBorderDark);
        p.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 1, 1), kRuleBorderLight);
        p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 1), kRuleBorderLight);
    };
    return b;
}

std::vector<Box> problemLines()
{
    const qreal space = QFontMetricsF(bodyFont()).horizontalAdvance(u' ');

    // Let f(x) = 4 sin(x) / (10 sin(x) + 2 cos(x)).
    MathList numerator(MathStyle::Script);
    numerator.num(u"4"_s).op(u"sin"_s).ofX();
    MathList denominator(MathStyle::Script);
    denominator.num(u"10"_s).op(u"sin"_s).ofX().bin(u"+"_s).num(u"2"_s).op(u"cos"_s).ofX();
    MathList definition(MathStyle::Text);
    definition.var(u"f"_s).ofX().rel(u"="_s).frac(numerator, denominator);

    // Then f'(x) = [.....].
    MathList derivative(MathStyle::Text);
    derivative.var(u"f"_s).prime().ofX().rel(u"="_s);

    // ... of y = f(x) at x = pi/3 written in the form y = mx + b:
    MathList curve(MathStyle::Text);
    curve.var(u"y"_s).rel(u"="_s).var(u"f"_s).ofX();
    MathList piOver(MathStyle::Script);
    piOver.var(u"\u03c0"_s);
    MathList three(MathStyle::Script);
    three.num(u"3"_s);
    MathList point(MathStyle::Text);
    point.var(u"x"_s).rel(u"="_s).frac(piOver, three);
    MathList form(MathStyle::Text);
    form.var(u"y"_s).rel(u"="_s).var(u"m"_s).var(u"x"_s).bin(u"+"_s).var(u"b"_s);

    // y = [.......]
    MathList result(MathStyle::Text);
    result.var(u"y"_s).rel(u"="_s);

    return {
        hpack({words(u"Let "_s), definition.pack(), words(u"."_s)}),
        // The blank between the formula and the field is an ordinary word space.
        hpack({words(u"Then "_s), derivative.pack(), glue(space), answerRule(kRule80Width), words(u"."_s)}),
        hpack({words(u"Write the equation of the tangent line to the graph of "_s), curve.pack(),
               words(u" at "_s), point.pack(), words(u" written in the form "_s), form.pack(),
               words(u":"_s)}),
        hpack({result.pack(), glue(space), answerRule(kRule100Width)}),
    };
}

void drawFrame(QPainter &p)
{
    p.fillRect(QRect(0, 0, kImageWidth, kImageHeight), kPage);
    const QRect frame(kMargin, kMargin, kImageWidth - 2 * kMargin, kImageHeight - 2 * kMargin);
    p.fillRect(frame, kPanel);
    p.fillRect(QRect(frame.left(), frame.top(), frame.width(), 1), kFrameDark);
    p.fillRect(QRect(frame.left(), frame.top(), 1, frame.height()), kFrameDark);
    p.fillRect(QRect(frame.left() + 1, frame.bottom(), frame.width() - 1, 1), kFrameLight);
    p.fillRect(QRect(frame.right(), frame.top() + 1, 1, frame.height() - 1), kFrameLight);
}

QImage drawGallery()
{
    QImage image = picture::canvas(kImageWidth, kImageHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    drawFrame(p);

    // Lines stack like HTML line boxes: at least the body font's normal line
    // height, taller where a fraction or an answer field needs it. The first
    // two lines end in a paragraph break (a blank of one em), the third in a
    // plain line break.
    const QFontMetricsF fm(bodyFont());
    const qreal strutAbove = fm.ascent();
    const qreal strutBelow = fm.descent();
    const std::array<int, 3> gapAfter{kTextPx, kTextPx, 2};

    const std::vector<Box> lines = problemLines();
    std::vector<std::pair<int, int>> extents; // above and below each baseline
    int total = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int above = static_cast<int>(std::ceil(std::max(strutAbove, lines[i].height)));
        const int below = static_cast<int>(std::ceil(std::max(strutBelow, lines[i].depth)));
        extents.emplace_back(above, below);
        total += above + below + (i < gapAfter.size() ? gapAfter[i] : 0);
    }

    // The text sits in the middle of the panel's height; whatever the
    // padding leaves over goes equally above and below.
    const int innerTop = kMargin + 1;
    const int innerHeight = kImageHeight - 2 * (kMargin + 1);
    const int left = kMargin + 1 + kPadding;
    int top = innerTop + std::max(kPadding, (innerHeight - total) / 2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto [above, below] = extents[i];
        lines[i].paint(p, QPointF(left, top + above));
        top += above + below + (i < gapAfter.size() ? gapAfter[i] : 0);
    }
    p.end();
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    // A substitute face would reflow every line, and the long third line no
    // longer fits.
    const auto fonts = [] {
        QFont italic = bodyFont();
        italic.setItalic(true);
        return QList<QFont>{bodyFont(), italic};
    };
    return picture::run(argc, argv, fonts, drawGallery);
}
