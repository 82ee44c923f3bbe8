// The care-level information window.
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TForm2;
}

class TForm2 : public QWidget {
    Q_OBJECT

public:
    // A window of its own, transient for owner so that it shares the
    // owner's task-bar entry. Created hidden.
    explicit TForm2(QWidget *owner = nullptr);
    ~TForm2() override;

    // Label25: hides the window.
    void ButtonEnde2Click(QObject *sender);

private:
    // The controls of the stored layout; from outside they are found by
    // their object names.
    std::unique_ptr<Ui::TForm2> ui;
};

extern TForm2 *Form2;
