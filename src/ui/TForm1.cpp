/*
 * The borderless main player window. It builds a title panel, a video area with a centred logo and
 * an overlay text panel, a splitter that sets the playlist panel beside the video, and a control
 * panel. Render then mirrors a MainWindowModel from the core onto these controls. Input goes back
 * to the core in three ways: button clicks through connections made in SetCore, the seek bar
 * through its mouse hooks, and keys and mouse events through the event filter that
 * HookApplicationEvents installs on the whole application. SetCore also makes the seek bar widget
 * from the core's state, and DetachCore deletes that widget and drops the core. The applied*
 * fields remember what Render last set, so repeated renders touch only what changed.
 */
#include "ui/TForm1.h"

#include "core/app/MainWindow.h"
#include "core/playback/cl_playFunctions.h"
#include "ui/JpegImage.h"
#include "ui/OrvaneApplication.h"
#include "core/actions/KeyDispatch.h"
#include "core/actions/ov_ProgramActions.h"
#include "core/actions/MouseDispatch.h"
#include "core/app/WindowActions.h"
#include "core/playback/Seeking.h"
#include "ui/zvProgressBarWidget.h"
#include "ui/UiColors.h"

#include <QApplication>
#include <QCloseEvent>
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
#include <QVBoxLayout>
#include <QWindow>

