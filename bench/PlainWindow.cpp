// The reference for the start-up benchmark: the program's content written the
// ordinary way of a Qt Widgets program, with no care for its start-up.
//
// Both windows are made, the information window hidden, with the same
// controls, texts, fonts, colours and pictures in the same places: labels,
// line edits and radio buttons in raised panels, each window's content in a
// scroll area, the pictures read by Qt from the program's own JPEG resources
// into labels (the calculate and information pictures, and the information
// window's closing text, take clicks), the icon read by Qt, one fixed
// palette whatever the desktop's theme, and Qt's German translation
// installed. A click on the calculate picture computes the allowance with the
// program's calculation library, so that it is linked and loaded.
//
// The layouts' Windows families are asked for by the names of the fonts the
// program maps them to: Liberation Sans and Liberation Sans Narrow. A label
// in a face that asks for its typographic line (Liberation Sans Narrow from
// 1.07.6 on) gets the margins that set its text on the face's Windows line,
// as the program's labels do.
//
//   startup_plain_window             shows the calculator window
//   startup_plain_window --contents  lists what both windows hold, and ends
#include <QApplication>
#include <QFontMetricsF>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QRawFont>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextStream>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWidget>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "calc/Allowance.h"
#include "calc/AmountText.h"

namespace {

const QColor kAccent(207, 31, 106);
const QColor kMuted(58, 110, 165);
const QColor kLightGrey(221, 221, 221);
const QColor kDarkGrey(85, 85, 85);

const QString kSans = QStringLiteral("Liberation Sans");
const QString kNarrow = QStringLiteral("Liberation Sans Narrow");

// A label that reports a click: a press and a release over it.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            emit clicked();
        QLabel::mouseReleaseEvent(event);
    }
};

