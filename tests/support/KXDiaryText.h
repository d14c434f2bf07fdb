#pragma once

#include <QString>

// Paragraphs of words of at least the given length, as a diary: the long
// text that breaks between words (one long word is the other kind).
inline QString diaryHtml(int characters)
{
    const QString day = QStringLiteral("Heute sind wir am Meer entlang gewandert, bis die Sonne hinter den Dünen "
                                       "verschwand. ")
                            .repeated(40);
    QString html;
    for (int d = 0; html.size() < characters; ++d)
        html += QStringLiteral("<p>Tag %1: ").arg(d) + day + QStringLiteral("</p>");
    return html;
}
