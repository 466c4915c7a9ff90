/*
 * Paints each playlist item as one top-left line of its LineRole text, on red when selected or on
 * the background colour otherwise, in the delegate's font colour and point size; every row spans
 * the view's width at a fixed line height.
 */
#include "ui/PlaylistDelegate.h"

#include "core/playlist/PlaylistView.h"
#include "ui/UiColors.h"

#include <QPainter>

namespace ov {

void PlaylistDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    painter->save();
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->fillRect(option.rect, selected ? QColor(255, 0, 0) : ToQColor(background));
    QFont font = option.font;
    font.setPointSize(fontPoints);
    painter->setFont(font);
    painter->setPen(ToQColor(fontColor));
    // Clipping to the item's rectangle keeps a long line from spilling into the neighbouring rows.
    painter->setClipRect(option.rect);
    painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(LineRole).toString());
    painter->restore();
}

QSize PlaylistDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {option.rect.width(), kPlaylistLineHeight};
}

} // namespace ov
