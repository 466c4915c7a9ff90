#pragma once
#include "core/app/ViewModel.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace ov {

// The power-off countdown dialog "Form4": made once with the main window, shown modally while
// the core counts down. It shows the seconds the core published and hands the buttons back.
class ShutdownDialog : public QDialog {
    Q_OBJECT
public:
    explicit ShutdownDialog(QWidget* parent = nullptr);

    // Up or down, and the seconds, as the core says.
    void Render(const CountdownDialog& model);

    std::function<void()> OnShutdownNow;
    // "Cancel", the close box and Esc.
    std::function<void()> OnCancel;

    QLabel* Label1 = nullptr;
    QLabel* lvlTimerSec = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

protected:
    void reject() override;
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
};

} // namespace ov
