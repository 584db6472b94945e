#pragma once
// The balance detail of an account (the window FrmDetalleSaldoAnterior, "Detalle de Saldos") without
// its window: the pending debits (unpaid parts of documents, one item per document) and the pending
// credits (one item per row) with their totals and the balance, and the reprint of the document an
// item names.
//
//   Ventas::DetalleSaldoAnterior d;
//   d.pCuenta = QStringLiteral("11010001");
//   d.Cargar();                                   // debits first: the balance needs their total
//   for (const Ventas::ItemDetalleSaldo &i : d.Pendientes) ... i.Key, i.Text, i.SubItems ...
//   d.LblSaldo;                                   // "SaldoActual: 1300,00"
//   Ventas::ReimprimeComprobante(d.Pendientes[0].Key);
//
// The account reaches the views as a bound value. Each loader runs under the general error trap
// ("CArgaLvwPendientes", "CargaLVWCreditos"); a loader left after an error closes the progress
// notice and leaves its totals as they stood.

#include "platform/moneda.h"

#include <functional>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace Ventas {

// A column of a list: title, width in twips, right-aligned.
struct ColumnaDetalleSaldo {
    QString Titulo;
    int Ancho = 0;
    bool Derecha = false;
};

// One item of a list: its key (type in four, point of sale in four, number in eight, letter; a
// credit adds four blanks and its row number), the type as its text, the sub-items (point of sale,
// number and letter as read, "Saldo", date, and the due date of a debit), the red text and tool tip
// of a document in a foreign currency, and the amount its "Saldo" shows.
struct ItemDetalleSaldo {
    QString Key;
    QString Text;
    QStringList SubItems;
    bool Rojo = false;
    QString ToolTipText;
    Moneda Saldo;
};

// The sub-item of "Saldo" and of the number.
inline constexpr int SubItemNumeroDetalle = 1;
inline constexpr int SubItemSaldoDetalle = 3;

class DetalleSaldoAnterior {
public:
    // Set by the opener.
    QString pCuenta;
    bool pEsProveedores = false; // the supplier views instead of the customer ones

    // What the loaders leave: both lists sorted by number, their columns, totals and labels.
    QList<ItemDetalleSaldo> Pendientes, Creditos;
    QList<ColumnaDetalleSaldo> ColumnasPendientes, ColumnasCreditos;
    Moneda TotalPendientes, TotalCreditos; // in the local currency
    QString LblPendientes = QStringLiteral("Total Comprobantes Pendientes: 0.00     ");
    QString lblCreditosPendientes = QStringLiteral("Total Anticipos/Créditos Pendientes: 0.00     ");
    QString LblSaldo = QStringLiteral("Saldo Actual: 0.00     ");

    // The load: debits, then credits.
    void Cargar();
    void CargaLvwPendientes(QString &Cuenta);
    void CargaLvwCreditos(QString &Cuenta);

private:
    // A foreign currency as the totals take it: its name and the day's rate (none: unconverted).
    struct MonedaDelDia {
        QString nombre;
        Moneda cotizacion;
        bool sinCotizacion = false;
    };
    const MonedaDelDia &monedaDe(const QString &codigo);
    bool m_monedasLeidas = false;
    QHash<QString, QString> m_nombresMonedas; // by trimmed code
    QHash<QString, MonedaDelDia> m_monedas;   // by trimmed code
};

// The key of a document: type, point of sale, number and letter.
QString ClaveDetalleSaldo(const QString &TC, const QString &Sucursal, const QString &Numero,
                          const QString &Letra);

// The reprint on screen of the document whose key an item holds: a receipt ("CB", "CBCT") through
// the receipts' fill run of the print work table, any other document through the document's fill
// run with the complement "0"; then the print driver on screen.
void ReimprimeComprobante(const QString &Key);

// The print driver of a reprint on screen (hook "Ventas::ReimprimirComprobante"): type, identifier
// (point of sale, number and letter), complement and the report parameters the fill run left. The
// program installs the print layer's with the screen as destination; where none is installed (a
// test) nothing is printed; once hooks are required that is an error naming the hook.
using RutinaReimprimirComprobante = std::function<void(const QString &TC, const QString &IdComprobante,
                                                       const QString &Complemento, QStringList &Parametros)>;
void fijarReimprimirComprobante(RutinaReimprimirComprobante rutina);
void ReimprimirComprobante(const QString &TC, const QString &IdComprobante, const QString &Complemento,
                           QStringList &Parametros);

} // namespace Ventas
