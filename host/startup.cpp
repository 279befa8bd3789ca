#include "startup.h"

#include "bitmap.h"
#include "control.h"

#include <QResource>

#include <fontconfig/fontconfig.h>

#include <clocale>
#include <cstdlib>
#include <future>
#include <map>

#include <langinfo.h>

namespace host {

template <typename T> using Ahead = std::map<QString, std::future<T>>;

struct StartUp::Work
{
    std::future<void> fonts;
    Ahead<QImage> pictures; // of the picture boxes that show at start
    Ahead<QSize> sizes; // of the pictures that boxes size themselves to
};

namespace {

StartUp::Work *running = nullptr;

// What was worked out ahead for the resource, taken once; otherwise worked out now.
template <typename T>
T take(Ahead<T> StartUp::Work::*ahead, const QString &resource, T (*read)(const QString &))
{
    if (running) {
        Ahead<T> &prepared = running->*ahead;
        if (auto found = prepared.find(resource); found != prepared.end()) {
            T result = found->second.get();
            prepared.erase(found);
            return result;
        }
    }
    return read(resource);
}

// A control shows at start when it and every container around it are visible.
bool shownAtStart(const FormDescription &form, const ControlDescription &control)
{
    if (!control.visible)
        return false;
    if (control.container.isEmpty())
        return true;
    for (const ControlDescription &other : form.controls)
        if (controlKey(other.name, other.index) == control.container)
            return shownAtStart(form, other);
    return false;
}

// Whether Qt's start-up leaves the environment and the locale as they now are.
// Qt's X platform takes a launcher's start-up notification out of the
// environment as it connects, as a Wayland platform takes its activation token;
// and later versions of Qt switch the characters of a locale that is not UTF-8
// to UTF-8.
bool qtLeavesProcessAlone()
{
    for (const char *taken : {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"})
        if (std::getenv(taken))
            return false;
    const char *characters = nl_langinfo(CODESET);
    return qstricmp(characters, "UTF-8") == 0 || qstricmp(characters, "utf8") == 0;
}

} // namespace

StartUp::StartUp(const FormDescription &form)
    : m_work(std::make_unique<Work>())
{
    // Qt's own first step, taken before any thread starts: fontconfig reads
    // numbers in its configuration by the locale's decimal point.
    std::setlocale(LC_ALL, "");
    // fontconfig reads the environment and the locale; decoding a picture
    // reads neither.
    if (qtLeavesProcessAlone())
        m_work->fonts = std::async(std::launch::async, [] { FcInit(); });
    for (const ControlDescription &control : form.controls) {
        // Only built-in pictures: a file is read through a QFile, and a QObject
        // made on another thread before the application object exists
        // unsettles Qt's own start-up.
        if (control.type != Type::PictureBox || !QResource(control.content).isValid())
            continue;
        if (shownAtStart(form, control))
            m_work->pictures.emplace(control.content,
                                     std::async(std::launch::async, readPicture, control.content));
        if (control.autoSize)
            m_work->sizes.emplace(control.content,
                                  std::async(std::launch::async, pictureSize, control.content));
    }
    running = m_work.get();
}

StartUp::~StartUp()
{
    running = nullptr;
}

QStringList StartUp::untaken() const
{
    QStringList result;
    if (m_work->fonts.valid())
        result << QStringLiteral("fonts");
    for (const auto &[resource, picture] : m_work->pictures)
        result << QStringLiteral("picture ") + resource;
    for (const auto &[resource, size] : m_work->sizes)
        result << QStringLiteral("size of ") + resource;
    return result;
}

void awaitFonts()
{
    if (running && running->fonts.valid())
        running->fonts.get();
}

QImage takePicture(const QString &resource)
{
    return take(&StartUp::Work::pictures, resource, readPicture);
}

QSize takePictureSize(const QString &resource)
{
    return take(&StartUp::Work::sizes, resource, pictureSize);
}

} // namespace host
