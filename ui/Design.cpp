#include "ui/Design.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include "ui/Jpeg.h"
#include "ui/Picture.h"

namespace ui {

QColor FailureColour() { return QColor(255, 0, 0); }

namespace {

// The window font of both layouts is "MS Sans Serif" of this pixel height.
constexpr int kWindowFontPixels = 11;

// The font a layout gives by family, pixel height and weight.
QFont LayoutFont(const QString &family, int pixelHeight, bool bold)
{
    QFont font;
    // Our substitute first: asked for a family it lacks, the font database
    // would have fontconfig sort every installed font for a fallback.
    font.setFamilies(QFont::substitutes(family) << family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    // The layouts' texts are all in the fonts' own character set; merging in
    // glyphs of other fonts would cost another fontconfig sort per font.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

void ApplyFont(QWidget *widget)
{
    const QVariant family = widget->property("fontFamily");
    if (!family.isValid())
        return;
    widget->setFont(LayoutFont(family.toString(), widget->property("pixelHeight").toInt(),
                               widget->property("bold").toBool()));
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
}

// Sizes the labels of a window to their text when it is first shown:
// measuring text loads the fonts, which a window created hidden need not
// pay for at start-up.
class LabelSizer : public QObject {
public:
    explicit LabelSizer(QWidget *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            for (QLabel *label : static_cast<QWidget *>(watched)->findChildren<QLabel *>()) {
                if (label->window() == watched)  // not those of an owned window
                    label->adjustSize();
            }
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void ApplyDesign(QWidget *window)
{
    // Parents first, so that a child's own font resolves against its
    // parent's final one.
    ApplyTo(window);
    for (QWidget *child : window->findChildren<QWidget *>())
        ApplyTo(child);
    new LabelSizer(window);
}

void InstallFonts()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow"));
    // A bitmap sans of the same proportions; Liberation Sans keeps the
    // radio buttons and the window font in the family of the labels.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

    // The layouts' window font, application-wide: setupUi() makes the edit
    // fields, which lay out their text at once, before ApplyDesign() gives
    // the windows their fonts, and they would otherwise load the desktop's
    // default font for that layout alone. Message boxes and menus keep the
    // desktop's font.
    const QFont desktop = QApplication::font();
    QApplication::setFont(LayoutFont(QStringLiteral("MS Sans Serif"), kWindowFontPixels, false));
    QApplication::setFont(desktop, "QMessageBox");
    QApplication::setFont(desktop, "QMenu");
}

}  // namespace ui
