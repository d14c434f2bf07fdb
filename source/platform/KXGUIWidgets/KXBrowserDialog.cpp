/*
 * Shows one address in a web view, or as a plain link when no view could be created. setUrl()
 * stores the address that pageUrlChanged() later compares each move of the view with, which is how
 * a followed link is noticed. A finished load may in turn lead to a script that measures the page
 * and to adjustToContents().
 */
#include "KXBrowserDialog.h"

#include "KXWebView.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// Leaves room for the window frame and the button row.
constexpr int SCREEN_MARGIN = 80;
}

KXBrowserDialog::KXBrowserDialog(QWidget* parent, bool withCloseButton, bool followLinks)
    : QDialog(parent), myFollowLinks(followLinks)
{
    setProperty("cssstyle", QStringLiteral("BrowserDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    myView = KXWebView::createWebView(this);
    if (myView) {
        layout->addWidget(myView->widget(), 10);
        connect(myView, &KXWebView::loadFinished, this, &KXBrowserDialog::pageLoaded);
        connect(myView, &KXWebView::urlChanged, this, &KXBrowserDialog::pageUrlChanged);
    } else {
        myFallback = new QLabel(this);
        myFallback->setOpenExternalLinks(true);
        myFallback->setTextInteractionFlags(Qt::TextBrowserInteraction);
        layout->addWidget(myFallback, 10);
    }
    if (withCloseButton) {
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
    }
    resize(800, 600);
}

KXBrowserDialog::~KXBrowserDialog() = default;

void KXBrowserDialog::setAdjustSizeEnabled(bool enabled)
{
    myAdjustSize = enabled;
}

void KXBrowserDialog::setUrl(const QUrl& url)
{
    // Stored before loading, because the view's address change is compared with it.
    myUrl = url;
    if (myView) {
        myView->load(url);
        return;
    }
    const QString address = url.toString().toHtmlEscaped();
    myFallback->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(address));
}

void KXBrowserDialog::pageLoaded(bool ok)
{
    if (!ok || !myAdjustSize || !myView)
        return;
    // The script answers through a callback that may run after the dialog is gone; the guarded
    // pointer is then null and the answer is dropped.
    QPointer<KXBrowserDialog> self(this);
    myView->runJavaScript(QStringLiteral("[document.documentElement.scrollWidth, document.documentElement.scrollHeight]"),
                          [self](const QVariant& value) {
                              const QVariantList size = value.toList();
                              if (self && size.size() == 2)
                                  self->adjustToContents(QSize(size[0].toInt(), size[1].toInt()));
                          });
}

void KXBrowserDialog::pageUrlChanged(const QUrl& url)
{
    // The page's own redirects end on the same address; only a move
    // elsewhere is a followed link.
    if (!myUrl.isValid() || url.adjusted(QUrl::RemoveFragment) == myUrl.adjusted(QUrl::RemoveFragment))
        return;
    emit linkActivated(url.toString());
    // When links are followed, the new address becomes the one to compare with. Otherwise the
    // stored page is loaded again, and the address change this causes equals myUrl, so it is not
    // reported as another link.
    if (myFollowLinks)
        myUrl = url;
    else
        myView->load(myUrl);
}

void KXBrowserDialog::adjustToContents(const QSize& contents)
{
    if (contents.isEmpty())
        return;
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() - QSize(SCREEN_MARGIN, SCREEN_MARGIN)
                                   : contents;
    // What the dialog needs around the view. A dialog of 800 x 600 with a view of 800 x 560 has 0
    // x 40 extra, so a page of 1000 x 700 asks for 1000 x 740, cut to the available screen less
    // the margin.
    const QSize extra = size() - (myView ? myView->widget()->size() : QSize());
    resize((contents + extra).boundedTo(available));
}
