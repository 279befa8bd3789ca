// What the first frame needs but the application object does not: fontconfig's
// set-up, which reads its whole configuration and cache on the first font, the
// decoding of the pictures that show at start, and the size of those that a
// box sizes itself to. A StartUp made on main's first line does this work on
// other threads while Qt starts; the runtime waits for each piece where it
// first needs it. Without a StartUp the runtime does the work itself, there.
//
// The threads must never race Qt's own start-up, which sets the C library's
// locale and may change its environment, neither of which the C library lets
// another thread read meanwhile. So the StartUp takes the locale from the
// environment first, as Qt will (Qt's doing it again then changes nothing), and
// leaves fontconfig, which reads both, to the runtime when Qt's start-up would
// change the environment or the locale it has just taken.
#pragma once

#include "description.h"

#include <QImage>
#include <QStringList>

#include <memory>

namespace host {

class StartUp
{
public:
    explicit StartUp(const FormDescription &form);
    ~StartUp(); // waits for what is still running
    StartUp(const StartUp &) = delete;
    StartUp &operator=(const StartUp &) = delete;

    // The work done ahead that the runtime has not taken yet: "fonts",
    // "picture NAME" and "size of NAME". Empty when nothing was done ahead.
    QStringList untaken() const;

    struct Work;

private:
    std::unique_ptr<Work> m_work;
};

// Returns once fontconfig is set up, if a StartUp is doing that.
void awaitFonts();

// The built-in picture, or its size, worked out ahead if a StartUp did so,
// read now otherwise.
QImage takePicture(const QString &resource);
QSize takePictureSize(const QString &resource);

} // namespace host
