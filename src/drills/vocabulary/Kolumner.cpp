/*
 * Lines up space-separated entries in columns. Each entry is split into words and the blanks after
 * them. Column starts are measured over all rows of the model, and the delegate draws each word at
 * its column and sizes items to fit. For a plain-text box, a second column is aligned by widening
 * the character just before it.
 */
#include "drills/vocabulary/Kolumner.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace {

// The parts of an entry and the number of blanks after each.
struct Delar
{
    QStringList text;
    QList<int> blanka;
};

// Leading blanks are dropped. For example, "der  Hund" gives the words der and Hund with 2 and 0
// blanks.
Delar dela(const QString &rad)
{
    static const QRegularExpression ord(QStringLiteral("(\\S+)( *)"));
    Delar d;
    for (auto it = ord.globalMatch(rad); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        d.text << m.captured(1);
        d.blanka << int(m.capturedLength(2));
    }
    return d;
}

} // namespace

QList<qreal> KolumnDelegat::kolumner(const QAbstractItemModel *model, const QFont &font)
{
    const QFontMetricsF fm(font);
    QList<Delar> rader;
    qsizetype antal = 0;
    for (int r = 0; model && r < model->rowCount(); ++r) {
        rader << dela(model->index(r, 0).data().toString());
        antal = std::max(antal, rader.last().text.size());
    }
    // Column 0 starts at 0. Column k starts after the widest word k−1 among rows that have a word
    // k, plus the fewest blanks any of them has there (at least one) in space widths. For example,
    // rows "a  bb" and "ccc dd" put column 1 at width("ccc") + one space.
    QList<qreal> x(antal, 0.0);
    for (qsizetype k = 1; k < antal; ++k) {
        qreal bredast = 0;
        int blanka = -1;
        for (const Delar &d : std::as_const(rader))
            if (k < d.text.size()) {
                bredast = std::max(bredast, fm.horizontalAdvance(d.text[k - 1]));
                blanka = blanka < 0 ? d.blanka[k - 1] : std::min(blanka, d.blanka[k - 1]);
            }
        x[k] = x[k - 1] + bredast + std::max(1, blanka) * fm.horizontalAdvance(QLatin1Char(' '));
    }
    return x;
}

void KolumnDelegat::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The item's own text is cleared so the style draws only background, selection and focus. The
    // words are then drawn one by one at the model-wide column offsets.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    QStyle *stil = opt.widget ? opt.widget->style() : QApplication::style();
    stil->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    const QRect ruta = stil->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    const QList<qreal> x = kolumner(index.model(), opt.font);
    const Delar d = dela(text);
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const int marginal = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
    for (qsizetype k = 0; k < d.text.size() && k < x.size(); ++k)
        painter->drawText(QRectF(ruta.left() + marginal + x[k], ruta.top(), ruta.width(), ruta.height()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, d.text[k]);
    painter->restore();
}

QSize KolumnDelegat::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    const QList<qreal> x = kolumner(index.model(), option.font);
    const Delar d = dela(index.data().toString());
    // The width reaches the start of the entry's last column plus that word's width and 8 pixels.
    if (!x.isEmpty() && !d.text.isEmpty() && d.text.size() <= x.size())
        s.setWidth(std::max(s.width(), qCeil(x[d.text.size() - 1] + QFontMetricsF(option.font).horizontalAdvance(
                                                                     d.text.last())) + 8));
    return s;
}

void linjeraAndraKolumnen(QPlainTextEdit *memo, const QList<int> &grans, qreal minst)
{
    const QFontMetricsF fm(memo->font());
    const qreal blank = fm.horizontalAdvance(QLatin1Char(' '));
    QTextBlock block = memo->document()->begin();
    // The column lies one blank past the widest trimmed text before any boundary, and never left
    // of minst.
    qreal kolumn = minst;
    for (int i = 0; i < grans.size() && block.isValid(); ++i, block = block.next())
        if (grans[i] > 0)
            kolumn = std::max(kolumn, fm.horizontalAdvance(block.text().left(grans[i]).trimmed()) + blank);
    block = memo->document()->begin();
    for (int i = 0; i < grans.size() && block.isValid(); ++i, block = block.next()) {
        // A boundary at 0, or at or past the end of the text, is skipped. block.length() counts
        // the paragraph separator, so length − 1 is the text length.
        if (grans[i] <= 0 || grans[i] >= block.length() - 1)
            continue;
        // The last character before the column takes the room that is
        // left as spacing after it.
        const qreal fore = fm.horizontalAdvance(block.text().left(grans[i]));
        QTextCursor c(block);
        c.setPosition(block.position() + grans[i] - 1);
        c.setPosition(block.position() + grans[i], QTextCursor::KeepAnchor);
        // Absolute letter spacing lengthens the character's advance. For example, with the column
        // at 80 and 50 of text before it, 30 is added, so the second part starts at 80.
        QTextCharFormat f;
        f.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        f.setFontLetterSpacing(kolumn - fore);
        c.mergeCharFormat(f);
    }
}
