// Module ast: the tax and discount accounts of a sales or purchase document's entry.

#include "document/contabilidad/ast_cuentasiva.h"

#include "document/servicios/clscmncptes_interno.h"

#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "startup/configuracion.h"

#include <initializer_list>
#include <map>
#include <optional>

namespace {

// Fills the caller's strings with the ledger accounts for tax, withholding and discount amounts.
// The sales and purchase routines empty their outputs, then fill them from the motive row, the
// default row of TA_CUENTASIVA and the settings; the third routine uses the last two sources.
// siEnBlanco keeps an account already found, so the order of its calls is the order of precedence.
// Reads run as steps of an error trap, and abandoning the read of a row ends the routine at once.
bool enBlanco(const QString &v)
{
    return v.trimmed().isEmpty();
}

// Fills the account when it is still blank.
void siEnBlanco(QString &cuenta, const QString &valor)
{
    // The value may be blank itself; the account then stays open for the next call in line.
    if (enBlanco(cuenta))
        cuenta = valor;
}

// The columns of the first row of a query, each a null-safe text without its outer blanks; nullopt
// when the query gives no row. A column the table does not have is an error.
class Fila {
public:
    QString operator[](const char *columna) const
    {
        // A name that primeraFila was not asked for reads as empty text, with no error, so a
        // column used through this operator must also stand in the list given to the read, spelled
        // the same.
        const auto i = valores.find(QLatin1String(columna));
        return i == valores.end() ? QString() : i->second;
    }
    std::map<QString, QString> valores;
};
std::optional<Fila> primeraFila(DB_Dll &db, ADODB::Sentencia consulta,
                                std::initializer_list<const char *> columnas)
{
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(consulta.texto, rs, consulta.valores);
    std::optional<Fila> fila;
    try {
        if (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
            fila.emplace();
            for (const char *c : columnas) {
                const QString nombre = QLatin1String(c);
                fila->valores[nombre] =
                    ToziJix2::ValorNoNulo(rs.Fields(nombre).Value()).textoNoNulo().trimmed();
            }
        }
    } catch (...) {
        // Closed before the error goes on, so that a column that cannot be read leaves no
        // recordset open and the caller's trap still sees the failure.
        db.CierraRecordset(rs);
        throw;
    }
    db.CierraRecordset(rs);
    return fila;
}

// The error trap of the two routines: failed steps go to the data layer's error dialog under the
// routine's name, with its own buttons.
ModGlobal::TrampaErrores trampaCuentasIva(const QString &rutina, DB_Dll &db)
{
    ModGlobal::TrampaErrores t(rutina, [&db](const ErrorVB &e, const std::optional<QString> &r) {
        return int(db.TratamientoErrores(e, std::nullopt, r));
    });
    t.transaccionAbierta(db.gCnn());
    return t;
}

// The read of the table's motive row: its key is the motive and the condition, right-aligned in
// four characters.
ADODB::Sentencia filaMotivo(const char *tabla, const char *columnaMotivo, const QString &IdMotivo,
                            std::int16_t CondicionIva)
{
    // Table and column names cannot be bound, so they are joined into the text and come from
    // literals in the callers below; motive and condition are bound. Motive "1" with condition 5
    // looks for "   1" and "   5".
    return {QStringLiteral("SELECT * FROM ") + QLatin1String(tabla) +
                QStringLiteral(" with(nolock)  WHERE ") + QLatin1String(columnaMotivo) +
                QStringLiteral(" = ? AND CONDIVA = ?"),
            {Valor(ToziJix2::CodigoFormateado(IdMotivo.trimmed(), 4)),
             Valor(ToziJix2::CodigoFormateado(QString::number(CondicionIva), 4))}};
}

// Has no filter; primeraFila takes the first row. It also takes the statement by value, so this
// shared constant is not changed by a read.
const ADODB::Sentencia SqlCuentasIva{QStringLiteral("SELECT * FROM TA_CUENTASIVA with(nolock)  "), {}};

} // namespace

