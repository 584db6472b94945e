// Module ast: the accounting equivalent of a document type.

#include "document/ast_equivalencia.h"

#include "startup/configuracion.h"

namespace ast {

QString ObtieneEquivalenciaContable(const QString &TC)
{
    const QString tc = TC.trimmed().toUpper();
    for (const char *conEquivalencia : {"FC", "NC", "ND", "CB", "CBCT"})
        if (tc == QLatin1String(conEquivalencia))
            return ModGlobal::Cfg(QStringLiteral("EQU_") + tc).trimmed();
    return TC.trimmed();
}

} // namespace ast
