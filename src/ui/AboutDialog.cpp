/*
 * Builds a fixed-size about box and shows a fresh one modally, titled with the given caption and
 * deleted once closed.
 */
#include "ui/AboutDialog.h"

namespace ov {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form2"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(380, 177);
}

void AboutDialog::ShowModal(const QString& caption) {
    auto* box = new AboutDialog;
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(caption);
    box->exec();
}

} // namespace ov
