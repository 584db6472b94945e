// The delivery runs of the sales form: the trip typed in the header and the delivery note of the
// applied-document fields.

#include "document/pendientes/repartos.h"

#include "db/db_dll.h"
#include "document/numeracion/ast.h"
#include "document/pendientes/tbrcargacpte.h"
#include "platform/ado/ado.h"
#include "platform/valor.h"

#include <limits>

namespace Repartos {

namespace {

// The trip text as a run number: a whole number in the range of the form's run number.
std::optional<std::int16_t> numeroDeReparto(const QString &texto)
{
    bool ok = false;
    const int n = texto.toInt(&ok);
    if (!ok || n < std::numeric_limits<std::int16_t>::min() || n > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return std::int16_t(n);
}

// A trip of type "VJ" with that key that is not annulled.
bool viajeVigente(const QString &clave)
{
    QString sql =
        QStringLiteral("SELECT IDCOMPROBANTE FROM MV_VIAJES WHERE IDCOMPROBANTE = ? AND (ANULADO IS "
                       "NULL or ANULADO=0) AND TC='VJ'");
    ADODB::Recordset rs;
    DB_Dll &db = gDB_Dll();
    db.AbrirRecordsetConParametros(sql, rs, {Valor(clave)});
    const bool hay = !rs.Eof();
    db.CierraRecordset(rs);
    return hay;
}

} // namespace

bool ValidaReparto(const QString &Campo, QString &Mensaje, bool &lHayError, std::int16_t &IdReparto)
{
    lHayError = false;
    const QString texto = Campo.trimmed();
    if (texto.isEmpty())
        return true;
    // A trip key counts as one with blanks around it; any other text must be a whole number.
    std::optional<std::int16_t> numero;
    if (texto.size() != 13)
        numero = numeroDeReparto(texto);
    if ((texto.size() == 13 || numero) && viajeVigente(texto)) {
        IdReparto = numero.value_or(0);
        return true;
    }
    lHayError = true;
    Mensaje = MensajeRepartoInvalido;
    return false;
}

bool RepartoPorRemito(AnfitrionCargaCpte &anfitrion)
{
    const QString clave = anfitrion.Campo(QStringLiteral("ap_sucursal")) +
                          anfitrion.Campo(QStringLiteral("ap_numero")) +
                          anfitrion.Campo(QStringLiteral("ap_letra"));
    ADODB::Recordset rs;
    bool enReparto = false;
    if (ast::ExisteComprobante(QStringLiteral("RM"), clave, &rs)) {
        const Valor v = rs.Fields(QStringLiteral("IdReparto")).Value();
        if (!v.esNull() && !v.esEmpty()) {
            const double n = Valor::Val(v.texto());
            enReparto = n == -1 || n == -2;
        }
    }
    gDB_Dll().CierraRecordset(rs);
    return enReparto;
}

} // namespace Repartos
