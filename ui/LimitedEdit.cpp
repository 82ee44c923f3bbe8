#include "ui/LimitedEdit.h"

#include <QFocusEvent>
#include <QValidator>
#include <algorithm>

namespace ui {

class LimitedEdit::Limiter : public QValidator {
public:
    explicit Limiter(LimitedEdit *edit)
        : QValidator(edit), edit(edit)
    {
    }

    State validate(QString &input, int &pos) const override
    {
        const QString &old = edit->before;
        if (!edit->fromUser || input.size() <= edit->limit || input.size() <= old.size())
            return Acceptable;
        // The change replaced old[prefix, old.size() - suffix) by the
        // inserted run input[prefix, input.size() - suffix).
        const qsizetype shorter = std::min(old.size(), input.size());
        qsizetype prefix = 0;
        while (prefix < shorter && old[prefix] == input[prefix])
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < shorter - prefix
               && old[old.size() - 1 - suffix] == input[input.size() - 1 - suffix])
            ++suffix;
        const qsizetype inserted = input.size() - prefix - suffix;
        const qsizetype room = std::max<qsizetype>(0, edit->limit - (prefix + suffix));
        if (inserted > room) {
            input.remove(prefix + room, inserted - room);
            pos = static_cast<int>(std::min<qsizetype>(pos, prefix + room));
        }
        return Acceptable;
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

bool LimitedEdit::event(QEvent *event)
{
    // Every way the user can put text in arrives as one of these events;
    // text set by the program never does.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu: {
        fromUser = true;
        const bool handled = QLineEdit::event(event);
        fromUser = false;
        return handled;
    }
    default:
        return QLineEdit::event(event);
    }
}

void LimitedEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit entered();
}

}  // namespace ui
