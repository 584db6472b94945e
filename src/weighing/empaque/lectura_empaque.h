#pragma once
// The packing station's reads on the main connection, shared by the station's files: the recordset of
// a statement with bound values, and a column's text (NULL as "").
//
//   auto rs = Empaque::lectura::leer(QStringLiteral("SELECT KG FROM V_MV_TROPA_EMPAQUE WHERE ID = ?"),
//                                    {Valor(7)});
//   QString kg = Empaque::lectura::texto(rs, "KG");

#include "db/db_dll.h"
#include "platform/ado/ado.h"
#include "platform/valor.h"

#include <QList>
#include <QString>

#include <memory>

namespace Empaque::lectura {

inline std::shared_ptr<ADODB::Recordset> leer(const QString &sql, const QList<Valor> &valores = {})
{
    return gDB_Dll().gCnn().Execute(sql, valores);
}

inline QString texto(const std::shared_ptr<ADODB::Recordset> &rs, const char *campo)
{
    return rs->Fields(QString::fromLatin1(campo)).Value().textoNoNulo();
}

} // namespace Empaque::lectura
