// The preferences dialog over the real main window and OV.xml, offscreen.
#include "ui/PreferencesDialog.h"
#include "core/config/ConfigSchema.h"
#include "core/config/XmlPathDocument.h"
#include "fakes/FakeLanguages.h"
#include "support/MainWindowHarness.h"
#include "ui/HotKeyEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace ov;

namespace {

// Made before the window, which may ask for the language at start-up.
struct LanguagesFirst {
    test::FakeLanguages languages{{"Deutsch", "Русский"}, {"de", "ru"}};
};

// Bases are built in declaration order, so LanguagesFirst's fake languages exist before
// MainWindowHarness runs the lambda that points the platform at them.
struct Window : LanguagesFirst, test::MainWindowHarness<> {
    Window()
        : MainWindowHarness([this](Platform& platform) {
              platform.languages = &languages;
              platform.showPreferences = &PreferencesDialog::ShowModal;
          }) {}
    // Builds a dialog over the live core and form, with languages read from the Langs folder under
    // the harness home. The caller owns it, and Open does not show it.
    std::unique_ptr<PreferencesDialog> Open() {
        return std::make_unique<PreferencesDialog>(*core, form.get(), home.path() + "/Langs/");
    }
    // Raw bytes of the config file, so a test can check that nothing at all was rewritten. A file
    // that won't open records a failure and yields an empty array.
    QByteArray File() const {
        QFile file(core->configFile->Path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    // Reads one attribute back from the saved file under kConfigRoot. A missing element or
    // attribute reads as (none), which no case expects.
    QString Stored(const QString& element, const QString& attribute) const {
        XmlPathDocument file(core->configFile->Path(), kConfigRoot);
        return file.ReadString(element, attribute, "(none)");
    }
    // Finds controls the dialog class does not expose as members. A miss is a non-fatal failure
    // that names the widget.
    template <class T> static T* Find(QDialog& dialog, const char* name) {
        T* widget = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static void Click(QDialog& dialog, const char* name) {
        Find<QAbstractButton>(dialog, name)->click();
    }
};

} // namespace

TEST(PreferencesDialog, LooksAsDesigned) {
    Window w;
    auto dialog = w.Open();
    EXPECT_EQ(dialog->windowTitle(), "Orvane Player Preferences");
    EXPECT_EQ(dialog->size(), QSize(578, 355));
    QStringList entries;
    for (QTreeWidgetItemIterator it(dialog->trvPreferences); *it; ++it) entries << (*it)->text(0);
    EXPECT_EQ(entries, (QStringList{"General", "Files association", "Playlist", "Events", "Control",
                                    "Keyboard", "Mouse"}));
    // The iterator walks depth-first, and Keyboard is child 0 of top-level item 1, so Control
    // comes right before it. That makes Control top-level item 1 and puts Files association,
    // Playlist and Events under General at item 0.
    dialog->trvPreferences->setCurrentItem(dialog->trvPreferences->topLevelItem(1)->child(0));
    EXPECT_EQ(dialog->pagPreferences->currentWidget()->objectName(), "tabKeyboard");
    // The tree keeps its branches open, so collapsing General must leave it expanded.
    dialog->trvPreferences->collapseItem(dialog->trvPreferences->topLevelItem(0));
    EXPECT_TRUE(dialog->trvPreferences->topLevelItem(0)->isExpanded()) << "collapse refused";
    EXPECT_EQ(dialog->lsvKeyboard_Actions->columnWidth(0), 195);
    EXPECT_EQ(dialog->lsvKeyboard_Actions->columnWidth(1), 157);
    EXPECT_EQ(dialog->cboKeyboard_Actions->count(), kActionCount);
    EXPECT_EQ(dialog->cmbOnVideoText->count(), 16);
    EXPECT_EQ(dialog->cmbOnVideoText->itemText(13), "Fuchsia");
    EXPECT_EQ(dialog->chklstboxLngList->count(), 3);
    EXPECT_EQ(w.Find<QCheckBox>(*dialog, "chkCapDontShowInFSMode")->text(),
              "Do not show in full screen mode");
    // The first-run record: resize on, left button pauses.
    EXPECT_FALSE(dialog->chkTurnFullScreen->isEnabled());
    // Dependent controls start disabled and come alive with the option they hang on: lbtndc_pause
    // with lbtn_moveWindow, and chkTurnFullScreen with chkChangeWindowUnderMovie.
    EXPECT_FALSE(w.Find<QRadioButton>(*dialog, "lbtndc_pause")->isEnabled());
    w.Find<QRadioButton>(*dialog, "lbtn_moveWindow")->click();
    EXPECT_TRUE(w.Find<QRadioButton>(*dialog, "lbtndc_pause")->isEnabled());
    dialog->chkChangeWindowUnderMovie->click();
    EXPECT_TRUE(dialog->chkTurnFullScreen->isEnabled());
}

TEST(PreferencesDialog, ApplyWritesEachKindOfSetting) {
    // Each case changes one control and presses OK. It then names the element and attribute where
    // the value must be stored, as text.
    struct Case {
        const char* what;
        std::function<void(Window&, PreferencesDialog&)> change;
        const char* element;
        const char* attribute;
        const char* stored;
    } cases[] = {
        {"flag", [](Window&, PreferencesDialog& d) { d.chkRvrsPbTime->click(); },
         "general/mscRvrsPbTime", "offon", "1"},
        {"radio",
         [](Window& w, PreferencesDialog& d) {
             w.Find<QRadioButton>(d, "rollbtn_saturChange")->click();
         },
         "general/mRoll", "action", "5"},
        {"colour", [](Window&, PreferencesDialog& d) { d.cmbOnVideoText->setCurrentIndex(9); },
         "general/olTextColor", "colorId", "255"},
        {"list position",
         [](Window&, PreferencesDialog& d) { d.cmbPL_FontSize->setCurrentIndex(10); },
         "general/pFontSize", "size", "10"},
        {"seconds", [](Window&, PreferencesDialog& d) { d.edtSeek->setText("12"); },
         "general/vSkng", "how_much", "12"},
        {"text", [](Window&, PreferencesDialog& d) { d.edtSSFolder->setText("/srv/shots"); },
         "general/scrFolder", "folder", "/srv/shots"},
        {"folder",
         [](Window& w, PreferencesDialog& d) {
             // The fake shell answers the folder browser with this path, so pressing the browse
             // button ends with it stored.
             w.shell.browseAnswer = "/srv/pictures";
             w.Click(d, "btnOpnDlgSSFldr");
         },
         "general/scrFolder", "folder", "/srv/pictures"},
        {"file types", [](Window& w, PreferencesDialog& d) { w.Click(d, "faVideoBtn"); },
         "filetypes/video", "MKV", "1"},
        {"language", [](Window&, PreferencesDialog& d) { d.chklstboxLngList->setCurrentRow(2); },
         "general/ovLang", "lngId", "2"},
    };
    // Each case gets a fresh window, so every case starts from the same saved file.
    for (const Case& c : cases) {
        Window w;
        auto dialog = w.Open();
        c.change(w, *dialog);
        w.Click(*dialog, "btnOk");
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << c.what;
        EXPECT_EQ(w.Stored(c.element, c.attribute), c.stored) << c.what;
    }
}

TEST(PreferencesDialog, CancelLeavesTheFileAlone) {
    Window w;
    // The snapshot is taken before the dialog exists, so any write on open or on Cancel shows up
    // as a difference.
    const QByteArray before = w.File();
    auto dialog = w.Open();
    dialog->chkRvrsPbTime->click();
    dialog->edtSeek->setText("44");
    w.Click(*dialog, "faVideoBtn");
    w.Click(*dialog, "btnCancel");
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(w.File(), before);
    // The in-memory seek value stays at 5 as well, so Cancel discards the typed 44 rather than
    // applying it without saving.
    EXPECT_EQ(w.core->config->vSkng, 5);
}

TEST(PreferencesDialog, ResetToDefaultGivesTheResetValues) {
    Window w;
    auto dialog = w.Open();
    dialog->chkChangeWindowUnderMovie->click();
    dialog->edtSeek->setText("44");
    w.Find<QRadioButton>(*dialog, "rbtn_doNothing")->click();
    // Button1 resets the controls and says so in a message, and the OK below applies them.
    w.Click(*dialog, "Button1");
    EXPECT_EQ(w.dialogs.Texts().value(0),
              "Now settings are defaults! Press \"Apply changes\" to done.");
    w.Click(*dialog, "btnOk");
    // The expectation starts from the applied config and overwrites only the fields that have a
    // reset default, using the shell's pictures folder. Fields with no reset value are skipped
    // below.
    Config expected = *w.core->config;
    ApplyDefaults(expected, DefaultSet::Reset, {w.shell.pictures, {}});
    for (const ConfigField& field : kConfigFields) {
        if (field.reset.kind == ConfigDefault::Kind::None) continue;
        if (field.width == FieldWidth::Text)
            EXPECT_EQ((*w.core->config).*std::get<QString Config::*>(field.ref),
                      expected.*std::get<QString Config::*>(field.ref))
                << field.name;
        else
            EXPECT_EQ(LoadNumber(*w.core->config, field), LoadNumber(expected, field)) << field.name;
    }
    // The 44 typed before the reset is gone, and the seek amount holds the reset value 3.
    EXPECT_EQ(w.core->config->vSkng, 3);
}

TEST(PreferencesDialog, AHotkeyChangedInTheDialogWorksAtOnce) {
    Window w;
    ASSERT_FALSE(w.core->layout.playlistShown);
    bool applied = false;
    // The F10 press below opens the dialog modally and blocks in its event loop. This zero-delay
    // timer fires inside that loop and drives the dialog, and applied proves that it ran.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<PreferencesDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        QTableWidget* list = dialog->lsvKeyboard_Actions;
        for (int row = 0; row < list->rowCount(); ++row)
            if (list->item(row, 0)->text() == "Application: Show playlist")
                list->setCurrentCell(row, 0);
        EXPECT_EQ(dialog->cboKeyboard_Actions->currentText(), "Application: Show playlist");
        EXPECT_EQ(dialog->hkKeyboard_Hotkey->text(), "P");
        // Ctrl+Q is typed into the hotkey edit, Set binds it to the selected action, and OK
        // applies the change.
        QTest::keyClick(dialog->hkKeyboard_Hotkey, Qt::Key_Q, Qt::ControlModifier);
        Window::Click(*dialog, "btnKeyboardSet");
        Window::Click(*dialog, "btnOk");
        applied = true;
    });
    QTest::keyClick(w.form.get(), Qt::Key_F10);
    ASSERT_TRUE(applied);
    // The old key P no longer toggles the playlist, while the new key shows it at once.
    QTest::keyClick(w.form.get(), Qt::Key_P);
    EXPECT_FALSE(w.core->layout.playlistShown) << "the old key is free";
    QTest::keyClick(w.form.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(w.core->layout.playlistShown) << "the new key shows the playlist";
    EXPECT_TRUE(w.File().contains("key=\"81\" shift=\"1\""));
}

TEST(PreferencesDialog, KeysBoundTwiceAreQuestionedBeforeApplying) {
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        Window w;
        // An extra binding is added to mute, so OK finds a key bound twice and must ask before
        // writing.
        AddHotkey(w.core->actions->Keys, 83, {}, ActionHandler(ActionOp::snd_SetMute));
        const QByteArray before = w.File();
        auto dialog = w.Open();
        w.dialogs.answers = {answer};
        w.Click(*dialog, "btnOk");
        ASSERT_EQ(w.dialogs.messages.size(), 1);
        EXPECT_TRUE(w.dialogs.messages[0].text.contains(": S."));
        EXPECT_EQ(w.dialogs.messages[0].buttons, MessageButtons::YesNo);
        // No keeps the dialog open with nothing written. Yes applies anyway and accepts.
        if (answer == MessageAnswer::No) {
            EXPECT_EQ(dialog->result(), QDialog::Rejected) << "still open";
            EXPECT_EQ(w.File(), before);
        } else {
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_NE(w.File(), before);
        }
    }
}

namespace {

// Puts a leading ~ on every string in the dialog's context, so a retranslation is visible without
// translation files.
class MarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        return QLatin1String(context) == "ov::PreferencesDialog" ? "~" + QString::fromUtf8(source)
                                                                 : QString();
    }
};

} // namespace

TEST(PreferencesDialog, ALanguageChangeRetranslatesTheOpenDialog) {
    Window w;
    auto dialog = w.Open();
    MarkingTranslator translator;
    // Installing the translator posts a language-change event, and processEvents delivers it. The
    // dialog must then retranslate its title, buttons and both trees.
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents();
    const QString title = dialog->windowTitle();
    const QString button = w.Find<QPushButton>(*dialog, "btnOk")->text();
    const QString entry = dialog->trvPreferences->topLevelItem(0)->text(0);
    const QString group = dialog->trvFileTypes->topLevelItem(0)->text(0);
    // Removing the translator and pumping events again must bring the source texts back, as the
    // title check shows.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    EXPECT_EQ(title, "~Orvane Player Preferences");
    EXPECT_EQ(button, "~Apply changes");
    EXPECT_EQ(entry, "~General");
    EXPECT_EQ(group, "~Video");
    EXPECT_EQ(dialog->windowTitle(), "Orvane Player Preferences");
}
