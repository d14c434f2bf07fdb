/*
 * Builds the frame of a wizard dialog: header, heading row, page stack, summary area, status bar
 * and button row. What the buttons may do is kept per page in a hash and combined with wizard-wide
 * switches and the answers of the virtual methods hasPreviousPage(), currentPageIsFinal() and
 * currentPageDeclaredFinal(). checkWindowControls() is the place where these come together, and
 * setters that affect the buttons of the current page call it. Clicks go to virtual handlers, so
 * the subclass decides where navigation leads. A subclass changes pages with
 * setCurrentPageWidget() and then has to refresh the controls.
 */
#include "KXWizardAbstract.h"

#include "KXWheelNeedsFocus.h"
#include "KXWizardStatusWidget.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

// What the buttons show for one page.
struct KXWizardPageState
{
    // Empty means the standard label; nextButtonText() puts it in.
    QString nextText;
    bool backEnabled = true;
    bool nextEnabled = true;
    bool nextVisible = true;
    bool finishEnabled = true;
    bool navigationVisible = true;
    bool summaryBarVisible = true;
};

class KXWizardAbstract::Private
{
public:
    KXWizardAbstractOptions options = 0;
    QLabel* variableHeader = nullptr;
    QLabel* variableHeaderPixmap = nullptr;
    QLabel* heading = nullptr;
    QLabel* headingExtra = nullptr;
    QWidget* headingRow = nullptr;
    // Guarded, because the widget comes from outside and may be deleted while it is still
    // remembered here.
    QPointer<QWidget> headingWidget;
    QStackedWidget* stack = nullptr;
    QWidget* summaryArea = nullptr;
    QPointer<QWidget> summaryBar;
    QWidget* statusBar = nullptr;
    KXWizardStatusWidget* statusWidget = nullptr;
    QLabel* statusIcon = nullptr;
    QLabel* statusText = nullptr;
    QWidget* buttonRow = nullptr;
    QPushButton* back = nullptr;
    QPushButton* next = nullptr;
    QPushButton* finish = nullptr;
    QPushButton* cancel = nullptr;
    // An entry can exist before its page is in the stack, since the setters create it on first
    // use; takePage() drops it.
    QHash<const QWidget*, KXWizardPageState> pages;
    // The stack makes its first page current by itself; a page counts as
    // current only once the wizard has shown it.
    QPointer<QWidget> current;
    bool backHijacked = false;
    bool backButtonVisible = true;
    // Applies to the whole wizard; the button row shows only if this and the page's
    // navigationVisible are both true.
    bool buttonNavigationVisible = true;
    bool statusBarHidden = false;

    // value() returns a default state for an unknown or null page and adds no entry, so reading
    // leaves the hash unchanged. The setters use operator[], which does add one.
    KXWizardPageState state(const QWidget* page) const { return pages.value(page); }
};

