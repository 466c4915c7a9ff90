/*
 * Tests HotKeyEdit, a read-only line edit that replaces its text with the name of each key
 * combination pressed into it. Names list modifiers in the order Ctrl, Shift, Alt and mark keypad
 * keys with "Num ". Modifier keys pressed alone change nothing, and Backspace alternates between
 * naming itself and clearing the box.
 */
#include "ui/HotKeyEdit.h"

#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace ov {
namespace {

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;

TEST(HotKeyEdit, StartsEmptyAndReadOnly) {
    HotKeyEdit box;
    EXPECT_TRUE(box.isReadOnly());
    EXPECT_EQ(box.text(), "");
}

// The cases run in order on one box, so the two media-key cases expect the text the Backspace case
// left behind. Alt with Shift on F4 shows as "Shift+Alt+F4" because the order is fixed, and Shift
// with Plus gives "Shift++".
TEST(HotKeyEdit, ShowsTheNameOfThePressedCombination) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
    } cases[] = {
        {Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Left"},
        {Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier,
         "Ctrl+Shift+Alt+Left"},
        {Qt::Key_F4, Qt::AltModifier | Qt::ShiftModifier, "Shift+Alt+F4"},
        {Qt::Key_A, kNone, "A"},
        {Qt::Key_5, kNone, "5"},
        {Qt::Key_Space, kNone, "Space"},
        {Qt::Key_Escape, kNone, "Esc"},
        {Qt::Key_Return, kNone, "Enter"},
        {Qt::Key_Tab, kNone, "Tab"},
        {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
        {Qt::Key_PageDown, kNone, "Page Down"},
        {Qt::Key_F24, kNone, "F24"},
        {Qt::Key_Plus, Qt::KeypadModifier, "Num +"},
        {Qt::Key_7, Qt::KeypadModifier, "Num 7"},
        {Qt::Key_Plus, Qt::ShiftModifier, "Shift++"},
        {Qt::Key_AsciiTilde, kNone, "~"},
        {Qt::Key_Backspace, Qt::ShiftModifier, "Shift+Backspace"},
        // A key without a code of its own keeps the previous text.
        {Qt::Key_MediaPlay, kNone, "Shift+Backspace"},
        {Qt::Key_MediaPlay, Qt::ControlModifier, "Shift+Backspace"},
    };
    HotKeyEdit box;
    box.show();
    box.setFocus();
    for (const Case& c : cases) {
        QTest::keyClick(&box, c.key, c.modifiers);
        EXPECT_EQ(box.text(), c.text) << c.text;
        // After each key the cursor sits at the end and nothing is selected.
        EXPECT_EQ(box.cursorPosition(), box.text().size()) << c.text;
        EXPECT_FALSE(box.hasSelectedText()) << c.text;
    }
}

TEST(HotKeyEdit, ModifiersAloneChangeNothing) {
    HotKeyEdit box;
    QTest::keyClick(&box, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(box.text(), "");

    // Ctrl held, then Left: releasing Ctrl keeps the combination.
    QTest::keyPress(&box, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "");
    QTest::keyPress(&box, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyRelease(&box, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyRelease(&box, Qt::Key_Control, kNone);
    EXPECT_EQ(box.text(), "Ctrl+Left");
    for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt})
        QTest::keyClick(&box, key, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    // Clicking the modifier keys themselves, even with all three modifiers held, leaves the shown
    // combination.
    EXPECT_EQ(box.text(), "Ctrl+Left");
}

TEST(HotKeyEdit, FirstBackspaceShowsItSecondClears) {
    HotKeyEdit box;
    QSignalSpy changes(&box, &QLineEdit::textChanged);
    QTest::keyClick(&box, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "Backspace");
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "");
    // Three changes: "Ctrl+Left", then "Backspace", then the empty text.
    EXPECT_EQ(changes.count(), 3);
    // On an empty box Backspace names itself again, so successive presses alternate.
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "Backspace");
}

// Esc and Enter are keys to bind (both have default bindings), not the dialog's close keys.
TEST(HotKeyEdit, EscAndEnterDoNotCloseTheDialog) {
    QDialog dialog;
    auto* box = new HotKeyEdit(&dialog);
    auto* ok = new QPushButton("OK", &dialog);
    // OK is the default button, so an Enter the box did not take would click it and accept the
    // dialog.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(box);
    layout->addWidget(ok);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    box->setFocus();
    for (auto [key, text] : {std::pair{Qt::Key_Escape, "Esc"}, std::pair{Qt::Key_Return, "Enter"},
                             std::pair{Qt::Key_Enter, "Enter"}}) {
        QTest::keyClick(box, key);
        EXPECT_EQ(box->text(), text);
        EXPECT_TRUE(dialog.isVisible()) << text;
        // The result is still Rejected, so accept never ran for any of the three keys.
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << text;
    }
    // Tab is also taken as a key to bind: the box names it and the focus does not move on to OK.
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(box->text(), "Tab");
    EXPECT_TRUE(box->hasFocus());
}

} // namespace
} // namespace ov
