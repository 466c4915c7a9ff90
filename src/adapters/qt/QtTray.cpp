/*
 * Shows the player in the system tray and reports messages to the user. Messages go to a tray
 * balloon when a visible tray icon can show them; otherwise they go to the desktop notification
 * service over the session D-Bus. The constructor draws the icon and connects its activation
 * signal. A double click hides or restores the main window, and a single click calls OnClick when
 * one is set. notificationId_ keeps the id that the notification service last returned, and each
 * later Notify call sends it back with the new message.
 */
#include "adapters/qt/QtTray.h"

#include "core/app/WindowMetrics.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

namespace ov {

namespace {

const QString kNotifyService = QStringLiteral("org.freedesktop.Notifications");

// The player's own icon: a play sign on the main window's colour.
QIcon PlayerIcon() {
    // The pixmap is 32 by 32 and filled transparent, so the corners outside the rounded square
    // stay see-through.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(kFormColorRed, kFormColorGreen, kFormColorBlue));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    QPainterPath play;
    // The triangle's points are (11,8), (25,16) and (11,24), so its tip points right on the middle
    // row, 16.
    play.moveTo(11, 8);
    play.lineTo(25, 16);
    play.lineTo(11, 24);
    play.closeSubpath();
    p.setBrush(QColor(255, 255, 0));
    p.drawPath(play);
    p.end();
    return QIcon(pixmap);
}

// BalloonIcon::None leaves the switch and gets NoIcon.
QSystemTrayIcon::MessageIcon TrayIconKind(BalloonIcon icon) {
    switch (icon) {
    case BalloonIcon::Info:
        return QSystemTrayIcon::Information;
    case BalloonIcon::Warning:
        return QSystemTrayIcon::Warning;
    case BalloonIcon::Error:
        return QSystemTrayIcon::Critical;
    case BalloonIcon::None:
        break;
    }
    return QSystemTrayIcon::NoIcon;
}

// These are icon theme names for the notification service; None gives an empty name.
QString NotifyIconName(BalloonIcon icon) {
    switch (icon) {
    case BalloonIcon::Info:
        return QStringLiteral("dialog-information");
    case BalloonIcon::Warning:
        return QStringLiteral("dialog-warning");
    case BalloonIcon::Error:
        return QStringLiteral("dialog-error");
    case BalloonIcon::None:
        break;
    }
    return {};
}

} // namespace

QtTray::QtTray(QWidget* mainWindow, QObject* parent)
    : QObject(parent), icon_(PlayerIcon()), window_(mainWindow) {
    connect(&icon_, &QSystemTrayIcon::activated, this, &QtTray::Activated);
}

QtTray::~QtTray() {
    icon_.hide();
}

bool QtTray::Available() {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTray::SetVisible(bool visible) {
    icon_.setVisible(visible);
}

bool QtTray::Visible() const {
    return icon_.isVisible();
}

void QtTray::SetHint(const QString& hint) {
    icon_.setToolTip(hint);
}

QString QtTray::Hint() const {
    return icon_.toolTip();
}

void QtTray::ShowBalloon(const QString& title, const QString& text, BalloonIcon icon,
                         int timeoutMs) {
    // Without a notification area showMessage() is silently dropped.
    if (Available() && icon_.isVisible() && QSystemTrayIcon::supportsMessages())
        icon_.showMessage(title, text, TrayIconKind(icon), timeoutMs);
    else
        Notify(title, text, icon, timeoutMs);
}

void QtTray::Notify(const QString& title, const QString& text, BalloonIcon icon, int timeoutMs) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        kNotifyService, QStringLiteral("/org/freedesktop/Notifications"), kNotifyService,
        QStringLiteral("Notify"));
    // Only a service that already runs shows it; with none, the bus answers with an error.
    call.setAutoStartService(false);
    // The arguments follow the freedesktop Notify call: app name, id to replace, icon, summary,
    // body, actions, hints and timeout. Sending the previous id replaces the earlier notification
    // instead of adding another.
    call << QGuiApplication::applicationDisplayName() << notificationId_ << NotifyIconName(icon)
         << title << text << QStringList() << QVariantMap() << timeoutMs;
    // Asynchronous: a slow notification service must not hold up the player.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    // The watcher is a child of this tray, and the connection uses this tray as its context. If
    // the tray is destroyed first, the reply is dropped and the lambda never runs.
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* done) {
                // An error reply, for example when no notification service runs, leaves the
                // previous id in place.
                const QDBusPendingReply<uint> reply = *done;
                if (reply.isValid()) notificationId_ = reply.value();
                done->deleteLater();
            });
}

bool QtTray::MainWindowHidden() const {
    // With no window this returns false, so a double click goes to HideMainWindow, which returns
    // at once.
    return window_ && (window_->isHidden() || window_->isMinimized());
}

void QtTray::HideMainWindow() {
    if (!window_) return;
    // A hidden window has no taskbar entry either; with no tray to bring it back from, a
    // minimised one keeps its entry.
    if (Available())
        window_->hide();
    else
        window_->showMinimized();
}

void QtTray::RestoreMainWindow() {
    if (!window_) return;
    // Keeps full screen or maximised as they were.
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    // Shows the window, then raises and activates it so it comes to the front as well as onto the
    // screen.
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void QtTray::Activated(QSystemTrayIcon::ActivationReason reason) {
    // A double click toggles the window. A minimised window counts as hidden, so a double click
    // restores it.
    if (reason == QSystemTrayIcon::DoubleClick) {
        if (MainWindowHidden())
            RestoreMainWindow();
        else
            HideMainWindow();
    } else if (reason == QSystemTrayIcon::Trigger && OnClick) {
        // A single click does nothing when no OnClick callback is set.
        OnClick();
    }
}

} // namespace ov
