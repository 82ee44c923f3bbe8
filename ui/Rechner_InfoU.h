// The care-level information window.
#pragma once

#include <QWidget>

#include "ui_Rechner_InfoU.h"

class TForm2 : public QWidget {
    Q_OBJECT

public:
    // A window of its own, transient for owner so that it shares the
    // owner's task-bar entry. Created hidden.
    explicit TForm2(QWidget *owner = nullptr);

    // Label25: hides the window.
    void ButtonEnde2Click(QObject *sender);

    Ui::TForm2 ui;
};

extern TForm2 *Form2;
