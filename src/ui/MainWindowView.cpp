/*
 * Builds the player's borderless main window (title panel, a splitter holding the video area and
 * the playlist, and a control panel) and passes events between Qt and the player core in both
 * directions. User gestures reach the core through Event, which drops them while the core is not
 * accepting and wraps each one in a PublishScope. The core answers through Render with a
 * ViewModel, which the view applies by comparing serials and cached values, so the frequent
 * renders touch only what changed. An application-wide filter installed by HookApplicationEvents
 * previews keys, watches mouse presses and moves, tracks system window moves and starts edge
 * resizes. Until SetCore runs, the buttons are not connected and the other handlers see no core
 * and do nothing.
 */
#include "ui/MainWindowView.h"

#include "core/app/PlayerCore.h"
#include "core/playback/Loader.h"
#include "core/playback/Transport.h"
#include "ui/JpegImage.h"
#include "ui/OrvaneApplication.h"
#include "core/actions/KeyDispatch.h"
#include "core/actions/Actions.h"
#include "core/actions/MouseDispatch.h"
#include "core/app/WindowActions.h"
#include "core/playback/Seeking.h"
#include "core/playlist/PlaylistOps.h"
#include "ui/PlaylistDelegate.h"
#include "ui/SeekBarWidget.h"
#include "ui/ShutdownDialog.h"
#include "core/playlist/PowerOff.h"
#include "ui/UiColors.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>

