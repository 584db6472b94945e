/*
 * Splits "|" lists, joins the lots of a line that carry a quantity, and looks up a lot's customs
 * data. Both public list routines split through one helper, inside an error trap that hands
 * failures to the database object's handler. The dispatch lookup runs untrapped and changes its
 * two output texts only from the first row found.
 */
#include "document/stock/modglobal_despachos.h"

#include "db/db_dll.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"

#include <QStringList>

namespace ModGlobal {

namespace {

// The items of a "|" list as Cuenta_Series_Y_Lotes gives them.
QStringList itemsDeLista(const QString &lista)
{
    QStringList items{QString()};
    QString resto = lista.trimmed();
    if (resto.startsWith(u'|'))
        resto.remove(0, 1);
    while (!resto.isEmpty()) {
        const qsizetype barra = resto.indexOf(u'|');
        // The last element is the open slot: fill it, then open the next. "L1||L2" gives "L1", "",
        // "L2" and the empty slot left over.
        items.last() = (barra < 0 ? resto : resto.left(barra)).trimmed();
        items << QString();
        if (barra < 0)
            break;
        resto = resto.mid(barra + 1);
        if (resto.trimmed().isEmpty())
            break;
    }
    return items;
}

TrampaErrores trampaDeListas(const char *rutina)
{
    DB_Dll &db = gDB_Dll();
    return TrampaErrores(QString::fromLatin1(rutina),
                         [&db](const ErrorVB &e, const std::optional<QString> &r) {
                             return int(db.TratamientoErrores(e, std::nullopt, r));
                         });
}

} // namespace

void Cuenta_Series_Y_Lotes(const QString &Lista, QStringList &Items)
{
    // Set before the trapped step, so a failed split leaves one empty element and not the caller's
    // old items.
    Items = QStringList{QString()};
    TrampaErrores t = trampaDeListas("Cuenta_Series_Y_Lotes%");
    t.paso([&] { Items = itemsDeLista(Lista); });
}

QString Cuenta_Series_Lotes(QString &Lotes, const QString &Cantidades)
{
    TrampaErrores t = trampaDeListas("Cuenta_Series_Lotes");
    QString texto;
    const bool hecho = t.paso([&] {
        // Retry runs this step again from the top; without the clearing, lots joined before the
        // failure would appear twice.
        texto.clear();
        Lotes.remove(QChar(0xFF));
        const QStringList lotes = itemsDeLista(Lotes);
        const QStringList cantidades = itemsDeLista(Cantidades);
        // Stops at the shorter list: "|A|B|C|" with "|3|0|" gives "A ".
        for (qsizetype i = 0; i < lotes.size() && i < cantidades.size(); ++i) {
            const QString cantidad = ToziJix2::QuitaCaracteres(cantidades[i], QChar(0xFF));
            if (ToziJix2::TextoAImporte(cantidad) > Moneda())
                texto += lotes[i] + u' ';
        }
    });
    return hecho ? texto : QString();
}

void ObtieneDespachoLote(const QString &NroLote, QString &ControladoPor, QString &Origen)
{
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    QString sql = QStringLiteral(" select * from stk_despachos where ltrim(rtrim(NroLote)) = ?");
    db.AbrirRecordsetConParametros(sql, rs, {Valor(NroLote.trimmed())});
    if (rs.State() == ADODB::adStateOpen && !rs.Eof()) {
        const auto texto = [&rs](const char *campo) {
            return rs.Fields(QString::fromLatin1(campo)).Value().textoNoNulo().trimmed();
        };
        const QString controlado = texto("ControladoPor");
        if (!controlado.isEmpty())
            ControladoPor = controlado;
        // Descripcion decides, not IdOrigen: a described row with a blank IdOrigen empties Origen.
        if (!texto("Descripcion").isEmpty())
            Origen = texto("IdOrigen");
    }
    if (rs.State() == ADODB::adStateOpen)
        rs.Close();
}

} // namespace ModGlobal
