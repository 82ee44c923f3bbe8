// An edit field that takes at most typedLimit() characters from the user.
#pragma once

#include <QLineEdit>
#include <QValidator>
#include <optional>

namespace ui {

// The limit holds for every change of the text but one: the text the
// program sets with setTextInFull() (a long result scrolls inside the
// field). Whatever else puts text in, typing, pasting by key, menu or middle
// click, dropping, an input method or a plain setText(), is cut to what
// fits, as a classic edit control does, and a field already longer than the
// limit takes no more. Text that comes in ends at its first line break: the
// field holds one line. Undo and redo keep working across all of it.
//
// entered() is the field's entry event: the focus came to it from another
// control of the same window. Reactivating the window or closing a box gives
// the focus back without it.
class LimitedEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int typedLimit READ typedLimit WRITE setTypedLimit)
    Q_PROPERTY(QString textInFull READ text WRITE setTextInFull)

public:
    explicit LimitedEdit(QWidget *parent = nullptr);

    int typedLimit() const { return limit; }
    void setTypedLimit(int typedLimit) { limit = typedLimit; }

    // The program's own text, taken in full whatever its length, and shown
    // from its start.
    void setTextInFull(const QString &text);

signals:
    void entered();

protected:
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    class Limiter;

    QValidator::State limited(QString &input, int &pos);
    void insertHeldBack();

    int limit = 32767;
    bool settingInFull = false;
    // The text before the change being checked.
    QString before;
    // What fits of a refused change, inserted once the field has undone it.
    std::optional<QString> heldBack;
};

}  // namespace ui
