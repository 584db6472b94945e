/*
 * Looks up one TA_CONFIG_IMP_CPTE row in a chain of trapped steps that share rs and hallado. The
 * station key is completed first because the first query binds it. The second query runs only if
 * the first found nothing, and whichever row is then open in rs is copied to the outs.
 */
#include "document/servicios/impresora_comprobante.h"

#include "db/db_dll.h"
#include "platform/tozijix2.h"
#include "platform/valor.h"
#include "util/errores.h"

namespace ModGlobal {

namespace {

// The leading number of a null-safe text, rounded half to even.
std::int16_t enteroDeValor(const Valor &v)
{
    // "3 hojas" gives 3, "2.5" gives 2, and a null or a text with no leading number gives 0.
    return Valor(Valor::Val(ToziJix2::ValorNoNulo(v).textoNoNulo())).CInt();
}

} // namespace

QString ClaveEstacionImpresion()
{
    return ToziJix2::NombreMaquina() + QStringLiteral("|") + ToziJix2::UsuarioWindows();
}

void ObtieneImpresoraComprobante(const QString &TC, const QString &Letra, QString &Impresora,
                                 std::int16_t &CantCopias, std::int16_t &CantLineas, QString &DestinoDefault,
                                 QString &ClaveEstacion)
{
    Trampa t(QStringLiteral("ObtieneImpresoraComprobante"));
    t.transaccionAbierta(gDB_Dll().gCnn());
    ADODB::Recordset rs;
    bool hallado = false;
    t.paso([&] {
        if (ClaveEstacion.trimmed().isEmpty())
            ClaveEstacion = ClaveEstacionImpresion();
    });
    t.paso([&] {
        QString sql = QStringLiteral(
            "SELECT * FROM TA_CONFIG_IMP_CPTE  with(nolock)  WHERE TC = ? AND LETRA = ? AND USUARIO = ?");
        gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(TC), Valor(Letra), Valor(ClaveEstacion)});
        hallado = rs.State() == ADODB::adStateOpen && !rs.Eof();
    });
    t.paso([&] {
        if (hallado)
            return;
        // The first query may have left rs open without rows; it has to be closed before the same
        // recordset is opened again.
        if (rs.State() == ADODB::adStateOpen)
            rs.Close();
        QString sql = QStringLiteral(
            "SELECT * FROM TA_CONFIG_IMP_CPTE  with(nolock)  WHERE TC = ? AND LETRA = ? AND USUARIO IS NULL");
        gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(TC), Valor(Letra)});
        hallado = rs.State() == ADODB::adStateOpen && !rs.Eof();
        if (!hallado) {
            Impresora.clear();
            CantCopias = 0;
        }
    });
    // The outs are written one by one, so an error on a later column leaves the earlier ones
    // already changed.
    t.paso([&] {
        if (!hallado)
            return;
        Impresora =
            ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("impresora")).Value()).textoNoNulo().trimmed();
        CantCopias = enteroDeValor(rs.Fields(QStringLiteral("CantCopias")).Value());
        CantLineas = enteroDeValor(rs.Fields(QStringLiteral("CantLineas")).Value());
        DestinoDefault = ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("DestinoDefault")).Value())
                             .textoNoNulo()
                             .trimmed();
    });
    // Outside the steps, so the recordset is closed even after a step was abandoned.
    if (rs.State() == ADODB::adStateOpen)
        rs.Close();
}

} // namespace ModGlobal
