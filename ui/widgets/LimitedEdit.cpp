#include "ui/widgets/LimitedEdit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>
#include <algorithm>
#include <utility>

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

// The paste entry of a line edit's standard menu, by Qt's name for it.
QAction *PasteEntry(const QMenu *menu)
{
    if (auto *named = menu->findChild<QAction *>(QStringLiteral("edit-paste"), Qt::FindDirectChildrenOnly))
        return named;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.4 names none of the entries: the one labelled as Qt labels it.
    const QString label = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) == label)
            return action;
    }
#endif
    return nullptr;
}

}  // namespace

// Holds the user to the limit while the field's maxLength is raised for a
// long text of the program's. A refused change is undone by the field
// itself, its undo history kept.
class LimitedEdit::Limiter : public QValidator {
public:
    explicit Limiter(LimitedEdit *edit)
        : QValidator(edit),
          edit(edit)
    {
    }

    State validate(QString &input, int &) const override
    {
        if (edit->settingInFull || input.size() <= edit->limit)
            return Acceptable;
        return IsDeletion(edit->before, input) ? Acceptable : Invalid;
    }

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

void LimitedEdit::pasteLine(QClipboard::Mode mode)
{
    QString pasted = QApplication::clipboard()->text(mode);
    const qsizetype lineBreak = FirstLineBreak(pasted);
    const bool raised = maxLength() > limit;
    if (lineBreak < 0 && !raised && mode == QClipboard::Clipboard) {
        paste();
        return;
    }
    if (lineBreak >= 0)
        pasted.truncate(lineBreak);
    // With the maxLength raised for a long text, what fits is cut here.
    if (raised)
        pasted.truncate(std::max<qsizetype>(0, limit - (text().size() - selectedText().size())));
    // Even nothing replaces a selection, as a paste of an empty line does.
    if (!pasted.isEmpty() || hasSelectedText())
        insert(pasted);
}

void LimitedEdit::keyPressEvent(QKeyEvent *event)
{
    if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
        pasteLine(QClipboard::Clipboard);
        event->accept();
        return;
    }
    // Alt with a key is a command to the desktop's programs, not text.
    // AltGr is no Alt: it arrives as a modifier of its own.
    if (event->modifiers().testFlag(Qt::AltModifier) && !event->text().isEmpty() && event->text().front().isPrint()) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void LimitedEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection where the press put the caret.
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection() && !isReadOnly()
        && rect().contains(event->position().toPoint())) {
        pasteLine(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void LimitedEdit::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    const qsizetype lineBreak = data != nullptr && data->hasText() ? FirstLineBreak(data->text()) : -1;
    if (lineBreak < 0) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData line;
    line.setText(data->text().left(lineBreak));
    QDropEvent dropped(event->position(), event->possibleActions(), &line, event->buttons(), event->modifiers(),
                       event->type());
    QLineEdit::dropEvent(&dropped);
    event->setDropAction(dropped.dropAction());
    event->setAccepted(dropped.isAccepted());
}

void LimitedEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // Qt's own menu, with its paste entry ending the text at a line break.
    QMenu *menu = createStandardContextMenu();
    if (QAction *paste = PasteEntry(menu)) {
        disconnect(paste, &QAction::triggered, this, nullptr);
        connect(paste, &QAction::triggered, this, [this] { pasteLine(QClipboard::Clipboard); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

bool LimitedEdit::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowDeactivate:
        heldFocus = window()->focusWidget() == this;
        break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::Drop:
        // Input that overtakes the entry comes after it.
        enter();
        break;
    default:
        break;
    }
    return QLineEdit::event(event);
}

void LimitedEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // The reasons of a reactivated window and a closed menu; without a
    // window manager a click into the inactive window, too, brings the focus
    // in with the first. Only the control that held the focus gets it back.
    const bool back = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if ((back && heldFocus) || entryDue)
        return;
    entryDue = true;
    QMetaObject::invokeMethod(this, &LimitedEdit::enter, Qt::QueuedConnection);
}

void LimitedEdit::focusOutEvent(QFocusEvent *event)
{
    heldFocus = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    QLineEdit::focusOutEvent(event);
}

void LimitedEdit::enter()
{
    if (!std::exchange(entryDue, false))
        return;
    emit entered();
}

}  // namespace ui
