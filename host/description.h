// The stored description of a window: what the runtime needs to build it and
// its controls before any handler runs. Places and sizes are in twips.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace host {

enum class Type { TextBox, CommandButton, Timer, PictureBox, Line, Label, Frame, OptionButton };

enum class ScrollBars { None, Vertical };

enum class Alignment { Left, Center };

struct Font
{
    QString name;
    double points = 8.0;
    int weight = 400; // 700 is bold
};

// Colours are 0x00BBGGRR, as the program's code writes them.
struct ControlDescription
{
    QString name;
    Type type = Type::Label;
    QString container; // empty: the window's client area
    int index = -1; // element of a control array, or -1

    // Place and size, measured from the container's inner top-left corner.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // A line has no box: it runs from one end point to the other, measured
    // the same way.
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int tabIndex = -1; // -1: no tab position (a timer or a line)

    QString caption;
    QString toolTip;
    bool visible = true;
    ScrollBars scrollBars = ScrollBars::None;
    std::optional<quint32> backColor;
    std::optional<quint32> foreColor; // a label's text, or a line's colour
    std::optional<Font> font;
    Alignment alignment = Alignment::Left;
    bool autoSize = false;
    QString content; // resource holding a text box's Text or a picture box's Picture
    int interval = 0; // a timer's, in milliseconds
};

struct FormDescription
{
    QString name;
    QString caption;
    int clientWidth = 0; // twips
    int clientHeight = 0;
    QList<ControlDescription> controls; // in stored order, which is also the stacking order
};

inline constexpr int twipsPerPixel = 15;

inline int toPixels(double twips)
{
    return qRound(twips / twipsPerPixel);
}

inline QPoint toPixels(int x, int y)
{
    return {toPixels(x), toPixels(y)};
}

} // namespace host
