#include "ui/LimitedEdit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QValidator>
#include <algorithm>

namespace ui {

// Every change of the field's text passes through validate(), whatever
// caused it; that makes it the one place where the limit holds.
//
// With a meta-object of its own: Qt asks every child of the field for its
// class (qobject_cast, findChildren) while the window is made, and
// QValidator's answer lies in a part of Qt that nothing else at start-up
// needs loaded.
class LimitedEdit::Limiter : public QValidator {
    Q_OBJECT

public:
    explicit Limiter(LimitedEdit *edit)
        : QValidator(edit), edit(edit)
    {
    }

    State validate(QString &input, int &pos) const override { return edit->limited(input, pos); }

private:
    LimitedEdit *edit;
};

LimitedEdit::LimitedEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setValidator(new Limiter(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { before = text; });
}

void LimitedEdit::setTextInFull(const QString &text)
{
    settingInFull = true;
    setText(text);
    settingInFull = false;
    setCursorPosition(0);
}

QValidator::State LimitedEdit::limited(QString &input, int &pos)
{
    heldBack.reset();
    // An undo goes back to a text the field held, and leaves something to
    // redo; a redo repeats a change that was let through before.
    if (settingInFull || isRedoAvailable())
        return QValidator::Acceptable;

    // The change replaced before[prefix, before.size() - suffix) by the
    // run input[prefix, input.size() - suffix).
    const qsizetype shorter = std::min(before.size(), input.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == input[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == input[input.size() - 1 - suffix])
        ++suffix;
    const qsizetype kept = prefix + suffix;
    const qsizetype inserted = input.size() - kept;

    QString fits = input.mid(prefix, inserted);
    const auto lineBreak = std::find_if(fits.cbegin(), fits.cend(), [](QChar c) { return c == u'\r' || c == u'\n'; });
    fits.truncate(lineBreak - fits.cbegin());
    fits.truncate(std::max<qsizetype>(0, limit - kept));
    if (fits.size() == inserted)
        return QValidator::Acceptable;

    if (!isUndoAvailable()) {
        // Set in one go (setText): there is no history to keep.
        input = input.left(prefix) + fits + input.right(suffix);
        pos = static_cast<int>(std::min<qsizetype>(pos, prefix + fits.size()));
        return QValidator::Acceptable;
    }
    // An edit: refused whole, the field undoes it and keeps its undo
    // history, which changing the text here would clear. What fits goes in
    // once the event or menu entry that brought it is done.
    heldBack = fits;
    return QValidator::Invalid;
}

void LimitedEdit::insertHeldBack()
{
    if (!heldBack)
        return;
    const QString fits = *heldBack;
    heldBack.reset();
    // Even nothing replaces a selection, as a paste of an empty line does.
    if (!fits.isEmpty() || hasSelectedText())
        insert(fits);
}

bool LimitedEdit::event(QEvent *event)
{
    // The events that carry text in from the user: keys (typing, the paste
    // key), an input method, the middle button's paste and a drop.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonRelease:
    case QEvent::Drop: {
        heldBack.reset();
        const bool handled = QLineEdit::event(event);
        insertHeldBack();
        return handled;
    }
    default:
        return QLineEdit::event(event);
    }
}

void LimitedEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // As QLineEdit's own, but the menu's entries act after the menu has
    // closed, outside the events above.
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction *action : menu->actions())
        connect(action, &QAction::triggered, this, &LimitedEdit::insertHeldBack);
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
