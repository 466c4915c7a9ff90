#pragma once
#include "core/app/MainView.h"
#include "core/playlist/PlaylistView.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <QEvent>
#include <QTimer>
#include <array>
#include <optional>

class QKeyEvent;
class QMouseEvent;
class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
class QSplitter;
class QToolButton;

namespace ov {

class PlayerCore;
class SeekBarWidget;
class ShutdownDialog;
class PlaylistDelegate;

// The borderless main window. It shows what the core computed and forwards the user's
// gestures to it.
class MainWindowView : public QWidget, public MainView {
    Q_OBJECT
public:
    // videoScreen becomes `videoScreen`, the centre of the window.
    explicit MainWindowView(QWidget* videoScreen);
    ~MainWindowView() override;

    void SetCore(PlayerCore* core);
    // Before the core goes: the widgets that show its state let go of it.
    void DetachCore();

    // MainView
    void Render(const ViewModel& model) override;
    void HookApplicationEvents() override;
    void CloseWindow() override;
    bool IsMaximized() const override;
    Bounds CurrentBounds() const override;
    bool StartWindowMove() override;

    // Brings the window to the front, as a later start asks, in the state it had: full screen
    // stays full screen.
    void BringToFront() override;
    // The window system has taken the window to move it with the mouse. The move ends when the
    // button comes up and the window stops moving.
    void WindowMoveStarted();

    QWidget* titlePanel = nullptr;
    QWidget* controlPanel = nullptr;
    QLabel* titleLabel = nullptr;
    QToolButton* aboutButton = nullptr;
    QToolButton* onTopButton = nullptr;
    QToolButton* hideButton = nullptr;
    QToolButton* closeButton = nullptr;
    QPushButton* playButton = nullptr;
    QPushButton* openButton = nullptr;
    QSlider* volumeSlider = nullptr;
    QLabel* elapsedLabel = nullptr;
    QLabel* timeSeparator = nullptr;
    QLabel* totalLabel = nullptr;
    QLabel* timeLineLabel = nullptr;
    QPushButton* infoButton = nullptr;
    QPushButton* optionsButton = nullptr;
    SeekBarWidget* seekBar = nullptr;
    QWidget* playlistPanel = nullptr;
    QListWidget* playlistBox = nullptr;
    // "+", "-", "del", "123", "^", "v", ">", "<", in PlaylistButton order.
    std::array<QPushButton*, kPlaylistButtonCount> playlistButtons{};
    QPushButton* PlaylistButtonWidget(PlaylistButton b) const {
        return playlistButtons[static_cast<int>(b)];
    }
    QSplitter* splitter = nullptr;
    QWidget* videoScreen = nullptr;
    QLabel* logo = nullptr;
    QLabel* overlayLabel = nullptr;
    // The power-off countdown dialog, made hidden with the window.
    ShutdownDialog* shutdownDialog = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildTitlePanel();
    void BuildControlPanel();
    void BuildPlaylistPanel();
    void ConnectPlaylistPanel();
    // Sets every text the window shows of its own in the current language.
    void Retranslate();
    // The panel's layout rule, for its size now.
    void LayOutPlaylistPanel();
    void RenderPlaylist(const ViewModel& m);
    // The hint over the list; true when the event is handled.
    bool PlaylistHintEvent(QEvent* event);
    void AttachSeekBar();
    void LayOutVideoChildren();
    void RenderOverlay(const ViewModel& model);
    void PreviewKey(QObject* watched, QKeyEvent* key);
    void HookMouse(QObject* watched, QEvent* event);
    void ApplyWindowState(const ViewModel& m);
    void WatchWindowMove(QEvent* event);

    PlayerCore* core_ = nullptr;
    PlaylistDelegate* playlistDelegate_ = nullptr;
    // The panel's and the list's event hooks call into this window: they go before it does.
    QObject* playlistPanelHook_ = nullptr;
    QObject* playlistHintHook_ = nullptr;
    PlaylistHint playlistHint_;
    QString loadedPath_;
    int appliedBoundsSerial_ = -1;
    int appliedPlaylistWidth_ = -1;
    int appliedSeekBarSerial_ = -1;
    std::optional<unsigned> appliedLinesSerial_;
    std::optional<std::pair<OverlayPanel, OverlayFont>> appliedOverlay_;
    bool appliedMaximized_ = false;
    bool appliedOnTop_ = false;
    // While the window system moves the window, until its button comes up.
    bool windowMoving_ = false;
    // After the button came up: the window system's last moves, then the end of the move.
    QTimer* moveSettled_ = nullptr;
    bool closed_ = false;
    // The local paths of the drag over the window, as read when it came in.
    QStringList dragPaths_;
    struct MouseSeen {
        quint64 timestamp = 0;
        QEvent::Type type = QEvent::None;
        Qt::MouseButton button = Qt::NoButton;
        QPointF global;
        bool operator==(const MouseSeen&) const = default;
    } lastMouse_;
};

} // namespace ov