namespace ov {

namespace {
// The window colour, built from the shared colour constants.
const QColor kFormColor(kFormColorRed, kFormColorGreen, kFormColorBlue);
// Width in pixels of the band along the window's edges where a left press starts a system resize.
constexpr int kResizeMargin = 4;
// Height of the overlay text strip laid across the top of the video area.
constexpr int kTextPanelHeight = 27;

// Flat 21×21 tool buttons that never take focus, so clicking them does not pull the keyboard focus
// away.
QToolButton* SpeedButton(const QString& caption, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setText(caption);
    b->setAutoRaise(true);
    b->setFixedSize(21, 21);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Push buttons are 23 pixels high and also refuse focus; the width defaults to 25.
QPushButton* Button(const QString& caption, QWidget* parent, int width = 25) {
    auto* b = new QPushButton(caption, parent);
    b->setFixedSize(width, 23);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* TimeLabel(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color: white;"));
    return l;
}

// Hands one object's events to a function; true stops the event.
class EventHook : public QObject {
public:
    // The hook is a child of the watched object, so Qt deletes it with that object unless it is
    // deleted first, as the destructor does.
    EventHook(QObject* watched, std::function<bool(QEvent*)> handle)
        : QObject(watched), handle_(std::move(handle)) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override { return handle_(event); }

private:
    std::function<bool(QEvent*)> handle_;
};

// A gesture reaches the core as one event: whatever it changes is shown once.
template <class Handler> void Event(PlayerCore& core, Handler handler) {
    // Gestures that arrive while the core is not accepting are dropped before any publish scope is
    // opened.
    if (!core.Accepting()) return;
    PublishScope scope(core);
    handler(core);
}
} // namespace

MainWindowView::MainWindowView(QWidget* videoScreen) : videoScreen(videoScreen) {
    // Frameless: the title panel, panel drags and the edge handling in eventFilter stand in for
    // the system frame.
    setWindowFlag(Qt::FramelessWindowHint);
    // The window's identity for the one-player rule; the title is shown in the title panel.
    setWindowTitle(QStringLiteral("Form1"));
    setObjectName(QStringLiteral("TForm1"));
    // Files and folders dragged from a file manager are queued, from start-up on.
    setAcceptDrops(true);
    // Fills the background with the palette's window colour, set just below.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kFormColor);
    setPalette(pal);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    // Starts at the design size; Render later applies the core's bounds and minimum size.
    resize(kDesignWindowWidth, kDesignWindowHeight);
    moveSettled_ = new QTimer(this);
    moveSettled_->setSingleShot(true);
    // The window system reports the move's last position shortly after the button comes up.
    moveSettled_->setInterval(150);
    // Fires only after a move has ended and no further move events have arrived for 150 ms,
    // because moveEvent restarts the timer while it runs.
    connect(moveSettled_, &QTimer::timeout, this, [this] {
        if (core_) Event(*core_, WindowMoveEnded);
    });

    // The panels are built before the splitter and the layout that take them in.
    BuildTitlePanel();
    BuildControlPanel();
    BuildPlaylistPanel();

    // The video widget is handed in from outside; it is reparented here and then placed in the
    // splitter.
    videoScreen->setParent(this);
    videoScreen->setObjectName(QStringLiteral("MainVideoScreen"));
    videoScreen->setMinimumSize(1, 1);
    // The logo and the overlay are children of the video widget, placed by hand in
    // LayOutVideoChildren rather than by a layout.
    logo = new QLabel(videoScreen);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setPixmap(QPixmap::fromImage(LogoImage()));
    logo->adjustSize();
    logo->hide();
    overlayLabel = new QLabel(videoScreen);
    overlayLabel->setObjectName(QStringLiteral("TextPanel"));
    overlayLabel->setAutoFillBackground(true);
    overlayLabel->setContentsMargins(6, 0, 6, 0);
    overlayLabel->hide();
    // Installed so that resizes of the video widget re-centre the logo and stretch the overlay.
    videoScreen->installEventFilter(this);

    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->setHandleWidth(kSplitterHandleWidth);
    // Dragging the handle cannot collapse either side to nothing.
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(videoScreen);
    splitter->addWidget(playlistPanel);
    // When the window grows, the extra width goes to the video and the playlist keeps its size.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(titlePanel);
    layout->addWidget(splitter, 1);
    layout->addWidget(controlPanel);

    // The shutdown dialog's buttons run the core's handlers as gestures, but only once a core is
    // set.
    shutdownDialog = new ShutdownDialog(this);
    shutdownDialog->OnShutdownNow = [this] {
        if (core_) Event(*core_, btnOnClick);
    };
    shutdownDialog->OnCancel = [this] {
        if (core_) Event(*core_, btnCancelClick);
    };
}

// The hooks go first so their lambdas, which use this window's members, stop running; then the
// core and the application-level hooks are dropped so nothing calls into a destroyed window.
MainWindowView::~MainWindowView() {
    delete playlistPanelHook_;
    delete playlistHintHook_;
    DetachCore();
    qApp->removeEventFilter(this);
    if (auto* app = qobject_cast<OrvaneApplication*>(qApp)) app->onException = nullptr;
}

// Connects the controls to the core. Each call adds another set of connections and another seek
// bar, so it is called once.
void MainWindowView::SetCore(PlayerCore* core) {
    core_ = core;
    // Close goes straight to the core, outside Event, so it runs even while the core is not
    // accepting gestures.
    connect(closeButton, &QToolButton::clicked, this, [this] {
        if (core_) core_->actionCloseProgramClick();
    });
    AttachSeekBar();
    connect(aboutButton, &QToolButton::clicked, this, [this] {
        if (core_)
            Event(*core_, [](PlayerCore& core) {
                core.actions->Run(ActionHandler(ActionOp::ui_About));
            });
    });
    connect(infoButton, &QPushButton::clicked, this, [this] {
        if (core_)
            Event(*core_, [](PlayerCore& core) {
                core.actions->Run(ActionHandler(ActionOp::ui_ShowVideoInfo));
            });
    });
    connect(hideButton, &QToolButton::clicked, this, [this] {
        if (core_)
            Event(*core_, [](PlayerCore& core) {
                core.actions->Run(ActionHandler(ActionOp::ui_MinimizeApp));
            });
    });
    connect(onTopButton, &QToolButton::clicked, this, [this] {
        if (core_) Event(*core_, ui_appOnTop);
    });
    connect(playButton, &QPushButton::clicked, this, [this] {
        if (core_) Event(*core_, ui_OpenMedia);
    });
    connect(openButton, &QPushButton::clicked, this, [this] {
        if (core_) Event(*core_, ui_OpenMedia1);
    });
    // The splitter reports the playlist's new width directly, without a publish scope.
    connect(splitter, &QSplitter::splitterMoved, this, [this] {
        if (core_) core_->PlaylistPanelResized(playlistPanel->width());
    });
    // Only the user's changes reach the core: Render blocks the slider's signals when it sets the
    // value from the model, so no echo comes back.
    connect(volumeSlider, &QSlider::valueChanged, this, [this](int position) {
        if (core_) core_->zvSoundLevelChange(position);
    });
    ConnectPlaylistPanel();
    Retranslate();
}

// The hints name what each sign-captioned control does; the words follow the language.
void MainWindowView::Retranslate() {
    aboutButton->setToolTip(tr("About"));
    onTopButton->setToolTip(tr("Stay on top"));
    hideButton->setToolTip(tr("Hide to the notification area"));
    closeButton->setToolTip(tr("Close"));
    playButton->setToolTip(tr("Play / Pause"));
    openButton->setToolTip(tr("Open a movie"));
    volumeSlider->setToolTip(tr("Volume"));
    infoButton->setToolTip(tr("File information"));
    optionsButton->setToolTip(tr("Preferences"));
    // QT_TR_NOOP only marks the strings for translation; tr translates them in the loop below, in
    // the order of the PlaylistButton values.
    const char* const hints[] = {QT_TR_NOOP("Add files"),
                                 QT_TR_NOOP("Remove the selected file"),
                                 QT_TR_NOOP("Empty the list"),
                                 QT_TR_NOOP("Sort"),
                                 QT_TR_NOOP("Move up"),
                                 QT_TR_NOOP("Move down"),
                                 QT_TR_NOOP("Play the next file"),
                                 QT_TR_NOOP("Play the previous file")};
    for (int i = 0; i < kPlaylistButtonCount; ++i) {
        QPushButton* b = playlistButtons[static_cast<std::size_t>(i)];
        // Index i is the PlaylistButton value and also the position in both playlistButtons and
        // hints.
        b->setText(PlaylistButtonCaption(static_cast<PlaylistButton>(i)));
        b->setToolTip(tr(hints[i]));
    }
}

// Title panel: the about and on-top buttons on the left, the centred title taking the spare width,
// and hide and close on the right.
void MainWindowView::BuildTitlePanel() {
    titlePanel = new QWidget(this);
    titlePanel->setObjectName(QStringLiteral("Panel1"));
    titlePanel->setFixedHeight(kTitlePanelHeight);
    aboutButton = SpeedButton(QStringLiteral("?"), titlePanel);
    onTopButton = SpeedButton(QStringLiteral("^"), titlePanel);
    hideButton = SpeedButton(QStringLiteral("_"), titlePanel);
    closeButton = SpeedButton(QStringLiteral("X"), titlePanel);
    titleLabel = new QLabel(titlePanel);
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setStyleSheet(QStringLiteral("color: white;"));
    auto* row = new QHBoxLayout(titlePanel);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(1);
    row->addWidget(aboutButton);
    row->addWidget(onTopButton);
    row->addWidget(titleLabel, 1);
    row->addWidget(hideButton);
    row->addWidget(closeButton);
}

void MainWindowView::BuildControlPanel() {
    controlPanel = new QWidget(this);
    controlPanel->setObjectName(QStringLiteral("Panel2"));
    controlPanel->setFixedHeight(kControlPanelHeight);
    playButton = Button(QStringLiteral(">"), controlPanel, 40);
    openButton = Button(QStringLiteral("^"), controlPanel);
    volumeSlider = new QSlider(Qt::Horizontal, controlPanel);
    // The same 0..10000 range as the graph's volume, with a tick every tenth.
    volumeSlider->setRange(0, 10000);
    volumeSlider->setTickInterval(1000);
    volumeSlider->setTickPosition(QSlider::TicksBelow);
    volumeSlider->setMinimumWidth(40);
    volumeSlider->setMaximumWidth(110);
    volumeSlider->setFocusPolicy(Qt::NoFocus);
    elapsedLabel = TimeLabel(QStringLiteral("00:00:00"), controlPanel);
    timeSeparator = TimeLabel(QStringLiteral(">"), controlPanel);
    totalLabel = TimeLabel(QStringLiteral("00:00:00"), controlPanel);
    timeLineLabel = TimeLabel(QString(), controlPanel);
    infoButton = Button(QStringLiteral("I"), controlPanel);
    optionsButton = Button(QStringLiteral("O"), controlPanel);

    // Down to the narrowest window every control keeps its room: the volume slider gives way
    // first, the time labels never.
    timeLineLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* times = new QHBoxLayout;
    times->setSpacing(3);
    times->addWidget(elapsedLabel);
    times->addWidget(timeSeparator);
    times->addWidget(totalLabel);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(playButton);
    row->addWidget(openButton);
    // The slider and the timeline label both have stretch 1 and split the spare width between
    // them; the slider stops at 110 pixels.
    row->addWidget(volumeSlider, 1);
    row->addSpacing(4);
    row->addLayout(times);
    row->addWidget(timeLineLabel, 1);
    row->addWidget(infoButton);
    row->addWidget(optionsButton);
    auto* column = new QVBoxLayout(controlPanel);
    column->setContentsMargins(6, 6, 6, 6);
    // The stretch under the row pushes the seek bar, which AttachSeekBar adds later, to the bottom
    // of the panel.
    column->addLayout(row);
    column->addStretch(1);
}

// Deletes the seek bar before clearing the core, because the widget draws state the core owns.
void MainWindowView::DetachCore() {
    delete seekBar;
    seekBar = nullptr;
    core_ = nullptr;
}

// The seek bar's state belongs to the core, so its widget is made once the core exists.
void MainWindowView::AttachSeekBar() {
    // With ByOwner, the widget repaints when Render sees a new seek bar serial.
    seekBar = new SeekBarWidget(core_->seekBar, controlPanel, SeekBarWidget::Redraws::ByOwner);
    seekBar->setObjectName(QStringLiteral("zvTrackBar"));
    // The panel's layout is the QVBoxLayout that BuildControlPanel made.
    static_cast<QVBoxLayout*>(controlPanel->layout())->addWidget(seekBar);
    // The width is read at each event rather than captured once, so x maps onto the bar's current
    // size.
    const auto width = [this] { return core_->seekBar.Width(); };
    seekBar->OnMouseDown = [this, width](int x) {
        // These handlers use core_ without a check; DetachCore deletes the seek bar together with
        // the core, so the handlers go with it.
        Event(*core_, [&](PlayerCore& core) { ProgressSeekMouseDown(core, x, width()); });
    };
    seekBar->OnMouseMove = [this, width](int x) {
        Event(*core_, [&](PlayerCore& core) { FSProgressSeekMouseMove(core, x, width()); });
    };
    seekBar->OnMouseUp = [this, width](int x) {
        Event(*core_, [&](PlayerCore& core) { FSProgressSeekMouseUp(core, x, width()); });
    };
}

void MainWindowView::BuildPlaylistPanel() {
    playlistPanel = new QWidget(this);
    playlistPanel->setObjectName(QStringLiteral("plUIElementsPanel"));
    playlistPanel->setMinimumWidth(kPlaylistPanelDesignWidth);
    // A resize of the panel places the list and the buttons again by hand; returning false lets
    // the panel handle the resize as well.
    playlistPanelHook_ = new EventHook(playlistPanel, [this](QEvent* event) {
        if (event->type() == QEvent::Resize) LayOutPlaylistPanel();
        return false;
    });
    playlistBox = new QListWidget(playlistPanel);
    playlistBox->setObjectName(QStringLiteral("ListBox1"));
    playlistBox->setSelectionMode(QAbstractItemView::SingleSelection);
    playlistBox->setUniformItemSizes(true);
    playlistBox->setFocusPolicy(Qt::ClickFocus);
    playlistBox->setFrameShape(QFrame::NoFrame);
    // Mouse tracking gives the viewport move events with no button pressed, which the hint hook
    // needs.
    playlistBox->setMouseTracking(true);
    playlistHintHook_ = new EventHook(playlistBox->viewport(),
                                      [this](QEvent* event) { return PlaylistHintEvent(event); });
    playlistDelegate_ = new PlaylistDelegate(playlistBox);
    playlistBox->setItemDelegate(playlistDelegate_);
    // Object names in PlaylistButton order, the same order as the hint texts in Retranslate.
    static const char* const names[] = {"plAddBtn", "plDropBtn", "plEraseAll", "plSortBtn",
                                        "plUpBtn",  "plDownBtn", "plNextBtn",  "plPrevBtn"};
    for (int i = 0; i < kPlaylistButtonCount; ++i) {
        auto* b = new QPushButton(PlaylistButtonCaption(static_cast<PlaylistButton>(i)),
                                  playlistPanel);
        b->setObjectName(QString::fromLatin1(names[i]));
        b->setFlat(true);
        b->setFixedSize(kPlaylistButtonWidth, kPlaylistButtonHeight);
        b->setFocusPolicy(Qt::NoFocus);
        playlistButtons[static_cast<std::size_t>(i)] = b;
    }
    // Places the children once now; later placements come from the resize hook.
    LayOutPlaylistPanel();
}

void MainWindowView::ConnectPlaylistPanel() {
    // Pairs each playlist button with the core function it runs as a gesture.
    const std::pair<PlaylistButton, void (*)(PlayerCore&)> runs[] = {
        {PlaylistButton::Add, AddFilesToPlaylist},  {PlaylistButton::Drop, RemoveSelectedEntry},
        {PlaylistButton::Erase, ErasePlaylist},     {PlaylistButton::Sort, SortPlaylist},
        {PlaylistButton::Up, MoveEntryUp},          {PlaylistButton::Down, MoveEntryDown},
        {PlaylistButton::Next, PlayNextEntry},      {PlaylistButton::Prev, PlayPreviousEntry},
    };
    for (const auto& [button, run] : runs)
        connect(PlaylistButtonWidget(button), &QPushButton::clicked, this, [this, run] {
            if (core_) Event(*core_, run);
        });
    // Row -1 reaches the core when the list loses its current row.
    connect(playlistBox, &QListWidget::currentRowChanged, this, [this](int row) {
        if (core_) Event(*core_, [row](PlayerCore& core) { PlaylistSelectionChanged(core, row); });
    });
    // A double click plays the selected entry; the clicked row itself is not passed on.
    connect(playlistBox, &QListWidget::itemDoubleClicked, this, [this] {
        if (core_) Event(*core_, PlaySelectedEntry);
    });
}

// PlacePlaylistPanel works out the list height and the button positions from the panel size; a
// negative height is clamped to 0.
void MainWindowView::LayOutPlaylistPanel() {
    const PlaylistPanelPlaces places =
        PlacePlaylistPanel(playlistPanel->width(), playlistPanel->height());
    playlistBox->setGeometry(0, 0, playlistPanel->width(), std::max(0, places.listHeight));
    for (int i = 0; i < kPlaylistButtonCount; ++i) {
        const PanelPoint at = places.buttons[static_cast<std::size_t>(i)];
        playlistButtons[static_cast<std::size_t>(i)]->move(at.left, at.top);
    }
}

void MainWindowView::RenderPlaylist(const ViewModel& m) {
    const PlaylistPanelModel& p = m.playlist;
    PlaylistButtonWidget(PlaylistButton::Next)->setEnabled(m.playlistNextEnabled);
    PlaylistButtonWidget(PlaylistButton::Prev)->setEnabled(m.playlistPrevEnabled);
    // These four editing buttons share one flag; Add and Sort are not touched here.
    for (PlaylistButton b : {PlaylistButton::Erase, PlaylistButton::Drop, PlaylistButton::Up,
                             PlaylistButton::Down})
        PlaylistButtonWidget(b)->setEnabled(p.editEnabled);
    // Kept for the hover hint, which needs the loaded file's path.
    loadedPath_ = p.loadedPath;
    // The list tells the core of the user's selections only.
    const QSignalBlocker block(playlistBox);
    // A colour or font change on the delegate needs an explicit repaint, because the items
    // themselves are unchanged.
    bool redraw = playlistDelegate_->background != p.background ||
                  playlistDelegate_->fontColor != p.fontColor ||
                  playlistDelegate_->fontPoints != p.fontPoints;
    playlistDelegate_->background = p.background;
    playlistDelegate_->fontColor = p.fontColor;
    playlistDelegate_->fontPoints = p.fontPoints;
    QPalette pal = playlistBox->palette();
    // The palette is set only when it changes; the frequent renders otherwise leave the list
    // alone.
    if (pal.color(QPalette::Base) != ToQColor(p.background)) {
        pal.setColor(QPalette::Base, ToQColor(p.background));
        playlistBox->setPalette(pal);
    }
    // Lines are rebuilt only when the core's serial moves. Items are then trimmed from the end,
    // reused in place and updated only where their text or line data differ. For example, with 5
    // items and 3 names, items 4 and 3 are deleted and items 0 to 2 are updated.
    if (p.linesSerial != appliedLinesSerial_) {
        appliedLinesSerial_ = p.linesSerial;
        while (playlistBox->count() > p.names.size())
            delete playlistBox->takeItem(playlistBox->count() - 1);
        for (int i = 0; i < p.names.size(); ++i) {
            QListWidgetItem* item = playlistBox->item(i);
            if (!item) item = new QListWidgetItem(playlistBox);
            if (item->text() != p.names[i]) item->setText(p.names[i]);
            if (item->data(PlaylistDelegate::LineRole).toString() != p.lines[i])
                item->setData(PlaylistDelegate::LineRole, p.lines[i]);
        }
    }
    // Syncs when the current row differs, or when having a selection disagrees between model and
    // list; for example, current row 2 with nothing selected while the model wants row 2.
    if (playlistBox->currentRow() != p.selected || (p.selected >= 0) != !playlistBox->selectedItems().isEmpty()) {
        if (p.selected < 0) {
            playlistBox->clearSelection();
            // Both calls are needed: clearing the selection keeps the current row, and -1 removes
            // it.
            playlistBox->setCurrentRow(-1);
        } else {
            playlistBox->setCurrentRow(p.selected);
        }
        redraw = true;
    }
    if (redraw) playlistBox->viewport()->update();
}

bool MainWindowView::PlaylistHintEvent(QEvent* event) {
    QWidget* viewport = playlistBox->viewport();
    if (event->type() == QEvent::MouseMove) {
        // indexAt gives row -1 over empty space below the items; when MouseMovedTo reports a
        // change, any tooltip on screen is hidden so the next ToolTip event shows the new one.
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QFontMetrics metrics(playlistBox->font());
        const bool moved = playlistHint_.MouseMovedTo(
            playlistBox->indexAt(at).row(), loadedPath_,
            [&metrics](const QString& text) { return metrics.horizontalAdvance(text); },
            viewport->width());
        if (moved) QToolTip::hideText();
        // Move events are never consumed, so the list still follows the mouse.
        return false;
    }
    if (event->type() != QEvent::ToolTip) return false;
    const QString& text = playlistHint_.HintText;
    // With no hint, any tooltip is hidden and the event consumed, so the list shows no tooltip of
    // its own.
    if (text.isEmpty() || playlistHint_.HintIndex < 0) {
        QToolTip::hideText();
        return true;
    }
    const QRect line = playlistBox->visualRect(playlistBox->model()->index(playlistHint_.HintIndex, 0));
    // The hint is placed where PlaylistHintPlace puts it for the hovered line's top, mapped from
    // the viewport to the screen, not at the mouse.
    const PanelPoint at = PlaylistHintPlace(line.top());
    QToolTip::showText(viewport->mapToGlobal(QPoint(at.left, at.top)), text, viewport, {},
                       playlistBox->toolTipDuration());
    return true;
}

void MainWindowView::Render(const ViewModel& m) {
    titleLabel->setText(m.titleCaption);
    QFont titleFont = titleLabel->font();
    titleFont.setBold(m.titleBold);
    titleLabel->setFont(titleFont);
    playButton->setText(m.playCaption);
    // Set only on a change and with signals blocked, so a value from the model is not sent back as
    // a user change.
    if (volumeSlider->value() != m.soundLevel) {
        const QSignalBlocker block(volumeSlider);
        volumeSlider->setValue(m.soundLevel);
    }
    elapsedLabel->setText(m.elapsedText);
    totalLabel->setText(m.totalText);
    timeLineLabel->setText(m.timeLineText);
    closeButton->setEnabled(m.closeButtonEnabled);
    logo->setVisible(m.logoVisible);
    RenderPlaylist(m);
    // The 100 ms timer renders often: only what changed is laid out again.
    if (m.playlistVisible != playlistPanel->isVisibleTo(this) ||
        m.playlistWidth != appliedPlaylistWidth_) {
        playlistPanel->setVisible(m.playlistVisible);
        if (m.playlistVisible) {
            // The video gets the rest of the splitter's width, at least 1 pixel; for example, 800
            // wide with a 200-wide playlist gives sizes 600 and 200.
            const int total = splitter->width();
            splitter->setSizes({std::max(1, total - m.playlistWidth), m.playlistWidth});
        }
        // Remembered even while hidden; showing the panel again still resizes it, through the
        // visibility check.
        appliedPlaylistWidth_ = m.playlistWidth;
    }
    setMinimumSize(m.minWidth, m.minHeight);
    ApplyHintTiming(m.hintPauseMs, m.hintHidePauseMs);
    RenderOverlay(m);
    shutdownDialog->Render(m.shutdownDialog);
    // The serial is recorded even while no seek bar exists.
    if (seekBar && m.seekBarSerial != appliedSeekBarSerial_) seekBar->update();
    appliedSeekBarSerial_ = m.seekBarSerial;
    titlePanel->setVisible(m.topPanelVisible);
    controlPanel->setVisible(m.bottomPanelVisible);
    // The cursor is set only when the hand/arrow choice differs from the current shape, instead of
    // on every render.
    if (m.videoCursorHand != (videoScreen->cursor().shape() == Qt::PointingHandCursor))
        videoScreen->setCursor(m.videoCursorHand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    ApplyWindowState(m);
    // Places the logo and the overlay against the video area's current size.
    LayOutVideoChildren();
}

void MainWindowView::RenderOverlay(const ViewModel& m) {
    const OverlayPanel& o = m.overlay;
    // appliedOverlay_ holds the last panel and font applied; an identical pair returns without
    // touching the label.
    if (appliedOverlay_ && appliedOverlay_->first == o && appliedOverlay_->second == m.overlayFont)
        return;
    appliedOverlay_ = {o, m.overlayFont};
    // Empty text hides the strip, and nothing else is set.
    overlayLabel->setVisible(!o.text.isEmpty());
    if (o.text.isEmpty()) return;
    QFont font(m.overlayFont.family);
    font.setWeight(static_cast<QFont::Weight>(m.overlayFont.weight));
    font.setStyleStrategy(m.overlayFont.antialiased ? QFont::PreferAntialias : QFont::NoAntialias);
    // A positive point size in the panel wins; otherwise the overlay font's height is used, in
    // pixels.
    if (o.points > 0) font.setPointSize(o.points);
    else font.setPixelSize(m.overlayFont.height);
    overlayLabel->setFont(font);
    QPalette pal = overlayLabel->palette();
    pal.setColor(QPalette::Window, ToQColor(o.background));
    pal.setColor(QPalette::WindowText, ToQColor(o.color));
    overlayLabel->setPalette(pal);
    overlayLabel->setText(o.text);
    // Raised so the strip stays above the logo among the video widget's children.
    overlayLabel->raise();
}

void MainWindowView::ApplyWindowState(const ViewModel& m) {
    if (m.stayOnTop != appliedOnTop_) {
        appliedOnTop_ = m.stayOnTop;
        // Changing window flags hides a shown widget in Qt, so the window is shown again if it was
        // visible.
        const bool shown = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, m.stayOnTop);
        if (shown) show();
    }
    if (m.maximized != appliedMaximized_) {
        appliedMaximized_ = m.maximized;
        // Maximised in the model means full screen here.
        if (m.maximized) showFullScreen();
        else showNormal();
    }
    // Bounds only place a window in its normal state.
    if (m.boundsSerial != appliedBoundsSerial_ && !m.maximized) {
        // The serial is used up only in the normal state, so bounds that arrive during full screen
        // are applied after leaving it.
        appliedBoundsSerial_ = m.boundsSerial;
        setGeometry(m.bounds.left, m.bounds.top, m.bounds.width, m.bounds.height);
    }
}

// Hands the move to the window system; returns false when there is no native window or the
// platform refuses.
bool MainWindowView::StartWindowMove() {
    if (!windowHandle() || !windowHandle()->startSystemMove()) return false;
    WindowMoveStarted();
    return true;
}

void MainWindowView::WindowMoveStarted() {
    windowMoving_ = true;
    // A move in progress cancels any pending end-of-move report.
    moveSettled_->stop();
}

// The window system holds the mouse while it moves the window; Qt hands over the release when the
// move ends. Any later mouse event without a button down ends it too.
void MainWindowView::WatchWindowMove(QEvent* event) {
    if (!windowMoving_) return;
    const QEvent::Type type = event->type();
    const bool released =
        type == QEvent::MouseButtonRelease ||
        (type == QEvent::MouseMove && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton);
    if (!released) return;
    windowMoving_ = false;
    // Starting the timer, rather than reporting at once, lets the final move events arrive first.
    moveSettled_->start();
}

void MainWindowView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        // The texts the core composes follow at once, not at its next event.
        if (core_) core_->LanguageChanged();
    }
    // Tells the core whether this window is active now.
    if (event->type() == QEvent::ActivationChange && core_)
        Event(*core_, [this](PlayerCore& core) { ActivationChanged(core, isActiveWindow()); });
}

void MainWindowView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Each hide of the window is reported to the core as a gesture.
    if (core_) Event(*core_, WindowHidden);
}

