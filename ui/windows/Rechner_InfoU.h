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
    // A top-level window of its own, owned by owner and destroyed with it,
    // but not transient for it: either may lie in front of the other. It
    // keeps off the task bar, where the owner's entry stands for both, but
    // for while it is minimised on its own: then its entry is the way back
    // to it. Created hidden.
    explicit TForm2(QWidget *owner = nullptr);
    ~TForm2() override;

    // Label25: hides the window.
    void ButtonEnde2Click(QObject *sender);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    // The window's own close commands hide it like Label25.
    void closeEvent(QCloseEvent *event) override;

private:
    // Minimised while the owner is not.
    bool minimisedAlone() const;
    // Gives the window its own task-bar entry while it is minimised alone,
    // and takes it away again.
    void updateEntry();
    // Whether the window has a task-bar entry of its own.
    bool entry = false;
    bool watchingOwner = false;
    bool labelsSized = false;

    // The controls of the stored layout; from outside they are found by
    // their object names.
    std::unique_ptr<Ui::TForm2> ui;
};

extern TForm2 *Form2;