namespace ov {

namespace {
// Form background, set as the palette's Window role.
const QColor kFormColor(95, 106, 135);
constexpr int kTitleHeight = 25;
constexpr int kControlHeight = 82;
// Width in pixels of the band inside each window edge where a left press starts a system resize.
constexpr int kResizeMargin = 4;
// Height of the overlay text strip across the top of the video area.
constexpr int kTextPanelHeight = 27;

// Flat, fixed 21x21 title buttons; NoFocus means a click leaves keyboard focus where it was.
QToolButton* SpeedButton(const QString& caption, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setText(caption);
    b->setAutoRaise(true);
    b->setFixedSize(21, 21);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QPushButton* Button(const QString& caption, QWidget* parent, int width = 25) {
    auto* b = new QPushButton(caption, parent);
    b->setFixedSize(width, 23);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Compares texts in order without checking counts; the caller compares counts first, since item(i)
// past the end gives null.
bool SameItems(const QListWidget* list, const QStringList& items) {
    for (int i = 0; i < items.size(); ++i)
        if (list->item(i)->text() != items[i]) return false;
    return true;
}

QLabel* TimeLabel(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color: white;"));
    return l;
}
} // namespace

TForm1::TForm1(QWidget* videoScreen) : MainVideoScreen(videoScreen) {
    setWindowFlag(Qt::FramelessWindowHint);
    // The window's identity for the one-player rule; the title is shown in the title panel.
    setWindowTitle(QStringLiteral("Form1"));
    setObjectName(QStringLiteral("TForm1"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kFormColor);
    setPalette(pal);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    resize(689, 426);
    // Single shot, restarted by moveEvent while a move settles, so WindowMoveEnded runs once, 150
    // ms after the last position arrives.
    moveSettled_ = new QTimer(this);
    moveSettled_->setSingleShot(true);
    // The window system reports the move's last position shortly after the button comes up.
    moveSettled_->setInterval(150);
    // Does nothing before a core is attached or while it has no MovieInfo.
    connect(moveSettled_, &QTimer::timeout, this, [this] {
        if (core_ && core_->MovieInfo) WindowMoveEnded(*core_);
    });

    BuildTitlePanel();
    BuildControlPanel();
    BuildPlaylistPanel();

    // The video screen is made by the caller; reparenting makes this window its owner.
    MainVideoScreen->setParent(this);
    MainVideoScreen->setObjectName(QStringLiteral("MainVideoScreen"));
    MainVideoScreen->setMinimumSize(1, 1);
    Image1 = new QLabel(MainVideoScreen);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap::fromImage(LogoImage()));
    Image1->adjustSize();
    Image1->hide();
    TextPanel = new QLabel(MainVideoScreen);
    TextPanel->setObjectName(QStringLiteral("TextPanel"));
    TextPanel->setAutoFillBackground(true);
    TextPanel->setContentsMargins(6, 0, 6, 0);
    TextPanel->hide();
    // Lets eventFilter relay out the logo and overlay whenever the video screen is resized.
    MainVideoScreen->installEventFilter(this);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(kSplitterHandleWidth);
    // The playlist panel cannot be dragged down to zero width.
    Splitter1->setChildrenCollapsible(false);
    Splitter1->addWidget(MainVideoScreen);
    Splitter1->addWidget(plUIElementsPanel);
    // Extra width goes to the video; the playlist panel keeps its size.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    // Only the splitter stretches; both panels have fixed heights.
    layout->addWidget(Splitter1, 1);
    layout->addWidget(Panel2);
}

TForm1::~TForm1() {
    // The seek bar widget is deleted and the core dropped first; the filter and the exception hook
    // are then removed so neither calls into this window after it is gone.
    DetachCore();
    qApp->removeEventFilter(this);
    if (auto* app = qobject_cast<OrvaneApplication*>(qApp)) app->onException = nullptr;
}

// Each handler tests core_ when it runs, so clicks after DetachCore do nothing.
void TForm1::SetCore(MainWindow* core) {
    core_ = core;
    connect(actionCloseProgram, &QToolButton::clicked, this, [this] {
        if (core_) core_->actionCloseProgramClick();
    });
    // Needs core_ set just above, since the widget shows the core's own bar.
    AttachSeekBar();
    connect(actionShowAbout, &QToolButton::clicked, this, [this] {
        if (core_ && core_->Actions) core_->Actions->Run(ActionHandler(ActionOp::ui_About));
    });
    connect(actionHideProgram, &QToolButton::clicked, this, [this] {
        if (core_ && core_->Actions) core_->Actions->Run(ActionHandler(ActionOp::ui_MinimizeApp));
    });
    connect(actionAlwaysOnTop, &QToolButton::clicked, this, [this] {
        if (core_) ui_appOnTop(*core_);
    });
    connect(PlayMovie, &QPushButton::clicked, this, [this] {
        if (core_) ui_OpenMedia(*core_);
    });
    connect(OpenMovie, &QPushButton::clicked, this, [this] {
        if (core_) ui_OpenMedia1(*core_);
    });
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] {
        // A drag of the splitter reports the playlist panel's new width to the core.
        if (core_) core_->PlaylistPanelResized(plUIElementsPanel->width());
    });
    // Render blocks this signal when it sets the level itself, so only user changes reach the
    // core.
    connect(zvSoundLevel, &QSlider::valueChanged, this, [this](int position) {
        if (core_) core_->zvSoundLevelChange(position);
    });
}

void TForm1::BuildTitlePanel() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(kTitleHeight);
    actionShowAbout = SpeedButton(QStringLiteral("?"), Panel1);
    actionAlwaysOnTop = SpeedButton(QStringLiteral("^"), Panel1);
    actionHideProgram = SpeedButton(QStringLiteral("_"), Panel1);
    actionCloseProgram = SpeedButton(QStringLiteral("X"), Panel1);
    TitleLabel = new QLabel(Panel1);
    TitleLabel->setAlignment(Qt::AlignCenter);
    TitleLabel->setStyleSheet(QStringLiteral("color: white;"));
    auto* row = new QHBoxLayout(Panel1);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(1);
    row->addWidget(actionShowAbout);
    row->addWidget(actionAlwaysOnTop);
    row->addWidget(TitleLabel, 1);
    row->addWidget(actionHideProgram);
    row->addWidget(actionCloseProgram);
}

