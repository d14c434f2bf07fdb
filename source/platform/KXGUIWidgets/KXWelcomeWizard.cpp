/*
 * Shows a list of pages in one modal dialog and reports whether the user agreed to the last one.
 * All page widgets are built in the constructor and put on a stack in list order. The agree button
 * leads to next(), which turns the page or accepts; the other two buttons reject from whichever
 * page is showing. run() turns the outcome into 1 or 0.
 */
#include "KXWelcomeWizard.h"

#include "KXRequest.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

KXWelcomeWizard::KXWelcomeWizard(QWidget* parent, const QList<KXWelcomeWizardPage>& pages)
    : QDialog(parent), myPages(pages), myStack(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("KXWelcomeWizard"));
    setModal(true);
    // myPages has to be filled by now, because createPageWidget() reads its size to find the last
    // page. An empty list leaves the dialog without pages and buttons.
    for (int i = 0; i < myPages.size(); ++i)
        myStack->addWidget(createPageWidget(myPages.at(i), i));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(myStack);
    // Wide enough that a headline and its sentences read as lines, not
    // as a column of words.
    setMinimumWidth(480);
}

QWidget* KXWelcomeWizard::createPageWidget(const KXWelcomeWizardPage& page, int index)
{
    auto* widget = new QWidget(myStack);
    auto* layout = new QVBoxLayout(widget);

    auto* close = new QPushButton(page.closeIcon, QString(), widget);
    close->setObjectName(QStringLiteral("welcomeWizardClose"));
    close->setFlat(true);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(close, 0, Qt::AlignRight);

    auto* image = new QLabel(widget);
    image->setPixmap(page.image);
    layout->addWidget(image, 0, Qt::AlignHCenter);
    for (const QString& text : {page.headline, page.text, page.note}) {
        auto* label = new QLabel(text, widget);
        label->setWordWrap(true);
        // The texts are read as HTML, so a literal "<" or "&" in them has to be escaped.
        label->setTextFormat(Qt::RichText);
        layout->addWidget(label);
    }

    auto* buttons = new QHBoxLayout();
    auto* refuse = new QPushButton(tr("Nein, danke"), widget);
    refuse->setObjectName(QStringLiteral("welcomeWizardRefuse"));
    connect(refuse, &QPushButton::clicked, this, &QDialog::reject);
    const bool last = index == myPages.size() - 1;
    auto* agree = new QPushButton(last ? tr("Ja, gerne") : tr("Weiter"), widget);
    agree->setObjectName(QStringLiteral("welcomeWizardAgree"));
    agree->setDefault(true);
    connect(agree, &QPushButton::clicked, this, &KXWelcomeWizard::next);
    buttons->addStretch();
    buttons->addWidget(refuse);
    buttons->addWidget(agree);
    layout->addLayout(buttons);
    return widget;
}

void KXWelcomeWizard::next()
{
    // With three pages the index goes from 0 to 1 to 2; the next click finds 2 + 1 equal to the
    // count and accepts.
    if (myStack->currentIndex() + 1 < myStack->count())
        myStack->setCurrentIndex(myStack->currentIndex() + 1);
    else
        accept();
}

int KXWelcomeWizard::run()
{
    return KXRequest::execDialog(this) ? 1 : 0;
}
