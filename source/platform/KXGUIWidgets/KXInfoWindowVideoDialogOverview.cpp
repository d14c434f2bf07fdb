/*
 * Fills the base window's content area with a headline and a text about videos in photo books;
 * footer and close button come from the base class.
 */
#include "KXInfoWindowVideoDialogOverview.h"

#include <QLabel>
#include <QVBoxLayout>

KXInfoWindowVideoDialogOverview::KXInfoWindowVideoDialogOverview(QWidget* parent) : KXInfoWindowDialogBase(parent)
{
    setObjectName(QStringLiteral("KXInfoWindowVideoDialogOverview"));
    setWindowTitle(tr("Videos im Fotobuch"));
    auto* headline = new QLabel(tr("Bringen Sie Ihr Fotobuch zum Leben!"), this);
    headline->setProperty("cssstyle", QStringLiteral("DialogHeadline"));
    auto* text = new QLabel(tr("Fügen Sie Videos in Ihr Fotobuch ein: Jedes Video erscheint als Foto mit einem "
                               "QR-Code, über den es auf dem Smartphone abgespielt wird."),
                            this);
    // Unwrapped, the text would force the window to the width of one long line.
    text->setWordWrap(true);
    contentLayout()->addWidget(headline);
    contentLayout()->addWidget(text);
}
