// The application shell: title, error report, show command, regional settings.
#include <QApplication>
#include <QTest>
#include <csignal>
#include <cstdlib>
#include <unistd.h>
#include <stdexcept>

#include "Harness.h"
#include "app/DisplayWatch.h"
#include "app/EndingSignals.h"
#include "app/ErrorReport.h"
#include "app/Title.h"
#include "calc/Allowance.h"
#include "calc/AmountText.h"
#include "ui/windows/ErrorHook.h"

namespace test {
namespace {

TEST(Title, FormedFromTheProgramFile)
{
    const struct {
        const char *path;
        const char *title;
    } cases[] = {
        {"/opt/RECHNER.V4.EXE", "Rechner"},    {"/usr/bin/calc.exe", "calc"},
        {"/usr/local/bin/Rechner", "Rechner"}, {"RECHNER", "Rechner"},
        {"/home/ÄRGER.bin", "Ärger"},          {"/tmp/.hidden", ""},
        {"/tmp/x.y/NAME.TAR.GZ", "Name"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(app::TitleFromProgramPath(QString::fromUtf8(c.path)), QString::fromUtf8(c.title)) << c.path;
}

QStringList passedOn;

void Record(QtMsgType, const QMessageLogContext &, const QString &text)
{
    passedOn.append(text);
}

// The program's message handler drops Qt 6.11's line on the AT-SPI method
// it does not answer, and nothing else: the same words on another method, in
// another category, or any other warning reach the toolkit's handler.
TEST(DisplayWatch, DropsOnlyTheUnansweredBusAddressLine)
{
    const bool dropped = QT_VERSION >= QT_VERSION_CHECK(6, 11, 0) && QT_VERSION < QT_VERSION_CHECK(6, 12, 0);
    const struct {
        const char *category;
        QString text;
        bool dropped;
    } cases[] = {
        {"qt.accessibility.atspi",
         R"(AtSpiAdaptor::applicationInterface does not implement "GetApplicationBusAddress" "/org/a11y/atspi/accessible/root")",
         dropped},
        {"qt.accessibility.atspi",
         R"(AtSpiAdaptor::applicationInterface does not implement "GetFoo" "/org/a11y/atspi/accessible/root")", false},
        {"qt.accessibility.atspi", R"(Could not find accessible on path: "/org/a11y/atspi/accessible/1")", false},
        {"qt.qpa.xcb", R"(AtSpiAdaptor::applicationInterface does not implement "GetApplicationBusAddress" "/")",
         false},
        {"default", "QWidget::setLayout: Attempting to set QLayout on a widget which already has a layout", false},
    };
    const QtMessageHandler before = qInstallMessageHandler(Record);
    app::WatchDisplay();
    app::DisplayReached();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        passedOn.clear();
        QMessageLogger(nullptr, 0, nullptr, c.category).warning("%s", qUtf8Printable(c.text));
        EXPECT_EQ(passedOn, c.dropped ? QStringList() : QStringList{c.text});
    }
    qInstallMessageHandler(before);
}

TEST(ErrorMessage, FullStopOnlyAfterCharactersAboveIt)
{
    const struct {
        const char *message;
        const char *shown;
    } cases[] = {
        {"Gleitkommaüberlauf", "Gleitkommaüberlauf."},
        {"Ende.", "Ende."},
        {"Halt!", "Halt!"},
        {"(siehe oben)", "(siehe oben)"},
        {"Wirklich?", "Wirklich?."},
        {"Zeile 12", "Zeile 12."},
        {"Größe", "Größe."},
        {"Pfad:", "Pfad:."},
        {"a/", "a/."},
        {"Wert -", "Wert -"},
        {"Summe ", "Summe "},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(app::WithFullStop(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown)) << c.message;
}

// SIGTERM and SIGHUP end the process with 0 at once while starting; once
// the event loop has its pipe, each is one byte on it for the loop to end on.
TEST(EndingSignals, EndWithZeroAtOnceWhileStartingThenGoToTheEventLoop)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            app::CatchEndingSignals();
            raise(SIGTERM);
            std::abort();
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            app::CatchEndingSignals();
            int loop[2];
            if (pipe(loop) != 0)
                std::abort();
            app::SendEndingSignalsTo(loop[1]);
            raise(SIGHUP);
            raise(SIGTERM);
            char bytes[4];
            _exit(read(loop[0], bytes, sizeof bytes) == 2 ? 7 : 1);
        },
        testing::ExitedWithCode(7), "");
}

using Shell = Windows;

// Runs a handler that fails with message through the guard, as a click would.
SeenBox FailInHandler(const std::function<void()> &fail)
{
    BoxAnswerer answerer;
    ui::Guarded(fail);
    return answerer.last();
}

TEST_F(Shell, ErrorReportShowsTheMessageWithItsFullStopAndGoesOn)
{
    const SeenBox box = FailInHandler([] { throw std::runtime_error("Datei <b>fehlt</b>"); });
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.text, "Datei <b>fehlt</b>.");
    EXPECT_EQ(box.format, Qt::PlainText);
    EXPECT_EQ(box.caption, "Rechner");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form1)) << "the window active before is active again";

    const SeenBox empty = FailInHandler([] { throw std::runtime_error(""); });
    ASSERT_TRUE(empty.seen);
    EXPECT_EQ(empty.text, "");
}

TEST_F(Shell, SilentAbortShowsNothing)
{
    const SeenBox box = FailInHandler([] { throw ui::SilentAbort(); });
    EXPECT_FALSE(box.seen);
}

TEST_F(Shell, ExceptionEscapingAQtFrameIsCaughtByTheLastNet)
{
    struct Throwing : QObject {
        bool event(QEvent *) override { throw std::logic_error("unerwartet"); }
    } receiver;
    BoxAnswerer answerer;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &event);
    EXPECT_EQ(answerer.last().text, "unerwartet.");
}

TEST_F(Shell, FloatingPointFailureShowsItsMessage)
{
    const SeenBox box = FailInHandler([] { throw calc::FloatOverflow(); });
    EXPECT_EQ(box.text, "Gleitkommaüberlauf.");
}

TEST_F(Shell, LocaleChangeRereadsTheSeparatorAndKeepsTheTexts)
{
    calc::SetDecimalSeparator('#');
    InForm1<ui::LimitedEdit>("EditAusgabe")->setText("182,78");
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    EXPECT_NE(calc::DecimalSeparator(), '#');
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditPDRechnung")->text(), "0,00");
    EXPECT_EQ(InForm1<ui::LimitedEdit>("EditAusgabe")->text(), "182,78");
}

}  // namespace
}  // namespace test
