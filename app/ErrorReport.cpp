#include "app/ErrorReport.h"

#include <QString>
#include <QWidget>
#include <cstdio>

#include "calc/Allowance.h"
#include "ui/Guard.h"
#include "ui/Jpeg.h"
#include "ui/Messages.h"

namespace app {

QString WithFullStop(const QString &message)
{
    // Every character outside ASCII lies above 0x2E in any code page, so the
    // Unicode code point orders the last character as the code page would.
    if (message.isEmpty())
        return message;
    const char32_t last = message.toUcs4().back();
    return last > U'.' ? message + QLatin1Char('.') : message;
}

QString MessageOf(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("Unbekannter Fehler");
    }
}

void PrintDetailOf(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const ui::PictureError &error) {
        if (!error.detail().empty())
            std::fprintf(stderr, "Rechner: %s\n", error.detail().c_str());
    } catch (...) {
    }
}

namespace {

template <class Failure>
bool Is(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Failure &) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

void ReportFailure(std::exception_ptr failure)
{
    if (QWidget *grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    if (Is<ui::SilentAbort>(failure))
        return;

    ui::ShowErrorBox(ui::ApplicationTitle(), WithFullStop(MessageOf(failure)));
}

}  // namespace app