void TForm1::BuildControlPanel() {
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(kControlHeight);
    PlayMovie = Button(QStringLiteral(">"), Panel2, 40);
    OpenMovie = Button(QStringLiteral("^"), Panel2);
    zvSoundLevel = new QSlider(Qt::Horizontal, Panel2);
    // Ten ticks of 1000 each span the 0 to 10000 range.
    zvSoundLevel->setRange(0, 10000);
    zvSoundLevel->setTickInterval(1000);
    zvSoundLevel->setTickPosition(QSlider::TicksBelow);
    zvSoundLevel->setMinimumWidth(40);
    zvSoundLevel->setMaximumWidth(110);
    zvSoundLevel->setFocusPolicy(Qt::NoFocus);
    Label1 = TimeLabel(QStringLiteral("00:00:00"), Panel2);
    Label3 = TimeLabel(QStringLiteral(">"), Panel2);
    lblTotalTime = TimeLabel(QStringLiteral("00:00:00"), Panel2);
    lblTimeLine = TimeLabel(QString(), Panel2);
    zvVideoInfo = Button(QStringLiteral("I"), Panel2);
    ovOptionsBtn = Button(QStringLiteral("O"), Panel2);

    // Down to the narrowest window every control keeps its room: the volume slider gives way
    // first, the time labels never.
    lblTimeLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // lblTimeLine has an Ignored horizontal policy, so its text never widens the row: it takes
    // only the room left over and may be cut short.
    auto* times = new QHBoxLayout;
    times->setSpacing(3);
    times->addWidget(Label1);
    times->addWidget(Label3);
    times->addWidget(lblTotalTime);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(PlayMovie);
    row->addWidget(OpenMovie);
    row->addWidget(zvSoundLevel, 1);
    row->addSpacing(4);
    row->addLayout(times);
    row->addWidget(lblTimeLine, 1);
    row->addWidget(zvVideoInfo);
    row->addWidget(ovOptionsBtn);
    auto* column = new QVBoxLayout(Panel2);
    column->setContentsMargins(6, 6, 6, 6);
    column->addLayout(row);
    column->addStretch(1);
}

void TForm1::DetachCore() {
    // Deleting null does nothing, so DetachCore may run twice, once explicitly and again from the
    // destructor.
    delete zvTrackBar;
    zvTrackBar = nullptr;
    core_ = nullptr;
}

// The seek bar's state belongs to the core, so its widget is made once the core exists.
void TForm1::AttachSeekBar() {
    // Panel2's layout is the QVBoxLayout from BuildControlPanel; added after its stretch, the bar
    // sits at the panel's bottom.
    zvTrackBar = new zvProgressBarWidget(core_->zvTrackBar, Panel2);
    zvTrackBar->setObjectName(QStringLiteral("zvTrackBar"));
    static_cast<QVBoxLayout*>(Panel2->layout())->addWidget(zvTrackBar);
    // The width is read at each mouse event, so seeks always use the bar's current width.
    const auto width = [this] { return core_->zvTrackBar.Width(); };
    zvTrackBar->OnMouseDown = [this, width](int x) { ProgressSeekMouseDown(*core_, x, width()); };
    zvTrackBar->OnMouseMove = [this, width](int x) { FSProgressSeekMouseMove(*core_, x, width()); };
    zvTrackBar->OnMouseUp = [this, width](int x) { FSProgressSeekMouseUp(*core_, x, width()); };
}

