/*
 * Turns weights, numbers and texts into the forms the work tables and selection formulas take,
 * reads the weighed heads of a troop and sheet, and writes a prepared fill. A caller collects its
 * rows in an Escritura, usually with values from Kilos and Numero, and hands it to Escribe once.
 * Escribe clears first and then writes lines before totals, all under the caller's key.
 */
#include "weighing/informes/tablas_trabajo.h"

#include "db/db_dll.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/arranque.h"

#include <cmath>

namespace modTropas {

QString ClaveRomaneo()
{
    return ModGlobal::gSeccionIni;
}

Moneda Kilos(const Valor &v)
{
    if (v.esNull() || v.textoNoNulo().trimmed().isEmpty())
        return Moneda();
    return v.CCur();
}

Moneda KilosPesados(const Valor &v)
{
    const Moneda k = Kilos(v);
    return k == Moneda::desdeTexto(QStringLiteral("0,0001")) ? Moneda() : k;
}

Valor Numero(double v)
{
    // The range test keeps the cast to int defined. 41.0 goes in as the integer 41, while 41.5 or
    // a larger whole number goes in as an amount.
    if (v == std::floor(v) && std::abs(v) < 2147483647.0)
        return Valor(int(v));
    return Valor(Moneda::desdeDouble(v));
}

QString NumeroFormula(double v)
{
    return Moneda::desdeDouble(v).textoInvariante();
}

QString TextoFormula(const QString &texto)
{
    // D'Or becomes 'D''Or', so the inner apostrophe does not end the literal.
    return u'\'' + QString(texto).replace(u'\'', QStringLiteral("''")) + u'\'';
}

QList<CabezaRomaneo> LeeCabezas(double tropa, double planilla)
{
    QList<CabezaRomaneo> r;
    auto rs = gDB_Dll().gCnn().Execute(
        QStringLiteral("SELECT SECUENCIA, KGD, KGI, Categoria FROM V_MV_TROPA_ROMANEO WHERE IDTROPA = ? AND "
                       "IDPLANILLA = ? ORDER BY SECUENCIA"),
        {Numero(tropa), Numero(planilla)});
    for (; rs && !rs->Eof(); rs->MoveNext())
        r << CabezaRomaneo{int(rs->Fields(0).Value().CLng()), rs->Fields(1).Value(), rs->Fields(2).Value(),
                           rs->Fields(3).Value().textoNoNulo().trimmed()};
    return r;
}

bool Escribe(const Escritura &e)
{
    ADODB::Connection &cn = gDB_Dll().gCnn();
    // Lets the catch tell which part failed. A failed clearing counts as lines, a failed commit as
    // totals.
    bool enTotales = false;
    try {
        // Leaving the block without reaching commit undoes the deletions as well as the inserts.
        ADODB::Transaccion tx(cn);
        for (const QString &t : e.limpiar)
            PrintWork::BorraFilasDeInstancia(cn, t, e.clave);
        const auto escribir = [&](const QString &tabla, const QList<Fila> &filas) {
            for (const Fila &f : filas) {
                Fila conClave{{QStringLiteral("USUARIO"), Valor(e.clave)}};
                conClave << f;
                PrintWork::InsertaFilaEn(cn, tabla, conClave);
            }
        };
        escribir(TablaLineas, e.lineas);
        enTotales = true;
        escribir(TablaTotales, e.totales);
        tx.commit();
        return true;
    } catch (const ErrorVB &err) {
        Dialogos::MsgBox(err.Description, vbCritical, enTotales ? TituloTotales : e.tituloLineas);
    }
    return false;
}

} // namespace modTropas
