// What the tests hold the window to, written out once and on its own: the
// layout after start-up, the panels that handlers show and hide, the snippets
// and their outputs. It takes nothing from the window's code, so that a slip
// in the window's tables cannot slip into the tests' expectations too.
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace oracle {

using namespace Qt::Literals::StringLiterals;

enum class Kind { TextBox, Button, Option, Picture, Label, Line, Frame };

struct Place
{
    QString key; // the name, with the index of an array element
    Kind kind;
    QString container; // empty: the window's client area
    QRect twips; // after start-up, from the container's inner corner; a line's box
    int tab; // -1: no tab position
    bool visible; // the control's own Visible at start
};

// In stored order, which among siblings is also the stacking order, topmost
// first; labels and lines lie on their container's surface beneath every
// windowed sibling. The timer has no place.
inline const QList<Place> &places()
{
    static const QList<Place> all{
        {u"txtLesson"_s, Kind::TextBox, {}, {6960, 4410, 5115, 1635}, 24, false},
        {u"txtConfig"_s, Kind::TextBox, {}, {10275, 6075, 2745, 1770}, 23, false},
        {u"txtHelp"_s, Kind::TextBox, {}, {6990, 135, 4095, 1890}, 22, false},
        {u"cmdHelp"_s, Kind::Button, {}, {11160, 135, 1215, 495}, 20, true},
        {u"cmdMenu"_s, Kind::Button, {}, {11160, 750, 1215, 495}, 5, true},
        {u"Command4"_s, Kind::Button, {}, {11760, 5640, 1095, 375}, 4, true},
        {u"picMenu"_s, Kind::Picture, {}, {285, 120, 9735, 7095}, 6, true},
        {u"Line1"_s, Kind::Line, u"picMenu"_s, {165, 3540, 1035, 15}, -1, true},
        {u"lblMenu"_s, Kind::Label, u"picMenu"_s, {90, 3330, 1215, 315}, 13, true},
        {u"cmdGallery"_s, Kind::Button, {}, {11175, 1350, 1215, 495}, 18, true},
        {u"txtAnswer"_s, Kind::TextBox, {}, {285, 3345, 10695, 4095}, 17, false},
        {u"picGallery"_s, Kind::Picture, {}, {285, 120, 10815, 3255}, 16, false},
        {u"cmdViewGallereyCode"_s, Kind::Button, u"picGallery"_s, {8295, 330, 1350, 495}, 19, true},
        {u"cmdConfig"_s, Kind::Button, {}, {9000, 6120, 1215, 495}, 15, true},
        {u"Picture1"_s, Kind::Picture, {}, {120, 120, 4230, 3630}, 14, false},
        {u"Frame1"_s, Kind::Frame, {}, {5325, 4350, 1620, 1680}, 7, true},
        {u"optSnip(3)"_s, Kind::Option, u"Frame1"_s, {120, 1230, 1215, 375}, 11, true},
        {u"optSnip(2)"_s, Kind::Option, u"Frame1"_s, {135, 885, 1215, 375}, 10, true},
        {u"optSnip(1)"_s, Kind::Option, u"Frame1"_s, {120, 540, 1215, 375}, 9, true},
        {u"optSnip(0)"_s, Kind::Option, u"Frame1"_s, {120, 240, 1215, 375}, 8, true},
        {u"Command3"_s, Kind::Button, {}, {6960, 4020, 1095, 375}, 3, true},
        {u"Command2"_s, Kind::Button, {}, {4560, 3240, 1695, 375}, 2, true},
        {u"cmdRun"_s, Kind::Button, {}, {3465, 5970, 1695, 375}, 1, true},
        {u"txtCode"_s, Kind::TextBox, {}, {330, 4320, 4935, 1575}, 0, true},
        {u"Label1"_s, Kind::Label, {}, {11445, 2265, 720, 240}, 21, true},
        {u"Label2"_s, Kind::Label, {}, {375, 4065, 1575, 255}, 12, true},
    };
    return all;
}

inline const Place &place(const QString &key)
{
    for (const Place &candidate : places())
        if (candidate.key == key)
            return candidate;
    qFatal("no place for %s", qPrintable(key));
}

// The controls of one kind, in stored order.
inline QStringList keysOf(Kind kind)
{
    QStringList keys;
    for (const Place &control : places())
        if (control.kind == kind)
            keys << control.key;
    return keys;
}

// The controls that handlers show and hide, in stored order.
inline const QStringList toggled{u"txtLesson"_s,  u"txtConfig"_s, u"txtHelp"_s, u"picMenu"_s,
                                 u"picGallery"_s, u"txtAnswer"_s, u"Picture1"_s};

// What each option writes into the code window, by index; no CR LF after the
// last line.
inline const QStringList snippets{
    u"TEXT(\"Hello\");"_s,
    u"$a1=3;\r\nBEGIN_TEXT\r\n Value is \\($a1\\);\r\nEND_TEXT"_s,
    u"$num1 = Real(3);\r\n$num2 = Real(4);\r\nBEGIN_TEXT\r\nThe value of num1 = \\( $num1 \\);\r\nEND_TEXT"_s,
    u"sample4"_s,
};

// What "Process Commands" shows for each snippet.
inline const QStringList outputs{u"Hello"_s, u"Value is 3"_s, u"The value of num1 = 3"_s, u"syntax error"_s};

// The blink's two colours, 0x00BBGGRR.
inline constexpr quint32 white = 0x00FFFFFF;
inline constexpr quint32 yellow = 0x0000FFFF;

} // namespace oracle
