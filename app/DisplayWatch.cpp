#include "app/DisplayWatch.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace app {

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

std::mutex lock;
bool starting = false;
std::vector<HeldMessage> held;
QtMessageHandler toolkitHandler = nullptr;

// The variables that name a display or, for QT_QPA_PLATFORM, a platform
// chosen explicitly (offscreen for tests), which needs no display.
constexpr const char *displayVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

const char *ValueIfSet(const char *name)
{
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// The variables that named the display, as they were set, for the line.
std::string DisplaysTried()
{
    std::string tried;
    for (const char *name : displayVariables) {
        const char *value = ValueIfSet(name);
        if (value == nullptr)
            continue;
        tried += tried.empty() ? " (" : ", ";
        tried += std::string(name) + '=' + value;
    }
    return tried.empty() ? tried : tried + ')';
}

[[noreturn]] void EndUnreachable()
{
    const std::string line = RECHNER_PROGRAM ": die grafische Anzeige ist nicht erreichbar" + DisplaysTried() + ".\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    // Not exit(): the toolkit is half made, and its destructors would run.
    _exit(1);
}

void Forward(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (toolkitHandler != nullptr)
        toolkitHandler(type, context, text);
}

void OnMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (IsToolkitNoise(context.category, text))
        return;
#if QT_VERSION < QT_VERSION_CHECK(6, 12, 0)
    // Qt 6.4 to 6.11 print this when the display goes away, and end with 1 or 255 (6.11 on X11: 0) at each logout.
    if (text.startsWith(u"The X11 connection broke") || text.startsWith(u"The Wayland connection broke"))
        _exit(0);
#endif
    {
        const std::lock_guard guard(lock);
        if (starting) {
            if (type == QtFatalMsg)
                EndUnreachable();
            held.push_back({type, context.category != nullptr ? context.category : "", text});
            return;
        }
    }
    Forward(type, context, text);
}

}  // namespace

bool IsToolkitNoise(const char *category, const QString &text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 11, 0) && QT_VERSION < QT_VERSION_CHECK(6, 12, 0)
    // Qt 6.11 lists this AT-SPI method but does not answer it, and warns each time AT-SPI asks for it.
    return category != nullptr && std::string_view(category) == "qt.accessibility.atspi"
           && text.startsWith(u"AtSpiAdaptor::applicationInterface does not implement \"GetApplicationBusAddress\"");
#else
    Q_UNUSED(category);
    Q_UNUSED(text);
    return false;
#endif
}

bool DisplayNamed()
{
    for (const char *name : displayVariables) {
        if (ValueIfSet(name) != nullptr)
            return true;
    }
    return false;
}

void WatchDisplay()
{
    {
        const std::lock_guard guard(lock);
        starting = true;
    }
    toolkitHandler = qInstallMessageHandler(OnMessage);
}

void DisplayReached()
{
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard guard(lock);
        starting = false;
        messages.swap(held);
    }
    for (const HeldMessage &message : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         message.category.empty() ? nullptr : message.category.c_str());
        Forward(message.type, context, message.text);
    }
}

}  // namespace app
