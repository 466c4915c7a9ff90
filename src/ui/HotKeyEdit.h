#pragma once
#include <QLineEdit>

namespace ov {

// A read-only line in which the user presses a key combination; it shows the combination's
// name (e.g. "Ctrl+Shift+Left"). The text is the whole state: empty means no key. A first
// Backspace shows "Backspace" so that it can be bound; a second one clears the box.
class HotKeyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit HotKeyEdit(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

} // namespace ov
