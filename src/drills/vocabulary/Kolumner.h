#pragma once
// Columns of text padded with blanks, lined up on screen without changing
// the text: the padding was measured in another font (or rounded to whole
// blanks), so in the font shown the columns would stand ragged.

#include <QStyledItemDelegate>

class QPlainTextEdit;

// Draws each entry of a list split at its runs of blanks, each part in a
// column of its own that starts where the widest part before it ends, plus
// as many blanks as the entries have there at the least (at least one).
// The entry's text stays as it is.
class KolumnDelegat : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Where the parts of the entries of model stand across, in the font's
    // pixels from the text's left edge.
    static QList<qreal> kolumner(const QAbstractItemModel *model, const QFont &font);
};

// Lines up the second column of memo: line i has its second column from
// character grans[i] on (grans[i] < 0: none); the space before it widens so
// that every second column starts at the same place, as far right as the
// widest first column and one blank needs, and never left of minst pixels.
void linjeraAndraKolumnen(QPlainTextEdit *memo, const QList<int> &grans, qreal minst);
