/*
 * Builds the fixed-size preferences dialog: a navigation tree on the left switches a stack of
 * seven pages, and each widget's untranslated source text is recorded in texts_ so that
 * Retranslate can set it again whenever the language changes. Load copies the stored settings into
 * the widgets and wires the playlist preview, while Values reads every widget back into a
 * PreferencesValues that ApplyChanges hands to ApplyPreferences. Keyboard bindings and file
 * associations live in the keys_ and fileTypes_ models, and ShowKeys and ShowFileTypes redraw
 * their widgets from those models after every change. The constructor keeps a fixed order: pages
 * first, then the language list, then Load, then Retranslate.
 */
#include "ui/PreferencesDialog.h"

#include "core/app/UiLanguage.h"

#include "core/actions/ActionRegistry.h"
#include "core/app/PlayerCore.h"
#include "core/app/Preferences.h"
#include "ports/Dialogs.h"
#include "ports/Shell.h"
#include "ui/HotKeyEdit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <iterator>

namespace ov {

namespace {

// Translation context for the core's texts; it is the same context string the QT_TRANSLATE_NOOP
// lists below are registered under, so the lookups find those entries.
const char* const kContext = "ov::PreferencesDialog";

// The core's messages of this dialog, listed so that they are translated with its own texts.
[[maybe_unused]] const char* const kCoreMessages[] = {
    QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Oops..."),
    QT_TRANSLATE_NOOP("ov::PreferencesDialog", "This key already in use!"),
    QT_TRANSLATE_NOOP("ov::PreferencesDialog", "A key already in use!"),
    QT_TRANSLATE_NOOP("ov::PreferencesDialog",
                      "You cannot press *Change* button for non-existing action, In that case "
                      "you must as first press *Add* button."),
    QT_TRANSLATE_NOOP("ov::PreferencesDialog",
                      "Now settings are defaults! Press \"Apply changes\" to done."),
};

// The core's message boxes, in the dialog's language.
class TranslatingDialogs : public Dialogs {
public:
    // Keeps only a reference, so the wrapped dialogs object must outlive this wrapper.
    explicit TranslatingDialogs(Dialogs& inner) : inner_(inner) {}
    MessageAnswer MessageBox(const QString& text, const QString& caption,
                             MessageButtons buttons) override {
        // Both strings are looked up as source texts in kContext; a text with no translation comes
        // back as it was given.
        return inner_.MessageBox(Translate(text), Translate(caption), buttons);
    }
    QStringList OpenFiles(const OpenFilesRequest& request) override {
        // File requests pass through to the wrapped object untranslated.
        return inner_.OpenFiles(request);
    }

private:
    static QString Translate(const QString& text) {
        // The translation lookup takes the source as UTF-8 bytes, so the QString is encoded before
        // the call.
        return QCoreApplication::translate(kContext, text.toUtf8().constData());
    }
    Dialogs& inner_;
};

// The navigation tree: entry, parent position (-1 for a top entry); the position is the index.
struct NavEntry {
    // Untranslated source text; Retranslate passes it through tr() each time the language changes.
    const char* text;
    // Position of the parent in kNavigation. A parent must come before its children, because the
    // constructor looks it up among the items it has already made.
    int parent;
};
// Position fixes the page: the entry at position n shows page n of the stack. For example,
// Keyboard at position 5 shows the page named tabKeyboard.
const NavEntry kNavigation[] = {
    {QT_TRANSLATE_NOOP("ov::PreferencesDialog", "General"), -1},
    {QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Files association"), 0},
    {QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Playlist"), 0},
    {QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Events"), 0},
    {QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Control"), -1},
    {QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Keyboard"), 4},
    {QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Mouse"), 4},
};
// One object name per stacked page, in the same order as kNavigation; the constructor creates one
// empty page for each name.
const char* const kPageNames[] = {"tabGeneral",  "tabFileTypes", "tabPlaylist", "tabEvents",
                                  "tabControls", "tabKeyboard",  "tabMouse"};

// Names for the colour boxes, by item position. Retranslate names item i of each colour box from
// entry i, so a box must hold at most these 20 items, filled in this order.
const char* const kColourNames[] = {
    QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Black"),
    QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Maroon"),
    QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Green"),
    QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Olive"),
    QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Navy"),
    QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Purple"),
    QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Teal"),
    QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Gray"),
    QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Silver"),
    QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Red"),
    QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Lime"),
    QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Yellow"),
    QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Blue"),
    QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Fuchsia"),
    QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Aqua"),
    QT_TRANSLATE_NOOP("ov::PreferencesDialog", "White"),
    QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Money Green"),
    QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Sky Blue"),
    QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Cream"),
    QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Medium Gray"),
};

// Names for the on-end choices, by position. The box is first filled with kIfEndCount blank items,
// and Retranslate takes their names from here.
const char* const kIfEndTexts[] = {
    QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Do nothing"),
    QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Close player"),
    QT_TRANSLATE_NOOP("ov::PreferencesDialog", "Power off"),
};

// Reads the low three bytes as red, green and blue, starting from the lowest byte. For example,
// 0x0000FF gives red 255, and 0x80FF00 gives green 255 with blue 128; bits above the third byte
// are ignored.
QColor ToQColor(std::int64_t rgb) {
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>((rgb >> 16) & 0xFF));
}

// Each item gets a 16 by 12 outlined swatch, no text, and the colour value as its data.
// Retranslate later supplies the text, and ColourOf reads the data back.
void FillColours(QComboBox* box, const std::vector<NamedColour>& list) {
    for (const NamedColour& colour : list) {
        QPixmap swatch(16, 12);
        swatch.fill(ToQColor(colour.rgb));
        // The temporary painter is destroyed at the end of this statement, so its drawing is
        // finished before the pixmap becomes an icon.
        QPainter(&swatch).drawRect(0, 0, 15, 11);
        box->addItem(QIcon(swatch), QString(), QVariant::fromValue<qlonglong>(colour.rgb));
    }
}

// Item positions start at 0, so position p shows the number from + p. Load and Values store the
// position, not the number: with 10 to 20, position 2 shows 12.
void FillNumbers(QComboBox* box, int from, int to) {
    for (int n = from; n <= to; ++n) box->addItem(QString::number(n));
}

// Only the geometry is set here; the title arrives when Retranslate runs for a box recorded with
// Text.
QGroupBox* Group(QWidget* parent, int x, int y, int width, int height) {
    auto* group = new QGroupBox(parent);
    group->setGeometry(x, y, width, height);
    return group;
}

// The label has no text or size yet; Retranslate sets its text and then calls adjustSize.
QLabel* Label(QWidget* parent, int x, int y) {
    auto* label = new QLabel(parent);
    label->move(x, y);
    return label;
}

} // namespace

// CustomizeWindowHint together with only WindowTitleHint gives a title bar without minimize,
// maximize or close buttons, and the fixed-size hint keeps the frame from being resized.
PreferencesDialog::PreferencesDialog(PlayerCore& core, QWidget* parent, QString languagesFolder)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      core_(core), dialogs_(std::make_unique<TranslatingDialogs>(core.platform.dialogs)) {
    setObjectName(QStringLiteral("frmPreferences"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    // Every child is placed at absolute coordinates inside this 578 by 355 area, so changing the
    // size means moving widgets by hand.
    setFixedSize(578, 355);

    trvPreferences = new QTreeWidget(this);
    trvPreferences->setObjectName(QStringLiteral("trvPreferences"));
    trvPreferences->setGeometry(4, 4, 140, 312);
    trvPreferences->setHeaderHidden(true);
    trvPreferences->setRootIsDecorated(false);
    trvPreferences->setItemsExpandable(false); // collapsing is refused
    trvPreferences->setMouseTracking(true);
    trvPreferences->setStyleSheet(QStringLiteral(
        "QTreeWidget { background: #808080; color: white; }"
        "QTreeWidget::item:hover { text-decoration: underline; }"));
    // Holds the items by navigation position, so that a child entry can find its parent's item by
    // index.
    std::vector<QTreeWidgetItem*> entries;
    for (int position = 0; position < int(std::size(kNavigation)); ++position) {
        const NavEntry& entry = kNavigation[position];
        auto* item = entry.parent < 0 ? new QTreeWidgetItem(trvPreferences)
                                      : new QTreeWidgetItem(entries[entry.parent]);
        // The stored position is both the page index shown when the item is selected and the key
        // Retranslate uses to find the item again.
        item->setData(0, Qt::UserRole, position);
        entries.push_back(item);
    }
    // Expanding everything, and re-expanding any item that collapses, keeps every child entry
    // visible at all times.
    trvPreferences->expandAll();
    connect(trvPreferences, &QTreeWidget::itemCollapsed, trvPreferences,
            &QTreeWidget::expandItem);

    pagPreferences = new QStackedWidget(this);
    pagPreferences->setObjectName(QStringLiteral("pagPreferences"));
    pagPreferences->setGeometry(150, 4, 424, 312);
    // Each page is created without a parent; addWidget makes the stack its parent.
    for (const char* name : kPageNames) {
        auto* page = new QWidget;
        page->setObjectName(QLatin1String(name));
        pagPreferences->addWidget(page);
    }
    BuildGeneral(pagPreferences->widget(0));
    BuildFileTypes(pagPreferences->widget(1));
    BuildPlaylist(pagPreferences->widget(2));
    BuildEvents(pagPreferences->widget(3));
    BuildKeyboard(pagPreferences->widget(5));
    BuildMouse(pagPreferences->widget(6));
    // The null check covers the case where the tree reports no current item.
    connect(trvPreferences, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) {
                if (item) pagPreferences->setCurrentIndex(item->data(0, Qt::UserRole).toInt());
            });
    // Setting the current item after the connection is made lets the first page appear through the
    // same path as a click.
    trvPreferences->setCurrentItem(entries.front());

    auto* reset = new QPushButton(this);
    reset->setObjectName(QStringLiteral("Button1"));
    reset->setGeometry(4, 324, 120, 25);
    reset->setAutoDefault(false);
    // Text only records the source text; the button stays blank until Retranslate runs at the end
    // of the constructor.
    Text(reset, QT_TR_NOOP("Reset to default"));
    connect(reset, &QPushButton::clicked, this, &PreferencesDialog::ResetToDefault);
    auto* ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setGeometry(374, 324, 110, 25);
    // Only Apply changes is the default button, so Enter in a line edit applies. The other buttons
    // have auto-default turned off, so that gaining focus does not make them take Enter.
    ok->setDefault(true);
    Text(ok, QT_TR_NOOP("Apply changes"));
    connect(ok, &QPushButton::clicked, this, &PreferencesDialog::ApplyChanges);
    auto* cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setGeometry(490, 324, 84, 25);
    cancel->setAutoDefault(false);
    Text(cancel, QT_TR_NOOP("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The language first, so that the texts below are set in it.
    if (languagesFolder.isEmpty())
        languagesFolder = LanguageFolder();
    // Row of the language to select: 0 unless PrepareLanguages changes it. The list is filled
    // before Load, because Load passes the list's count to FormValues.
    int language = 0;
    const QStringList names = PrepareLanguages(core_, languagesFolder, language);
    chklstboxLngList->addItems(names);
    chklstboxLngList->setCurrentRow(language);

    // Retranslate runs after everything exists, so every recorded widget, colour box, table header
    // and language row receives its text in the current language.
    Load();
    Retranslate();
}

PreferencesDialog::~PreferencesDialog() = default;

// Parents the dialog to the active window, which may be null, centres its frame on the primary
// screen's available area and runs it modally. WA_DeleteOnClose deletes the dialog once it closes,
// so the pointer must not be used after exec returns.
void PreferencesDialog::ShowModal(PlayerCore& core) {
    auto* dialog = new PreferencesDialog(core, QApplication::activeWindow());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = dialog->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        dialog->move(frame.topLeft());
    }
    dialog->exec();
}

// texts_ holds guarded pointers, so Retranslate can skip any recorded widget that has since been
// deleted.
void PreferencesDialog::Text(QWidget* widget, const char* source) {
    texts_.emplace_back(widget, source);
}

// The checkbox is only positioned here; its size is set by Retranslate's adjustSize once its text
// is known.
QCheckBox* PreferencesDialog::Check(QWidget* parent, const char* name, const char* text, int x,
                                    int y) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->move(x, y);
    Text(box, text);
    return box;
}

// Combo boxes get a fixed height of 22, and line edits a fixed height of 21.
QComboBox* PreferencesDialog::Combo(QWidget* parent, const char* name, int x, int y, int width) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(x, y, width, 22);
    return box;
}

QLineEdit* PreferencesDialog::Edit(QWidget* parent, const char* name, int x, int y, int width) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(x, y, width, 21);
    return edit;
}

// Lays the buttons out column by column. rows is the item count divided by columns, rounded up;
// item i goes to column i / rows and row i % rows, 115 and 20 pixels apart, with id i. For the
// eight wheel items in 2 columns, rows is 4, so item 5 sits in column 1, row 1.
QButtonGroup* PreferencesDialog::Radios(
    QWidget* parent, const std::vector<std::pair<const char*, const char*>>& items, int x, int y,
    int columns) {
    auto* group = new QButtonGroup(this);
    const int rows = (int(items.size()) + columns - 1) / columns;
    for (int i = 0; i < int(items.size()); ++i) {
        auto* radio = new QRadioButton(parent);
        radio->setObjectName(QLatin1String(items[i].first));
        radio->move(x + (i / rows) * 115, y + (i % rows) * 20);
        Text(radio, items[i].second);
        group->addButton(radio, i);
    }
    return group;
}

// Checks the button with the given id and unchecks the rest; an id that matches no button leaves
// none checked. Toggle signals still fire, so connected handlers such as ApplyClickRules run
// during the call.
void PreferencesDialog::Choose(QButtonGroup* group, int id) {
    // An exclusive group cannot be emptied while it is exclusive.
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons()) button->setChecked(group->id(button) == id);
    group->setExclusive(true);
}

void PreferencesDialog::BuildGeneral(QWidget* page) {
    QGroupBox* language = Group(page, 4, 0, 150, 124);
    Text(language, QT_TR_NOOP("Language"));
    // The constructor fills this list after the pages are built; the selected row number is what
    // Values stores as ovLang.
    chklstboxLngList = new QListWidget(language);
    chklstboxLngList->setObjectName(QStringLiteral("chklstboxLngList"));
    chklstboxLngList->setGeometry(8, 18, 134, 98);

    QGroupBox* caption = Group(page, 160, 0, 260, 124);
    Text(caption, QT_TR_NOOP("Caption"));
    chkCapDontShowInFSMode = Check(caption, "chkCapDontShowInFSMode",
                                   QT_TR_NOOP("Do not show in full screen mode"), 10, 22);
    chkCapShowInWndMode =
        Check(caption, "chkCapShowInWndMode", QT_TR_NOOP("Show in window mode"), 10, 44);

    QGroupBox* video = Group(page, 4, 128, 416, 182);
    Text(video, QT_TR_NOOP("Video"));
    Text(Label(video, 10, 24), QT_TR_NOOP("Seek. By keys, in seconds"));
    edtSeek = Edit(video, "edtSeek", 200, 20, 50);
    Text(Label(video, 10, 50), QT_TR_NOOP("Seek. Jump, in seconds"));
    edtStep = Edit(video, "edtStep", 200, 46, 50);
    Text(Label(video, 10, 76), QT_TR_NOOP("ScreenShots folder:"));
    edtSSFolder = Edit(video, "edtSSFolder", 10, 92, 360);
    auto* browse = new QPushButton(QStringLiteral("..."), video);
    browse->setObjectName(QStringLiteral("btnOpnDlgSSFldr"));
    browse->setGeometry(374, 92, 30, 21);
    browse->setAutoDefault(false);
    btnOpnDlgSSFldr = browse;
    connect(browse, &QPushButton::clicked, this, [this] {
        // An empty result leaves the folder text as it was.
        const QString folder = core_.platform.shell.BrowseForFolder(QString(), edtSSFolder->text());
        if (!folder.isEmpty()) edtSSFolder->setText(folder);
    });
    Text(Label(video, 10, 124), QT_TR_NOOP("On-video text color:"));
    cmbOnVideoText = Combo(video, "cmbOnVideoText", 10, 140, 180);
    // The items carry colour values rather than names; Retranslate names them from kColourNames by
    // position.
    FillColours(cmbOnVideoText, StandardColours());
    Text(Label(video, 210, 124), QT_TR_NOOP("On-video text size:"));
    cmbOnVideoTextSize = Combo(video, "cmbOnVideoTextSize", 210, 140, 80);
    // Sizes 10 to 20, stored as a position: position 0 means size 10.
    FillNumbers(cmbOnVideoTextSize, 10, 20);
}

void PreferencesDialog::BuildFileTypes(QWidget* page) {
    trvFileTypes = new QTreeWidget(page);
    trvFileTypes->setObjectName(QStringLiteral("trvFileTypes"));
    trvFileTypes->setGeometry(4, 4, 200, 304);
    trvFileTypes->setHeaderHidden(true);
    // itemChanged also fires for check-state changes. ShowFileTypes blocks the tree's signals, so
    // its own updates do not come back here.
    connect(trvFileTypes, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item) { FileTypeClicked(item); });
    chkDVDAutorun = Check(page, "chkDVDAutorun", QT_TR_NOOP("DVD Autorun"), 214, 6);
    const std::pair<const char*, const char*> buttons[] = {
        {"faNoneBtn", QT_TR_NOOP("None")},
        {"faVideoBtn", QT_TR_NOOP("Video")},
        {"faPlaylistBtn", QT_TR_NOOP("Playlists")}};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(page);
        button->setObjectName(QLatin1String(buttons[i].first));
        button->setGeometry(214, 36 + i * 30, 90, 25);
        button->setAutoDefault(false);
        Text(button, buttons[i].second);
        // Each button changes the model first and then redraws the whole tree from it.
        if (i == 0)
            connect(button, &QPushButton::clicked, this, [this] {
                fileTypes_.None();
                ShowFileTypes();
            });
        if (i == 1)
            connect(button, &QPushButton::clicked, this, [this] {
                fileTypes_.Video();
                ShowFileTypes();
            });
        // "Playlists": the player takes over no playlist type, so there is nothing to mark.
        if (i == 2) button->setEnabled(false);
    }
}

void PreferencesDialog::BuildPlaylist(QWidget* page) {
    lstboxPL_Preview = new QListWidget(page);
    lstboxPL_Preview->setObjectName(QStringLiteral("lstboxPL_Preview"));
    lstboxPL_Preview->setGeometry(4, 4, 150, 304);
    // The preview starts with the entries InitialPreviewEntries returns; Load later keeps their
    // count when it rebuilds them.
    lstboxPL_Preview->addItems(InitialPreviewEntries());

    QGroupBox* layout = Group(page, 160, 0, 260, 150);
    Text(layout, QT_TR_NOOP("Layout options"));
    Text(Label(layout, 10, 22), QT_TR_NOOP("Background color:"));
    clrbxPL_BkColor = Combo(layout, "clrbxPL_BkColor", 120, 18, 130);
    FillColours(clrbxPL_BkColor, PlaylistColours());
    Text(Label(layout, 10, 54), QT_TR_NOOP("Font color:"));
    clrboxPL_FontColor = Combo(layout, "clrboxPL_FontColor", 120, 50, 130);
    FillColours(clrboxPL_FontColor, PlaylistColours());
    Text(Label(layout, 10, 86), QT_TR_NOOP("Font size:"));
    cmbPL_FontSize = Combo(layout, "cmbPL_FontSize", 120, 82, 60);
    // Font sizes 6 to 20, stored as a position: position 0 means 6.
    FillNumbers(cmbPL_FontSize, 6, 20);

    QGroupBox* events = Group(page, 160, 154, 260, 156);
    Text(events, QT_TR_NOOP("Playlist events"));
    ovPlayListShowNumbers =
        Check(events, "ovPlayListShowNumbers", QT_TR_NOOP("Show numbers"), 10, 22);
    ovPlayListShowDuration =
        Check(events, "ovPlayListShowDuration", QT_TR_NOOP("Show duration"), 10, 44);
    Text(Label(events, 10, 72), QT_TR_NOOP("On playlist end:"));
    ovPlayList_ifEnd = Combo(events, "ovPlayList_ifEnd", 120, 68, 130);
    // The blank items only reserve positions; Retranslate supplies their texts from kIfEndTexts.
    for (int i = 0; i < kIfEndCount; ++i) ovPlayList_ifEnd->addItem(QString());
    chkShuffle = Check(events, "chkShuffle", QT_TR_NOOP("Shuffle"), 10, 100);
}

void PreferencesDialog::BuildEvents(QWidget* page) {
    QGroupBox* load = Group(page, 4, 0, 210, 150);
    Text(load, QT_TR_NOOP("On load file"));
    chkChangeWindowUnderMovie = Check(load, "chkChangeWindowUnderMovie",
                                      QT_TR_NOOP("Resize window to movie bounds"), 6, 22);
    chkTurnFullScreen =
        Check(load, "chkTurnFullScreen", QT_TR_NOOP("Switch to fullscreen"), 6, 46);
    chkBeginPlay = Check(load, "chkBeginPlay", QT_TR_NOOP("Start playback"), 6, 70);
    chkSeekToLatestStop =
        Check(load, "chkSeekToLatestStop", QT_TR_NOOP("Seek to last playing position"), 6, 94);
    chkDisableSS = Check(load, "chkDisableSS", QT_TR_NOOP("Disable screensaver"), 6, 118);

    QGroupBox* misc = Group(page, 216, 0, 204, 150);
    Text(misc, QT_TR_NOOP("Miscellaneous"));
    chkMultipleInst = Check(misc, "chkMultipleInst", QT_TR_NOOP("Allow multiple instances"), 6, 22);
    chkRvrsPbTime = Check(misc, "chkRvrsPbTime", QT_TR_NOOP("Reverse playback time"), 6, 46);
    chkPauseWhenMinimized =
        Check(misc, "chkPauseWhenMinimized", QT_TR_NOOP("Pause video when minimized"), 6, 70);
    chkAutoPPWhenInActive =
        Check(misc, "chkAutoPPWhenInActive", QT_TR_NOOP("Play/pause on in/active window"), 6, 94);
    chkRewindPBOnFinish =
        Check(misc, "chkRewindPBOnFinish", QT_TR_NOOP("Rewind on playback finish"), 6, 118);

    QGroupBox* close = Group(page, 4, 154, 416, 94);
    Text(close, QT_TR_NOOP("On close program"));
    chkRmbLastMovie = Check(close, "chkRmbLastMovie", QT_TR_NOOP("Remember last movie"), 10, 22);
    chkRmbPlaylist = Check(close, "chkRmbPlaylist", QT_TR_NOOP("Remember playlist"), 10, 46);
    chkRmbWndState = Check(close, "chkRmbWndState", QT_TR_NOOP("Remember Window State"), 10, 70);

    // Toggling either checkbox recomputes which click-related controls are enabled.
    connect(chkChangeWindowUnderMovie, &QCheckBox::toggled, this,
            &PreferencesDialog::ApplyClickRules);
    connect(chkTurnFullScreen, &QCheckBox::toggled, this, &PreferencesDialog::ApplyClickRules);
}

void PreferencesDialog::BuildKeyboard(QWidget* page) {
    // Two columns, holding the action's caption and then its key, as ShowKeys fills them.
    lsvKeyboard_Actions = new QTableWidget(0, 2, page);
    lsvKeyboard_Actions->setObjectName(QStringLiteral("lsvKeyboard_Actions"));
    lsvKeyboard_Actions->setGeometry(4, 4, 416, 228);
    lsvKeyboard_Actions->verticalHeader()->hide();
    lsvKeyboard_Actions->verticalHeader()->setDefaultSectionSize(18);
    lsvKeyboard_Actions->setColumnWidth(0, 195);
    lsvKeyboard_Actions->setColumnWidth(1, 157);
    lsvKeyboard_Actions->setShowGrid(true);
    lsvKeyboard_Actions->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsvKeyboard_Actions->setSelectionMode(QAbstractItemView::SingleSelection);
    lsvKeyboard_Actions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The row number passed on is the new current row. ShowKeys blocks this signal while it
    // rebuilds the table.
    connect(lsvKeyboard_Actions, &QTableWidget::currentCellChanged, this,
            [this](int row) { KeyRowSelected(row); });

    Text(Label(page, 4, 240), QT_TR_NOOP("Key"));
    hkKeyboard_Hotkey = new HotKeyEdit(page);
    hkKeyboard_Hotkey->setObjectName(QStringLiteral("hkKeyboard_Hotkey"));
    hkKeyboard_Hotkey->setGeometry(4, 256, 150, 22);
    Text(Label(page, 160, 240), QT_TR_NOOP("Action"));
    cboKeyboard_Actions = Combo(page, "cboKeyboard_Actions", 160, 256, 260);
    cboKeyboard_Actions->addItems(SortedActionCaptions());
    // No action is chosen at first, so pressing Add or Change before picking one passes an empty
    // caption to keys_.
    cboKeyboard_Actions->setCurrentIndex(-1);

    const std::pair<const char*, const char*> buttons[] = {
        {"btnKeyboardAdd", QT_TR_NOOP("Add")},
        {"btnKeyboardSet", QT_TR_NOOP("Change")},
        {"btnKeyboardRemove", QT_TR_NOOP("Delete")}};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(page);
        button->setObjectName(QLatin1String(buttons[i].first));
        button->setGeometry(4 + i * 80, 284, 75, 25);
        button->setAutoDefault(false);
        Text(button, buttons[i].second);
        // i is captured by value, so each button keeps its own role. Delete works on the row keys_
        // has selected and ignores both fields. After any of the three, ShowKeys redraws the table
        // from keys_.
        connect(button, &QPushButton::clicked, this, [this, i] {
            const QString key = hkKeyboard_Hotkey->text();
            const QString caption =
                cboKeyboard_Actions->currentIndex() < 0 ? QString() : cboKeyboard_Actions->currentText();
            if (i == 0) keys_.Add(key, caption, *dialogs_);
            if (i == 1) keys_.Change(key, caption, *dialogs_);
            if (i == 2) keys_.Delete();
            ShowKeys();
        });
    }
}

void PreferencesDialog::BuildMouse(QWidget* page) {
    Text(Label(page, 4, 8), QT_TR_NOOP("Hide mouse after"));
    edtMsHideSecs = Edit(page, "edtMsHideSecs", 110, 4, 20);
    // The field takes a single character, so at most one digit of seconds can be typed.
    edtMsHideSecs->setMaxLength(1);
    Text(Label(page, 136, 8), QT_TR_NOOP("second(s) of"));
    Text(Label(page, 210, 8), QT_TR_NOOP("inactivity"));

    QGroupBox* left = Group(page, 4, 28, 116, 84);
    Text(left, QT_TR_NOOP("Left button"));
    // Each three-item group gets ids 0 to 2 in the listed order, and these ids are what Values
    // stores and Choose restores.
    leftButton = Radios(left,
                        {{"lbtn_Pause", QT_TR_NOOP("Pause")},
                         {"lbtn_moveWindow", QT_TR_NOOP("Move window")},
                         {"lbtn_turnOffSound", QT_TR_NOOP("Mute sound")}},
                        8, 20);
    QGroupBox* leftDouble = Group(page, 124, 28, 146, 84);
    Text(leftDouble, QT_TR_NOOP("Left button, double click"));
    leftDoubleClick = Radios(leftDouble,
                             {{"lbtndc_pause", QT_TR_NOOP("Pause")},
                              {"lbtndc_windowFullscreen", QT_TR_NOOP("Window / Fullscreen")},
                              {"lbtndc_nothingToDo", QT_TR_NOOP("Do nothing")}},
                             8, 20);
    QGroupBox* middle = Group(page, 274, 28, 146, 84);
    Text(middle, QT_TR_NOOP("Middle button"));
    middleButton = Radios(middle,
                          {{"mbtn_windowFullscreen", QT_TR_NOOP("Window / Fullscreen")},
                           {"mbtn_hideWindow", QT_TR_NOOP("Hide")},
                           {"mbtn_openMedia1", QT_TR_NOOP("Open a new movie")}},
                          8, 20);
    QGroupBox* roll = Group(page, 4, 116, 246, 128);
    Text(roll, QT_TR_NOOP("Wheel"));
    // The eight wheel choices are laid out in two columns of four.
    wheel = Radios(roll,
                   {{"rollbtn_volumeChange", QT_TR_NOOP("Sound volume")},
                    {"rollbtn_trackbarChange", QT_TR_NOOP("Seek")},
                    {"rollbtn_ZoomChange", QT_TR_NOOP("Zoom")},
                    {"rollbtn_BrightnessChange", QT_TR_NOOP("Brightness")},
                    {"rollbtn_ContrastChange", QT_TR_NOOP("Contrast")},
                    {"rollbtn_saturChange", QT_TR_NOOP("Saturation")},
                    {"rollbtn_HUEChange", QT_TR_NOOP("HUE")},
                    {"rollbtn_PlaybackSpeed", QT_TR_NOOP("Play speed")}},
                   8, 20, 2);
    rollbtn_wheelDrctn =
        Check(roll, "rollbtn_wheelDrctn", QT_TR_NOOP("Reverse wheel direction"), 8, 102);
    QGroupBox* right = Group(page, 254, 116, 166, 84);
    Text(right, QT_TR_NOOP("Right mouse"));
    rightButton = Radios(right,
                         {{"rbtn_hideCPanel", QT_TR_NOOP("Show/hide control panel")},
                          {"rbtn_hideAllPanels", QT_TR_NOOP("Show/hide all panels")},
                          {"rbtn_doNothing", QT_TR_NOOP("Do nothing")}},
                         8, 20);
    // Only the left-button groups bear on which controls are enabled. idToggled fires for both the
    // button turning off and the one turning on, so a single change runs ApplyClickRules twice.
    for (QButtonGroup* group : {leftButton, leftDoubleClick})
        connect(group, &QButtonGroup::idToggled, this, &PreferencesDialog::ApplyClickRules);
}

// Each call makes new connections for the preview handlers, so calling Load again would add the
// handlers a second time; the constructor calls it once.
void PreferencesDialog::Load() {
    const int languageCount = chklstboxLngList->count();
    // The loaded values are kept so that ColourOf can fall back to the stored colour when a box
    // has no selection.
    loaded_ = FormValues(*core_.config, languageCount);
    const PreferencesValues& v = loaded_;
    const std::pair<QCheckBox*, bool> flags[] = {
        {chkCapDontShowInFSMode, v.capDontShowInFSMode},
        {chkCapShowInWndMode, v.capShowInWndMode},
        {chkDVDAutorun, v.dvdAutorun},
        {ovPlayListShowNumbers, v.pShowNumbers},
        {ovPlayListShowDuration, v.pShowDuration},
        {chkShuffle, v.pShuffle},
        {chkChangeWindowUnderMovie, v.ovCWZUM},
        {chkTurnFullScreen, v.ovFullScreenWhenPlayStarted},
        {chkBeginPlay, v.ovBeginPlaying},
        {chkSeekToLatestStop, v.ovSeekToLastStop},
        {chkDisableSS, v.ovDisableSS},
        {chkMultipleInst, v.mscAllowMultipleInst},
        {chkRvrsPbTime, v.mscRvrsPbTime},
        {chkPauseWhenMinimized, v.mscPauseWhenMinimized},
        {chkAutoPPWhenInActive, v.mscAutoPPWhenInActive},
        {chkRewindPBOnFinish, v.mscRewindPBOnFinish},
        {chkRmbLastMovie, v.ovRmbLastMovie},
        {chkRmbPlaylist, v.RmbPlaylist},
        {chkRmbWndState, v.RmbWndState},
        {rollbtn_wheelDrctn, v.mRollDirection},
    };
    // Setting the two on-load checkboxes fires ApplyClickRules before the radio groups are chosen;
    // the final call below sees the complete state.
    for (const auto& [box, on] : flags) box->setChecked(on);
    edtSeek->setText(v.vSkng);
    edtStep->setText(v.vSkngStep);
    edtSSFolder->setText(v.scrFolder);
    edtMsHideSecs->setText(v.msHideSecs);
    // Colours are stored as values but selected by position, so each value is looked up in the
    // same list its box was filled from.
    cmbOnVideoText->setCurrentIndex(ColourPosition(StandardColours(), v.olTextColor));
    // Sizes are stored as positions, so they are used directly as the index.
    cmbOnVideoTextSize->setCurrentIndex(v.olTextSize);
    clrbxPL_BkColor->setCurrentIndex(ColourPosition(PlaylistColours(), v.pBackground_color));
    clrboxPL_FontColor->setCurrentIndex(ColourPosition(PlaylistColours(), v.pFont_color));
    cmbPL_FontSize->setCurrentIndex(v.pFontSize);
    ovPlayList_ifEnd->setCurrentIndex(v.pIfEnd);
    Choose(leftButton, v.mLBtn);
    Choose(leftDoubleClick, v.mLDblBtn);
    Choose(middleButton, v.mMdlBtn);
    Choose(wheel, v.mRoll);
    Choose(rightButton, v.mRBtn);
    // Runs once more now that every checkbox and radio group holds its loaded value.
    ApplyClickRules();

    // The keyboard model is filled from the core's action bindings, and the file-type model from
    // the settings file's path.
    keys_.Fill(core_.actions->Keys);
    ShowKeys();
    fileTypes_.Load(core_.configFile->Path());
    ShowFileTypes();

    // The preview shows the loaded look; its entries change only when the user changes it.
    PreviewColours();
    QFont previewFont = lstboxPL_Preview->font();
    previewFont.setPointSize(PreviewFontPoints(v.pFontSize));
    lstboxPL_Preview->setFont(previewFont);
    // Keeps the current number of preview lines but replaces them with freshly built entries for
    // that count.
    auto rebuild = [this] {
        const int count = lstboxPL_Preview->count();
        lstboxPL_Preview->clear();
        lstboxPL_Preview->addItems(RebuiltPreviewEntries(count));
    };
    // A background change rebuilds the entries and then recolours them. A font colour change only
    // recolours, and a size change rebuilds and resizes.
    connect(clrbxPL_BkColor, &QComboBox::currentIndexChanged, this, [this, rebuild] {
        rebuild();
        PreviewColours();
    });
    connect(clrboxPL_FontColor, &QComboBox::currentIndexChanged, this,
            &PreferencesDialog::PreviewColours);
    // The signal passes the new position, which PreviewFontPoints converts to points, just as Load
    // does for the stored size.
    connect(cmbPL_FontSize, &QComboBox::currentIndexChanged, this, [this, rebuild](int position) {
        rebuild();
        QFont font = lstboxPL_Preview->font();
        font.setPointSize(PreviewFontPoints(position));
        lstboxPL_Preview->setFont(font);
    });
}

// Both colours go through ColourOf, so a box with no selection shows the stored colour.
void PreferencesDialog::PreviewColours() {
    QPalette palette = lstboxPL_Preview->palette();
    palette.setColor(QPalette::Base, ToQColor(ColourOf(clrbxPL_BkColor, loaded_.pBackground_color)));
    palette.setColor(QPalette::Text, ToQColor(ColourOf(clrboxPL_FontColor, loaded_.pFont_color)));
    lstboxPL_Preview->setPalette(palette);
}

// Fills only the four current choices that bear on the rule and leaves the other fields at their
// defaults. Button id 0 in each left-button group is its Pause choice.
void PreferencesDialog::ApplyClickRules() {
    PreferencesValues current;
    current.ovCWZUM = chkChangeWindowUnderMovie->isChecked();
    current.ovFullScreenWhenPlayStarted = chkTurnFullScreen->isChecked();
    current.mLBtn = leftButton->checkedId();
    current.mLDblBtn = leftDoubleClick->checkedId();
    const FormEnables enables = EnabledControls(current);
    chkChangeWindowUnderMovie->setEnabled(enables.changeWindowUnderMovie);
    chkTurnFullScreen->setEnabled(enables.turnFullScreen);
    leftButton->button(0)->setEnabled(enables.leftPause);
    leftDoubleClick->button(0)->setEnabled(enables.leftDoublePause);
}

// Blocks the table's signals so that rebuilding does not call KeyRowSelected and move the model's
// selection. It then shows the model's selected row, or clears the current cell when there is
// none.
void PreferencesDialog::ShowKeys() {
    const QSignalBlocker blocker(lsvKeyboard_Actions);
    const auto& rows = keys_.Rows();
    lsvKeyboard_Actions->clearContents();
    lsvKeyboard_Actions->setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        // The table takes ownership of each item it is given.
        lsvKeyboard_Actions->setItem(i, 0, new QTableWidgetItem(rows[i].caption));
        lsvKeyboard_Actions->setItem(i, 1, new QTableWidgetItem(rows[i].key));
    }
    if (keys_.Selected() >= 0) {
        lsvKeyboard_Actions->setCurrentCell(keys_.Selected(), 0);
        lsvKeyboard_Actions->scrollToItem(lsvKeyboard_Actions->item(keys_.Selected(), 0));
    } else {
        lsvKeyboard_Actions->setCurrentCell(-1, -1);
    }
}

