// The care-level information window.
#pragma once

#include <QWidget>

#include "ui_Rechner_InfoU.h"

class TForm2 : public QWidget {
    Q_OBJECT

public:
    // A top-level window of its own, owned by owner and destroyed with it,
    // but not transient for it: either may lie in front of the other. It
    // keeps off the task bar, where the owner's entry stands for both.
    // Created hidden.
    explicit TForm2(QWidget *owner = nullptr);

    // Label25: hides the window.
    void ButtonEnde2Click(QObject *sender);

    Ui::TForm2 ui;

protected:
    void showEvent(QShowEvent *event) override;
    // The window's own close commands hide it like Label25.
    void closeEvent(QCloseEvent *event) override;
};

extern TForm2 *Form2;
