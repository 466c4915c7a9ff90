/*
 * Shows an error report in a fixed-size dialog with a read-only text box and three buttons that
 * pass the user's choice back to the shared report object. Copy selects the text and asks the
 * report to copy itself, and Terminate asks the report to end. Every way of closing (Continue,
 * Esc, the window's close) reaches closeEvent, which tells the report to continue. Open builds
 * each dialog on the heap, non-modal and centred on the primary screen, and Qt deletes it on
 * close.
 */
#include "ui/ErrorDialog.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace ov {

namespace {

// Sizes the font in pixels rather than points, so text size does not follow the screen's logical
// DPI.
QFont PixelFont(const QString& family, int pixels, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

// CustomizeWindowHint with only WindowTitleHint gives a title bar without the close, minimise or
// maximise buttons.
ErrorDialog::ErrorDialog(std::shared_ptr<ErrorReport> report, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      report_(std::move(report)) {
    setObjectName(QStringLiteral("frmError"));
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    setFixedSize(362, 315);

    memInfo = new QPlainTextEdit(this);
    memInfo->setObjectName(QStringLiteral("memInfo"));
    memInfo->setGeometry(4, 5, 351, 270);
    memInfo->setReadOnly(true);
    memInfo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPalette pal = memInfo->palette();
    // The read-only text is shown on the button colour instead of the usual edit background.
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    memInfo->setPalette(pal);
    // Where the report is kept follows it, after an empty line; only the report is copied.
    memInfo->setPlainText(report_->SavedNote().isEmpty()
                              ? report_->Text()
                              : report_->Text() + QStringLiteral("\n\n") + report_->SavedNote());

    bvlFooter = new QFrame(this);
    bvlFooter->setObjectName(QStringLiteral("bvlFooter"));
    bvlFooter->setGeometry(4, 282, 362, 2);
    bvlFooter->setFrameShape(QFrame::HLine);
    bvlFooter->setFrameShadow(QFrame::Sunken);

    btnCopy = new QPushButton(this);
    btnCopy->setObjectName(QStringLiteral("btnCopy"));
    btnCopy->setGeometry(4, 288, 109, 25);
    btnOk = new QPushButton(this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(180, 288, 85, 25);
    btnTerminate = new QPushButton(this);
    btnTerminate->setObjectName(QStringLiteral("btnTerminate"));
    btnTerminate->setGeometry(271, 288, 85, 25);
    btnTerminate->setFont(PixelFont(QStringLiteral("Tahoma"), 11, true));
    // Enter presses Terminate unless another button has the focus.
    btnTerminate->setDefault(true);

    connect(btnCopy, &QPushButton::clicked, this, &ErrorDialog::btnCopyClick);
    connect(btnOk, &QPushButton::clicked, this, &ErrorDialog::btnOkClick);
    connect(btnTerminate, &QPushButton::clicked, this, &ErrorDialog::btnTerminateClick);
    memInfo->setFocus();
    // Sets the translated texts now; changeEvent repeats this on every language change.
    Retranslate();
}

void ErrorDialog::Retranslate() {
    setWindowTitle(tr("CRASH? :'("));
    btnCopy->setText(tr("&Copy To Clipboard"));
    btnOk->setText(tr("&Continue"));
    btnTerminate->setText(tr("&Terminate"));
}

void ErrorDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) Retranslate();
}

void ErrorDialog::Open(std::shared_ptr<ErrorReport> report) {
    auto* dialog = new ErrorDialog(std::move(report));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Moves the dialog's own centre onto the centre of the screen's available area; with no
        // primary screen, Qt's own placement stands.
        dialog->move(area.center() - dialog->rect().center());
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void ErrorDialog::btnCopyClick() {
    // Selecting all only marks the text on screen; the report does its own copying.
    memInfo->selectAll();
    report_->Copy();
}

void ErrorDialog::btnOkClick() {
    // Closing goes through closeEvent, which tells the report to continue.
    close();
}

void ErrorDialog::btnTerminateClick() {
    // Leaves the dialog as it is and hands the choice to the report.
    report_->Terminate();
}

// Esc lands here; it calls close() rather than QDialog's reject, so the report hears Continue from
// closeEvent.
void ErrorDialog::reject() {
    close();
}

void ErrorDialog::closeEvent(QCloseEvent* event) {
    // Not QDialog's own handling: that would reject, and rejecting closes here.
    report_->Continue();
    event->accept();
}

} // namespace ov