// keys_ decides whether the row counts as a selection. If it does, the key field takes the row's
// key with surrounding spaces trimmed, and the action box moves to the caption that matches
// exactly; if no caption matches, the box keeps its current choice.
void PreferencesDialog::KeyRowSelected(int row) {
    keys_.Select(row);
    if (keys_.Selected() < 0) return;
    const KeyboardList::Row& selected = keys_.Rows()[row];
    hkKeyboard_Hotkey->setText(selected.key.trimmed());
    const int action = cboKeyboard_Actions->findText(selected.caption, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (action >= 0) cboKeyboard_Actions->setCurrentIndex(action);
}

// Builds the tree only the first time: one Video group with one child per model entry. On every
// call it sets the check states from fileTypes_, with signals blocked so these changes do not
// reach FileTypeClicked.
void PreferencesDialog::ShowFileTypes() {
    const QSignalBlocker blocker(trvFileTypes);
    auto state = [](int s) {
        return s == FileTypeTree::Marked  ? Qt::Checked
               : s == FileTypeTree::Partly ? Qt::PartiallyChecked
                                           : Qt::Unchecked;
    };
    QTreeWidgetItem* group = trvFileTypes->topLevelItem(0);
    if (!group) {
        // The group label is translated here and renamed again by Retranslate when the language
        // changes.
        group = new QTreeWidgetItem(trvFileTypes, {tr("Video")});
        group->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        for (const FileTypeTree::Entry& entry : fileTypes_.Entries()) {
            auto* child = new QTreeWidgetItem(group, {entry.text});
            child->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        }
        trvFileTypes->expandAll();
        trvFileTypes->scrollToTop();
    }
    group->setCheckState(0, state(fileTypes_.GroupState()));
    // Children are matched to entries by index, so the entry list must keep its order and size
    // once the tree has been built.
    for (int i = 0; i < group->childCount(); ++i)
        group->child(i)->setCheckState(0, state(fileTypes_.Entries()[i].state));
}

// The new check state the user clicked is not read; the model toggles the touched item and
// ShowFileTypes sets every state again from the model.
void PreferencesDialog::FileTypeClicked(QTreeWidgetItem* item) {
    QTreeWidgetItem* group = trvFileTypes->topLevelItem(0);
    if (item == group)
        fileTypes_.ToggleGroup();
    else if (group)
        fileTypes_.ToggleEntry(group->indexOfChild(item));
    ShowFileTypes();
}

// Returns the colour value FillColours stored as the selected item's data.
std::int64_t PreferencesDialog::ColourOf(const QComboBox* box, std::int64_t loaded) {
    // A box without selection keeps the stored colour.
    return box->currentIndex() < 0 ? loaded : box->currentData().toLongLong();
}

// Builds a fresh PreferencesValues from the widgets alone. Sizes and the on-end choice are item
// positions, mouse choices are button ids, and a group with no checked button gives -1.
PreferencesValues PreferencesDialog::Values() const {
    PreferencesValues v;
    v.keys = keys_.Bindings();
    v.ovCWZUM = chkChangeWindowUnderMovie->isChecked();
    v.ovFullScreenWhenPlayStarted = chkTurnFullScreen->isChecked();
    v.ovBeginPlaying = chkBeginPlay->isChecked();
    v.ovSeekToLastStop = chkSeekToLatestStop->isChecked();
    v.msHideSecs = edtMsHideSecs->text();
    v.ovRmbLastMovie = chkRmbLastMovie->isChecked();
    v.ovDisableSS = chkDisableSS->isChecked();
    v.mscAllowMultipleInst = chkMultipleInst->isChecked();
    v.mscRvrsPbTime = chkRvrsPbTime->isChecked();
    v.mscPauseWhenMinimized = chkPauseWhenMinimized->isChecked();
    v.mscAutoPPWhenInActive = chkAutoPPWhenInActive->isChecked();
    v.mscRewindPBOnFinish = chkRewindPBOnFinish->isChecked();
    v.capDontShowInFSMode = chkCapDontShowInFSMode->isChecked();
    v.capShowInWndMode = chkCapShowInWndMode->isChecked();
    v.pBackground_color = ColourOf(clrbxPL_BkColor, loaded_.pBackground_color);
    v.pFont_color = ColourOf(clrboxPL_FontColor, loaded_.pFont_color);
    v.pFontSize = cmbPL_FontSize->currentIndex();
    v.pShowNumbers = ovPlayListShowNumbers->isChecked();
    v.pShowDuration = ovPlayListShowDuration->isChecked();
    v.pIfEnd = ovPlayList_ifEnd->currentIndex();
    v.pShuffle = chkShuffle->isChecked();
    v.mLBtn = leftButton->checkedId();
    v.mLDblBtn = leftDoubleClick->checkedId();
    v.mMdlBtn = middleButton->checkedId();
    v.mRoll = wheel->checkedId();
    v.mRollDirection = rollbtn_wheelDrctn->isChecked();
    v.mRBtn = rightButton->checkedId();
    v.vSkng = edtSeek->text();
    v.vSkngStep = edtStep->text();
    v.dvdAutorun = chkDVDAutorun->isChecked();
    v.scrFolder = edtSSFolder->text();
    v.olTextColor = ColourOf(cmbOnVideoText, loaded_.olTextColor);
    v.olTextSize = cmbOnVideoTextSize->currentIndex();
    v.fileTypes = fileTypes_.Values();
    // A list with no current row reports -1, which is stored as 0, the first language.
    v.ovLang = std::max(0, chklstboxLngList->currentRow());
    v.RmbPlaylist = chkRmbPlaylist->isChecked();
    v.RmbWndState = chkRmbWndState->isChecked();
    return v;
}

// Starts from the current widget values, so anything ResetFormValues leaves alone keeps what the
// user set. Only the widgets listed below are refreshed; colours, sizes, keys, file types and
// language keep what they show.
void PreferencesDialog::ResetToDefault() {
    PreferencesValues v = Values();
    ResetFormValues(v, core_.platform.shell);
    const std::pair<QCheckBox*, bool> flags[] = {
        {chkChangeWindowUnderMovie, v.ovCWZUM},
        {chkTurnFullScreen, v.ovFullScreenWhenPlayStarted},
        {chkBeginPlay, v.ovBeginPlaying},
        {chkSeekToLatestStop, v.ovSeekToLastStop},
        {chkRmbLastMovie, v.ovRmbLastMovie},
        {chkDisableSS, v.ovDisableSS},
        {chkMultipleInst, v.mscAllowMultipleInst},
        {chkRvrsPbTime, v.mscRvrsPbTime},
        {chkPauseWhenMinimized, v.mscPauseWhenMinimized},
        {chkAutoPPWhenInActive, v.mscAutoPPWhenInActive},
        {chkRewindPBOnFinish, v.mscRewindPBOnFinish},
        {ovPlayListShowNumbers, v.pShowNumbers},
        {ovPlayListShowDuration, v.pShowDuration},
        {chkShuffle, v.pShuffle},
        {chkCapDontShowInFSMode, v.capDontShowInFSMode},
        {chkCapShowInWndMode, v.capShowInWndMode},
        {rollbtn_wheelDrctn, v.mRollDirection},
        {chkDVDAutorun, v.dvdAutorun},
        {chkRmbPlaylist, v.RmbPlaylist},
        {chkRmbWndState, v.RmbWndState},
    };
    for (const auto& [box, on] : flags) box->setChecked(on);
    edtSeek->setText(v.vSkng);
    edtStep->setText(v.vSkngStep);
    edtMsHideSecs->setText(v.msHideSecs);
    edtSSFolder->setText(v.scrFolder);
    ovPlayList_ifEnd->setCurrentIndex(v.pIfEnd);
    Choose(leftButton, v.mLBtn);
    Choose(leftDoubleClick, v.mLDblBtn);
    Choose(middleButton, v.mMdlBtn);
    Choose(wheel, v.mRoll);
    Choose(rightButton, v.mRBtn);
    // The radio choices changed above can change which controls are enabled, so the rule is
    // applied again.
    ApplyClickRules();
    // Sent through the translating wrapper, so the message appears in the dialog's language.
    dialogs_->MessageBox(ResetDoneText(), QString());
}

// When a key is bound more than once, asks Yes/No first; any answer other than Yes returns and
// leaves the dialog open. Otherwise the values go to ApplyPreferences and the dialog closes
// through accept.
void PreferencesDialog::ApplyChanges() {
    const PreferencesValues values = Values();
    const QStringList twice = KeysBoundTwice(values.keys);
    if (!twice.isEmpty() &&
        core_.platform.dialogs.MessageBox(
            tr("These keys are bound to more than one action: %1. Only the first binding of "
               "each will work. Apply anyway?")
                .arg(twice.join(QStringLiteral(", "))),
            tr("Oops..."), MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    ApplyPreferences(core_, values);
    accept();
}

// A LanguageChange event reaches the dialog when a translator is installed or removed; the texts
// are refreshed before the base class handles the event.
void PreferencesDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QDialog::changeEvent(event);
}

void PreferencesDialog::Retranslate() {
    setWindowTitle(tr("Orvane Player Preferences"));
    // Items are found by their stored position rather than their place in the tree, so the nesting
    // does not affect which text each item gets.
    for (int position = 0; position < int(std::size(kNavigation)); ++position) {
        QTreeWidgetItemIterator it(trvPreferences);
        for (; *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toInt() == position)
                (*it)->setText(0, tr(kNavigation[position].text));
    }
    for (const auto& [widget, source] : texts_) {
        // Widgets deleted since they were recorded leave a null pointer and are skipped.
        if (!widget) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget.data()))
            button->setText(tr(source));
        else if (auto* label = qobject_cast<QLabel*>(widget.data())) {
            label->setText(tr(source));
            // Labels are created with no size, so each one is resized to fit its new text.
            label->adjustSize();
        }
        else if (auto* group = qobject_cast<QGroupBox*>(widget.data()))
            group->setTitle(tr(source));
    }
    // Checkboxes and radio buttons also grow or shrink to fit the new text; push buttons keep
    // their fixed geometry.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
            button->adjustSize();
    lsvKeyboard_Actions->setHorizontalHeaderLabels({tr("Action"), tr("Key")});
    // Names are given by position, so all three boxes must be filled in kColourNames order.
    for (QComboBox* box : {cmbOnVideoText, clrbxPL_BkColor, clrboxPL_FontColor})
        for (int i = 0; i < box->count(); ++i) box->setItemText(i, tr(kColourNames[i]));
    for (int i = 0; i < kIfEndCount; ++i) ovPlayList_ifEnd->setItemText(i, tr(kIfEndTexts[i]));
    if (QTreeWidgetItem* group = trvFileTypes->topLevelItem(0)) group->setText(0, tr("Video"));
    // Row 0 is renamed English only when core_.platform.languages is not set; otherwise the names
    // PrepareLanguages gave stay as they are.
    if (chklstboxLngList->count() > 0 && !core_.platform.languages)
        chklstboxLngList->item(0)->setText(tr("English"));
}

} // namespace ov