void TForm1::BuildPlaylistPanel() {
    plUIElementsPanel = new QWidget(this);
    plUIElementsPanel->setObjectName(QStringLiteral("plUIElementsPanel"));
    plUIElementsPanel->setMinimumWidth(107);
    ListBox1 = new QListWidget(plUIElementsPanel);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(1);
    // The "playlist:" object names let Render find the next and previous buttons later.
    for (const char* caption : {"+", "-", "del", "^", "v", "123", ">", "<"}) {
        auto* b = Button(QString::fromLatin1(caption), plUIElementsPanel,
                         caption[1] ? 26 : 12);
        b->setObjectName(QStringLiteral("playlist:") + caption);
        buttons->addWidget(b);
    }
    auto* column = new QVBoxLayout(plUIElementsPanel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    column->addWidget(ListBox1, 1);
    column->addLayout(buttons);
}

void TForm1::Render(const MainWindowModel& m) {
    TitleLabel->setText(m.titleCaption);
    QFont titleFont = TitleLabel->font();
    titleFont.setBold(m.titleBold);
    TitleLabel->setFont(titleFont);
    PlayMovie->setText(m.playCaption);
    // Setting only on a difference avoids needless repaints; the blocker keeps valueChanged from
    // telling the core its own level.
    if (zvSoundLevel->value() != m.soundLevel) {
        const QSignalBlocker block(zvSoundLevel);
        zvSoundLevel->setValue(m.soundLevel);
    }
    Label1->setText(m.elapsedText);
    lblTotalTime->setText(m.totalText);
    lblTimeLine->setText(m.timeLineText);
    actionCloseProgram->setEnabled(m.closeButtonEnabled);
    Image1->setVisible(m.logoVisible);
    for (const auto& [caption, enabled] :
         {std::pair{">", m.playlistNextEnabled}, std::pair{"<", m.playlistPrevEnabled}})
        if (auto* b = plUIElementsPanel->findChild<QPushButton*>(QStringLiteral("playlist:") + caption))
            b->setEnabled(enabled);
    // The 100 ms timer renders often: only what changed is laid out again.
    if (m.playlistVisible != plUIElementsPanel->isVisibleTo(this) ||
        m.playlistWidth != appliedPlaylistWidth_) {
        plUIElementsPanel->setVisible(m.playlistVisible);
        if (m.playlistVisible) {
            // The video gets the rest, at least 1: a 600-pixel splitter with a 150-pixel playlist
            // gives sizes {450, 150}.
            const int total = Splitter1->width();
            Splitter1->setSizes({std::max(1, total - m.playlistWidth), m.playlistWidth});
        }
        // Remembered so later renders leave the splitter alone until the visibility or the width
        // changes again.
        appliedPlaylistWidth_ = m.playlistWidth;
    }
    setMinimumSize(m.minWidth, m.minHeight);
    ApplyHintTiming(m.hintPauseMs, m.hintHidePauseMs);
    RenderOverlay(m);
    // Rebuilt only when the count or any text differs; clearing drops the current row, which the
    // next line restores on every render.
    if (ListBox1->count() != m.playlist.Count() || !SameItems(ListBox1, m.playlist.items)) {
        ListBox1->clear();
        ListBox1->addItems(m.playlist.items);
    }
    ListBox1->setCurrentRow(m.playlist.ItemIndex);
    Panel1->setVisible(m.topPanelVisible);
    Panel2->setVisible(m.bottomPanelVisible);
    // The cursor is set only when the wanted shape differs from the current one.
    if (m.videoCursorHand != (MainVideoScreen->cursor().shape() == Qt::PointingHandCursor))
        MainVideoScreen->setCursor(m.videoCursorHand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    ApplyWindowState(m);
    // The logo and overlay follow the video screen's size, which the visibility and window changes
    // above may have altered.
    LayOutVideoChildren();
}

void TForm1::RenderOverlay(const MainWindowModel& m) {
    const OverlayPanel& o = m.overlay;
    // Skipped when both the overlay and its font equal the last applied pair.
    if (appliedOverlay_ && appliedOverlay_->first == o && appliedOverlay_->second == m.overlayFont)
        return;
    appliedOverlay_ = {o, m.overlayFont};
    TextPanel->setVisible(!o.text.isEmpty());
    // Empty text just hides the panel; font, colours and text are left as they were.
    if (o.text.isEmpty()) return;
    QFont font(m.overlayFont.family);
    font.setWeight(static_cast<QFont::Weight>(m.overlayFont.weight));
    font.setStyleStrategy(m.overlayFont.antialiased ? QFont::PreferAntialias : QFont::NoAntialias);
    // A positive point size wins; otherwise the font's pixel height is used.
    if (o.points > 0) font.setPointSize(o.points);
    else font.setPixelSize(m.overlayFont.height);
    TextPanel->setFont(font);
    QPalette pal = TextPanel->palette();
    pal.setColor(QPalette::Window, ToQColor(o.background));
    pal.setColor(QPalette::WindowText, ToQColor(o.color));
    TextPanel->setPalette(pal);
    TextPanel->setText(o.text);
    // Keeps the text above the logo and any other child of the video screen.
    TextPanel->raise();
}

void TForm1::ApplyWindowState(const MainWindowModel& m) {
    if (m.stayOnTop != appliedOnTop_) {
        appliedOnTop_ = m.stayOnTop;
        const bool shown = isVisible();
        // In Qt, changing window flags hides a widget, so a window that was visible is shown
        // again.
        setWindowFlag(Qt::WindowStaysOnTopHint, m.stayOnTop);
        if (shown) show();
    }
    if (m.maximized != appliedMaximized_) {
        appliedMaximized_ = m.maximized;
        // The model's maximised state is shown as full screen.
        if (m.maximized) showFullScreen();
        else showNormal();
    }
    // Bounds only place a window in its normal state.
    if (m.boundsSerial != appliedBoundsSerial_ && !m.maximized) {
        // The serial is consumed only when applied, so bounds that arrive while maximised stay
        // pending and are applied once the window is back to normal.
        appliedBoundsSerial_ = m.boundsSerial;
        setGeometry(m.bounds.left, m.bounds.top, m.bounds.width, m.bounds.height);
    }
}

bool TForm1::StartWindowMove() {
    // False when there is no native window or the platform refuses a system move; the window is
    // not then marked as moving.
    if (!windowHandle() || !windowHandle()->startSystemMove()) return false;
    WindowMoveStarted();
    return true;
}

void TForm1::WindowMoveStarted() {
    windowMoving_ = true;
    // A new move cancels any settle still pending from the last one.
    moveSettled_->stop();
}

// The window system holds the mouse while it moves the window; Qt hands over the release when the
// move ends. Any later mouse event without a button down ends it too.
void TForm1::WatchWindowMove(QEvent* event) {
    if (!windowMoving_) return;
    const QEvent::Type type = event->type();
    // A mouse move with no button held also counts as the end of the move.
    const bool released =
        type == QEvent::MouseButtonRelease ||
        (type == QEvent::MouseMove && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton);
    if (!released) return;
    windowMoving_ = false;
    moveSettled_->start();
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && core_ && core_->MovieInfo)
        ActivationChanged(*core_, isActiveWindow());
}

void TForm1::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (core_) WindowHidden(*core_);
}

