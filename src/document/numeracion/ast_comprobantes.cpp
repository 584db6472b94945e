// Lookups on stored sales documents: whether a document exists (leaving its header open for the
// caller) and the open balance of a document of an account. Both only read.

#include "document/numeracion/ast.h"

#include "db/db_dll.h"
#include "document/servicios/clscmncptes_interno.h"
#include "document/servicios/textos_documento.h"
#include "platform/trampa.h"
#include "platform/ui/dialogos.h"
#include "util/soporte.h"

namespace {

// The database object the balance queries go to: the point-of-sale server's while its connection
// is open, else the main one.
DB_Dll &baseDeSaldos()
{
    DB_Dll &tpv = gDB_DllServidorTPV();
    return tpv.gOpenFlag ? tpv : gDB_Dll();
}

// The balance of the first row of a balance query, 0 when it finds none (or was not opened).
Moneda saldoDe(ADODB::Sentencia consulta, ADODB::Recordset &rs)
{
    baseDeSaldos().AbrirRecordsetConParametros(consulta.texto, rs, consulta.valores);
    if (rs.State() == ADODB::adStateClosed || rs.Eof())
        return Moneda();
    return rs.Fields(QStringLiteral("Saldo")).Value().CCur();
}

using TextosDocumento::igual;

} // namespace

namespace ast {

bool ExisteComprobante(const QString &TC, const QString &IdComprobante, ADODB::Recordset *Cabecera)
{
    DB_Dll &db = gDB_Dll();
    ModGlobal::TrampaErrores t(QStringLiteral("ExisteComprobante"),
                               [](const ErrorVB &e, const std::optional<QString> &) {
                                   return Dialogos::MsgBox(e.Description, vbAbortRetryIgnore + vbCritical,
                                                           QStringLiteral("Aviso al Operador"));
                               });
    t.transaccionAbierta(db.gCnn());
    // The identifier goes in untrimmed: trailing blanks do not count in the comparison, leading
    // ones do.
    const QString sql =
        QStringLiteral("SELECT * FROM V_MV_CPTE with(nolock) WHERE tc = ? AND idcomprobante = ?");
    const QList<Valor> valores{Valor(TC), Valor(IdComprobante)};
    ADODB::Recordset propio;
    ADODB::Recordset &rs = Cabecera ? *Cabecera : propio;
    bool existe = false;
    t.paso([&] {
        if (rs.State() != ADODB::adStateClosed)
            rs.Close();
    });
    t.paso([&] { rs.Open(sql, db.gCnn(), valores, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly, -1); });
    t.paso([&] { existe = !rs.Eof(); });
    if (!Cabecera)
        t.paso([&] {
            if (propio.State() != ADODB::adStateClosed)
                propio.Close();
        });
    return existe;
}

Moneda ObtieneSaldoComprobante(const QString &Cuenta, const QString &TC, const QString &Sucursal,
                               const QString &Numero, const QString &Letra)
{
    const QString tc = ToziJix2::CodigoTipoComprobante(TC.trimmed());
    // The side of the type's first book row of the system.
    QString lado;
    {
        DB_Dll &db = gDB_Dll();
        ADODB::Recordset fila;
        QString sql = QStringLiteral("SELECT TOP 1 DebeHaber FROM V_TA_CPTE with(nolock)  WHERE "
                                     "LTRIM(RTRIM(CODIGO)) = ? AND CODIGO = ? AND SISTEMA = 'VADOZA'");
        db.AbrirRecordsetConParametros(sql, fila, {Valor(tc.trimmed()), Valor(tc)});
        if (fila.State() != ADODB::adStateClosed && !fila.Bof())
            lado = ToziJix2::ValorNoNulo(fila.Fields(QStringLiteral("DebeHaber")).Value())
                       .textoNoNulo()
                       .trimmed();
        db.CierraRecordset(fila);
    }

    const QString base =
        QStringLiteral("SELECT * FROM VE_CPTES_SALDOS_TODOS_UNEG WHERE Cuenta = ? AND TC = ? "
                       "AND SUCURSAL = ? AND NUMERO = ? AND LETRA = ?");
    // Form N: the trimmed point of sale, number and letter, any balance but 0.
    const ADODB::Sentencia formaN{base + QStringLiteral(" AND saldo <> 0"),
                                  {Valor(Cuenta.trimmed()), Valor(tc), Valor(Sucursal.trimmed()),
                                   Valor(Numero.trimmed()), Valor(Letra.trimmed())}};
    // Form P: the three as given, a positive balance only.
    const ADODB::Sentencia formaP{
        base + QStringLiteral(" AND saldo > 0"),
        {Valor(Cuenta.trimmed()), Valor(tc), Valor(Sucursal), Valor(Numero), Valor(Letra)}};

    ADODB::Recordset rs;
    Moneda saldo;
    if (igual(lado, "D")) {
        saldo = saldoDe(formaP, rs);
    } else if (igual(lado, "H")) {
        saldo = saldoDe(formaN, rs);
        if (saldo == Moneda() && (igual(TC, "CBCT") || igual(TC, "CBFP")))
            saldo = saldoDe(formaP, rs);
    } else {
        saldo = saldoDe(formaN, rs);
        if (saldo == Moneda())
            saldo = saldoDe(formaP, rs);
    }
    baseDeSaldos().CierraRecordset(rs);
    return saldo;
}

} // namespace ast
