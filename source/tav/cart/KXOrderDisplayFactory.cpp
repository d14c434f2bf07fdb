/*
 * Registers the cart mode and builds its page from nested helpers, which hand their widget or
 * layout back to the caller for placing. Parts whose content changes later are passed to the
 * controller through setters or connected to its signals while the tree is being built.
 * createWidget() therefore builds the page first and calls updateContent() last. Controller,
 * editor and application object are reached through instance(), so the factory holds no state of
 * its own here.
 */
#include "KXOrderDisplayFactory.h"

#include "KXApplicationController.h"
#include "KXBasisSettings.h"
#include "KXKeyAccount.h"
#include "KXOrderDisplayController.h"
#include "KXOrderRendererWidget.h"
#include "KXOrderSourceChoiceWidget.h"
#include "KXOrderStatisticMemo.h"
#include "KXPhotoFunController.h"
#include "KXProgramMode.h"
#include "KXSquish.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Looks the text up under the fixed context KXOrderDisplayFactory, so translations have to be
// filed under that name. A text without a translation comes back as the German source text.
QString tr(const char* text, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate("KXOrderDisplayFactory", text, disambiguation);
}

// The style name is converted with fromLatin1(), so it must stay within Latin-1. The property is
// set before the label is first shown; a later change would need the style to be applied again
// before a style sheet rule on the property takes effect.
QLabel* styledLabel(const QString& text, const char* style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setProperty("cssstyle", QString::fromLatin1(style));
    return label;
}

QPushButton* createLinkButton(const QString& caption, const QString& objectName, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    KXSquish::setObjectName(button, objectName);
    button->setProperty("cssstyle", QStringLiteral("plainHyperlinkStyle"));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

// UniqueConnection on the editCopy connection matters when this runs again: both ends come from
// instance() calls, and a second connection between the same objects would start the editor twice
// for one request.
void KXOrderDisplayFactory::createMode()
{
    createModeWith(KXProgramModeCart, new KXOrderDisplayFactory(mainController()));
    // The mode is looked up again after its creation, and a null result just skips the connection.
    if (KXProgramMode* mode = programMode(KXProgramModeCart))
        QObject::connect(mode, &KXProgramMode::aboutToShow, controller(), &KXOrderDisplayController::aboutToShow);
    // Copies of cart products are edited in the editor.
    QObject::connect(controller(), &KXOrderDisplayController::pleaseEditCopy, KXPhotoFunController::instance(),
                     &KXPhotoFunController::editCopy, Qt::UniqueConnection);
}

QWidget* KXOrderDisplayFactory::buildCentralWidget()
{
    // createWidget() is virtual, so a subclass can supply another page while the mode key stays
    // the same.
    return installCentralWidget(KXProgramModeCart, createWidget());
}

// The memo is not used by name; its lifetime is what counts. It spans both the building and the
// update and ends on return. An unnamed temporary would be gone after its own statement.
QWidget* KXOrderDisplayFactory::createWidget()
{
    // The page asks the cart for its prices many times: each order is walked once.
    const KXOrderStatisticMemo memo;
    // Building has to come first: it gives the controller its labels, scroll area and button and
    // connects the key account signals. A signal sent before that would find no receiver on this
    // page.
    QWidget* page = createOrderDisplayFrame(mainEditorStack());
    controller()->updateContent();
    return page;
}

KXOrderDisplayController* KXOrderDisplayFactory::controller() const
{
    return KXOrderDisplayController::instance();
}

QWidget* KXOrderDisplayFactory::createOrderDisplayFrame(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("OrderDisplay"));
    page->setProperty("cssstyle", QStringLiteral("OrderDisplay"));
    auto* grid = new QGridLayout(page);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(createOrderDisplay(page), 0, 1);
    grid->addWidget(createButtonColumn(page), 0, 2);
    // Columns 0 and 3 stay empty: the side margins.
    grid->setColumnStretch(0, 1);
    // Column 2 has stretch 0 and keeps the width it asks for; the rest is split 1:3:1. With 1000
    // pixels left over and no minimum size in the way, columns 0, 1 and 3 get about 200, 600 and
    // 200.
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 0);
    grid->setColumnStretch(3, 1);
    return page;
}

