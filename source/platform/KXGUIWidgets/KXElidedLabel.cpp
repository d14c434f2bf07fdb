#include "KXElidedLabel.h"

#include <QFontMetrics>

KXElidedLabel::KXElidedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void KXElidedLabel::setFullText(const QString& text)
{
    myFullText = text;
    setToolTip(text);
    elide();
}

QSize KXElidedLabel::minimumSizeHint() const
{
    // The label may shrink to nothing but "…": the width never depends on the text.
    const QSize hint = QLabel::minimumSizeHint();
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("…")), hint.height());
}

void KXElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    elide();
}

void KXElidedLabel::elide()
{
    setText(fontMetrics().elidedText(myFullText, Qt::ElideRight, qMax(0, contentsRect().width())));
}