namespace ast {

void CuentaIVADF(std::int16_t CondicionIva, QString &CuentaIva, QString &CuentaIva2, QString &CuentaPercIva,
                 QString &CuentaPercIB, QString &CuentaImpInterno, QString &CuentaDescuento,
                 const QString &IdMotivo, QString &CuentaImpITC, DB_Dll &db)
{
    // siEnBlanco keeps what it finds, so text left over from an earlier call would otherwise pass
    // for a configured account.
    for (QString *c : {&CuentaIva, &CuentaIva2, &CuentaPercIva, &CuentaPercIB, &CuentaImpInterno,
                       &CuentaDescuento, &CuentaImpITC})
        c->clear();
    ModGlobal::TrampaErrores t = trampaCuentasIva(QStringLiteral("CuentaIVADF"), db);

    if (!enBlanco(IdMotivo)) {
        t.paso([&] {
            const auto m =
                primeraFila(db, filaMotivo("V_TA_INPUT_VADOZA", "IDMOTIVOVTA", IdMotivo, CondicionIva),
                            {"DFI_IVARI", "DFI_IVARNI", "V_DFI_PERCIVA", "V_DFI_PERCIB", "V_DFI_IMPINT",
                             "V_DFI_IMPITC", "V_DFI_DESCUENTO"});
            // Leaves the step, not the routine: without a motive row the default row is still
            // read.
            if (!m)
                return;
            const Fila &r = *m;
            // This layer picks one column by condition and leaves CuentaIva2 empty; that account
            // comes from DFI_IVAREC of the default row.
            CuentaIva = CondicionIva == 2 || CondicionIva == 6 ? r["DFI_IVARNI"] : r["DFI_IVARI"];
            CuentaPercIva = r["V_DFI_PERCIVA"];
            CuentaPercIB = r["V_DFI_PERCIB"];
            CuentaImpInterno = r["V_DFI_IMPINT"];
            CuentaImpITC = r["V_DFI_IMPITC"];
            CuentaDescuento = r["V_DFI_DESCUENTO"];
        });
        if (t.abandonada())
            return;
    }

    std::optional<Fila> defecto;
    t.paso([&] {
        defecto =
            primeraFila(db, SqlCuentasIva,
                        {"DFI_IVARI", "DFI_IVARNI", "DFI_IVACF", "DFI_IVARM", "DFI_IVAREC", "V_DFI_PERCIVA",
                         "DFI_RETPERC", "V_DFI_PERCIB", "DFI_RETIBTOS", "V_DFI_IMPINT", "V_DFI_DESCUENTO"});
    });
    // Without a default row the routine ends here, so the settings further down are not consulted.
    if (t.abandonada() || !defecto)
        return;
    const Fila &r = *defecto;
    // Tried first for all conditions, so the switch matters when this column is blank. For
    // condition 5 without a motive account, DFI_IVARI "100" and DFI_IVARM "200" give "100"; with
    // DFI_IVARI blank the result is "200".
    siEnBlanco(CuentaIva, r["DFI_IVARI"]);
    switch (CondicionIva) {
    case 2:
    case 6:
        siEnBlanco(CuentaIva, r["DFI_IVARNI"]);
        break;
    case 3:
    case 4:
        siEnBlanco(CuentaIva, r["DFI_IVACF"]);
        break;
    case 5:
        siEnBlanco(CuentaIva, r["DFI_IVARM"]);
        break;
    default:
        break;
    }
    siEnBlanco(CuentaIva2, r["DFI_IVAREC"]);
    siEnBlanco(CuentaPercIva, r["V_DFI_PERCIVA"]);
    siEnBlanco(CuentaPercIva, r["DFI_RETPERC"]);
    siEnBlanco(CuentaPercIB, r["V_DFI_PERCIB"]);
    siEnBlanco(CuentaPercIB, r["DFI_RETIBTOS"]);
    siEnBlanco(CuentaImpInterno, r["V_DFI_IMPINT"]);
    if (enBlanco(CuentaImpInterno))
        t.paso([&] { CuentaImpInterno = ModGlobal::Cfg(QStringLiteral("CuentaImpuestoInterno")); });
    // Must follow the setting above: no default column is read for this account, so it takes the
    // internal-tax account, wherever that came from.
    siEnBlanco(CuentaImpITC, CuentaImpInterno);
    siEnBlanco(CuentaDescuento, r["V_DFI_DESCUENTO"]);
    if (enBlanco(CuentaDescuento))
        t.paso(
            [&] { CuentaDescuento = ModGlobal::Cfg(QStringLiteral("CuentaDesCuentosOtorgados")).trimmed(); });
}

void CuentaIVACF(std::int16_t CondicionIva, QString &CuentaIva, QString &CuentaIva2,
                 QString &CuentaImpInterno, QString &CuentaDescuento, QString &CuentaPercIva,
                 QString &CuentaPercIB, QString &CuentaPercGan, const QString &IdMotivo,
                 QString &CuentaImpITC, DB_Dll &db)
{
    for (QString *c : {&CuentaIva, &CuentaIva2, &CuentaImpInterno, &CuentaDescuento, &CuentaPercIva,
                       &CuentaPercIB, &CuentaPercGan, &CuentaImpITC})
        c->clear();
    ModGlobal::TrampaErrores t = trampaCuentasIva(QStringLiteral("CuentaIVACF"), db);

    if (!enBlanco(IdMotivo)) {
        t.paso([&] {
            const auto m =
                primeraFila(db, filaMotivo("V_TA_INPUT_COMPRAS", "IDMOTIVOCPRA", IdMotivo, CondicionIva),
                            {"CFI_IVARI", "CFI_IVARNI", "C_CFI_PERCIVA", "C_CFI_PERCIB", "C_CFI_PERCGAN",
                             "C_CFI_IMPINT", "C_CFI_IMPITC", "C_CFI_DESCUENTO"});
            if (!m)
                return;
            const Fila &r = *m;
            CuentaIva = r["CFI_IVARI"];
            CuentaIva2 = CondicionIva == 2 ? r["CFI_IVARNI"] : QString();
            CuentaPercIva = r["C_CFI_PERCIVA"];
            CuentaPercIB = r["C_CFI_PERCIB"];
            CuentaPercGan = r["C_CFI_PERCGAN"];
            CuentaImpInterno = r["C_CFI_IMPINT"];
            CuentaImpITC = r["C_CFI_IMPITC"];
            CuentaDescuento = r["C_CFI_DESCUENTO"];
        });
        if (t.abandonada())
            return;
    }

    std::optional<Fila> defecto;
    t.paso([&] {
        defecto = primeraFila(db, SqlCuentasIva,
                              {"CFI_IVARI", "CFI_IVARI1", "CFI_IVARI2", "CFI_IVARI3", "C_CFI_PERCIVA",
                               "C_CFI_PERCIB", "C_CFI_PERCGAN", "C_CFI_IMPINT", "C_CFI_DESCUENTO"});
    });
    if (t.abandonada() || !defecto)
        return;
    const Fila &r = *defecto;
    // Here the switch comes before the general CFI_IVARI fallback, the reverse of CuentaIVADF, so
    // the column chosen for the condition wins over it.
    switch (CondicionIva) {
    case 1:
    case 4:
    case 7:
        siEnBlanco(CuentaIva, r["CFI_IVARI"]);
        CuentaIva2.clear();
        break;
    case 2:
        siEnBlanco(CuentaIva, r["CFI_IVARI"]);
        siEnBlanco(CuentaIva2, r["CFI_IVARI1"]);
        break;
    case 3:
    case 6:
        siEnBlanco(CuentaIva, r["CFI_IVARI2"]);
        CuentaIva2.clear();
        break;
    case 5:
        siEnBlanco(CuentaIva, r["CFI_IVARI3"]);
        CuentaIva2.clear();
        break;
    default:
        break;
    }
    // Catches conditions outside 1 to 7 and those whose own column was blank: condition 3 with
    // CFI_IVARI2 blank ends with CFI_IVARI.
    siEnBlanco(CuentaIva, r["CFI_IVARI"]);
    siEnBlanco(CuentaPercIva, r["C_CFI_PERCIVA"]);
    siEnBlanco(CuentaPercIB, r["C_CFI_PERCIB"]);
    siEnBlanco(CuentaPercGan, r["C_CFI_PERCGAN"]);
    siEnBlanco(CuentaImpInterno, r["C_CFI_IMPINT"]);
    siEnBlanco(CuentaImpITC, CuentaImpInterno);
    siEnBlanco(CuentaDescuento, r["C_CFI_DESCUENTO"]);
    if (enBlanco(CuentaImpInterno))
        t.paso([&] { CuentaImpInterno = ModGlobal::Cfg(QStringLiteral("CuentaImpuestoInterno")); });
    // Repeated because the setting may just have filled the internal-tax account; at the first
    // call both could still be blank.
    siEnBlanco(CuentaImpITC, CuentaImpInterno);
    if (enBlanco(CuentaDescuento))
        t.paso([&] { CuentaDescuento = ModGlobal::Cfg(QStringLiteral("CuentaDesCuentosRecibidos")); });
}

void CuentasRetencionesCobrosPagos(QString &CuentaRetIva, QString &CuentaRetIB, QString &CuentaRetGan,
                                   QString &CuentaDescuento, bool EsCobro, DB_Dll &db)
{
    // The outputs are not emptied first, so after an abandoned read they still hold the caller's
    // values.
    ModGlobal::TrampaErrores t = trampaCuentasIva(QStringLiteral("CuentasRetencionesCobrosPagos"), db);
    const char *const iva = EsCobro ? "CB_RETIVA" : "PG_RETIVA";
    const char *const gan = EsCobro ? "CB_RETGAN" : "PG_RETGAN";
    const char *const ib = EsCobro ? "CB_RETIB" : "PG_RETIB";
    const char *const dto = EsCobro ? "CB_DESCUENTO" : "PG_DESCUENTO";
    std::optional<Fila> fila;
    t.paso([&] {
        // The fallback columns are read along with the kind's own, since conRespaldo looks them up
        // in this same row.
        fila =
            primeraFila(db, SqlCuentasIva, {iva, gan, ib, dto, "CFI_RETPERC", "CFI_RETIGAN", "CFI_RETIBTOS"});
    });
    if (t.abandonada())
        return;
    // Reached for an empty table and also after an ignored read failure, since both leave fila
    // without a value.
    if (!fila) {
        CuentaRetIva.clear();
        CuentaRetGan.clear();
        CuentaRetIB.clear();
        t.paso([&] { CuentaDescuento = ModGlobal::Cfg(QStringLiteral("CuentaDesCuentosObtenidos")); });
        return;
    }
    const Fila &r = *fila;
    const auto conRespaldo = [&r](const char *propia, const char *respaldo) {
        const QString v = r[propia];
        // isEmpty is enough here, because primeraFila has already trimmed the values. With
        // CB_RETIVA blank and CFI_RETPERC "300", a receipt gets "300".
        return v.isEmpty() ? r[respaldo] : v;
    };
    CuentaRetIva = conRespaldo(iva, "CFI_RETPERC");
    CuentaRetGan = conRespaldo(gan, "CFI_RETIGAN");
    CuentaRetIB = conRespaldo(ib, "CFI_RETIBTOS");
    CuentaDescuento = r[dto];
    // The discount has no fallback column in the row; its second source is a setting that depends
    // on the kind.
    if (enBlanco(CuentaDescuento))
        t.paso([&] {
            CuentaDescuento = ModGlobal::Cfg(EsCobro ? QStringLiteral("CuentaDesCuentosOtorgados")
                                                     : QStringLiteral("CuentaDesCuentosObtenidos"));
        });
}

} // namespace ast
