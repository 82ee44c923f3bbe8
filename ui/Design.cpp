#include "ui/Design.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include "ui/Jpeg.h"
#include "ui/Picture.h"

namespace ui {

QColor AccentColour() { return QColor(207, 31, 106); }
QColor FailureColour() { return QColor(255, 0, 0); }
QColor DesktopColour() { return QColor(58, 110, 165); }

namespace {

void ApplyFont(QWidget *widget)
{
    const QVariant height = widget->property("pixelHeight");
    if (!height.isValid())
        return;
    QFont font = widget->font();
    font.setPixelSize(height.toInt());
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

void ApplyPicture(QWidget *widget)
{
    const QVariant path = widget->property("picture");
    if (auto *picture = qobject_cast<Picture *>(widget); picture && path.isValid())
        picture->setImage(LoadPicture(path.toString()));
}

void ApplyTo(QWidget *widget)
{
    ApplyFont(widget);
    ApplyColours(widget);
    ApplyPicture(widget);
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->adjustSize();
}

}  // namespace

void ApplyDesign(QWidget *window)
{
    // Parents first, so that a child's own font resolves against its
    // parent's final one.
    ApplyTo(window);
    for (QWidget *child : window->findChildren<QWidget *>())
        ApplyTo(child);
}

void InstallFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow"));
    // A bitmap sans of the same proportions; Liberation Sans keeps the
    // radio buttons and the window font in the family of the labels.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

}  // namespace ui
