#include "ui/desktop/Accessibility.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

#include "ui/widgets/Picture.h"

namespace ui {

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Qt 6.4.2 has no announcement event: a window announces through a
// notification object of its own, which Orca reads when it shows.
// What a window last announced. A child object of the window, not a
// widget: it takes no room and no focus, and only the accessibility tree
// shows it.
class Notice : public QObject {
public:
    explicit Notice(QWidget *window)
        : QObject(window)
    {
    }

    QString name;
    QString message;
    bool shown = false;
};

Notice *NoticeOf(QWidget *window)
{
    for (QObject *child : window->children())
        if (auto *notice = dynamic_cast<Notice *>(child))
            return notice;
    return nullptr;
}

class NoticeInterface : public QAccessibleObject {
public:
    explicit NoticeInterface(Notice *notice)
        : QAccessibleObject(notice)
    {
    }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        const auto *notice = static_cast<const Notice *>(object());
        switch (t) {
        case QAccessible::Name:
            return notice->name;
        case QAccessible::Description:
            return notice->message;
        default:
            return QString();
        }
    }

    QAccessible::Role role() const override { return QAccessible::Notification; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !static_cast<const Notice *>(object())->shown;
        return state;
    }
};

#endif

// A top-level window; before Qt 6.8 its notice, once there is one, is its
// last child.
class Window : public QAccessibleWidget {
public:
    explicit Window(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Window)
    {
    }
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.4 has no announcement event: the window's notice is its last child.

    int childCount() const override
    {
        return QAccessibleWidget::childCount() + (NoticeOf(widget()) != nullptr ? 1 : 0);
    }

    QAccessibleInterface *child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        Notice *notice = NoticeOf(widget());
        return index == widgets && notice != nullptr ? QAccessible::queryAccessibleInterface(notice) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (child != nullptr && child->object() != nullptr && child->object() == NoticeOf(widget()))
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }
#endif
};

#if QT_VERSION < QT_VERSION_CHECK(6, 12, 0)
// Qt 6.4 to 6.11 give a line edit's text an empty attribute run at each offset: Orca 43 drops its last character.
// A stand-in for Qt's private class, which offers nothing to wrap; QtStillNeedsOurInterfaces tells when it can go.
class EditField : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    explicit EditField(QLineEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !edit()->isReadOnly();
        state.readOnly = edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? edit()->text() : QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value)
            replaceText(0, characterCount(), text);
        else
            QAccessibleWidget::setText(t, text);
    }

    // The one difference: the field draws all its text in one font and colour.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        const bool selected = selectionIndex == 0 && edit()->hasSelectedText();
        *startOffset = selected ? edit()->selectionStart() : 0;
        *endOffset = selected ? edit()->selectionEnd() : 0;
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { edit()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    // Text from assistive technology is the user's: it goes in as typed text
    // does, held to the field's limit and its validator, and undone as typing is.
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        edit()->setSelection(startOffset, endOffset - startOffset);
        edit()->insert(text);
    }
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }

private:
    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }
};

// The field maps a point to the caret position nearest to it, so the
// position after a character is nearest from the middle of that character
// on; that middle is found by bisection over the field's coordinates,
// which takes the field's margins and horizontal scrolling into account.
QRect EditField::characterRect(int offset) const
{
    const QString all = edit()->text();
    if (offset < 0 || offset >= all.size())
        return QRect();
    const QFontMetrics metrics(edit()->font());
    const int width = metrics.horizontalAdvance(all.mid(offset, 1));
    const int reach = metrics.horizontalAdvance(all) + edit()->width();
    const int y = edit()->height() / 2;
    int low = -reach;
    int high = reach;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (edit()->cursorPositionAt(QPoint(middle, y)) > offset)
            high = middle;
        else
            low = middle + 1;
    }
    if (edit()->cursorPositionAt(QPoint(low, y)) <= offset)
        return QRect();
    const QRect local(low - width / 2, (edit()->height() - metrics.height()) / 2, width, metrics.height());
    return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
}
#endif

// The factory is asked once per class of an object, most derived first,
// and before Qt's own factory.
QAccessibleInterface *Factory(const QString &className, QObject *object)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.4 has no announcement event: the notice's own interface.
    if (auto *notice = dynamic_cast<Notice *>(object))
        return new NoticeInterface(notice);
#endif
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    // The other pictures are buttons, and Qt makes them so.
    if (qobject_cast<Decoration *>(object) != nullptr)
        return new QAccessibleWidget(widget, QAccessible::Graphic);
#if QT_VERSION < QT_VERSION_CHECK(6, 12, 0)
    // Qt 6.4 to 6.11: a line edit's text as one attribute run (EditField).
    if (className == QLatin1String("QLineEdit"))
        return new EditField(static_cast<QLineEdit *>(widget));
#endif
    // A panel groups its controls. Qt's role for a plain frame is a border,
    // which reaches AT-SPI as a frame: a top-level window to a screen reader.
    if (className == QLatin1String("QFrame"))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    // Qt's role for a plain top-level widget is a client, not a window.
    if (className == QLatin1String("QWidget") && widget->isWindow())
        return new Window(widget);
    return nullptr;
}

}  // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(Factory);
}

void AnnounceChange(QWidget *field)
{
    QString name;
    if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(field))
        name = face->text(QAccessible::Name);
    const auto *edit = qobject_cast<QLineEdit *>(field);
    const QString text = edit != nullptr ? edit->text() : QString();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt's announcement event, there from Qt 6.8 on; 6.4 shows the window's notice instead.
    QAccessibleAnnouncementEvent announcement(field, name + QLatin1Char(' ') + text);
    QAccessible::updateAccessibility(&announcement);
#else
    QWidget *window = field->window();
    Notice *notice = NoticeOf(window);
    const bool created = notice == nullptr;
    if (created)
        notice = new Notice(window);
    if (notice->shown) {
        notice->shown = false;
        QAccessibleEvent hidden(notice, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
    }
    notice->name = name;
    notice->message = text;
    if (created) {
        QAccessibleEvent made(notice, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&made);
    }
    notice->shown = true;
    QAccessibleEvent shownEvent(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shownEvent);
#endif
}

}  // namespace ui
