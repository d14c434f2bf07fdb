#include "KXRequestEditor.h"

KXFoto KXRequestEditor::warnVideosToLong(const KXFotoList& fotos)
{
    const KXFotoList videos = fotos.filterVideos(true);
    if (videos.isEmpty())
        return KXFoto();
    const bool editNow = yesNoQuestion(
        hintString(),
        tr("Videos werden im Produkt als QR-Code gedruckt, der nur die ersten Sekunden des Videos zeigt. Möchten Sie "
           "den Ausschnitt von „%1“ jetzt festlegen?")
            .arg(videos.first().fileName()),
        QString(), true, QStringLiteral("DlgVideosToLong"));
    return editNow ? videos.first() : KXFoto();
}

void KXRequestEditor::warnToManyFotosInDropEvent(int limit, const KXFotoList& fotos)
{
    warning(attentionString(),
            tr("Sie haben %1 Fotos auf die Seite gezogen. Auf einer Seite dieser Größe lassen sich höchstens %2 Fotos "
               "sinnvoll anordnen. Bitte ziehen Sie weniger Fotos auf die Seite.")
                .arg(fotos.size())
                .arg(limit),
            QString(), nullptr, QStringLiteral("DlgToManyFotosInDropEvent"));
}

void KXRequestEditor::warnDeleteQRCode(bool singleArea)
{
    const QString text = singleArea
        ? tr("Sie löschen den einzigen QR-Code dieses Videos. Das Video ist im Produkt danach nicht mehr abrufbar.")
        : tr("Sie löschen die einzigen QR-Codes dieser Videos. Die Videos sind im Produkt danach nicht mehr abrufbar.");
    warning(hintString(), text, QString(), nullptr, QStringLiteral("DlgDeleteQRCode"));
}
