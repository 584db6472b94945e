// The balance detail of an account: its pending debits and credits, their totals and the reprint of
// a listed document.
#include "sales/escritura/detalle_saldo_anterior.h"

#include "db/db_dll.h"
#include "document/totales/modglobal_cotizacion.h"
#include "platform/estado_global.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "platform/valor.h"
#include "sales/escritura/tras_grabar.h"
#include "util/avisoprogreso.h"
#include "util/errores.h"
#include "util/formato.h"

#include <algorithm>

namespace Ventas {

namespace {

// The predicate tells whether a routine is installed, under the same name that
// ReimprimirComprobante gives to faltaGancho; the two must stay equal.
KD_GLOBAL(RutinaReimprimirComprobante, g_reimprimirComprobante);
constexpr const char *GanchoReimprimir = "Ventas::ReimprimirComprobante";
KD_GANCHO(GanchoReimprimir, [] { return bool(g_reimprimirComprobante); });

const QString TituloCartelDetalle = QStringLiteral("Cargando Datos");
constexpr int AnchoSaldoDetalle = 10;

QString textoDe(ADODB::Recordset &rs, const char *columna)
{
    return rs.Fields(QLatin1String(columna)).Value().textoNoNulo();
}

// A date column as the lists show it: the short date (and the time, when there is one), whether the
// engine gives it as a date or, for a computed column, as its ISO text.
QString fechaDe(ADODB::Recordset &rs, const char *columna)
{
    const Valor v = rs.Fields(QLatin1String(columna)).Value();
    if (v.esFecha())
        return Regional::textoFecha(v.CDate());
    const QString texto = v.textoNoNulo().trimmed();
    // A text that cannot be read as a date is shown as it came, trimmed, and a Null becomes an
    // empty text.
    const auto fecha = Regional::leerFecha(texto);
    return fecha ? Regional::textoFecha(*fecha) : texto;
}

// Null and Empty count as zero, so a document whose PAGO is Null is pending for its whole IMPORTE.
Moneda importeDe(ADODB::Recordset &rs, const char *columna)
{
    const Valor v = rs.Fields(QLatin1String(columna)).Value();
    return v.esNull() || v.esEmpty() ? Moneda() : v.CCur();
}

// An amount as the lists show it (the program's decimals, no grouping, zero-filled to ten) into an
// item's "Saldo", and the amount as shown.
void fijaSaldo(ItemDetalleSaldo &item, Moneda importe)
{
    const QString texto = ModGlobal::FmtMoneda(Valor(importe), -1);
    // The amount is read back from the formatted text, so Saldo equals what the list shows,
    // rounding included. A later row of the same document is added to this rounded figure.
    item.Saldo = Moneda::desdeTexto(texto);
    // The sub-item is written by index, so a shorter list is first extended to reach position 3.
    if (item.SubItems.size() <= SubItemSaldoDetalle)
        item.SubItems.resize(SubItemSaldoDetalle + 1);
    item.SubItems[SubItemSaldoDetalle] = ToziJix2::RellenaCeros(texto, AnchoSaldoDetalle);
}

QString totalMostrado(Moneda importe)
{
    return ModGlobal::FmtMoneda(Valor(importe), -1);
}

// Numbers are compared as text, so "10" comes before "9"; the order is numeric only when the
// numbers have the same width. The stable sort keeps the query's order among equal numbers, which
// for suppliers' debits is by date.
void ordenarPorNumero(QList<ItemDetalleSaldo> &items)
{
    std::stable_sort(items.begin(), items.end(), [](const ItemDetalleSaldo &a, const ItemDetalleSaldo &b) {
        return a.SubItems.value(SubItemNumeroDetalle)
                   .compare(b.SubItems.value(SubItemNumeroDetalle), Qt::CaseInsensitive) < 0;
    });
}

} // namespace

// The widths are fixed because ReimprimeComprobante cuts the key by position: type at 0, point of
// sale at 4, number at 8, letter at 16. "FC", "1", "123", "B" give "FC  000100000123B", 17
// characters. A change of any width here has to be made there too.
QString ClaveDetalleSaldo(const QString &TC, const QString &Sucursal, const QString &Numero,
                          const QString &Letra)
{
    return ToziJix2::CortaTexto(TC, 4).leftJustified(4) + ToziJix2::RellenaCeros(Sucursal, 4) +
           ToziJix2::RellenaCeros(Numero, 8) + ToziJix2::CortaTexto(Letra, 1).leftJustified(1);
}

// CargaLvwCreditos writes the balance label from TotalPendientes, so with the calls swapped it
// would subtract the credits from the debits of the previous load.
void DetalleSaldoAnterior::Cargar()
{
    CargaLvwPendientes(pCuenta);
    CargaLvwCreditos(pCuenta);
}

// Gives the name and rate of a currency, asking for each code's rate once and keeping it for the
// life of the object, so a reload uses the same rates. The reference points into m_monedas, and a
// later call that inserts another code may invalidate it; use it before calling again.
const DetalleSaldoAnterior::MonedaDelDia &DetalleSaldoAnterior::monedaDe(const QString &codigo)
{
    if (!m_monedasLeidas) {
        // Marked before the query, so a query that fails is not repeated for every foreign row;
        // the names then stay empty while the rates are still looked up.
        m_monedasLeidas = true;
        const auto rs =
            gDB_Dll().gCnn().Execute(QStringLiteral("SELECT CODIGO, DESCRIPCION FROM TA_MONEDAS"));
        for (; rs && !rs->Eof(); rs->MoveNext())
            m_nombresMonedas.insert(textoDe(*rs, "CODIGO").trimmed(), textoDe(*rs, "DESCRIPCION").trimmed());
    }
    auto it = m_monedas.find(codigo);
    if (it != m_monedas.end())
        return *it;
    MonedaDelDia m;
    m.nombre = m_nombresMonedas.value(codigo);
    QString cod = codigo, fecha;
    bool sinFila = false;
    m.cotizacion = ModGlobal::ObtieneCotizacion(cod, fecha, &sinFila);
    // A zero or negative rate is treated like a missing one. Multiplying by a rate of 0 would make
    // a pending 100 vanish from the total.
    m.sinCotizacion = sinFila || m.cotizacion <= Moneda();
    return *m_monedas.insert(codigo, m);
}

// Reads the unpaid documents row by row, joins the rows of one document into one item and adds
// each row to the total in local currency. Items keep their amounts in the document's own
// currency, so for foreign documents the Saldo column does not add up to TotalPendientes.
void DetalleSaldoAnterior::CargaLvwPendientes(QString &Cuenta)
{
    ModGlobal::Trampa t(QStringLiteral("CArgaLvwPendientes"));
    AvisoProgreso &aviso = AvisosProgreso::actual();
    // The rows add to this total, so a reload has to start from zero.
    t.paso([&] { TotalPendientes = Moneda(); });
    t.paso([&] { aviso.CartelInicio(TituloCartelDetalle, false); });
    t.paso([&] {
        ColumnasPendientes = {
            {QStringLiteral("Cpte"), 600, false},        {QStringLiteral("Suc."), 700, false},
            {QStringLiteral("Numero"), 1000, false},     {QStringLiteral("Let"), 250, false},
            {QStringLiteral("Saldo"), 1000, true},       {QStringLiteral("Fecha"), 1200, false},
            {QStringLiteral("Vencimiento"), 1200, false}};
    });
    std::shared_ptr<ADODB::Recordset> rs;
    t.paso([&] {
        // A view name cannot be a query parameter, so it is picked from two fixed names and only
        // the account is bound.
        const QString vista =
            pEsProveedores ? QStringLiteral("CO_cptes_impagos") : QStringLiteral("VE_CPTES_IMPAGOS");
        rs = gDB_Dll().gCnn().Execute(
            QStringLiteral("SELECT TC, SUCURSAL, NUMERO, LETRA, IMPORTE, PAGO, FECHA, "
                           "VENCIMIENTO, MONEDA FROM ") +
                vista + QStringLiteral(" with(nolock) WHERE cuenta = ?") +
                (pEsProveedores ? QStringLiteral(" ORDER BY FECHA") : QString()),
            {Valor(Cuenta)});
        Pendientes.clear();
    });
    // Items by key in capitals: a second row of a document joins its item.
    QHash<QString, qsizetype> porClave;
    // The row's work and the MoveNext are separate steps: the return in the joining branch leaves
    // only the first, and the recordset still advances. Moving both into one step would read a
    // joined row for ever.
    while (rs && !t.abandonada() && !rs->Eof()) {
        t.paso([&] {
            const QString tc = textoDe(*rs, "TC"), suc = textoDe(*rs, "SUCURSAL"),
                          nro = textoDe(*rs, "NUMERO"), letra = textoDe(*rs, "LETRA");
            const QString clave = ClaveDetalleSaldo(tc, suc, nro, letra);
            bool cancelado = false;
            aviso.CartelMostrar(cancelado, Valor(TituloCartelDetalle), Valor(suc + u' ' + nro + u' ' + letra),
                                Valor(tc));
            const Moneda pendiente = importeDe(*rs, "IMPORTE") - importeDe(*rs, "PAGO");
            const QString moneda = textoDe(*rs, "MONEDA").trimmed();
            // Code "1" is the local currency. Any other value, a blank one included, goes through
            // monedaDe and is marked as foreign.
            const bool extranjera = moneda != QLatin1String("1");
            const MonedaDelDia *m = extranjera ? &monedaDe(moneda) : nullptr;
            // A foreign 2.50 at a rate of 1000 adds 2500 to the total; without a rate it adds
            // 2.50, which the tool tip tells.
            const auto enMonedaLocal = [m](Moneda importe) {
                return m && !m->sinCotizacion ? importe * m->cotizacion : importe;
            };
            const QString claveMayusculas = clave.toUpper();
            const auto it = porClave.constFind(claveMayusculas);
            // The item shows the sum, but the total takes only this row's part, since the earlier
            // part is already in it. Rows of 100 and 50 leave an item of 150 and add 100 and then
            // 50. The dates, colour and tool tip stay those of the first row.
            if (it != porClave.constEnd()) {
                ItemDetalleSaldo &item = Pendientes[*it];
                fijaSaldo(item, pendiente + item.Saldo);
                TotalPendientes += enMonedaLocal(pendiente);
                return;
            }
            ItemDetalleSaldo item;
            item.Key = clave;
            item.Text = ToziJix2::CortaTexto(tc, 4);
            // The empty fourth text holds the place of "Saldo", which keeps the dates at 4 and 5.
            // fijaSaldo has to run after this assignment, which would otherwise wipe the amount.
            item.SubItems = {suc, nro, letra, QString(), fechaDe(*rs, "FECHA"), fechaDe(*rs, "VENCIMIENTO")};
            fijaSaldo(item, pendiente);
            if (m) {
                item.Rojo = true;
                item.ToolTipText =
                    QStringLiteral("Comprobante expresado en la siguiente moneda: ") + m->nombre;
                if (m->sinCotizacion)
                    item.ToolTipText += QStringLiteral(" (sin cotización del día: se suma sin convertir)");
            }
            TotalPendientes += enMonedaLocal(item.Saldo);
            // The size before the append is the position the item is about to take, 0 for the
            // first one. The two lines must keep this order.
            porClave.insert(claveMayusculas, Pendientes.size());
            Pendientes << std::move(item);
        });
        t.paso([&] { rs->MoveNext(); });
    }
    t.paso([&] {
        // Sorting moves the items and makes the positions in porClave stale, so it waits until no
        // more rows can be joined.
        ordenarPorNumero(Pendientes);
        aviso.CartelCerrar();
    });
    t.paso([&] {
        LblPendientes = QStringLiteral("Total Comprobantes Pendientes: ") + totalMostrado(TotalPendientes);
    });
    if (t.abandonada())
        aviso.CartelCerrar();
}

// Credits are listed one item per row, never joined, and SALDO is added as read: the query brings
// no currency, so nothing is converted here. The last step also writes the balance, which needs
// the debits' total already loaded.
void DetalleSaldoAnterior::CargaLvwCreditos(QString &Cuenta)
{
    ModGlobal::Trampa t(QStringLiteral("CargaLVWCreditos"));
    t.paso([&] {
        ColumnasCreditos = {{QStringLiteral("Cpte"), 600, false},    {QStringLiteral("Suc."), 700, false},
                            {QStringLiteral("Numero"), 1000, false}, {QStringLiteral("Let"), 250, false},
                            {QStringLiteral("Saldo"), 1000, false},  {QStringLiteral("Fecha"), 1200, false}};
    });
    t.paso([&] { TotalCreditos = Moneda(); });
    std::shared_ptr<ADODB::Recordset> rs;
    t.paso([&] {
        const QString vista = pEsProveedores ? QStringLiteral("CO_CPTES_CREDITOS_PENDIENTES")
                                             : QStringLiteral("VE_CPTES_CREDITOS_PENDIENTES");
        rs = gDB_Dll().gCnn().Execute(
            QStringLiteral("SELECT TC, SUCURSAL, NUMERO, LETRA, SALDO, FECHA FROM ") + vista +
                QStringLiteral(" with(nolock) WHERE cuenta = ?"),
            {Valor(Cuenta)});
        Creditos.clear();
    });
    int fila = 0;
    while (rs && !t.abandonada() && !rs->Eof()) {
        t.paso([&] {
            ++fila;
            const QString tc = textoDe(*rs, "TC"), suc = textoDe(*rs, "SUCURSAL"),
                          nro = textoDe(*rs, "NUMERO"), letra = textoDe(*rs, "LETRA");
            ItemDetalleSaldo item;
            // The row number keeps keys distinct when a document has several rows. It goes after
            // the 17 characters of the document's key, so ReimprimeComprobante still cuts the
            // right parts: row 3 might give "NC  000100000045A    3".
            item.Key =
                ClaveDetalleSaldo(tc, suc, nro, letra) + QStringLiteral("    ") + QString::number(fila);
            item.Text = ToziJix2::CortaTexto(tc, 4);
            const Moneda saldo = importeDe(*rs, "SALDO");
            item.SubItems = {suc, nro, letra, QString(), fechaDe(*rs, "FECHA")};
            fijaSaldo(item, saldo);
            TotalCreditos += saldo;
            Creditos << std::move(item);
        });
        t.paso([&] { rs->MoveNext(); });
    }
    t.paso([&] { ordenarPorNumero(Creditos); });
    t.paso([&] {
        lblCreditosPendientes =
            QStringLiteral("Total Anticipos/Créditos Pendientes: ") + totalMostrado(TotalCreditos);
    });
    // Pending debits of 1500 and credits of 200 give 1300; the balance is negative when the
    // credits are larger.
    t.paso(
        [&] { LblSaldo = QStringLiteral("SaldoActual: ") + totalMostrado(TotalPendientes - TotalCreditos); });
}

// Takes the document apart from the item's key, fills the print work table and then calls the
// print driver. The fill must come first, because the driver receives only the identifier and the
// parameters. Anything after the letter, such as a credit's row number, is ignored.
void ReimprimeComprobante(const QString &Key)
{
    const QString tc = Key.mid(0, 4).trimmed();
    const QString suc = Key.mid(4, 4), nro = Key.mid(8, 8), letra = Key.mid(16, 1);
    const QString complemento = QStringLiteral("0");
    // The list starts with one empty entry. Only the receipts' fill run is given it to change, so
    // any other document reaches the driver with just that entry.
    QStringList parametros{QString()};
    if (tc.compare(QLatin1String("CB"), Qt::CaseInsensitive) == 0 ||
        tc.compare(QLatin1String("CBCT"), Qt::CaseInsensitive) == 0) {
        bool fallo = false;
        GeneraAuxiliarRecibo_PagoCobranza(tc, suc, nro, letra, QString(), parametros, 1, -1, fallo);
        // Rows left incomplete print no receipt: the operator was told what failed.
        if (fallo)
            return;
    } else {
        GeneraAuxiliarComprobante(tc, suc, nro, letra, complemento, 3);
    }
    ReimprimirComprobante(tc, suc + nro + letra, complemento, parametros);
}

// Replaces the routine installed before; an empty one uninstalls it, and reprints then go to
// faltaGancho.
void fijarReimprimirComprobante(RutinaReimprimirComprobante rutina)
{
    g_reimprimirComprobante = std::move(rutina);
}

void ReimprimirComprobante(const QString &TC, const QString &IdComprobante, const QString &Complemento,
                           QStringList &Parametros)
{
    // Calling an empty std::function would throw, so the missing routine is handled apart.
    if (g_reimprimirComprobante)
        g_reimprimirComprobante(TC, IdComprobante, Complemento, Parametros);
    else
        EstadoGlobal::faltaGancho(GanchoReimprimir);
}

} // namespace Ventas