QFrame* KXOrderDisplayFactory::createOrderDisplay(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    KXSquish::setObjectName(frame, QStringLiteral("OrderDisplayFrame"));
    frame->setProperty("cssstyle", QStringLiteral("OrderDisplayFrame"));
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* grid = new QGridLayout(frame);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(createShopingCartHeader(frame), 0, 0);
    grid->addWidget(createOrderScrollArea(frame), 1, 0);
    // Spare height goes to the scroll area in row 1, so the headline keeps its own height.
    grid->setRowStretch(1, 1);
    return frame;
}

QLabel* KXOrderDisplayFactory::createShopingCartHeader(QWidget* parent)
{
    QLabel* header = styledLabel(tr("Ihr Warenkorb", "LABEL"), "DialogHeadline", parent);
    header->setContentsMargins(0, 4, 0, 6);
    return header;
}

QWidget* KXOrderDisplayFactory::createOrderScrollArea(QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setObjectName(QStringLiteral("OrderScrollArea"));
    area->setFrameStyle(QFrame::NoFrame);
    // Lets the content follow the width of the viewport. Since the horizontal scroll bar is off,
    // content of a fixed larger width would be cut at the right edge with no way to reach it.
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // The area is handed over empty; no content widget is set during the build.
    controller()->setOrderScrollArea(area);
    return area;
}

QFrame* KXOrderDisplayFactory::createButtonColumn(QWidget* parent)
{
    auto* column = new QFrame(parent);
    auto* layout = new QVBoxLayout(column);
    layout->addWidget(styledLabel(tr("Ihr Bestellweg"), "DialogHeadline", column));
    auto* choice = new KXOrderSourceChoiceWidget(column);
    layout->addWidget(choice);
    controller()->setOrderSourceChoiceWidget(choice);
    // The box is missing for a key account that is not generic, so the null check is needed before
    // adding it.
    if (QFrame* keyAccount = createKeyAccountWidget(column))
        layout->addWidget(keyAccount);
    layout->addWidget(createPriceAndOrderButtonFrame(column));
    // Takes up the spare height below the boxes and so keeps them at the top. It is the only
    // stretch in this layout, so its exact value does not matter as long as it is above 0.
    layout->addStretch(10);
    return column;
}

// Returns null unless the key account is generic. Otherwise the box starts with an empty hint and
// a text in place of the logo, and both are filled only by the controller's signals.
QFrame* KXOrderDisplayFactory::createKeyAccountWidget(QWidget* parent)
{
    if (!KXKeyAccount::instance()->isGeneric())
        return nullptr;
    auto* box = new QFrame(parent);
    box->setProperty("cssstyle", QStringLiteral("OrderPositionWidget"));
    auto* grid = new QGridLayout(box);
    grid->addWidget(styledLabel(tr("Handelspartner"), "DialogSubline", box), 0, 0);
    grid->addWidget(KXOrderRendererWidget::createHLine(box), 1, 0);
    auto* hint = new QLabel(box);
    grid->addWidget(hint, 2, 0);
    // The text stands in until changeKeyAccountLogo delivers a pixmap, which replaces it.
    auto* logo = new QLabel(QStringLiteral("logo"), box);
    logo->setObjectName(QStringLiteral("OrderDisplayKeyAccountLogo"));
    logo->setAlignment(Qt::AlignCenter);
    logo->setMinimumSize(120, 60);
    logo->setFrameShape(QFrame::Box);
    logo->setFrameShadow(QFrame::Plain);
    logo->setLineWidth(0);
    grid->addWidget(logo, 3, 0, Qt::AlignHCenter);
    KXOrderDisplayController* cart = controller();
    QObject::connect(cart, &KXOrderDisplayController::changeKeyAccountHint, hint, &QLabel::setText);
    // The hint follows the same signal as the logo, so the two are shown and hidden together. Qt
    // drops these connections when the receiving label is destroyed.
    QObject::connect(cart, &KXOrderDisplayController::enableKeyAccountLogo, hint, &QWidget::setVisible);
    QObject::connect(cart, &KXOrderDisplayController::changeKeyAccountLogo, logo, &QLabel::setPixmap);
    QObject::connect(cart, &KXOrderDisplayController::enableKeyAccountLogo, logo, &QWidget::setVisible);
    return box;
}

