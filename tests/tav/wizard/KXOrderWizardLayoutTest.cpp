// The order wizard as a person scrolls and steps through it: the wheel
// over a form scrolls it and changes no choice, the step line marks the
// step shown, the shipment step ends with what it shows.
#include "KXOrderPathFixture.h"

#include "KXCustomer.h"
#include "KXOrderWizardScreen.h"
#include "KXWizardStatusWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>

namespace {
class WizardLayout : public OrderPathAgainstLoopbackServer
{
protected:
    void TearDown() override
    {
        if (wizard)
            wizard->hide();
        OrderPathAgainstLoopbackServer::TearDown();
    }
    // One notch of the wheel down over the widget's middle, delivered as
    // the window system would (to the widget under the mouse, then on).
    static void wheelDownOver(QWidget* widget)
    {
        const QPoint inside = widget->rect().center();
        QWheelEvent wheel(inside, widget->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // As from the window system: a wheel may give the focus first and
        // travels on to the parents when not taken (sendEvent would do
        // neither).
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(widget, &wheel);
    }
    // The how manyth-step marks of the step line and how each is drawn.
    QStringList marks() const
    {
        QStringList states;
        for (const QLabel* mark : wizard->statusWidget()->findChildren<QLabel*>())
            states << mark->text() + QLatin1Char(':') + mark->property("wizardstep").toString();
        return states;
    }
};
}

// The salutation of the registration form keeps its value under the wheel
// until it is clicked into; the wheel scrolls the form instead.
TEST_F(WizardLayout, TheWheelOverAComboBoxScrollsTheFormUntilTheBoxHasTheFocus)
{
    createWizard(0, 1);
    wizard->setWantsToRegister(true);
    wizard->resize(800, 400);
    wizard->show();
    QWidget* page = screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenRegistration"))->widget();
    wizard->showPage(page);
    QApplication::processEvents();
    auto* salutation =
        qobject_cast<QComboBox*>(KXCustomer::findWidget(page, KXCustomerFieldType(30), KXCustomerFieldType::Editor));
    ASSERT_NE(salutation, nullptr);
    ASSERT_GT(salutation->count(), 1);
    salutation->setCurrentIndex(0);
    auto* scroll = qobject_cast<QScrollArea*>(page);
    ASSERT_NE(scroll, nullptr);
    const int scrolled = scroll->verticalScrollBar()->value();

    wheelDownOver(salutation);

    EXPECT_EQ(salutation->currentIndex(), 0);
    EXPECT_FALSE(salutation->hasFocus());
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), scrolled) << "the form is taller than the window";
    EXPECT_GT(scroll->verticalScrollBar()->value(), scrolled) << "the form scrolls";

    salutation->setFocus();
    wheelDownOver(salutation);

    EXPECT_EQ(salutation->currentIndex(), 1);
}

// "1 2 3 4 5": the step of the page shown is marked, one at a time, also
// after stepping back.
TEST_F(WizardLayout, TheStepLineMarksTheStepShown)
{
    logIn();
    show(QStringLiteral("KXOrderWizardScreenBillingAddress"));
    EXPECT_EQ(marks().size(), 5);
    EXPECT_EQ(marks().filter(QStringLiteral(":current")), QStringList{"2:current"});

    show(QStringLiteral("KXOrderWizardScreenPayment"));
    EXPECT_EQ(marks().filter(QStringLiteral(":current")), QStringList{"3:current"});

    wizard->back();
    EXPECT_EQ(marks().filter(QStringLiteral(":current")), QStringList{"2:current"});
}

// Scrolled to its end, the shipment step ends with its last choice, not
// with an empty stretch kept for a hidden part.
TEST_F(WizardLayout, TheShipmentStepEndsWithWhatItShows)
{
    logIn();
    wizard->resize(1100, 500);
    wizard->show();
    KXOrderWizardScreen* shipment = show(QStringLiteral("KXOrderWizardScreenShipmentMethod"));
    QApplication::processEvents();
    auto* scroll = qobject_cast<QScrollArea*>(shipment->widget());
    ASSERT_NE(scroll, nullptr);
    QWidget* content = scroll->widget();
    // The lowest of what is drawn: visible widgets without visible parts.
    int lowest = 0;
    for (const QWidget* child : content->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(content) || child->height() <= 0)
            continue;
        const QList<QWidget*> parts = child->findChildren<QWidget*>();
        if (std::any_of(parts.begin(), parts.end(), [child](const QWidget* part) { return part->isVisibleTo(child); }))
            continue;
        lowest = qMax(lowest, child->mapTo(content, QPoint(0, child->height())).y());
    }
    ASSERT_GT(lowest, 0);

    // What the page asks room for: its visible parts and its margins.
    EXPECT_LE(content->minimumSizeHint().height(), lowest + 40)
        << "the screen asks for " << content->minimumSizeHint().height() << " pixels, shows " << lowest;
}
