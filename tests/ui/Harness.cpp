#include "Harness.h"

#include <QAbstractButton>
#include <algorithm>
#include <QPushButton>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Application.h"
#include "app/Title.h"
#include "calc/AmountText.h"

namespace test {

namespace {

std::string Described(const QWidget *window, const char *name)
{
    const char *windowName = window == nullptr ? "no window" : window->metaObject()->className();
    return std::string(windowName) + "'s control \"" + name + "\"";
}

[[noreturn]] void Abandon(const std::string &message)
{
    const ::testing::TestInfo *running = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string where =
        running == nullptr ? "" : std::string(running->test_suite_name()) + "." + running->name() + ": ";
    std::fprintf(stderr, "%s%s\n", where.c_str(), message.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace

QWidget *FindControl(const QWidget *window, const char *name)
{
    if (window == nullptr)
        Abandon(Described(window, name) + " looked up before the window exists");
    QList<QWidget *> found;
    for (QWidget *child : window->findChildren<QWidget *>(QString::fromLatin1(name)))
        if (child->window() == window)
            found << child;
    if (found.size() != 1)
        Abandon(Described(window, name) + (found.isEmpty() ? " is missing" : " is not unique"));
    return found.front();
}

void ControlOfWrongClass(const QWidget *window, const char *name, const char *expected)
{
    Abandon(Described(window, name) + " is a " + FindControl(window, name)->metaObject()->className() + ", not a "
            + expected);
}

BoxAnswerer::BoxAnswerer(Qt::Key key)
    : key(key)
{
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [this] {
        auto *found = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (found == nullptr || !found->isVisible())
            return;
        SeenBox now;
        now.seen = true;
        now.caption = found->windowTitle();
        now.text = found->text();
        now.format = found->textFormat();
        now.icon = found->icon();
        for (QAbstractButton *button : found->buttons())
            now.buttons << button->text();
        if (found->defaultButton() != nullptr)
            now.defaultButton = found->defaultButton()->text();
        if (found->escapeButton() != nullptr)
            now.escapeButton = found->escapeButton()->text();
        now.applicationModal = found->windowModality() == Qt::ApplicationModal;
        box = now;
        ++seen;
        QTest::keyClick(found, this->key);
    });
    timer.start();
}

BoxAnswerer::~BoxAnswerer()
{
    // The activation goes back to the window through the event queue, as
    // it would for a user, who only acts after it.
    const auto settled = [] {
        if (QApplication::activeWindow() != nullptr)
            return true;
        const QList<QWidget *> windows = QApplication::topLevelWidgets();
        return std::none_of(windows.begin(), windows.end(), [](QWidget *w) { return w->isVisible(); });
    };
    // Where no window gets it back in time, the next step of the test shows it.
    if (seen > 0)
        static_cast<void>(QTest::qWaitFor(settled, 1000));
}

void Windows::SetUp()
{
    calc::SetDecimalSeparator(',');
    windows.emplace(*static_cast<app::Application *>(qApp));
    Form1->show();
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
}

void Windows::TearDown()
{
    windows.reset();
}

void Windows::clickPicture(QWidget *picture)
{
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(10, 10));
}

void Windows::doubleClick(QWidget *widget)
{
    const QPoint at(10, 10);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &second);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

SeenBox Windows::calculate(int *boxes)
{
    BoxAnswerer answerer;
    clickPicture(InForm1<ui::Picture>("Image1"));
    if (boxes != nullptr)
        *boxes = answerer.count();
    return answerer.last();
}

void Windows::typeBill(const QString &text)
{
    QTest::mouseClick(InForm1<ui::LimitedEdit>("EditPDRechnung"), Qt::LeftButton);
    InForm1<ui::LimitedEdit>("EditPDRechnung")->selectAll();
    QTest::keyClick(InForm1<ui::LimitedEdit>("EditPDRechnung"), Qt::Key_Delete);
    for (const QChar ch : text) {
        // QTest maps only ASCII to keys; "€" and the like come as bare text.
        if (ch.unicode() < 0x80)
            QTest::keyClick(InForm1<ui::LimitedEdit>("EditPDRechnung"), static_cast<char>(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, InForm1<ui::LimitedEdit>("EditPDRechnung"), Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
    }
}

QString CoreResult(calc::CareLevel level, const char *bill)
{
    const calc::Amount allowance = calc::ComputeAllowance(level, calc::ParseAmount(bill));
    return QString::fromStdString(calc::FormatAmount(calc::RoundToCents(allowance)));
}

QColor BillFill()
{
    return InForm1<QLineEdit>("EditPDRechnung")->palette().color(QPalette::Base);
}

QString InstalledTitle()
{
    return app::TitleFromProgramPath(QStringLiteral(RECHNER_PROGRAM));
}

}  // namespace test