void MainWindowView::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Only restarts a pending timer; while the timer is idle, moves report nothing.
    if (moveSettled_->isActive()) moveSettled_->start();
}

void MainWindowView::mouseDoubleClickEvent(QMouseEvent* event) {
    QWidget::mouseDoubleClickEvent(event);
    // The background and the title panel; the control panel's double clicks do nothing here.
    QWidget* child = childAt(event->position().toPoint());
    // childAt gives null over the window itself, which counts as background.
    if (child && (child == controlPanel || controlPanel->isAncestorOf(child))) return;
    if (core_) Event(*core_, BackgroundDblClick);
}

void MainWindowView::wheelEvent(QWheelEvent* event) {
    // Not marked as handled.
    event->ignore();
    if (!core_) return;
    // Only the vertical delta is passed, e.g. +120 for one notch away from the user on common
    // mice.
    Event(*core_, [event](PlayerCore& core) { WheelTurned(core, event->angleDelta().y()); });
}

// The application mouse hook: every mouse message of the program's windows, never stopped.
void MainWindowView::HookMouse(QObject* watched, QEvent* event) {
    // Handles only mouse moves and presses on widgets, and only while the core accepts gestures.
    if (!core_ || !core_->Accepting() || !watched->isWidgetType()) return;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress) return;
    PublishScope scope(*core_);
    // A mouse event that a widget ignores goes on to its parents, as a copy, through this
    // filter again: the same time, kind, button and screen position mean the same event.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const MouseSeen seen{mouse->timestamp(), type, mouse->button(), mouse->globalPosition()};
    const bool repeat = seen == lastMouse_;
    lastMouse_ = seen;
    if (repeat) {
        // A repeated press that reaches a panel still moves the window: it began on a child that
        // ignored it, such as the title label, and was passed up.
        if (type == QEvent::MouseButtonPress && (watched == titlePanel || watched == controlPanel))
            PanelMouseDown(*core_);
        // Other repeats are dropped, so the core hears each mouse event once.
        return;
    }
    if (type == QEvent::MouseMove) {
        ApplicationMouseMove(*core_);
    } else if (event->type() == QEvent::MouseButtonPress) {
        const auto button = static_cast<QMouseEvent*>(event)->button();
        // Left presses are not reported here; only right and middle go to ApplicationMouseButton.
        if (button == Qt::RightButton) ApplicationMouseButton(*core_, MouseButton::Right);
        if (button == Qt::MiddleButton) ApplicationMouseButton(*core_, MouseButton::Middle);
        // A press on a panel itself (not on its buttons) moves the window.
        if (watched == titlePanel || watched == controlPanel) PanelMouseDown(*core_);
    }
}

