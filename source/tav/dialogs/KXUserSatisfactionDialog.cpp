/*
 * Leads from a rating page to one of two follow-up pages within a single dialog. The constructor
 * builds all three pages at once in a stacked widget and hides OK; a smiley's slot records the
 * rating, shows OK and switches the page. Setting a rating from code clicks the same smiley, so
 * both ways run the same slot. The comment field and the contact box exist from construction on
 * and can be read whatever page is current. Nothing is sent or opened here: the answers are there
 * for the caller to read after execDialog().
 */
#include "KXUserSatisfactionDialog.h"

#include "KXAppearanceConfig.h"
#include "KXKeyAccount.h"
#include "KXRequest.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>

namespace {
const qint64 SATISFACTION_LINK_COLOR_ROLE = 0x4000000;

// The button has no parent yet; the layout in createIntroPage() adopts it.
QPushButton* satisfactionSmiley(uint codePoint)
{
    // A code point above 0xFFFF needs two QChars, which fromUcs4() makes: 0x1F610 becomes 0xD83D
    // 0xDE10.
    auto* button = new QPushButton(QString::fromUcs4(&codePoint, 1));
    button->setProperty("cssstyle", QStringLiteral("smileyButton"));
    return button;
}

QLabel* satisfactionLabel(const QString& text, const QString& style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setProperty("cssstyle", style);
    return label;
}
}

KXUserSatisfactionDialog::KXUserSatisfactionDialog(QWidget* parent, int layoutVariant)
    : KXDialog(KXDialogConfig(QString(), KXDialogConfig::Plain, QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                              QDialogButtonBox::Ok),
               parent),
      mySad(satisfactionSmiley(0x1F641)), myNeutral(satisfactionSmiley(0x1F610)), myHappy(satisfactionSmiley(0x1F603)), myLayoutVariant(layoutVariant)
{
    setObjectName(QStringLiteral("KXUserSatisfactionDialog"));
    setWindowTitle(tr("Bitte bewerten Sie unseren Service"));
    renameOkButton(tr("Absenden"));
    QPushButton* ok = buttonBox()->button(QDialogButtonBox::Ok);
    ok->setProperty("cssstyle", QStringLiteral("1stLevelPushButton"));
    // Stays hidden until a smiley's slot shows it, so the rating page offers only Cancel.
    ok->hide();
    connect(mySad, &QPushButton::clicked, this, &KXUserSatisfactionDialog::iAmSad);
    connect(myNeutral, &QPushButton::clicked, this, &KXUserSatisfactionDialog::iAmNeutral);
    connect(myHappy, &QPushButton::clicked, this, &KXUserSatisfactionDialog::iAmHappy);

    // Must come before createFeedbackPage(), which puts the comment field and the contact box
    // created here into its own layout.
    myIntroPage = createIntroPage();
    myFeedbackPage = createFeedbackPage();
    myHappyPage = createHappyPage();
    myPages = new QStackedWidget(mainArea());
    // The first page added to a stacked widget becomes the current one, so this order makes the
    // dialog open with the rating.
    myPages->addWidget(myIntroPage);
    myPages->addWidget(myFeedbackPage);
    myPages->addWidget(myHappyPage);
    auto* grid = new QGridLayout(mainArea());
    grid->addWidget(myPages, 0, 0);
}

QWidget* KXUserSatisfactionDialog::createIntroPage()
{
    auto* page = new QWidget(this);
    myComment = new QTextEdit(page);
    myComment->setProperty("cssstyle", QStringLiteral("defaultQTextEdit"));
    // Pasted text loses its formatting, in keeping with userComment(), which returns plain text.
    myComment->setAcceptRichText(false);
    // An explicit hide() outlasts the move to the feedback page, so showFeedbackPage() has to call
    // show() on both widgets.
    myComment->hide();
    myContact = new QCheckBox(tr("Bitte kontaktieren Sie mich per E-Mail."), page);
    myContact->hide();
    auto* grid = new QGridLayout(page);
    grid->addWidget(satisfactionLabel(tr("Bitte bewerten Sie unseren Service"), QStringLiteral("DialogHeadline"), page), 0, 0,
                    1, 3, Qt::AlignCenter);
    // Variant 2 swaps the outer columns: happy, neutral, sad instead of sad, neutral, happy.
    const bool happyFirst = myLayoutVariant == 2;
    grid->addWidget(happyFirst ? myHappy : mySad, 1, 0, Qt::AlignCenter);
    grid->addWidget(myNeutral, 1, 1, Qt::AlignCenter);
    grid->addWidget(happyFirst ? mySad : myHappy, 1, 2, Qt::AlignCenter);
    return page;
}

