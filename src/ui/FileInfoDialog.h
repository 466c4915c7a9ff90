#pragma once
#include "core/mediainfo/FileInformation.h"

#include <QDialog>

class QTableWidget;

namespace ov {

// The file information dialog: the rows the core composed, as a key/value grid.
class FileInfoDialog : public QDialog {
    Q_OBJECT
public:
    explicit FileInfoDialog(const FileInformation& info, QWidget* parent = nullptr);

    // A new dialog each time, shown modally, freed when closed. Fits ShowFileInformationBox.
    static void ShowModal(const FileInformation& info);

    QTableWidget* grid = nullptr;
};

} // namespace ov
