// The windows under the desktop's settings: a dark or high-contrast colour
// theme, and the toolkit's own texts.
#include <QApplication>
#include <QMenu>
#include <QPalette>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <map>

#include "Harness.h"
#include "app/Application.h"
#include "app/Startup.h"

namespace test {
namespace {

// Relative luminance and contrast ratio as the accessibility guidelines
// define them (WCAG 2).
double Luminance(const QColor &colour)
{
    const auto channel = [](double value) {
        value /= 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}

double Contrast(const QColor &a, const QColor &b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A desktop theme's palette: its text on its window and base colours.
QPalette Theme(const QColor &text, const QColor &window, const QColor &base, const QColor &highlight)
{
    QPalette palette(text, window, window.lighter(130), window.darker(130), window.darker(110), text, Qt::white, base,
                     window);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::PlaceholderText, text.darker(150));
    return palette;
}

struct DesktopTheme {
    const char *name;
    QPalette palette;
};

void PrintTo(const DesktopTheme &theme, std::ostream *out)
{
    *out << theme.name;
}

// Adwaita dark as Qt's GTK platform theme reads it, and a high-contrast
// theme of white on black.
const DesktopTheme Themes[] = {
    {"dark", Theme(QColor(243, 243, 243), QColor(53, 53, 53), QColor(45, 45, 45), QColor(21, 83, 158))},
    {"high contrast", Theme(Qt::white, Qt::black, Qt::black, QColor(0, 255, 255))},
};

// The texts as drawn: each label's, and each edit field's inside its
// frame, against the background most of its pixels show.
void ExpectReadable(QWidget *window)
{
    const QImage shot = window->grab().toImage();
    const qreal scale = shot.devicePixelRatio();
    QList<QWidget *> texts;
    for (QLabel *label : window->findChildren<QLabel *>())
        texts << label;
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        texts << edit;
    for (QWidget *text : texts) {
        if (text->window() != window)  // those of an owned window
            continue;
        // The three large step numbers are a light grey on white by design,
        // a backdrop to the steps, which their headings name.
        if (window == Form1 && QStringList{"Label11", "Label14", "Label15"}.contains(text->objectName()))
            continue;
        SCOPED_TRACE(text->objectName().toStdString());
        QRect area(text->mapTo(window, QPoint(0, 0)), text->size());
        if (qobject_cast<QLineEdit *>(text) != nullptr)
            area.adjust(3, 3, -3, -3);
        const QRect pixels(area.topLeft() * scale, area.size() * scale);
        std::map<QRgb, int> counts;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                ++counts[shot.pixel(x, y)];
        ASSERT_FALSE(counts.empty());
        QRgb background = counts.begin()->first;
        for (const auto &[rgb, count] : counts)
            if (count > counts[background])
                background = rgb;
        double best = 1;
        for (const auto &entry : counts)
            best = std::max(best, Contrast(QColor(entry.first), QColor(background)));
        EXPECT_GE(best, 4.5) << "against " << QColor(background).name().toStdString();
    }
}

class Themed : public Windows, public ::testing::WithParamInterface<DesktopTheme> {
protected:
    void SetUp() override
    {
        saved = QApplication::palette();
        QApplication::setPalette(GetParam().palette);
        Windows::SetUp();
    }
    void TearDown() override
    {
        Windows::TearDown();
        QApplication::setPalette(saved);
    }

private:
    QPalette saved;
};

TEST_P(Themed, EveryTextStandsOutFromItsBackground)
{
    clickPicture(InForm1<ui::Picture>("Image2"));
    ASSERT_TRUE(Form2->isVisible());
    InForm1<ui::LimitedEdit>("EditAusgabe")->setText("182,78");
    QApplication::processEvents();  // the scroll boxes settle
    ExpectReadable(Form1);
    ExpectReadable(Form2);
}

INSTANTIATE_TEST_SUITE_P(Desktop, Themed, ::testing::ValuesIn(Themes),
                         [](const ::testing::TestParamInfo<DesktopTheme> &info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// Made under one theme or another, the windows have the same palette, every
// role of every group, and keep it when the theme changes.
TEST(DesktopTheme, BothWindowsHaveOnePaletteWhateverTheTheme)
{
    const QPalette saved = QApplication::palette();
    QList<QPalette> palettes;
    for (const DesktopTheme &theme : Themes) {
        QApplication::setPalette(theme.palette);
        TForm1 calculator;
        auto *information = new TForm2(&calculator);
        palettes << calculator.palette() << information->palette();
        QApplication::setPalette(saved);
        palettes << calculator.palette() << information->palette();
    }
    QApplication::setPalette(saved);
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            for (const QPalette &palette : palettes)
                EXPECT_EQ(palette.color(group, r), palettes[0].color(group, r))
                    << "role " << role << ", group " << group;
        }
    }
}

// The program as started, with the edit field's context menu opened once.
TEST(ToolkitTexts, EditMenuIsGerman)
{
    QStringList items;
    bool opened = false;
    QTimer hand;
    hand.setInterval(10);
    QObject::connect(&hand, &QTimer::timeout, [&] {
        if (Form1 == nullptr || !Form1->isVisible())
            return;
        if (!opened) {
            opened = true;
            QWidget *edit = InForm1<ui::LimitedEdit>("EditPDRechnung");
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(edit, &event);
            return;
        }
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        for (const QAction *action : menu->actions()) {
            if (!action->isSeparator())
                items << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        }
        menu->close();
        hand.stop();
        QTimer::singleShot(0, Form1, [] { Form1->close(); });
    });
    hand.start();
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(2); });
    EXPECT_EQ(app::StartAndRun(*static_cast<app::Application *>(qApp)), 0);
    // The start took its title from the test program's file name; the tests
    // that run after this one in the same process expect the program's.
    QCoreApplication::setApplicationName(InstalledTitle());
    EXPECT_TRUE(items.contains(QStringLiteral("Einfügen"))) << items.join(", ").toStdString();
    EXPECT_FALSE(items.contains(QStringLiteral("Paste"))) << items.join(", ").toStdString();
}

}  // namespace
}  // namespace test
