#include "ui/Accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>

#include "ui/ClickLabel.h"
#include "ui/Picture.h"

namespace ui {

namespace {

bool Clickable(QWidget *widget)
{
    if (auto *picture = qobject_cast<Picture *>(widget))
        return picture->isClickable();
    return qobject_cast<ClickLabel *>(widget) != nullptr;
}

// The role is read at each call, not fixed when the interface is made: an
// interface may be asked for before the window has connected its handlers.
class Control : public QAccessibleWidget {
public:
    explicit Control(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Graphic)
    {
    }

    QAccessible::Role role() const override
    {
        return Clickable(widget()) ? QAccessible::Button : QAccessible::Graphic;
    }

    QString text(QAccessible::Text t) const override
    {
        // A label's own text is its name unless the layout gives another.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (auto *label = qobject_cast<QLabel *>(widget()))
                return label->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return Clickable(widget()) ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString &action) override
    {
        // Queued: the handler may open a modal box, and the caller (a
        // screen reader, over D-Bus) must not wait for the user to close it.
        if (action == pressAction() && Clickable(widget()))
            QMetaObject::invokeMethod(object(), "clicked", Qt::QueuedConnection);
    }
};

QAccessibleInterface *Factory(const QString &, QObject *object)
{
    if (qobject_cast<Picture *>(object) == nullptr && qobject_cast<ClickLabel *>(object) == nullptr)
        return nullptr;
    return new Control(static_cast<QWidget *>(object));
}

}  // namespace

void InstallAccessibility()
{
    QAccessible::installFactory(Factory);
}

}  // namespace ui
