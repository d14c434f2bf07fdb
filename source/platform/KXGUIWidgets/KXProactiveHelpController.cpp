/*
 * Turns an advice number into a text, shows it as a tip over the active window, and keeps track of
 * the tour scenario started last. The slots for the editor's actions call showTourTip, which takes
 * the text from adviceText, hands it to a KXProactiveHelpTip and reports it through showAdvice.
 * What the situation adds has to come in beforehand through updatePlaceHolderText. Tips and
 * scenarios are separate, except that closing a scenario also hides the tip.
 */
#include "KXProactiveHelpController.h"

#include "KXProActiveHelpSettings.h"
#include "KXProactiveHelpTip.h"

#include <QApplication>
#include <QCoreApplication>

void KXProactiveHelpController::updatePlaceHolderText(int advice, const QString& placeHolder, const QString& text)
{
    myPlaceHolderTexts.insert(qMakePair(advice, placeHolder), text);
}

QString KXProactiveHelpController::placeHolderText(int advice, const QString& placeHolder) const
{
    return myPlaceHolderTexts.value(qMakePair(advice, placeHolder));
}

void KXProactiveHelpController::startScenario(int scenarioType, int helpType, double version, bool)
{
    // A scenario still running is replaced without closed being emitted.
    myRunningScenario = scenarioType;
    ++myScenariosStarted;
    emit scenarioStarted(scenarioType, helpType, version);
}

void KXProactiveHelpController::resetPendingAdvicesAndClose()
{
    hideTourTip();
    // The tip is hidden in either case, but closed goes out only when a tour was running, so a
    // second call emits nothing.
    if (myRunningScenario == 0)
        return;
    myRunningScenario = 0;
    emit closed();
}

void KXProactiveHelpController::showAdvice(const QVariant& advice)
{
    myLastAdvice = advice;
    emit adviceShown(advice);
}

QString KXProactiveHelpController::adviceText(int advice) const
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("KXProactiveHelpController", text); };
    QString text;
    switch (advice) {
    case ADVICE_AREA_ACTION:
        text = tr("Tipp: Jeden Schritt nehmen Sie mit Strg+Z zurück.");
        break;
    case ADVICE_FOTOS_DROPPED_OFF_AREA:
        text = tr("Tipp: Ein Foto, das Sie auf ein leeres Fotofeld ziehen, füllt es; neben den Feldern "
                  "entsteht ein neues.");
        break;
    case ADVICE_GEO_MAPS:
        text = tr("Tipp: Dieses Foto wurde bei ####GEO_COORDS#### aufgenommen. Eine Landkarte zeigt, wo.");
        break;
    case ADVICE_DECORATIONS:
        text = tr("Tipp: Rahmen, Schatten, Ecken und Transparenz des Fotos stellen Sie rechts in den Details ein.");
        break;
    case ADVICE_STYLE_DECORATIONS:
        text = tr("Tipp: Das Design dieser Seite gibt dem Foto einen eigenen Rahmen; rechts in den Details "
                  "können Sie ihn ändern.");
        break;
    default:
        return QString();
    }
    // The key is replaced literally, so it has to be the whole marker, hashes included. An empty
    // text leaves the marker standing, and showTourTip then refuses the advice.
    for (auto it = myPlaceHolderTexts.cbegin(); it != myPlaceHolderTexts.cend(); ++it) {
        if (it.key().first == advice && !it.value().isEmpty())
            text.replace(it.key().second, it.value());
    }
    return text;
}

bool KXProactiveHelpController::showTourTip(int advice)
{
    const QString text = adviceText(advice);
    // An advice whose placeholder waits for its text is not shown yet.
    if (text.isEmpty() || text.contains(QLatin1String("####")) || myShownAdvices.contains(advice)
        || KXProActiveHelpSettings::instance()->showContextSensitiveHelp().value() == 2)
        return false;
    QWidget* window = QApplication::activeWindow();
    if (!window)
        return false;
    // Marked only now, so that an attempt without an active window does not use up the advice's
    // one showing.
    myShownAdvices.insert(advice);
    // The tip is a child of its window, so another active window needs a new one. If a window was
    // deleted together with its tip, the QPointer is null here.
    if (!myTip || myTip->parentWidget() != window) {
        delete myTip;
        myTip = new KXProactiveHelpTip(window);
    }
    myTip->showText(text);
    showAdvice(advice);
    return true;
}

QString KXProactiveHelpController::shownTip() const
{
    return myTip && myTip->isVisible() ? myTip->text() : QString();
}

void KXProactiveHelpController::hideTourTip()
{
    if (myTip)
        myTip->hide();
}
