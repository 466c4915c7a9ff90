#include "ui/HotKeyEdit.h"

#include "core/actions/KeyCodes.h"

#include <QKeyEvent>

namespace ov {

HotKeyEdit::HotKeyEdit(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
}

bool HotKeyEdit::event(QEvent* event) {
    // Every combination is captured here, not taken by a shortcut of the window.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    // Tab would move the focus before it reaches keyPressEvent; here it is a key to bind.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QLineEdit::event(event);
}

void HotKeyEdit::keyPressEvent(QKeyEvent* event) {
    const KeyInput input{event->key(), event->nativeScanCode(), event->modifiers(),
                         event->modifiers().testFlag(Qt::KeypadModifier), event->isAutoRepeat()};
    const std::uint16_t code = VirtualKeyCode(input);
    // A key without a code would show a bare "Ctrl+", which names no key.
    const QString name = code == 0 ? QString() : KeyToText(code, ShiftStateOf(event->modifiers()));
    if (name == QLatin1String("Backspace") && text() == name) {
        clear();
    } else if (!name.isEmpty()) {
        setText(name);
        setCursorPosition(int(name.size()));
    }
    QLineEdit::keyPressEvent(event);
    // The line edit passes Esc and Enter on; in a dialog they would close it.
    event->accept();
}

void HotKeyEdit::keyReleaseEvent(QKeyEvent* event) {
    if (!text().isEmpty()) setCursorPosition(int(text().size()));
    QLineEdit::keyReleaseEvent(event);
}

} // namespace ov