void TForm1::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Only while settling: each new position pushes WindowMoveEnded 150 ms later.
    if (moveSettled_->isActive()) moveSettled_->start();
}

void TForm1::mouseDoubleClickEvent(QMouseEvent* event) {
    QWidget::mouseDoubleClickEvent(event);
    // The background and the title panel; the control panel's double clicks do nothing here.
    QWidget* child = childAt(event->position().toPoint());
    // Presses in the control panel or in any of its children stop here.
    if (child && (child == Panel2 || Panel2->isAncestorOf(child))) return;
    if (core_ && core_->MovieInfo) BackgroundDblClick(*core_);
}

void TForm1::wheelEvent(QWheelEvent* event) {
    // Not marked as handled.
    event->ignore();
    if (!core_ || !core_->MovieInfo) return;
    // Vertical angle delta, in eighths of a degree: 120 for one notch on most mice.
    WheelTurned(*core_, event->angleDelta().y());
}

// The application mouse hook: every mouse message of the program's windows, never stopped.
void TForm1::HookMouse(QObject* watched, QEvent* event) {
    // Only widgets, and only while the core has MovieInfo.
    if (!core_ || !core_->MovieInfo || !watched->isWidgetType()) return;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress) return;
    // A mouse event that a widget ignores goes on to its parents, as a copy, through this
    // filter again: the same time, kind, button and screen position mean the same event.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const MouseSeen seen{mouse->timestamp(), type, mouse->button(), mouse->globalPosition()};
    // The copy that reaches the parents counts as a repeat, so the core is told once per real
    // event.
    const bool repeat = seen == lastMouse_;
    lastMouse_ = seen;
    if (repeat) {
        // A repeat press that reached a panel was ignored by a child and fell through to the
        // panel, so it still starts a window move.
        if (type == QEvent::MouseButtonPress && (watched == Panel1 || watched == Panel2))
            PanelMouseDown(*core_);
        return;
    }
    if (type == QEvent::MouseMove) {
        ApplicationMouseMove(*core_);
    } else if (event->type() == QEvent::MouseButtonPress) {
        const auto button = static_cast<QMouseEvent*>(event)->button();
        // Only right and middle presses are reported here; left presses reach the core through the
        // panels and the widgets themselves.
        if (button == Qt::RightButton) ApplicationMouseButton(*core_, MouseButton::Right);
        if (button == Qt::MiddleButton) ApplicationMouseButton(*core_, MouseButton::Middle);
        // A press on a panel itself (not on its buttons) moves the window.
        if (watched == Panel1 || watched == Panel2) PanelMouseDown(*core_);
    }
}

