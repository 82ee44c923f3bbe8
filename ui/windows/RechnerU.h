// The calculator window.
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Throws ui::PictureError when a picture of the layout does not decode.
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Image1: converts the bill and shows the allowance still due.
    void ButtonStartClick(QObject *sender);
    // EditPDRechnung and EditAusgabe: entering either empties the bill.
    void EditPDRechnungEnter(QObject *sender);
    // Image2: shows the information window, or hides it when it shows.
    void Panel1Click(QObject *sender);

private:
    // The controls of the stored layout; from outside they are found by
    // their object names.
    std::unique_ptr<Ui::TForm1> ui;
};

extern TForm1 *Form1;
