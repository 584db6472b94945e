/*
 * Reads V_MA_MANTENIMIENTOS in two ways: SqlEquiposDeCuenta only hands out a statement for the
 * caller to bind and run, while BuscaEquipo runs its own query and copies the first row found into
 * an Equipo.
 */
#include "document/servicios/equipos.h"

#include "db/db_dll.h"

namespace Documento {

QString SqlEquiposDeCuenta()
{
    return QStringLiteral(
        "SELECT Codigo, Descripcion, Matricula, Modelo FROM V_MA_MANTENIMIENTOS WHERE CUENTA = ?");
}

std::optional<Equipo> BuscaEquipo(const QString &codigo)
{
    const QString buscado = codigo.trimmed();
    if (buscado.isEmpty())
        return std::nullopt;
    // The stored code is trimmed as well, so "EQ-0001" finds a row that holds it padded with
    // spaces.
    auto rs = gDB_Dll().gCnn().Execute(
        QStringLiteral("SELECT Codigo, Descripcion, Cuenta, Matricula, Modelo, Serie FROM "
                       "V_MA_MANTENIMIENTOS WHERE LTRIM(RTRIM(Codigo)) = ?"),
        {Valor(buscado)});
    if (!rs || rs->Eof())
        return std::nullopt;
    const auto texto = [&](const char *columna) {
        return rs->Fields(QString::fromLatin1(columna)).Value().textoNoNulo().trimmed();
    };
    return Equipo{texto("Codigo"),    texto("Descripcion"), texto("Cuenta"),
                  texto("Matricula"), texto("Modelo"),      texto("Serie")};
}

} // namespace Documento
