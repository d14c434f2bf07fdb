#pragma once

#include <QDomDocument>
#include <QString>

class KXModel;

// Writes a product as a project file. The format is XML:
//   <product version="1" articleid=".." title=".." projectid=".." spotcolor=".."
//            spotcolortexts="0|1" variant="k=v;.." designelement=".." designcolor="..">
//     <addon priceclass=".." variants=".."/>
//     <scene><page type=".."><area type=".." x=".." y=".." width=".."
//       height=".." angle="..">content</area></page></scene>
//   </product>
// The file is written atomically: a failed save leaves the old file. A
// saved file is announced like a loaded one (recent projects).
class KXModelSaver
{
public:
    static QDomDocument toDocument(const KXModel& model);
    static bool save(const KXModel& model, const QString& path, QString* error = nullptr);
};
