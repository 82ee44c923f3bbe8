// The calculator window.
#pragma once

#include <QWidget>

#include "ui_RechnerU.h"

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Throws ui::PictureError when a picture of the layout does not decode.
    explicit TForm1(QWidget *parent = nullptr);

    // Image1: converts the bill and shows the allowance still due.
    void ButtonStartClick(QObject *sender);
    // EditPDRechnung and EditAusgabe: entering either empties the bill.
    void EditPDRechnungEnter(QObject *sender);
    // Image2: shows the information window, or hides it when it shows.
    void Panel1Click(QObject *sender);

    Ui::TForm1 ui;
};

extern TForm1 *Form1;