void MainWindowView::HookApplicationEvents() {
    // Routes every event of the application through eventFilter; the destructor removes the
    // filter.
    qApp->installEventFilter(this);
    if (auto* app = qobject_cast<OrvaneApplication*>(qApp))
        app->onException = [this](const std::exception& e, const QString& senderClass) {
            if (core_) core_->AppException(e, senderClass);
        };
}

void MainWindowView::CloseWindow() { close(); }

// The model's maximised state is shown as full screen, so either one counts.
bool MainWindowView::IsMaximized() const { return isMaximized() || isFullScreen(); }

// The window has no frame, so the widget geometry is the window's bounds.
Bounds MainWindowView::CurrentBounds() const {
    const QRect g = geometry();
    return {g.x(), g.y(), g.width(), g.height()};
}

void MainWindowView::BringToFront() {
    // The window system may drop full screen from a minimised window: the model says what it was.
    const Qt::WindowStates wanted = appliedMaximized_ ? Qt::WindowFullScreen : Qt::WindowNoState;
    QWindow* window = windowHandle();
    if (window && isVisible() && !window->isExposed()) {
        // Shown but not on screen: minimised. Qt's idea of that state can lag behind the window
        // system's; passing through it makes Qt map the window again, which un-minimises it.
        window->setWindowStates(Qt::WindowMinimized);
        window->setWindowStates(wanted);
    }
    setWindowState(wanted);
    show();
    raise();
    activateWindow();
}

