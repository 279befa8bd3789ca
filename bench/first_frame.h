// The application object of the start-up benchmark's children. It ends its
// process as soon as the first frame of the window has reached the X server
// and prints how long that took, so that a start-up is timed without any
// instrumentation in the program that users run.
//
// "Reached the X server" means: Qt paints a window's widgets into its backing
// store and hands the result to the server (PutImage or ShmPutImage, then
// xcb_flush) in one pass, inside the delivery of the event that asked for it
// (the Expose of the newly mapped window, or an UpdateRequest). When the
// outermost event delivery during which a widget got its first Paint event
// returns, the frame has been written to the connection. QGuiApplication::sync()
// then makes a round trip to the server, whose reply comes only after the
// server has carried out every earlier request, the image included: from then
// on the frame is in the server's framebuffer. That moment is the one stamped.
#pragma once

#include <QApplication>
#include <QEvent>

#include <cstdint>

// argv[1] is the parent's CLOCK_MONOTONIC time in nanoseconds, taken just
// before it started this process.
std::int64_t firstFrameOrigin(int argc, char **argv);
[[noreturn]] void reportFirstFrame(std::int64_t originNs);

// Application is the application object that the window starts under: Qt's
// own, or the program's.
template <typename Application = QApplication> class FirstFrameApplication : public Application
{
public:
    FirstFrameApplication(int &argc, char **argv)
        : Application(argc, argv)
        , m_originNs(firstFrameOrigin(argc, argv))
    { }

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && receiver->isWidgetType())
            m_painted = true;
        // Events nest (the Expose of the window delivers the Paint events of
        // its widgets); the frame is complete when the outermost delivery
        // returns.
        ++m_depth;
        const bool result = Application::notify(receiver, event);
        --m_depth;
        if (m_depth == 0 && m_painted)
            reportFirstFrame(m_originNs);
        return result;
    }

private:
    std::int64_t m_originNs = 0;
    int m_depth = 0;
    bool m_painted = false;
};
