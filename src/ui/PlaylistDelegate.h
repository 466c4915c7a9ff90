#pragma once
#include <QStyledItemDelegate>
#include <cstdint>

namespace ov {

// The playlist's lines as the core composed them: each on its own colour, the selected one on
// red, in the configured font colour and size, with no focus frame.
class PlaylistDelegate : public QStyledItemDelegate {
public:
    // The line each item draws, beside its text (the entry's name, which keyboard search uses).
    static constexpr int LineRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    std::uint32_t background = 0;
    std::uint32_t fontColor = 0;
    int fontPoints = 8;
};

} // namespace ov