QFrame* KXOrderDisplayFactory::createPriceAndOrderButtonFrame(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setProperty("cssstyle", QStringLiteral("OrderPositionWidget"));
    auto* layout = new QVBoxLayout(frame);
    // The helpers return layouts without a parent, but have already given their widgets this frame
    // as parent. addLayout() then makes the layouts part of the frame's own layout, which matches
    // that parent.
    layout->addLayout(createTotalPriceBox(frame));
    layout->addLayout(createButtons(frame));
    return frame;
}

// The grid is created without a parent, so the caller must add it to a layout, which then owns it.
// The labels belong to the given parent from the start.
QGridLayout* KXOrderDisplayFactory::createTotalPriceBox(QWidget* parent)
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    KXOrderDisplayController* cart = controller();

    QLabel* totalText = styledLabel(tr("Gesamtsumme", "LABEL"), "DialogSubline", parent);
    totalText->setObjectName(QStringLiteral("TotalTextLabel"));
    totalText->setWordWrap(true);
    grid->addWidget(totalText, 0, 0, Qt::AlignTop);
    cart->setTotalTextLabel(totalText);

    // A starting value only; the controller receives the label below and can replace the text.
    QLabel* totalPrice = styledLabel(tr("0,00", "LABEL"), "DialogSubline", parent);
    totalPrice->setObjectName(QStringLiteral("TotalPriceLabel"));
    totalPrice->setMinimumSize(50, 0);
    totalPrice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(totalPrice, 0, 1, Qt::AlignTop | Qt::AlignRight);
    cart->setTotalPriceLabel(totalPrice);

    QLabel* vary = styledLabel(tr("Gemäß Preisaushang in der Filiale vor Ort.", "LABEL"), "DialogSubline", parent);
    vary->setObjectName(QStringLiteral("VaryLabel"));
    // An explicit hide() lasts when the page is shown later, so the label appears only once it is
    // shown by its own call. While hidden it takes no room in the grid.
    vary->hide();
    vary->setWordWrap(true);
    // Spans both columns, like the line and the VAT text below, so the long text is not squeezed
    // into the column of the total's caption.
    grid->addWidget(vary, 1, 0, 1, 2, Qt::AlignTop);
    cart->setVaryLabel(vary);

    grid->addWidget(KXOrderRendererWidget::createHLine(parent), 2, 0, 1, 2);

    QLabel* vat = styledLabel(tr("Alle Preise in Euro inkl. MwSt", "LABEL"), "OrderDisplayVatLabel", parent);
    vat->setObjectName(QStringLiteral("VatLabel"));
    vat->setWordWrap(true);
    grid->addWidget(vat, 3, 0, 1, 2, Qt::AlignTop);
    cart->setVatLabel(vat);
    return grid;
}

QVBoxLayout* KXOrderDisplayFactory::createButtons(QWidget* parent)
{
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    KXOrderDisplayController* cart = controller();

    auto* order = new QPushButton(tr("Weiter zur Kasse", "PUSHBUTTON"), parent);
    KXSquish::setObjectName(order, QStringLiteral("NextButton"));
    order->setProperty("cssstyle", QStringLiteral("1stLevelPushButton"));
    // The slot is overloaded, so QOverload<> picks the version without arguments; the plain
    // address would be ambiguous. The checked flag that clicked carries is dropped.
    QObject::connect(order, &QPushButton::clicked, cart,
                     QOverload<>::of(&KXOrderDisplayController::startWizardAndRaiseHomePageIfSuccess));
    cart->setWizardButton(order);
    layout->addWidget(order);

    QPushButton* addProduct =
        createLinkButton(tr("Produkt hinzufügen", "PUSHBUTTON"), QStringLiteral("AddProductButton"), parent);
    QObject::connect(addProduct, &QPushButton::clicked, KXApplicationController::instance(),
                     &KXApplicationController::raiseWelcomePage);
    layout->addWidget(addProduct);

    // The mode is read once, while the page is built. A later change has no effect on a page that
    // already exists.
    if (KXBasisSettings::instance()->runsInMasterMode()) {
        auto* turbo = new QPushButton(tr("Turbo-Bestellung", "PUSHBUTTON"), parent);
        turbo->setProperty("cssstyle", QStringLiteral("2ndLevelPushButton"));
        QObject::connect(turbo, &QPushButton::clicked, cart, &KXOrderDisplayController::startTurboOrder);
        layout->addWidget(turbo);
    }
    return layout;
}
