// The schema migration of the reception's supplies lines: whether an article's notes go into a
// document as note lines under it ("SI", "1", "-1", "TRUE", "VERDADERO" in any case: yes).
#include "schema/migraciones.h"

namespace Esquema::Sql {

QString notasComoLineas()
{
    return QStringLiteral("ALTER TABLE V_MA_ARTICULOS ADD InsertaObserv varchar(10) NULL");
}

} // namespace Esquema::Sql
