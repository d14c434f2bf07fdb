#pragma once

#include <QString>

// Element and attribute names of the cart file "shopcart.vbk":
//   <shopcart version="2.0" programversion="7.2.0" count="2"
//             papertype-standardfotos="glossy" bordercolor-standardfotos="#ffffff">
//     <foto path=".." croptype=".." optimize="true" count="1" orderitemid="3"
//           datetimeadded=".." bundledProjectId="" articleid="5001"/>
//     <printfun savefile=".." productname=".." iconFile=".." count="1" orderitemid="4"
//               datetimeadded=".." bundledProjectId=".." articleid="1001">
//       <addon articleid=".." variants=".."/>
//     </printfun>
//     <shippinggroup id="2" requestkey=".." orderid="..">
//       <declared orderitemid="3" articleid="5001" count="1" fingerprint=".." description=".."/>
//     </shippinggroup>
//   </shopcart>
// A "shippinggroup" element (after the positions, not counted) keeps the
// declaration of a group's order that was not finished: its request key
// and, once the server answered, its order id and what it held
// (KXCartFileGroups, KXDeclaredContent).
namespace KXCartFileNames {
inline QString shopcart() { return QStringLiteral("shopcart"); }
inline QString version() { return QStringLiteral("version"); }
inline QString version20() { return QStringLiteral("2.0"); }
inline QString programVersion() { return QStringLiteral("programversion"); }
inline QString count() { return QStringLiteral("count"); }
inline QString foto() { return QStringLiteral("foto"); }
inline QString path() { return QStringLiteral("path"); }
inline QString cropType() { return QStringLiteral("croptype"); }
inline QString optimize() { return QStringLiteral("optimize"); }
inline QString paperType() { return QStringLiteral("papertype"); }
inline QString borderColor() { return QStringLiteral("bordercolor"); }
inline QString printFun() { return QStringLiteral("printfun"); }
inline QString saveFile() { return QStringLiteral("savefile"); }
inline QString productName() { return QStringLiteral("productname"); }
inline QString iconFile() { return QStringLiteral("iconFile"); }
inline QString orderItemId() { return QStringLiteral("orderitemid"); }
inline QString dateTimeAdded() { return QStringLiteral("datetimeadded"); }
inline QString bundledProjectId() { return QStringLiteral("bundledProjectId"); }
inline QString articleId() { return QStringLiteral("articleid"); }
inline QString shippingGroup() { return QStringLiteral("shippinggroup"); }
inline QString shippingGroupId() { return QStringLiteral("id"); }
inline QString requestKey() { return QStringLiteral("requestkey"); }
inline QString orderId() { return QStringLiteral("orderid"); }
}
