#include "ui/windows/LayoutProperties.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include <utility>

#include "ui/widgets/ClickLabel.h"
#include "ui/pictures/Jpeg.h"
#include "ui/widgets/Picture.h"

namespace ui {

QColor FailureColour()
{
    return QColor(255, 0, 0);
}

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

// What the layout gives a widget beyond Designer's own properties; invalid
// where it gives nothing.
struct Given {
    QVariant fontFamily, pixelHeight, bold, textColor, fillColor;
};

// Reads only the dynamic properties the widget has: most widgets of a window
// (scroll bars, the scroll area's viewport) have none, and asking a widget for
// a property it lacks searches all of its class's own properties first.
Given Read(const QWidget *widget)
{
    Given given;
    const std::pair<const char *, QVariant *> fields[] = {
        {"fontFamily", &given.fontFamily}, {"pixelHeight", &given.pixelHeight}, {"bold", &given.bold},
        {"textColor", &given.textColor},   {"fillColor", &given.fillColor},
    };
    for (const QByteArray &name : widget->dynamicPropertyNames()) {
        for (const auto &[field, value] : fields) {
            if (name == field)
                *value = widget->property(field);
        }
    }
    return given;
}

void ApplyFont(QWidget *widget, const Given &given)
{
    if (!given.fontFamily.isValid())
        return;
    const QFont font = LayoutFont(given.fontFamily.toString(), given.pixelHeight.toInt(), given.bold.toBool());
    // The window font is the application's already (InstallFonts()):
    // setting it again would only walk all of the window's controls.
    if (widget->font() != font)
        widget->setFont(font);
}

void ApplyColours(QWidget *widget, const Given &given)
{
    if (!given.textColor.isValid() && !given.fillColor.isValid())
        return;
    QPalette palette = widget->palette();
    if (given.textColor.isValid()) {
        const QColor colour = given.textColor.value<QColor>();
        palette.setColor(QPalette::WindowText, colour);
        palette.setColor(QPalette::Text, colour);
        palette.setColor(QPalette::ButtonText, colour);
    }
    if (given.fillColor.isValid()) {
        const QColor colour = given.fillColor.value<QColor>();
        palette.setColor(QPalette::Window, colour);
        palette.setColor(QPalette::Base, colour);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

// Fonts and colours, children first (findChildren() lists a parent before
// its children): a font set on a parent afterwards no longer reaches a child
// that has its own, so no edit field lays out its text again in its panel's
// font. Every layout font sets the same attributes, so the order changes no
// font; the same holds for the colours.
void ApplyFontsAndColours(QWidget *window)
{
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if ((*child)->window() != window)  // not those of an owned window
            continue;
        const Given given = Read(*child);
        ApplyFont(*child, given);
        ApplyColours(*child, given);
    }
    const Given given = Read(window);
    ApplyFont(window, given);
    ApplyColours(window, given);
}

// Gives a window its fonts and colours and sizes its labels to their text
// when it is first shown: a window created hidden, like the information
// window, need not pay for either at start-up (measuring text loads the
// fonts).
class Finisher : public QObject {
public:
    explicit Finisher(QWidget *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            auto *window = static_cast<QWidget *>(watched);
            watched->removeEventFilter(this);
            ApplyFontsAndColours(window);
            for (QWidget *child : window->findChildren<QWidget *>()) {
                if (child->window() == window && (qobject_cast<QLabel *>(child) || qobject_cast<ClickLabel *>(child)))
                    child->adjustSize();
            }
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void ApplyDesign(QWidget *window)
{
    // The pictures now, so that one that does not decode fails the window's
    // construction.
    for (Picture *picture : window->findChildren<Picture *>()) {
        if (const QVariant path = picture->property("picture"); path.isValid())
            picture->setImage(LoadPicture(path.toString()));
    }
    new Finisher(window);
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