namespace {
// The local files and folders a drag carries; remote URLs are not ours to fetch.
QStringList LocalPaths(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls()) return paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) paths << QDir::cleanPath(url.toLocalFile());
    return paths;
}
} // namespace

void MainWindowView::dragEnterEvent(QDragEnterEvent* event) {
    // The paths are kept for dropEvent; a drag carrying no local path is not accepted, so no drop
    // follows.
    dragPaths_ = LocalPaths(event->mimeData());
    if (!dragPaths_.isEmpty()) event->acceptProposedAction();
}

void MainWindowView::dragLeaveEvent(QDragLeaveEvent* event) {
    dragPaths_.clear();
    // Forgets the paths of a drag that left without dropping.
    QWidget::dragLeaveEvent(event);
}

void MainWindowView::dropEvent(QDropEvent* event) {
    QStringList paths = LocalPaths(event->mimeData());
    // Under X11 a source may no longer hand over its data once the button is up; the paths
    // read when this drag came in are the same.
    if (paths.isEmpty()) paths = dragPaths_;
    dragPaths_.clear();
    if (paths.isEmpty()) return;
    event->acceptProposedAction();
    // The paths go to the core directly, outside Event.
    if (core_) core_->FilesDropped(paths);
}

void MainWindowView::closeEvent(QCloseEvent* event) {
    // closed_ makes the core hear FormClose only once, however many close events arrive; the close
    // itself is always accepted.
    if (!closed_ && core_) {
        closed_ = true;
        core_->FormClose();
    }
    event->accept();
}

