#include "ui/windows/LayoutProperties.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include "ui/pictures/Jpeg.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Picture.h"

namespace ui {

QColor FailureColour()
{
    return QColor(255, 0, 0);
}

namespace {

void ApplyFont(QWidget *widget)
{
    const QVariant family = widget->property("fontFamily");
    if (!family.isValid())
        return;
    QFont font(family.toString());
    font.setPixelSize(widget->property("pixelHeight").toInt());
    font.setBold(widget->property("bold").toBool());
    widget->setFont(font);
}

void ApplyColours(QWidget *widget)
{
    const QVariant text = widget->property("textColor");
    const QVariant fill = widget->property("fillColor");
    if (!text.isValid() && !fill.isValid())
        return;
    QPalette palette = widget->palette();
    if (text.isValid()) {
        const QColor colour = text.value<QColor>();
        palette.setColor(QPalette::WindowText, colour);
        palette.setColor(QPalette::Text, colour);
        palette.setColor(QPalette::ButtonText, colour);
    }
    if (fill.isValid()) {
        const QColor colour = fill.value<QColor>();
        palette.setColor(QPalette::Window, colour);
        palette.setColor(QPalette::Base, colour);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

}  // namespace

void ApplyDesign(QWidget *window)
{
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        if (widget->window() != window)  // not those of an owned window
            continue;
        ApplyFont(widget);
        ApplyColours(widget);
        // A picture that does not decode fails the window's construction.
        if (auto *picture = qobject_cast<Picture *>(widget)) {
            if (const QVariant path = picture->property("picture"); path.isValid())
                picture->setImage(LoadPicture(path.toString()));
        }
    }
    for (QWidget *widget : std::as_const(widgets)) {
        if (widget->window() == window && (qobject_cast<QLabel *>(widget) || qobject_cast<ClickLabel *>(widget)))
            widget->adjustSize();
    }
}

void InstallFonts()
{
    // The faces that Debian has in the metrics of the layouts' Windows fonts.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow"));
    // A bitmap sans of the same proportions; Liberation Sans keeps the
    // radio buttons and the window font in the family of the labels.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

}  // namespace ui
