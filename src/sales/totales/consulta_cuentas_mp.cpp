// The payment-means accounts' pick list by user.

#include "sales/totales/consulta_cuentas_mp.h"

#include "db/db_dll.h"
#include "lookup/lib_clscons3.h"
#include "platform/estado_global.h"
#include "util/globales.h"
#include <utility>

namespace ModGlobal {

namespace {

// Another list in place of this module's (tests); put back to none with the rest of the state.
KD_GLOBAL(ConsultaCuentasMP, g_consultaInstalada);

} // namespace

QString ConsultaCuentasMedioDePagoPropia()
{
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    QString sql = QStringLiteral("SELECT Cuenta FROM MA_CUENTAS_USUARIOS WHERE GrupoUser = ?");
    db.AbrirRecordsetConParametros(sql, rs, {Valor(gUsuarioLogeado)});
    // One row for the user is enough to restrict the list to the accounts named there; no rows
    // means no restriction.
    const bool restringido = rs.State() != ADODB::adStateClosed && !rs.Eof();
    db.CierraRecordset(rs);

    Lib_ClsCons3 &c = gLib_ClsCons3();
    // Names the column whose value the search hands back, so both queries below must select
    // CodigoOpcional.
    c.CampoDevuelto = QStringLiteral("CodigoOpcional");
    QString consulta;
    if (!restringido)
        consulta = QStringLiteral("SELECT Descripcion, CodigoOpcional, Codigo FROM MA_CUENTAS WHERE NOT "
                                  "MedioDePago IS NULL AND MedioDePago <> '' ORDER BY Descripcion, "
                                  "CodigoOpcional");
    else
        consulta = QStringLiteral("SELECT MA_CUENTAS.DESCRIPCION, MA_CUENTAS.CodigoOpcional, "
                                  "MA_CUENTAS_USUARIOS.Cuenta, MA_CUENTAS_USUARIOS.GrupoUser, "
                                  "MA_CUENTAS.MedioDePago FROM MA_CUENTAS_USUARIOS INNER JOIN MA_CUENTAS ON "
                                  "MA_CUENTAS_USUARIOS.Cuenta = MA_CUENTAS.CODIGO WHERE "
                                  "MA_CUENTAS_USUARIOS.GrupoUser = ? AND NOT MA_CUENTAS.MedioDePago IS NULL");
    // Only the restricted query has a placeholder, so the user key is bound only for that one; the
    // other text takes no parameters.
    if (restringido)
        c.Parametros = {Valor(gUsuarioLogeado)};
    QString busqueda, where;
    c.ConsultaSearch(consulta, c.CmpsDevueltos, QString(), busqueda, where, QString(), false, QString());
    return c.ValorDevuelto.textoNoNulo();
}

QString ConsultaCuentasMedioDePago()
{
    // An empty function counts as none installed. The installed list is called through the
    // reference and its answer returned as it is, without applying the user's restriction here.
    if (const ConsultaCuentasMP &f = g_consultaInstalada)
        return f();
    return ConsultaCuentasMedioDePagoPropia();
}

ConsultaCuentasMP fijarConsultaCuentasMedioDePago(ConsultaCuentasMP consulta)
{
    // Stores the new list and hands back the old one in one step, so a caller can keep the result
    // and put it back afterwards.
    return std::exchange(g_consultaInstalada, std::move(consulta));
}

} // namespace ModGlobal