KXWizardAbstract::KXWizardAbstract(KXWizardAbstractOptions options, const QString& name, QWidget* parent)
    : QDialog(parent), d(std::make_unique<Private>())
{
    // Stored first, because hasOption() reads it further down in this constructor.
    d->options = options;
    setObjectName(name);
    setProperty("cssstyle", QStringLiteral("Wizard"));
    // Forms are scrolled with the wheel: their combo boxes take it only
    // with the focus.
    KXWheelNeedsFocus::applyTo(this);

    auto* layout = new QVBoxLayout(this);
    auto* header = new QWidget(this);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    d->variableHeaderPixmap = new QLabel(header);
    d->variableHeader = new QLabel(header);
    d->variableHeader->setProperty("cssstyle", QStringLiteral("WizardVariableHeader"));
    headerLayout->addWidget(d->variableHeaderPixmap);
    headerLayout->addWidget(d->variableHeader, 10);
    header->setVisible(hasOption(VariableHeader));
    layout->addWidget(header);

    // The heading, and beside it what a screen adds to it (a text, a widget).
    d->headingRow = new QWidget(this);
    auto* headingRow = new QHBoxLayout(d->headingRow);
    headingRow->setContentsMargins(0, 0, 0, 0);
    d->heading = new QLabel(d->headingRow);
    d->heading->setProperty("cssstyle", QStringLiteral("WizardHeading"));
    d->headingExtra = new QLabel(d->headingRow);
    d->headingExtra->hide();
    headingRow->addWidget(d->heading);
    headingRow->addWidget(d->headingExtra);
    // Takes up the spare width, so that the heading and its extra text stay together at the left.
    headingRow->addStretch(1);
    layout->addWidget(d->headingRow);

    d->stack = new QStackedWidget(this);
    layout->addWidget(d->stack, 10);

    d->summaryArea = new QWidget(this);
    new QVBoxLayout(d->summaryArea);
    d->summaryArea->layout()->setContentsMargins(0, 0, 0, 0);
    // Starts hidden; checkWindowControls() shows it once there is a summary bar and a current page
    // that wants it.
    d->summaryArea->hide();
    layout->addWidget(d->summaryArea);

    d->statusBar = new QWidget(this);
    auto* statusLayout = new QHBoxLayout(d->statusBar);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    d->statusWidget = new KXWizardStatusWidget(d->statusBar);
    d->statusIcon = new QLabel(d->statusBar);
    d->statusText = new QLabel(d->statusBar);
    statusLayout->addWidget(d->statusWidget);
    statusLayout->addWidget(d->statusIcon);
    statusLayout->addWidget(d->statusText, 10);
    layout->addWidget(d->statusBar);

    d->buttonRow = new QWidget(this);
    auto* buttons = new QHBoxLayout(d->buttonRow);
    buttons->setContentsMargins(0, 0, 0, 0);
    d->cancel = new QPushButton(tr("Abbrechen", "PUSHBUTTON"), d->buttonRow);
    d->back = new QPushButton(tr("Zurück", "PUSHBUTTON"), d->buttonRow);
    d->next = new QPushButton(tr("Weiter", "PUSHBUTTON"), d->buttonRow);
    d->finish = new QPushButton(tr("Fertigstellen", "PUSHBUTTON"), d->buttonRow);
    d->cancel->setObjectName(QStringLiteral("WizardCancelButton"));
    d->back->setObjectName(QStringLiteral("WizardBackButton"));
    d->next->setObjectName(QStringLiteral("WizardNextButton"));
    d->finish->setObjectName(QStringLiteral("WizardFinishButton"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a line edit
    // would then click one of them.
    for (QPushButton* button : {d->cancel, d->back, d->next, d->finish})
        button->setAutoDefault(false);
    buttons->addWidget(d->cancel);
    buttons->addStretch(10);
    buttons->addWidget(d->back);
    buttons->addWidget(d->next);
    buttons->addWidget(d->finish);
    layout->addWidget(d->buttonRow);

    // The flag is read at click time, so hijackBackButton() can switch over and back without
    // touching the connection.
    connect(d->back, &QPushButton::clicked, this, [this] {
        if (d->backHijacked)
            emit backButtonHijackedClicked();
        else
            backClicked();
    });
    // The lambdas call virtual methods, so a click reaches the override of the subclass although
    // the connection is made in the base constructor.
    connect(d->next, &QPushButton::clicked, this, [this] { nextClicked(); });
    connect(d->finish, &QPushButton::clicked, this, [this] { finishClicked(); });
    connect(d->cancel, &QPushButton::clicked, this, [this] { cancelClicked(); });
}

KXWizardAbstract::~KXWizardAbstract() = default;

bool KXWizardAbstract::hasOption(quint32 bit) const
{
    // A bit of 0 would otherwise match any options. With several bits all must be set: options 6
    // contain 2, but not 3, as 6 & 3 is 2.
    return bit != 0 && (d->options & bit) == bit;
}

KXWizardAbstract::KXWizardAbstractOptions KXWizardAbstract::options() const
{
    return d->options;
}

QWidget* KXWizardAbstract::currentPage() const
{
    return d->current;
}

QWidget* KXWizardAbstract::page(int index) const
{
    return d->stack->widget(index);
}

int KXWizardAbstract::pageCount() const
{
    return d->stack->count();
}

int KXWizardAbstract::indexOf(QWidget* page) const
{
    // Null gives -1, the same answer as for a page that is not in the stack.
    return page ? d->stack->indexOf(page) : -1;
}

QString KXWizardAbstract::nextButtonText(QWidget* page) const
{
    const QString text = d->state(page).nextText;
    return text.isEmpty() ? tr("Weiter", "PUSHBUTTON") : text;
}

void KXWizardAbstract::setNextButtonText(QWidget* page, const QString& text)
{
    // Kept even if the page is not shown yet; setCurrentPageWidget() puts the text on the button
    // when its turn comes.
    d->pages[page].nextText = text;
    if (page && page == currentPage())
        d->next->setText(nextButtonText(page));
}

QPushButton* KXWizardAbstract::nextButton() const
{
    return d->next;
}

QPushButton* KXWizardAbstract::backButton() const
{
    return d->back;
}

QPushButton* KXWizardAbstract::cancelButton() const
{
    return d->cancel;
}

QPushButton* KXWizardAbstract::finishButton() const
{
    return d->finish;
}

void KXWizardAbstract::setOKButtonText(const QString& text)
{
    // One text for the whole wizard, unlike the text of Next, which is kept per page.
    d->finish->setText(text);
}

void KXWizardAbstract::setBackButtonVisible(bool visible)
{
    d->backButtonVisible = visible;
    checkWindowControls();
}

void KXWizardAbstract::setButtonNavigationVisible(bool visible)
{
    d->buttonNavigationVisible = visible;
    checkWindowControls();
}

bool KXWizardAbstract::previousShouldBeEnabled() const
{
    QWidget* page = currentPage();
    // Three conditions: a page is shown, the subclass knows an earlier one, and the page itself
    // allows going back.
    return page && hasPreviousPage() && d->state(page).backEnabled;
}

bool KXWizardAbstract::previousShouldBeVisible() const
{
    return d->backButtonVisible && hasPreviousPage();
}

bool KXWizardAbstract::summaryShouldBeVisible() const
{
    QWidget* page = currentPage();
    return !hasOption(NoSummaryBar) && d->summaryBar && page && d->state(page).summaryBarVisible;
}

void KXWizardAbstract::addSummaryBar()
{
    // A second call does nothing while the first bar exists. Once that bar is deleted the guarded
    // pointer is null and a new one can be built.
    if (hasOption(NoSummaryBar) || d->summaryBar)
        return;
    d->summaryBar = createSummaryBar(d->summaryArea);
    // createSummaryBar() may return null, as it does here by default; the area then stays hidden.
    if (d->summaryBar)
        d->summaryArea->layout()->addWidget(d->summaryBar);
    checkWindowControls();
}

void KXWizardAbstract::setHideStatusBarPermanent(bool hide)
{
    // Returning early keeps the signal for real changes.
    if (d->statusBarHidden == hide)
        return;
    d->statusBarHidden = hide;
    d->statusBar->setVisible(!hide);
    emit statusBarVisibilityChanged(!hide);
}

bool KXWizardAbstract::isStatusBarVisible() const
{
    return !d->statusBarHidden;
}

KXWizardStatusWidget* KXWizardAbstract::statusWidget() const
{
    return d->statusWidget;
}

void KXWizardAbstract::setStatusBarText(const QString& text, const QPixmap& icon)
{
    d->statusText->setText(text);
    d->statusIcon->setPixmap(icon);
}

QString KXWizardAbstract::statusBarText() const
{
    return d->statusText->text();
}

void KXWizardAbstract::changeVariableAssistentHeaderText(const QString& text)
{
    d->variableHeader->setText(text);
}

QString KXWizardAbstract::variableAssistentHeaderText() const
{
    return d->variableHeader->text();
}

void KXWizardAbstract::setVariableHeaderPixmap(const QPixmap& pixmap)
{
    d->variableHeaderPixmap->setPixmap(pixmap);
}

void KXWizardAbstract::setHeadingText(const QString& text)
{
    d->heading->setText(text);
}

void KXWizardAbstract::setHeadingTextExtra(const QString& text)
{
    d->headingExtra->setText(text);
    d->headingExtra->setVisible(!text.isEmpty());
}

void KXWizardAbstract::setHeadingTextExtra(QWidget* widget)
{
    // The cast relies on the constructor having given this row a QHBoxLayout.
    auto* row = static_cast<QHBoxLayout*>(d->headingRow->layout());
    // The old widget is taken out of the layout only while it is still a child of this row; it may
    // have been given another parent since.
    if (d->headingWidget && d->headingWidget != widget && d->headingWidget->parentWidget() == d->headingRow)
        row->removeWidget(d->headingWidget);
    d->headingWidget = widget;
    // Goes between the extra text and the stretch: with the heading at 0 and the extra text at 1,
    // the widget lands at 2 and the stretch moves to 3. Null just forgets the old widget.
    if (widget)
        row->insertWidget(row->indexOf(d->headingExtra) + 1, widget, 1);
}

QString KXWizardAbstract::headingText() const
{
    return d->heading->text();
}

QPushButton* KXWizardAbstract::hijackBackButton(bool hijack)
{
    d->backHijacked = hijack;
    // Returned so that the caller can set the button up itself, since checkWindowControls() leaves
    // it alone while it is hijacked.
    return d->back;
}

bool KXWizardAbstract::isBackButtonHijacked() const
{
    return d->backHijacked;
}

// Derives the state of the controls afresh from the current page, so it can be called at any time
// and repeatedly. Without a current page both Next and Finish are hidden.
void KXWizardAbstract::checkWindowControls()
{
    QWidget* page = currentPage();
    const KXWizardPageState state = d->state(page);
    const bool final = page && currentPageIsFinal();
    d->buttonRow->setVisible(d->buttonNavigationVisible && state.navigationVisible);
    // A hijacked Back button belongs to its screen, which decides its state.
    if (!d->backHijacked) {
        d->back->setVisible(previousShouldBeVisible());
        d->back->setEnabled(previousShouldBeEnabled());
    }
    // Next and Finish exclude each other: Next needs a page that is not final, Finish one that is.
    d->next->setVisible(page && !final && state.nextVisible);
    d->next->setEnabled(page && state.nextEnabled);
    d->finish->setVisible(final);
    d->finish->setEnabled(okButtonShouldBeEnabled());
    const bool summary = summaryShouldBeVisible();
    // isVisibleTo() tells whether the area would show if the wizard did. isVisible() would be
    // false before the dialog is shown, and the signal would be sent again on each call.
    if (d->summaryArea->isVisibleTo(this) != summary) {
        d->summaryArea->setVisible(summary);
        emit showSummaryBar(summary);
    }
}

int KXWizardAbstract::addPage(QWidget* page)
{
    // A screen sets its page's state (navigation, summary bar) while it is
    // built, before the wizard adds the page: that state stays.
    if (!d->pages.contains(page))
        d->pages.insert(page, KXWizardPageState());
    // The stack becomes the parent of the page. The returned index holds until pages before it are
    // removed.
    return d->stack->addWidget(page);
}

void KXWizardAbstract::takePage(QWidget* page)
{
    d->pages.remove(page);
    // removeWidget() does not delete the page, so that remains with the caller or the parent. As
    // its state is gone too, the page starts with default settings if it is added again.
    d->stack->removeWidget(page);
    if (d->current == page)
        d->current = nullptr;
}

// Updates the stack, the current page and the text of Next, but not the other controls; the caller
// has to run checkWindowControls() afterwards, as KXWizard::showPage() does through
// checkIntegrity(). The page must already be in the stack.
void KXWizardAbstract::setCurrentPageWidget(QWidget* page)
{
    d->stack->setCurrentWidget(page);
    d->current = page;
    d->next->setText(nextButtonText(page));
}

// Makes a getter and a setter for one flag of the page state. A setter may be called before
// addPage(), and for a page that is not current it just stores the value. A getter gives true for
// a page without an entry, as the flags start out true.
#define KX_PAGE_STATE_ACCESSORS(getter, setter, member)                                                                \
    bool KXWizardAbstract::getter(QWidget* page) const { return d->state(page).member; }                             \
    void KXWizardAbstract::setter(QWidget* page, bool value)                                                          \
    {                                                                                                                  \
        d->pages[page].member = value;                                                                                 \
        if (page == currentPage())                                                                                     \
            checkWindowControls();                                                                                     \
    }

KX_PAGE_STATE_ACCESSORS(pageBackEnabled, setPageBackEnabled, backEnabled)
KX_PAGE_STATE_ACCESSORS(pageNextEnabled, setPageNextEnabled, nextEnabled)
KX_PAGE_STATE_ACCESSORS(pageNextVisible, setPageNextVisible, nextVisible)
KX_PAGE_STATE_ACCESSORS(pageFinishEnabled, setPageFinishEnabled, finishEnabled)
KX_PAGE_STATE_ACCESSORS(pageNavigationVisible, setPageNavigationVisible, navigationVisible)
KX_PAGE_STATE_ACCESSORS(pageSummaryBarVisible, setPageSummaryBarVisible, summaryBarVisible)

#undef KX_PAGE_STATE_ACCESSORS

bool KXWizardAbstract::okButtonShouldBeEnabled() const
{
    QWidget* page = currentPage();
    if (!page || !currentPageIsFinal())
        return false;
    const KXWizardPageState state = d->state(page);
    // A page that is last merely because nothing follows still needs nextEnabled, which carries
    // the screen's own check: finishEnabled true and nextEnabled false give a disabled Finish. A
    // page declared final goes by finishEnabled alone, so the same flags enable it.
    return state.finishEnabled && (state.nextEnabled || currentPageDeclaredFinal());
}

// The default offers no summary bar; a subclass that wants one overrides this and builds it under
// the given parent.
QWidget* KXWizardAbstract::createSummaryBar(QWidget* parent)
{
    Q_UNUSED(parent)
    return nullptr;
}
