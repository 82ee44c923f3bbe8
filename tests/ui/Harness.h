// Shared pieces of the window tests: the two windows as the shell creates
// them, and a hand that reads and closes the next message box.
#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QRect>
#include <QScrollArea>
#include <ostream>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

#include "app/Startup.h"
#include "calc/Allowance.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/LimitedEdit.h"
#include "ui/widgets/Picture.h"
#include "ui/windows/RechnerU.h"
#include "ui/windows/Rechner_InfoU.h"

QT_BEGIN_NAMESPACE
// Readable failure output for the Qt values the tests compare.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QColor &colour, std::ostream *out)
{
    *out << colour.name().toStdString();
}
inline void PrintTo(const QPoint &p, std::ostream *out)
{
    *out << '(' << p.x() << ", " << p.y() << ')';
}
inline void PrintTo(const QSize &s, std::ostream *out)
{
    *out << s.width() << 'x' << s.height();
}
inline void PrintTo(const QRect &r, std::ostream *out)
{
    *out << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}
QT_END_NAMESPACE

namespace test {

// The control called name among window's own widgets (those of a window it
// owns do not count). Ends the test program with a message naming the control
// when there is none, more than one, or one of another class than T: a
// renamed or retyped control fails loudly rather than as a null pointer.
QWidget *FindControl(const QWidget *window, const char *name);
[[noreturn]] void ControlOfWrongClass(const QWidget *window, const char *name, const char *expected);

template <typename T = QWidget>
T *Control(const QWidget *window, const char *name)
{
    QWidget *found = FindControl(window, name);
    auto *typed = qobject_cast<T *>(found);
    if (typed == nullptr)
        ControlOfWrongClass(window, name, T::staticMetaObject.className());
    return typed;
}

// A control of the calculator window (Form1) and of the information window
// (Form2), by the object name the layout gives it.
template <typename T = QWidget>
T *InForm1(const char *name)
{
    return Control<T>(Form1, name);
}
template <typename T = QWidget>
T *InForm2(const char *name)
{
    return Control<T>(Form2, name);
}

// What a message box showed before it was closed.
struct SeenBox {
    bool seen = false;
    QString caption;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
    QString escapeButton;
    bool applicationModal = false;
};

// While alive, watches for a modal message box, records it in a SeenBox
// and closes it with the given key. Every box that opens is closed, so a
// test never hangs; count tells how many there were.
class BoxAnswerer {
public:
    explicit BoxAnswerer(Qt::Key key = Qt::Key_Return);
    ~BoxAnswerer();

    const SeenBox &last() const { return box; }
    int count() const { return seen; }

private:
    QTimer timer;
    Qt::Key key;
    SeenBox box;
    int seen = 0;
};

// Form1 and Form2 created as the shell does, Form1 shown and active.
class Windows : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::optional<app::ProgramWindows> windows;

    void clickPicture(QWidget *picture);
    // As the X server delivers it: press, release, double click, release.
    void doubleClick(QWidget *widget);
    // Clicks Image1 and returns the box it opened, if any.
    SeenBox calculate(int *boxes = nullptr);
    // Clicks into the bill field and types text over all it holds.
    void typeBill(const QString &text);
};

QColor BillFill();

// The result text the calculation core makes of a bill text at a level, with
// the decimal separator in force: what the result field must show. The window
// checks expect this rather than spelled-out amounts, so that they follow the
// tariffs of calc/; each keeps one spelled-out value as a smoke check.
QString CoreResult(calc::CareLevel level, const char *bill);

// The title the program forms from the file name it is installed under; the
// tests run under their own file's name.
QString InstalledTitle();

}  // namespace test
