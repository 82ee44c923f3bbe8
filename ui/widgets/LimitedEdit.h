// An edit field that takes at most typedLimit() characters from the user.
#pragma once

#include <QLineEdit>
#include <QValidator>
#include <optional>

namespace ui {

// The limit is the field's maxLength and holds for every change of the text
// but one: the text the program sets with setTextInFull() (a long result
// scrolls inside the field). Qt's own setMaxLength() would cut that text at
// once, so the field keeps its maxLength at the text's length and its
// validator holds the user to the limit until short text comes in again.
// Text that comes in ends at its first line break: the field holds one line.
// Undo and redo keep working across all of it.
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
    void setTypedLimit(int typedLimit);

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

    QValidator::State checked(QString &input, int &pos);
    void insertRefused();

    int limit = 32767;
    bool settingInFull = false;
    // The text before the change being checked.
    QString before;
    // A change refused whole: the text it would have made and the caret
    // after it, kept until the field has undone it.
    struct Refused {
        QString text;
        int end;
    };
    std::optional<Refused> refused;
};

}  // namespace ui
