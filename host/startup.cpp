#include "startup.h"

#include "bitmap.h"
#include "control.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <map>

namespace host {

struct StartUp::Work
{
    std::future<void> fonts;
    std::map<QString, std::future<QImage>> pictures;
};

namespace {

StartUp::Work *running = nullptr;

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

} // namespace

StartUp::StartUp(const FormDescription &form)
    : m_work(std::make_unique<Work>())
{
    m_work->fonts = std::async(std::launch::async, [] { FcInit(); });
    for (const ControlDescription &control : form.controls)
        if (control.type == Type::PictureBox && !control.content.isEmpty() && shownAtStart(form, control))
            m_work->pictures.emplace(control.content,
                                     std::async(std::launch::async, readPicture, control.content));
    running = m_work.get();
}

StartUp::~StartUp()
{
    running = nullptr;
}

void awaitFonts()
{
    if (running && running->fonts.valid())
        running->fonts.get();
}

QImage takePicture(const QString &resource)
{
    if (running) {
        if (auto ahead = running->pictures.find(resource); ahead != running->pictures.end()) {
            QImage picture = ahead->second.get();
            running->pictures.erase(ahead);
            return picture;
        }
    }
    return readPicture(resource);
}

} // namespace host