void TForm1::HookApplicationEvents() {
    qApp->installEventFilter(this);
    if (auto* app = qobject_cast<OrvaneApplication*>(qApp))
        app->onException = [this](const std::exception& e, const QString& senderClass) {
            if (core_) core_->AppException(e, senderClass);
        };
}

void TForm1::CloseWindow() { close(); }

// Full screen counts as maximised, matching how ApplyWindowState shows the model's maximised
// state.
bool TForm1::IsMaximized() const { return isMaximized() || isFullScreen(); }

Bounds TForm1::CurrentBounds() const {
    const QRect g = geometry();
    return {g.x(), g.y(), g.width(), g.height()};
}

void TForm1::BringToFront() {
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

void TForm1::closeEvent(QCloseEvent* event) {
    // closed_ makes FormClose run only once, however many close events arrive; the event is
    // accepted either way.
    if (!closed_ && core_) {
        closed_ = true;
        core_->FormClose();
    }
    event->accept();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutVideoChildren();
}

void TForm1::LayOutVideoChildren() {
    // Resize events can arrive before the constructor has made Image1.
    if (!Image1) return;
    // Centres the logo: a 640x360 screen and a 200x100 logo put it at (220, 130).
    Image1->move((MainVideoScreen->width() - Image1->width()) / 2,
                 (MainVideoScreen->height() - Image1->height()) / 2);
    TextPanel->setGeometry(0, 0, MainVideoScreen->width(), kTextPanelHeight);
}

// Key preview: the window sees each key before its controls and never takes it from them.
// A key goes first to the focused control (or to the window when none has focus); Qt hands one
// that is ignored on to the parents through this filter again, so only the first receiver
// counts.
void TForm1::PreviewKey(QObject* watched, QKeyEvent* key) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys for other top-level windows, such as dialogs, are not previewed.
    if (!core_ || !core_->Actions || !widget || widget->window() != this) return;
    QWidget* first = QApplication::focusWidget();
    // With no focus in this window, the window itself counts as the first receiver.
    if (!first || first->window() != this) first = this;
    // Copies passed on to parents reach this filter again with a different watched object and are
    // dropped here.
    if (widget != first) return;
    // The keypad flag is passed separately as well as inside the modifiers.
    FormKeyDown(*core_, KeyInput{key->key(), key->nativeScanCode(), key->modifiers(),
                                 key->modifiers().testFlag(Qt::KeypadModifier),
                                 key->isAutoRepeat()});
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MainVideoScreen && event->type() == QEvent::Resize) LayOutVideoChildren();
    WatchWindowMove(event);
    if (event->type() == QEvent::KeyPress) PreviewKey(watched, static_cast<QKeyEvent*>(event));
    // None of these hooks consumes the event; only an edge press below can.
    HookMouse(watched, event);
    // The borderless window keeps a sizing frame: a press near its edge starts a resize.
    if (event->type() == QEvent::MouseButtonPress && windowHandle()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (widget && widget->window() == this && mouse->button() == Qt::LeftButton) {
            // The watched object may be a child, so the global position is mapped into this
            // window's coordinates.
            const QPoint p = mapFromGlobal(mouse->globalPosition().toPoint());
            Qt::Edges edges;
            // With a width of 689 and a margin of 4, x from 0 to 3 is the left edge and x from 685
            // to 688 the right; in a corner two edges combine.
            if (p.x() < kResizeMargin) edges |= Qt::LeftEdge;
            if (p.x() >= width() - kResizeMargin) edges |= Qt::RightEdge;
            if (p.y() < kResizeMargin) edges |= Qt::TopEdge;
            if (p.y() >= height() - kResizeMargin) edges |= Qt::BottomEdge;
            // Returning true swallows the press, so the control under the edge does not also act
            // on it; if the system refuses the resize, the press goes on as usual.
            if (edges && windowHandle()->startSystemResize(edges)) return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ov