void MainWindowView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutVideoChildren();
}

void MainWindowView::LayOutVideoChildren() {
    // Nothing to place until the constructor has made the logo and the overlay.
    if (!logo) return;
    // Centres the logo: a 640×360 area and a 200×100 logo put it at 220, 130.
    logo->move((videoScreen->width() - logo->width()) / 2,
                 (videoScreen->height() - logo->height()) / 2);
    // The overlay strip spans the full width at the top, 27 pixels high.
    overlayLabel->setGeometry(0, 0, videoScreen->width(), kTextPanelHeight);
}

// Key preview: the window sees each key before its controls and never takes it from them.
// A key goes first to the focused control (or to the window when none has focus); Qt hands one
// that is ignored on to the parents through this filter again, so only the first receiver
// counts.
void MainWindowView::PreviewKey(QObject* watched, QKeyEvent* key) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only keys whose receiver belongs to this window, and only while the core accepts gestures.
    if (!core_ || !core_->Accepting() || !widget || widget->window() != this) return;
    QWidget* first = QApplication::focusWidget();
    // With no focused widget in this window, the window itself is the first receiver.
    if (!first || first->window() != this) first = this;
    if (widget != first) return;
    PublishScope scope(*core_);
    // The keypad flag is passed on its own, next to the full modifiers.
    FormKeyDown(*core_, KeyInput{key->key(), key->nativeScanCode(), key->modifiers(),
                                 key->modifiers().testFlag(Qt::KeypadModifier),
                                 key->isAutoRepeat()});
}