// The comment field and the contact box move here when the page is built.
QWidget* KXUserSatisfactionDialog::createFeedbackPage()
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->addWidget(satisfactionLabel(tr("Vielen Dank für Ihre Meinung"), QStringLiteral("DialogHeadline"), page), 0, 0, 1, 3,
                    Qt::AlignCenter);
    grid->addWidget(satisfactionLabel(tr("Helfen Sie uns mit Ihrem Feedback.<br>Durch Ihre Mithilfe können wir unsere Software "
                                   "weiter entwickeln<br>und besser verstehen, wie Sie gerne arbeiten würden. "),
                                QStringLiteral("DialogDescription"), page),
                    1, 0, 1, 3);
    // Adding the two widgets to this layout makes them children of this page; until here they
    // belonged to the intro page.
    grid->addWidget(myComment, 2, 0, 1, 3);
    grid->addWidget(myContact, 3, 0, 1, 3);
    // The empty label serves as a blank row between the contact box and the note.
    grid->addWidget(new QLabel(page), 4, 0, 1, 3);
    grid->addWidget(
        new QLabel(tr("E-Mail und Bestellnummer werden nur übertragen, wenn Sie eine Rückmeldung wünschen."), page), 5, 0,
        1, 3);
    return page;
}

QWidget* KXUserSatisfactionDialog::createHappyPage()
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->addWidget(satisfactionLabel(tr("Vielen Dank für Ihre Unterstützung"), QStringLiteral("DialogHeadline"), page), 0, 0,
                    Qt::AlignCenter);
    // One arg() call fills all three markers in a single pass. Chained calls could take an escape
    // such as %2F in the address for the marker %2.
    const QString link = QStringLiteral("<a href=\"%1\" style=\"color: %2; \">%3</a>")
                             .arg(KXKeyAccount::instance()->storeReviewUrl().toString(),
                                  KXAppearanceConfig::instance()->color(SATISFACTION_LINK_COLOR_ROLE).name(),
                                  tr("Bitte bewerten Sie uns auch im Mac App Store!"));
    QLabel* store = satisfactionLabel(link, QStringLiteral("DialogDescription"), page);
    store->setObjectName(QStringLiteral("storeLink"));
    // The caller opens the store; the link only accepts the dialog.
    connect(store, &QLabel::linkActivated, this, &QDialog::accept);
    grid->addWidget(store, 1, 0, Qt::AlignCenter);
    return page;
}

void KXUserSatisfactionDialog::iAmSad()
{
    myHappyNess = 1;
    showFeedbackPage();
}

void KXUserSatisfactionDialog::iAmNeutral()
{
    myHappyNess = 2;
    showFeedbackPage();
}

// OK stands for opening the store here, so its label changes, while the feedback page keeps the
// one from the constructor. The window keeps its size.
void KXUserSatisfactionDialog::iAmHappy()
{
    renameButton(QDialogButtonBox::Cancel, tr("Nein Danke"));
    renameOkButton(tr("Store öffnen"));
    buttonBox()->button(QDialogButtonBox::Ok)->show();
    myPages->setCurrentWidget(myHappyPage);
    myHappyNess = 3;
}

void KXUserSatisfactionDialog::showFeedbackPage()
{
    renameButton(QDialogButtonBox::Cancel, QStringLiteral("Nein Danke"));
    buttonBox()->button(QDialogButtonBox::Ok)->show();
    myComment->show();
    myContact->show();
    // Makes room for the comment field: a height of 401 becomes int(601.5) = 601, and the width
    // stays.
    resize(width(), int(height() * 1.5));
    myPages->setCurrentWidget(myFeedbackPage);
}

// click() emits clicked even when the dialog is not on screen, so the smiley's slot runs in full.
// A value outside 1 to 3 finds no button and changes nothing.
void KXUserSatisfactionDialog::setHappyNess(int happiness)
{
    if (QPushButton* button = smileyButton(happiness))
        button->click();
}

// The numbers match those the slots store in myHappyNess; a change there has to be made here too.
QPushButton* KXUserSatisfactionDialog::smileyButton(int happiness) const
{
    switch (happiness) {
    case 1:
        return mySad;
    case 2:
        return myNeutral;
    case 3:
        return myHappy;
    default:
        return nullptr;
    }
}

QWidget* KXUserSatisfactionDialog::currentPage() const
{
    return myPages->currentWidget();
}

// Empty until text is typed or set, so usually also after a happy rating, whose page has no
// comment field.
QString KXUserSatisfactionDialog::userComment() const
{
    return myComment->toPlainText();
}

void KXUserSatisfactionDialog::setUserComment(const QString& comment)
{
    myComment->setPlainText(comment);
}

// False until the box is ticked or set, as a check box starts unchecked.
bool KXUserSatisfactionDialog::requestAnswerFromSupport() const
{
    return myContact->isChecked();
}

void KXUserSatisfactionDialog::setRequestAnswerFromSupport(bool request)
{
    myContact->setChecked(request);
}

int KXUserSatisfactionDialog::execDialog()
{
    // Storing the outcome makes result() agree with the return value even if the dialog itself
    // never went through accept() or reject().
    setResult(KXRequest::execDialog(this) ? QDialog::Accepted : QDialog::Rejected);
    return result();
}
