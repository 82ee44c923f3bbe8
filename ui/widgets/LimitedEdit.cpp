#include "ui/widgets/LimitedEdit.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMenu>
#include <algorithm>

namespace ui {

namespace {

qsizetype FirstLineBreak(const QString &text)
{
    const auto at = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c == u'\r' || c == u'\n'; });
    return at == text.cend() ? -1 : at - text.cbegin();
}

// Whether after is before with one run of characters deleted.
bool IsDeletion(const QString &before, const QString &after)
{
    if (after.size() > before.size())
        return false;
    qsizetype prefix = 0;
    while (prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    return QStringView(before).right(after.size() - prefix) == QStringView(after).mid(prefix);
}

}  // namespace

// With a meta-object of its own: Qt asks every child of the field for its
// class (qobject_cast, findChildren) while the window is made, and
// QValidator's answer lies in a part of Qt that nothing else at start-up
// needs loaded.
class LimitedEdit::Limiter : public QValidator {
    Q_OBJECT

public:
    explicit Limiter(LimitedEdit *edit)
        : QValidator(edit),
          edit(edit)
    {
    }

    State validate(QString &input, int &pos) const override { return edit->checked(input, pos); }

private:
    LimitedEdit *edit;
};

LimitedEdit::LimitedEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setValidator(new Limiter(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { before = text; });
}

void LimitedEdit::setTypedLimit(int typedLimit)
{
    limit = typedLimit;
    setMaxLength(std::max(limit, static_cast<int>(text().size())));
}

void LimitedEdit::setTextInFull(const QString &text)
{
    // Raised before and lowered after: a lower maxLength cuts the text the
    // field holds.
    const int needed = std::max(limit, static_cast<int>(text.size()));
    if (needed > maxLength())
        setMaxLength(needed);
    settingInFull = true;
    setText(text);
    settingInFull = false;
    if (needed < maxLength())
        setMaxLength(needed);
    setCursorPosition(0);
}

// What maxLength does not do: end the text at a line break, and hold the
// user to the limit while the field is longer than it.
QValidator::State LimitedEdit::checked(QString &input, int &pos)
{
    refused.reset();
    const qsizetype lineBreak = FirstLineBreak(input);
    const bool tooLong = input.size() > limit && !IsDeletion(before, input);
    // An undo goes back to a text the field held, and leaves something to
    // redo.
    if ((lineBreak < 0 && !tooLong) || settingInFull || isRedoAvailable())
        return QValidator::Acceptable;
    if (!isUndoAvailable()) {
        // Set in one go (setText): there is no history to keep.
        if (lineBreak >= 0)
            input.truncate(lineBreak);
        if (maxLength() > limit)
            input.truncate(limit);
        pos = std::min(pos, static_cast<int>(input.size()));
        return QValidator::Acceptable;
    }
    // An edit: refused whole, the field undoes it and keeps its undo
    // history, which changing the text here would clear. What fits goes in
    // once the event or menu entry that brought it is done.
    refused = Refused{input, pos};
    return QValidator::Invalid;
}

void LimitedEdit::insertRefused()
{
    if (!refused)
        return;
    const Refused change = *refused;
    refused.reset();
    // Undone, the field is back at the change's start: the text it inserted
    // runs from there to the caret after it.
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    QString fits = change.text.mid(start, change.end - start);
    if (const qsizetype lineBreak = FirstLineBreak(fits); lineBreak >= 0)
        fits.truncate(lineBreak);
    const qsizetype kept = text().size() - selectedText().size();
    fits.truncate(std::max<qsizetype>(0, limit - kept));
    // Even nothing replaces a selection, as a paste of an empty line does.
    if (!fits.isEmpty() || hasSelectedText())
        insert(fits);
}

bool LimitedEdit::event(QEvent *event)
{
    // Keys, an input method, the middle button's paste and a drop all bring
    // their text in through one of the field's own events.
    const bool handled = QLineEdit::event(event);
    insertRefused();
    return handled;
}

void LimitedEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // As QLineEdit's own, but the menu's entries act after the menu has
    // closed, outside the field's events.
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu, &QMenu::triggered, this, &LimitedEdit::insertRefused);
    menu->popup(event->globalPos());
}

void LimitedEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit entered();
}

}  // namespace ui

#include "LimitedEdit.moc"
