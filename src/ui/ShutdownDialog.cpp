#include "ui/ShutdownDialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace ov {

namespace {

QLabel* CountdownLabel(const QString& text, const QRect& geometry, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font(QStringLiteral("Courier New"));
    // Where Courier New is not installed, another fixed-pitch face.
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(13);
    font.setBold(true);
    label->setFont(font);
    label->setGeometry(geometry);
    return label;
}

} // namespace

ShutdownDialog::ShutdownDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Form4"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(385, 106);
    // Modal for the whole player, yet shown without an event loop of its own: the countdown's
    // timers and the player's events go on as before.
    setWindowModality(Qt::ApplicationModal);

    Label1 = CountdownLabel(QString(), {32, 16, 249, 16}, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lvlTimerSec = CountdownLabel(QStringLiteral("X"), {287, 16, 10, 16}, this);
    lvlTimerSec->setObjectName(QStringLiteral("lvlTimerSec"));
    Label3 = CountdownLabel(QString(), {308, 16, 56, 16}, this);
    Label3->setObjectName(QStringLiteral("Label3"));

    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(32, 48, 105, 25);
    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(277, 48, 75, 25);
    // Enter must not turn the computer off by surprise.
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);
    Retranslate();

    connect(Button1, &QPushButton::clicked, this, [this] {
        if (OnShutdownNow) OnShutdownNow();
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        if (OnCancel) OnCancel();
    });
}

void ShutdownDialog::Retranslate() {
    Label1->setText(tr("Computer will be turned off in"));
    Label3->setText(tr("seconds"));
    Button1->setText(tr("Shutdown Now!"));
    Button2->setText(tr("Cancel"));
}

void ShutdownDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) Retranslate();
}

void ShutdownDialog::Render(const CountdownDialog& model) {
    const QString seconds = QString::number(model.seconds);
    if (lvlTimerSec->text() != seconds) {
        lvlTimerSec->setText(seconds);
        // The design width holds one digit; "30" needs two.
        lvlTimerSec->adjustSize();
    }
    if (model.shown && !isVisible()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->geometry().topLeft());
        show();
        raise();
        activateWindow();
    } else if (!model.shown && isVisible()) {
        hide();
    }
}

// The close box and Esc cancel: a countdown that goes on behind a closed dialog would turn the
// computer off with nothing on screen to stop it.
void ShutdownDialog::reject() {
    if (OnCancel)
        OnCancel();
    else
        QDialog::reject();
}

} // namespace ov
