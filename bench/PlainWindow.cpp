// The reference for the start-up benchmark: the calculator window's visible
// content written the ordinary way of a Qt program, with no care for its
// start-up. The same labels in the same fonts, colours and places, the three
// panels, two line edits and three radio buttons, and the three pictures
// decoded with libjpeg and shown in labels. Nothing is clickable and there is
// no second window: it is what any Qt program showing this window pays.
// Like the program, it keeps one fixed palette whatever the desktop's theme.
//
// The fonts are the ones the program maps its layout's families to
// (Liberation Sans and Liberation Sans Narrow), asked for by name.
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QWidget>

#include <cstdio>
#include <jpeglib.h>

#include "ui/desktop/Palette.h"

namespace {

const QColor accent(207, 31, 106);
const QColor muted(58, 110, 165);
const QColor lightGrey(221, 221, 221);

QImage ReadJpeg(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr error;
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    QImage image(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height), QImage::Format_RGB888);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return image;
}

QFont Font(const QString &family, int pixels, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void SetTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void SetWhite(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel *Label(QWidget *parent, int x, int y, const QString &text, const QFont &font, const QColor &colour = QColor())
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    if (colour.isValid())
        SetTextColour(label, colour);
    label->move(x, y);
    return label;
}

void Picture(QWidget *parent, int x, int y, int width, int height, const QString &path)
{
    auto *label = new QLabel(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setPixmap(QPixmap::fromImage(ReadJpeg(path)));
    label->setGeometry(x, y, width, height);
}

QFrame *Panel(QWidget *parent, int x, int y, int width, int height)
{
    auto *panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    SetWhite(panel);
    panel->setGeometry(x, y, width, height);
    return panel;
}

void Edit(QWidget *parent, int x, int y)
{
    auto *edit = new QLineEdit(QStringLiteral("0,00"), parent);
    edit->setFrame(false);
    edit->setFont(Font(QStringLiteral("Liberation Sans"), 18, true));
    SetTextColour(edit, accent);
    edit->setGeometry(x, y, 105, 23);
}

void Radio(QWidget *parent, int x, int y, bool checked)
{
    auto *radio = new QRadioButton(parent);
    radio->setFont(Font(QStringLiteral("Liberation Sans"), 13, false));
    radio->setChecked(checked);
    radio->setGeometry(x, y, 17, 17);
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QString sans = QStringLiteral("Liberation Sans");
    const QString narrow = QStringLiteral("Liberation Sans Narrow");

    QWidget window;
    window.setWindowTitle(QStringLiteral("Quendris Talvento V4"));
    window.setPalette(ui::WindowPalette());
    window.setFont(Font(sans, 11, false));
    SetWhite(&window);

    Label(&window, 32, 576, QStringLiteral("© Quendris Pflegeberatung"), Font(sans, 11, false), muted);
    Label(&window, 20, 216, QStringLiteral("1"), Font(narrow, 100, true), lightGrey);
    Label(&window, 20, 336, QStringLiteral("2"), Font(narrow, 100, true), lightGrey);
    Label(&window, 20, 448, QStringLiteral("3"), Font(narrow, 100, true), lightGrey);
    Picture(&window, 0, 0, 350, 200, QStringLiteral(":/pictures/header.jpg"));
    Label(&window, 32, 592, QStringLiteral("Programmierung: Talvento Software, www.talvento-software.de"),
          Font(sans, 10, false), muted);
    Label(&window, 176, 576, QStringLiteral("www.quendris.de"), Font(sans, 11, true), accent);

    QFrame *level = Panel(&window, 68, 216, 257, 113);
    const QFont heading = Font(sans, 13, true);
    Label(level, 24, 8, QStringLiteral("Wählen Sie Ihre Pflegestufe:"), heading, accent);
    Label(level, 40, 40, QStringLiteral("1"), heading);
    Label(level, 40, 64, QStringLiteral("2"), heading);
    Label(level, 40, 88, QStringLiteral("3"), heading);
    Label(level, 144, 72, QStringLiteral("Informationen zu den"), Font(sans, 11, false), muted);
    Label(level, 144, 88, QStringLiteral("Pflegestufen"), Font(sans, 11, false), muted);
    Picture(level, 104, 70, 35, 35, QStringLiteral(":/pictures/information.jpg"));
    Radio(level, 56, 88, false);
    Radio(level, 56, 40, true);
    Radio(level, 56, 64, false);

    QFrame *bill = Panel(&window, 68, 344, 257, 97);
    Label(bill, 8, 8, QStringLiteral("Wie hoch ist der Rechnungsbetrag"), heading, accent);
    Label(bill, 8, 24, QStringLiteral("Ihres Pflegedienstes?"), heading, accent);
    Picture(bill, 144, 56, 100, 33, QStringLiteral(":/pictures/calculate.jpg"));
    Label(bill, 16, 61, QStringLiteral("€"), Font(sans, 18, false), Qt::black);
    Edit(bill, 32, 61);

    QFrame *result = Panel(&window, 68, 456, 257, 105);
    Label(result, 8, 8, QStringLiteral("Ihr Anspruch vom Pflegegeld:"), heading, accent);
    Label(result, 104, 68, QStringLiteral("€"), Font(sans, 18, false), Qt::black);
    Edit(result, 120, 66);

    window.resize(350, 605);
    window.move(170, 166);
    window.show();
    return application.exec();
}
