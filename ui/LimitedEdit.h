// An edit field that takes at most typedLimit() characters from the user.
#pragma once

#include <QLineEdit>

namespace ui {

// The limit holds for what the user types, pastes or drops; text set by the
// program is taken in full (a long result scrolls inside the field). Text
// beyond the limit is cut from what is being inserted, as a classic edit
// control does, and a field already longer than the limit takes no more.
//
// entered() is the field's entry event: the focus came to it from another
// control of the same window. Reactivating the window or closing a box gives
// the focus back without it.
class LimitedEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int typedLimit READ typedLimit WRITE setTypedLimit)

public:
    explicit LimitedEdit(QWidget *parent = nullptr);

    int typedLimit() const { return limit; }
    void setTypedLimit(int typedLimit) { limit = typedLimit; }

signals:
    void entered();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    class Limiter;

    int limit = 32767;
    bool fromUser = false;
    QString before;
};

}  // namespace ui
