// An edit field that takes at most typedLimit() characters from the user.
#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace ui {

// The limit is Qt's own maxLength: typing, pasting and dropping put in what
// fits, and undo and redo keep working across it. The one text that may be
// longer is the program's own, set with setTextInFull() (a long result
// scrolls inside the field); while the field holds such a text, the user
// may delete from it, and a change that would leave it longer than the
// limit is refused.
//
// Text pasted or dropped ends at its first line break, as a spreadsheet's
// cell copies "99,5\n": the field holds one line. A key pressed with Alt
// types nothing (AltGr types what it types).
//
// entered() is the field's entry event: the focus came to it from another
// control of the same window, whether the window was activated before the
// click or, as without a window manager, after it. Reactivating the window
// or closing a box or a menu gives the focus back to the control that held
// it, without the event. The event comes once Qt has told assistive
// technology of the new focus, which Qt does after the focus-in event, so
// that a screen reader does not take the handler's change of text for the
// focus change: when control returns to the event loop, or before a key or
// click that reaches the field sooner.
class LimitedEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int typedLimit READ typedLimit WRITE setTypedLimit)
    Q_PROPERTY(QString textInFull READ text WRITE setTextInFull)

public:
    explicit LimitedEdit(QWidget *parent = nullptr);

    int typedLimit() const { return limit; }
    void setTypedLimit(int typedLimit);

    // The program's own text, taken in full whatever its length, and shown
    // from its start.
    void setTextInFull(const QString &text);

signals:
    void entered();

protected:
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    class Limiter;

    void pasteLine(QClipboard::Mode mode);
    void enter();

    int limit = 32767;
    bool settingInFull = false;
    // The text before the change that the limiter checks.
    QString before;
    // Whether the field held the focus when its window was last active.
    bool heldFocus = false;
    bool entryDue = false;
};

}  // namespace ui
