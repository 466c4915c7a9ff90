/*
 * Shows the core's file information rows as a two-column key/value table in a fixed-size modal
 * dialog, parented to whichever window is active. Each call builds a new dialog, which Qt deletes
 * when it closes.
 */
#include "ui/FileInfoDialog.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>

namespace ov {

FileInfoDialog::FileInfoDialog(const FileInformation& info, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(info.title);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(382, 339);

    // One table row per information row: column 0 holds the key, column 1 the value.
    grid = new QTableWidget(static_cast<int>(info.rows.size()), 2, this);
    grid->setObjectName(QStringLiteral("ValueListEditor"));
    grid->setGeometry(0, 0, 385, 337);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    // Row height follows the 11-pixel font plus 5 pixels of room.
    grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 5);
    grid->setShowGrid(true);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The key column keeps its width; the value column takes the rest of the grid.
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid->setColumnWidth(0, 124);
    // Values can be selected and copied, never edited.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int row = 0; row < info.rows.size(); ++row) {
        auto* key = new QTableWidgetItem(info.rows[row].key);
        // With only the enabled flag, the key cell cannot be selected or edited; the button colour
        // sets it apart from the values.
        key->setFlags(Qt::ItemIsEnabled);
        key->setBackground(palette().button());
        auto* value = new QTableWidgetItem(info.rows[row].value);
        // The tooltip shows in full a value too long for the stretched column.
        value->setToolTip(info.rows[row].value);
        grid->setItem(row, 0, key);
        grid->setItem(row, 1, value);
    }
}

void FileInfoDialog::ShowModal(const FileInformation& info) {
    auto* dialog = new FileInfoDialog(info, QApplication::activeWindow());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}

} // namespace ov
