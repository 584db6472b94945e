#include "document/servicios/tipos_documento.h"

#include "db/db_dll.h"

namespace ModGlobal {

bool EsTipoDocumentoCuit(const QString &Codigo)
{
    const QString descripcion = gDB_Dll()
                                    .DatosTabla(QStringLiteral("TA_TIPODOCUMENTO"), Codigo,
                                                QStringLiteral("Descripcion"), QStringLiteral("Codigo"))
                                    .textoNoNulo()
                                    .toUpper()
                                    .trimmed();
    static const QStringList cuit = {QStringLiteral("CUIT."),    QStringLiteral("CUIT"),
                                     QStringLiteral("C.U.I.T."), QStringLiteral("C.U.I.T"),
                                     QStringLiteral("CUIL."),    QStringLiteral("CUIL"),
                                     QStringLiteral("C.U.I.L."), QStringLiteral("C.U.I.L")};
    return cuit.contains(descripcion);
}

} // namespace ModGlobal
