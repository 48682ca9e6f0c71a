/*
 * Adjusts a copy of the style option, then lets the base delegate paint with it.
 */
#include "NoFocusFrameDelegate.h"

void NoFocusFrameDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    QStyleOptionViewItem plain(option);
    // Styles draw the focus frame from this flag.
    plain.state &= ~QStyle::State_HasFocus;
    if (plain.state & QStyle::State_Selected)
        plain.palette = QPalette(Qt::red);
    QStyledItemDelegate::paint(painter, plain, index);
}

#include "moc_NoFocusFrameDelegate.cpp"
