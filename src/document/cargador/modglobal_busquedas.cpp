// The article and account lookups by code.

#include "document/cargador/modglobal_busquedas.h"

#include "db/db_dll.h"
#include "platform/dialogos.h"
#include "startup/carga_configuracion.h"
#include "util/soporte.h"

namespace {

// The running program is one of the sales programs.
bool esProgramaVentas()
{
    const QString programa = ToziJix2::NombreEjecutable();
    for (const QString &n : ModGlobal::programasVentas())
        if (programa.compare(n.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

namespace ModGlobal {

bool ReglaUnidadNegocioAplica(const QString &tipo)
{
    if (!ModGlobal::gRazonSocialPorUneg || !esProgramaVentas())
        return false;
    for (const char *excluido : {"FP", "NCFP", "NP"})
        if (tipo.trimmed().compare(QLatin1String(excluido), Qt::CaseInsensitive) == 0)
            return false;
    return true;
}

} // namespace ModGlobal

namespace {

// The code without its trailing blanks: the database compares codes without them.
QString sinBlancosFinales(const QString &codigo)
{
    qsizetype n = codigo.size();
    while (n > 0 && codigo[n - 1] == u' ')
        --n;
    return codigo.left(n);
}

} // namespace

namespace ModGlobal {

bool BuscaArticuloPorCodigo(const QString &Codigo, ADODB::Recordset &Rs, bool, bool, const QString &,
                            const QString &, const QString &, const QString &, double *, Moneda *,
                            const QString &, const QString &TipoComprobante, std::int16_t *UnidadNegocio)
{
    DB_Dll &db = gDB_Dll();
    QString sql = QStringLiteral("SELECT * FROM V_MA_ARTICULOS  with(nolock)  WHERE IDARTICULO = ") +
                  DB_Dll::SQLValue(Valor(Codigo));
    db.AbrirRecordset(sql, Rs);
    if (Rs.Eof())
        return false;
    if (!ReglaUnidadNegocioAplica(TipoComprobante))
        return true;
    const QString unidad =
        ToziJix2::ValorNoNulo(Rs.Fields(QStringLiteral("idTipo")).Value()).texto().trimmed();
    if (unidad.compare(gUnidadNegocio.trimmed(), Qt::CaseInsensitive) == 0)
        return true;
    const std::int16_t bandera = UnidadNegocio ? *UnidadNegocio : 0;
    if (bandera == 0) {
        Dialogos::MsgBox(
            QStringLiteral("Este articulo pertenece a una unidad de negocio distinta a la seleccionada"),
            vbOKOnly);
        return false;
    }
    if (bandera == 1)
        *UnidadNegocio = 2;
    return true;
}

bool ExisteCuenta(const QString &Codigo, ADODB::Recordset &Rs, bool SoloLectura, bool PorCodigoOpcional)
{
    DB_Dll &db = gDB_Dll();
    QString sql = QStringLiteral("SELECT * FROM MA_CUENTAS  with(nolock)  WHERE ") +
                  (PorCodigoOpcional ? QStringLiteral("CodigoOpcional") : QStringLiteral("Codigo")) +
                  QStringLiteral(" = ") + DB_Dll::SQLValue(Valor(sinBlancosFinales(Codigo)));
    if (SoloLectura)
        db.AbrirRecordset(sql, Rs);
    else
        db.AbrirRecordset(sql, Rs, nullptr, ADODB::adOpenKeyset, ADODB::adLockOptimistic);
    // A short code that no account carries may be an account's code itself.
    if (Rs.Eof() && PorCodigoOpcional)
        return ExisteCuenta(Codigo, Rs, SoloLectura, false);
    return !Rs.Eof();
}

} // namespace ModGlobal