bool MainWindowView::eventFilter(QObject* watched, QEvent* event) {
    // Resizes of the video widget place the logo and the overlay again.
    if (watched == videoScreen && event->type() == QEvent::Resize) LayOutVideoChildren();

    // Each of these hooks sees the event, and none of them stops it.
    WatchWindowMove(event);
    if (event->type() == QEvent::KeyPress) PreviewKey(watched, static_cast<QKeyEvent*>(event));
    HookMouse(watched, event);
    // The borderless window keeps a sizing frame: a press near its edge starts a resize.
    if (event->type() == QEvent::MouseButtonPress && windowHandle()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (widget && widget->window() == this && mouse->button() == Qt::LeftButton) {
            // The position relative to this window, whichever child received the press.
            const QPoint p = mapFromGlobal(mouse->globalPosition().toPoint());
            Qt::Edges edges;
            // In an 800×600 window, a press at 2, 598 falls in both the left and the bottom bands
            // and resizes from that corner.
            if (p.x() < kResizeMargin) edges |= Qt::LeftEdge;
            if (p.x() >= width() - kResizeMargin) edges |= Qt::RightEdge;
            if (p.y() < kResizeMargin) edges |= Qt::TopEdge;
            if (p.y() >= height() - kResizeMargin) edges |= Qt::BottomEdge;
            // The press is consumed only when the window system takes the resize; otherwise it
            // goes on to its receiver.
            if (edges && windowHandle()->startSystemResize(edges)) return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ov
