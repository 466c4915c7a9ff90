/*
 * Supplies the shell services through Qt: the writable pictures folder from QStandardPaths, a
 * folder picker with no parent window, and a report of changed file associations.
 */
#include "adapters/qt/QtShell.h"

#include "adapters/desktop/XdgFileTypeAssociations.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace ov {

QString QtShell::PicturesFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QString QtShell::BrowseForFolder(const QString& title, const QString& start) {
    return QFileDialog::getExistingDirectory(nullptr, title, start);
}

void QtShell::AssociationsChanged() {
    NotifyAssociationsChanged();
}

} // namespace ov
