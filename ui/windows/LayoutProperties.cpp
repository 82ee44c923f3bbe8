#include "ui/windows/LayoutProperties.h"

#include <QColor>
#include <QLabel>
#include <QFont>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include <algorithm>

#include "ui/pictures/Jpeg.h"
#include "ui/windows/TextLine.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Picture.h"

namespace ui {

namespace {

// The layouts' Windows families and the faces of the same metrics that the
// package depends on.
struct Face {
    const char *layout;
    const char *shipped;
};
constexpr Face kFaces[] = {
    {"Arial", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    // A bitmap sans of the same proportions; Liberation Sans keeps the
    // radio buttons and the window font in the family of the labels.
    {"MS Sans Serif", "Liberation Sans"},
};

QFont LayoutFont(const QString &family, int pixelHeight, bool bold)
{
    // The face the package depends on, by its name: asked for a family it
    // lacks, the font database would have fontconfig sort every installed
    // font for one to fall back on.
    QString face = family;
    for (const Face &known : kFaces) {
        if (family == QLatin1String(known.layout))
            face = QLatin1String(known.shipped);
    }
    QFont font(face);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void ApplyFont(QWidget *widget)
{
    const QVariant family = widget->property("fontFamily");
    if (!family.isValid())
        return;
    widget->setFont(
        LayoutFont(family.toString(), widget->property("pixelHeight").toInt(), widget->property("bold").toBool()));
    // Its text where the layouts' platform sets it, whichever metrics the
    // installed face asks for.
    if (auto *label = qobject_cast<QLabel *>(widget))
        KeepWindowsLine(label);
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

QFont WindowFont()
{
    return LayoutFont(QStringLiteral("MS Sans Serif"), 11, false);
}

QColor FailureColour()
{
    return QColor(255, 0, 0);
}

void ApplyDesign(QWidget *window)
{
    // Children before their parents (findChildren() lists a parent first):
    // a font set on a parent then passes over the children that have their
    // own, and no label lays out its text in a font it never shows.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    std::reverse(widgets.begin(), widgets.end());
    widgets.append(window);
    for (QWidget *widget : std::as_const(widgets)) {
        // Not those of an owned window, nor Qt's own parts of a control (a
        // scroll area's viewport and bars, unnamed or named "qt_..."), of
        // which the layout says nothing: it names every control it makes.
        const QString name = widget->objectName();
        if (widget->window() != window || name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        ApplyFont(widget);
        ApplyColours(widget);
        // A picture that does not decode fails the window's construction.
        if (auto *picture = qobject_cast<Picture *>(widget)) {
            if (const QVariant path = picture->property("picture"); path.isValid())
                picture->setImage(LoadPicture(path.toString()));
        }
    }
}

void SizeLabels(QWidget *window)
{
    // The layout's sizes are the designed ones, for the designed fonts.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->window() == window
            && (qobject_cast<QLabel *>(widget) != nullptr || qobject_cast<ClickLabel *>(widget) != nullptr))
            widget->adjustSize();
    }
}

void InstallFonts()
{
    // For whatever else asks for them by their Windows names.
    for (const Face &known : kFaces)
        QFont::insertSubstitution(QLatin1String(known.layout), QLatin1String(known.shipped));
}

}  // namespace ui