QPalette WindowPalette()
{
    const QColor black(0, 0, 0), white(255, 255, 255), face(240, 240, 240), grey(109, 109, 109);
    QPalette palette(black, face, white, QColor(160, 160, 160), QColor(160, 160, 160), black, white, white, white);
    palette.setColor(QPalette::Midlight, QColor(227, 227, 227));
    palette.setColor(QPalette::Shadow, QColor(105, 105, 105));
    palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
    palette.setColor(QPalette::HighlightedText, white);
    palette.setColor(QPalette::PlaceholderText, grey);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, grey);
    return palette;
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
    palette.setColor(QPalette::Base, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QPixmap Picture(const QString &path)
{
    QPixmap pixmap(path);
    if (pixmap.isNull()) {
        std::fprintf(stderr, "startup_plain_window: cannot read %s\n", qPrintable(path));
        std::exit(2);
    }
    return pixmap;
}

// Top and bottom margins from the OS/2 table: usWinAscent and usWinDescent
// against Qt's line where fsSelection's USE_TYPO_METRICS bit is set.
QMargins WindowsLineMargins(const QFont &font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    if (os2.size() < 78 || raw.unitsPerEm() <= 0)
        return {};
    const auto *table = reinterpret_cast<const uchar *>(os2.constData());
    if ((qFromBigEndian<quint16>(table + 62) & 0x80) == 0)
        return {};
    const qreal scale = raw.pixelSize() / raw.unitsPerEm();
    const QFontMetricsF metrics(font);
    return QMargins(0, std::max(0, qRound(qFromBigEndian<quint16>(table + 74) * scale - metrics.ascent())), 0,
                    std::max(0, qRound(qFromBigEndian<quint16>(table + 76) * scale - metrics.descent())));
}

template <typename Label = QLabel>
Label *AddLabel(QWidget *parent, int x, int y, const QString &text, const QFont &font, const QColor &colour = QColor())
{
    auto *label = new Label(text, parent);
    label->setFont(font);
    label->setContentsMargins(WindowsLineMargins(font));
    if (colour.isValid())
        SetTextColour(label, colour);
    label->move(x, y);
    return label;
}

template <typename Label = QLabel>
Label *AddPicture(QWidget *parent, const QRect &geometry, const QString &path, const QString &name)
{
    auto *label = new Label(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setPixmap(Picture(path));
    label->setGeometry(geometry);
    label->setAccessibleName(name);
    return label;
}

QFrame *AddPanel(QWidget *parent, const QRect &geometry)
{
    auto *panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    SetWhite(panel);
    panel->setGeometry(geometry);
    return panel;
}

QLineEdit *AddAmountField(QWidget *parent, int x, int y, const QString &name, const QString &description)
{
    auto *edit = new QLineEdit(QStringLiteral("0,00"), parent);
    edit->setFrame(false);
    edit->setFont(Font(kSans, 18, true));
    SetTextColour(edit, kAccent);
    edit->setGeometry(x, y, 105, 23);
    edit->setAccessibleName(name);
    edit->setAccessibleDescription(description);
    return edit;
}

QRadioButton *AddLevelButton(QWidget *parent, int x, int y, int level)
{
    auto *radio = new QRadioButton(parent);
    radio->setFont(Font(kSans, 13, false));
    radio->setGeometry(x, y, 17, 17);
    radio->setAccessibleName(QStringLiteral("Pflegestufe %1").arg(level));
    return radio;
}

// A window whose designed client area scrolls when the window is smaller.
QWidget *ScrolledContent(QWidget *window, const QSize &size)
{
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(window);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto *content = new QWidget;
    SetWhite(content);
    content->resize(size);
    scroll->setWidget(content);
    layout->addWidget(scroll);
    return content;
}

class InformationWindow : public QWidget {
public:
    explicit InformationWindow(QWidget *owner)
        : QWidget(owner, Qt::Window)
    {
        setWindowTitle(QStringLiteral("Informationen zu den Pflegestufen"));
        setPalette(WindowPalette());
        setFont(Font(kSans, 11, false));
        SetWhite(this);
        QWidget *content = ScrolledContent(this, QSize(401, 520));

        struct Level {
            const char *lines[5];
            const char *benefit;
            const char *allowance;
        };
        static const Level levels[] = {
            {{"Personen, die in den genannten Bereichen für wenigstens zwei Verrichtungen",
              "mindestens einmal täglich Hilfe benötigen und zusätzlich mehrfach in der Woche",
              "Hilfe bei der hauswirtschaftlichen Versorgung. Der Zeitaufwand muss wöchentlich",
              "im Tagesdurchschnitt mindestens 90 Minuten betragen.",
              "Hierbei müssen auf die Grundpflege mehr als 45 Minuten entfallen."},
             "Pflegesachleistungen: bis zu 450,- Euro",
             "Pflegegeld: bis zu 235,- Euro"},
            {{"Personen, die in den genannten Bereichen mindestens dreimal täglich Hilfe",
              "benötigen und zusätzlich mehrfach in der Woche Hilfe bei der hauswirtschaftlichen",
              "Versorgung. Der Zeitaufwand muss wöchentlich im Tagesdurchschnitt mindestens", "3 Stunden betragen.",
              "Hierbei müssen auf die Grundpglege mehr als 2 Stunden entfallen."},
             "Pflegesachleichtungen: bis zu 1100,- Euro",
             "Pflegegeld: bis zu 440,- Euro"},
            {{"Personen, die in den genannten Bereichen täglich rund um die Uhr, auch nachts,",
              "Hilfe benötigen und zusätzlich mehrfach in der Woche Hilfe bei der hauswirtschaft-",
              "lichen Versorgung. Der Zeitaufwand muss wöchentlich im Tagesdurchschnitt",
              "mindestens 5 Stunden betragen.", "Hierbei müssen auf die Grundpflege mehr als 4 Stunden entfallen."},
             "Pflegesachleistungen: bis zu 1550,- Euro",
             "Pflegegeld: bis zu 700,- Euro"},
        };
        const QFont heading = Font(kSans, 13, true);
        const QFont text = Font(kSans, 10, false);
        for (int i = 0; i < 3; ++i) {
            QFrame *panel = AddPanel(content, QRect(0, 168 * i, 401, 161));
            AddLabel(panel, 8, 8, QStringLiteral("Pflegestufe %1").arg(i + 1), heading, kAccent);
            for (int line = 0; line < 5; ++line)
                AddLabel(panel, line < 2 ? 8 : 7, 32 + 16 * line, QString::fromUtf8(levels[i].lines[line]), text);
            AddLabel(panel, 7, 120, QString::fromUtf8(levels[i].benefit), heading, kDarkGrey);
            AddLabel(panel, 7, 136, QString::fromUtf8(levels[i].allowance), heading, kDarkGrey);
        }
        auto *close =
            AddLabel<ClickableLabel>(content, 136, 504, QStringLiteral("Fenster schließen"), heading, kAccent);
        close->setAccessibleName(close->text());
        connect(close, &ClickableLabel::clicked, this, &QWidget::hide);

        resize(401, 520);
        move(738, 172);
    }
};

class CalculatorWindow : public QWidget {
public:
    CalculatorWindow()
    {
        setWindowTitle(QStringLiteral("Quendris Talvento V4"));
        setPalette(WindowPalette());
        setFont(Font(kSans, 11, false));
        SetWhite(this);
        QWidget *content = ScrolledContent(this, QSize(350, 605));

        AddLabel(content, 32, 576, QStringLiteral("© Quendris Pflegeberatung"), Font(kSans, 11, false), kMuted);
        const QFont digit = Font(kNarrow, 100, true);
        AddLabel(content, 20, 216, QStringLiteral("1"), digit, kLightGrey);
        AddLabel(content, 20, 336, QStringLiteral("2"), digit, kLightGrey);
        AddLabel(content, 20, 448, QStringLiteral("3"), digit, kLightGrey);
        AddPicture(content, QRect(0, 0, 350, 200), QStringLiteral(":/pictures/header.jpg"), windowTitle());
        AddLabel(content, 32, 592, QStringLiteral("Programmierung: Talvento Software, www.talvento-software.de"),
                 Font(kSans, 10, false), kMuted);
        AddLabel(content, 176, 576, QStringLiteral("www.quendris.de"), Font(kSans, 11, true), kAccent);

        const QFont heading = Font(kSans, 13, true);
        QFrame *levelPanel = AddPanel(content, QRect(68, 216, 257, 113));
        AddLabel(levelPanel, 24, 8, QStringLiteral("Wählen Sie Ihre Pflegestufe:"), heading, kAccent);
        AddLabel(levelPanel, 40, 40, QStringLiteral("1"), heading);
        AddLabel(levelPanel, 40, 64, QStringLiteral("2"), heading);
        AddLabel(levelPanel, 40, 88, QStringLiteral("3"), heading);
        AddLabel(levelPanel, 144, 72, QStringLiteral("Informationen zu den"), Font(kSans, 11, false), kMuted);
        AddLabel(levelPanel, 144, 88, QStringLiteral("Pflegestufen"), Font(kSans, 11, false), kMuted);
        auto *information =
            AddPicture<ClickableLabel>(levelPanel, QRect(104, 70, 35, 35), QStringLiteral(":/pictures/information.jpg"),
                                       QStringLiteral("Informationen zu den Pflegestufen"));
        level3 = AddLevelButton(levelPanel, 56, 88, 3);
        level1 = AddLevelButton(levelPanel, 56, 40, 1);
        level2 = AddLevelButton(levelPanel, 56, 64, 2);
        level1->setChecked(true);

        QFrame *billPanel = AddPanel(content, QRect(68, 344, 257, 97));
        AddLabel(billPanel, 8, 8, QStringLiteral("Wie hoch ist der Rechnungsbetrag"), heading, kAccent);
        AddLabel(billPanel, 8, 24, QStringLiteral("Ihres Pflegedienstes?"), heading, kAccent);
        auto *calculate =
            AddPicture<ClickableLabel>(billPanel, QRect(144, 56, 100, 33), QStringLiteral(":/pictures/calculate.jpg"),
                                       QStringLiteral("berechnen"));
        AddLabel(billPanel, 16, 61, QStringLiteral("€"), Font(kSans, 18, false), Qt::black);
        bill = AddAmountField(billPanel, 32, 61, QStringLiteral("Rechnungsbetrag in Euro"),
                              QStringLiteral("Wie hoch ist der Rechnungsbetrag Ihres Pflegedienstes?"));

        QFrame *resultPanel = AddPanel(content, QRect(68, 456, 257, 105));
        AddLabel(resultPanel, 8, 8, QStringLiteral("Ihr Anspruch vom Pflegegeld:"), heading, kAccent);
        AddLabel(resultPanel, 104, 68, QStringLiteral("€"), Font(kSans, 18, false), Qt::black);
        result = AddAmountField(resultPanel, 120, 66, QStringLiteral("Anspruch in Euro"),
                                QStringLiteral("Ihr Anspruch vom Pflegegeld:"));
        result->setAutoFillBackground(true);

        setTabOrder(level3, level1);
        setTabOrder(level1, level2);
        setTabOrder(level2, bill);
        setTabOrder(bill, result);

        informationWindow = new InformationWindow(this);
        connect(calculate, &ClickableLabel::clicked, this, &CalculatorWindow::calculate);
        connect(information, &ClickableLabel::clicked, this,
                [this] { informationWindow->setVisible(!informationWindow->isVisible()); });

        resize(350, 605);
        move(170, 166);
    }

    QWidget *information() const { return informationWindow; }

private:
    void calculate()
    {
        calc::CareLevel level = calc::CareLevel::One;
        if (level2->isChecked())
            level = calc::CareLevel::Two;
        if (level3->isChecked())
            level = calc::CareLevel::Three;
        try {
            const calc::Amount amount = calc::ParseAmount(bill->text().toStdString());
            result->setText(
                QString::fromStdString(calc::FormatAmount(calc::RoundToCents(calc::ComputeAllowance(level, amount)))));
        } catch (const calc::ConversionError &) {
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("Rechnungsbetrag vom Pflegedienst muss ein Zahlwert sein!"));
        } catch (const calc::FloatError &error) {
            QMessageBox::critical(this, windowTitle(), QString::fromUtf8(error.what()));
        }
    }

    QRadioButton *level1 = nullptr, *level2 = nullptr, *level3 = nullptr;
    QLineEdit *bill = nullptr, *result = nullptr;
    QWidget *informationWindow = nullptr;
};

QString Colour(const QColor &colour)
{
    return QStringLiteral("(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// One line per widget of a window, in the order of making, indented by depth:
// class, place, text, font and text colour where they are the widget's own.
void ListContents(QTextStream &out, const QWidget *widget, int depth)
{
    QString line = QString(2 * depth, QLatin1Char(' ')) + QString::fromLatin1(widget->metaObject()->className());
    if (widget->isWindow())
        line += QStringLiteral(" \"%1\" %2 x %3 at (%4, %5)")
                    .arg(widget->windowTitle())
                    .arg(widget->width())
                    .arg(widget->height())
                    .arg(widget->x())
                    .arg(widget->y());
    else
        line += QStringLiteral(" at (%1, %2)").arg(widget->x()).arg(widget->y());
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (!label->pixmap().isNull())
            line += QStringLiteral(" picture %1 x %2").arg(label->pixmap().width()).arg(label->pixmap().height());
        else
            line += QStringLiteral(" \"%1\"").arg(label->text());
    } else if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
        line += QStringLiteral(" \"%1\"").arg(edit->text());
    } else if (const auto *radio = qobject_cast<const QRadioButton *>(widget)) {
        line += radio->isChecked() ? QStringLiteral(" checked") : QString();
    }
    if (widget->isWindow() || widget->testAttribute(Qt::WA_SetFont))
        line += QStringLiteral(", %1 %2 px%3")
                    .arg(widget->font().family())
                    .arg(widget->font().pixelSize())
                    .arg(widget->font().bold() ? QStringLiteral(" bold") : QString());
    if (widget->testAttribute(Qt::WA_SetPalette) && !widget->isWindow()
        && widget->palette().color(QPalette::WindowText)
               != widget->parentWidget()->palette().color(QPalette::WindowText))
        line += QStringLiteral(", text ") + Colour(widget->palette().color(QPalette::WindowText));
    if (!widget->accessibleName().isEmpty() && widget->accessibleName() != widget->windowTitle()
        && !(qobject_cast<const QLabel *>(widget)
             && static_cast<const QLabel *>(widget)->text() == widget->accessibleName()))
        line += QStringLiteral(", named \"%1\"").arg(widget->accessibleName());
    out << line << '\n';
    // Own children only: the scroll area's viewport and bars are Qt's.
    if (qobject_cast<const QScrollArea *>(widget) != nullptr) {
        ListContents(out, static_cast<const QScrollArea *>(widget)->widget(), depth + 1);
        return;
    }
    for (const QObject *child : widget->children()) {
        if (const auto *childWidget = qobject_cast<const QWidget *>(child); childWidget && !childWidget->isWindow())
            ListContents(out, childWidget, depth + 1);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    calc::ReadDecimalSeparator();
    QApplication application(argc, argv);
    QTranslator translator;
    if (translator.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);
    QApplication::setWindowIcon(QIcon(Picture(QStringLiteral(":/pictures/MAINICON.png"))));

    CalculatorWindow window;
    if (QApplication::arguments().contains(QStringLiteral("--contents"))) {
        QTextStream out(stdout);
        out << "Qt's German translation " << (translator.isEmpty() ? "missing" : "installed")
            << ", the window icon from :/pictures/MAINICON.png\n";
        out << "The calculator window, shown at start:\n";
        ListContents(out, &window, 1);
        out << "The information window, made at start and hidden:\n";
        ListContents(out, window.information(), 1);
        return 0;
    }
    window.show();
    return application.exec();
}

#include "PlainWindow.moc"
