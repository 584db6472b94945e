#pragma once
// The production input discharge of the stock update (ClsCmnCptes::ActualizaStock): the rows of the
// document's production report "PE" that take the inputs of its recipe lines out of stock, lot by
// lot, and bring a line's own article in when its inputs are percentages; then the "PE" book's
// counter. The update hands over its state; every step runs through its error trap.
//
//   ClsCmnCptesInterno::ContextoDescarga c(a, secuencia);   // then the update's state
//   c.pasada = a.EsTransferencia ? 3 : 2;
//   ClsCmnCptesInterno::DescargaInsumosProduccion(c);             // the first run
//   if (a.EsTransferencia) { c.signo = -c.signo; DescargaInsumosProduccion(c); }

#include "document/servicios/clscmncptes.h"
#include "document/stock/stock_insumos.h"

#include <cstdint>
#include <functional>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <vector>

namespace ClsCmnCptesInterno {

struct ContextoDescarga {
    ContextoDescarga(ClsCmnCptes::ArgumentosStock &argumentos, double &sec) : a(argumentos), secuencia(sec) {}
    ClsCmnCptes::ArgumentosStock &a;
    QString tc;             // the document type in its stored form
    bool esOP = false;      // an "OP" document ...
    bool tieneSPNL = false; // ... that has "spnl" rows already
    bool esCompras = false; // the type belongs to the purchases system
    std::int32_t complemento = 0;
    QDateTime fecha;
    QString deposito;      // the update's warehouse: a plain code, or "ELDELGRID"
    Valor depositoDestino; // the destination as stored (a code, or Null)
    QString motivo;        // the motive: a plain code
    bool confirmaUDEquiv = false;
    // Settings the update read already (see ModGlobal::CfgVarios); the others are read on their own.
    QHash<QString, QString> ajustes;
    int pasada = 2;    // the pass index after the passes: 3 for a transfer
    int signo = -1;    // the sign of the run
    double &secuencia; // the running sequence of the rows
    // Runs a step through the update's trap; false once the update has ended.
    std::function<bool(const std::function<void()> &)> paso;
    // Appends the statement to the script or runs it (and ends the update on a database error).
    std::function<void(const ADODB::Sentencia &)> emitir;
    // The identifier of the last report this update numbered: a transfer's second run goes past it.
    QString ultimoIdentificador;
    // Lookups made once per update: per code, what the runs read of it.
    struct Articulo {
        bool leido = false, existe = false;
        QString codigo, descripcion, cuenta;
        Moneda costo;
    };
    QHash<QString, Articulo> articulos;
    QHash<QString, QString> cuentas;                         // supplier account per article code
    QHash<QString, QString> procedencias;                    // where each line's article comes from
    QHash<QString, std::vector<Stock::ItemStock>> recetas;   // the inputs of each line's article
    QHash<QString, QList<std::pair<QString, double>>> lotes; // script mode only: nothing is stored yet
};

// One run of the discharge (nothing when the type, the settings or the program say so).
void DescargaInsumosProduccion(ContextoDescarga &c);

// The movement kind of the document's stock entry: 5 an "IR" from an "OC" and an "RMC"; 4 an "IR"
// from an "RM"; for an "RM", 2 with a loan row, 3 to the account of the setting CuentaCtroDist, else
// 1; 0 for anything else (the type decides). Types and origin compared trimmed, without regard to case.
std::int16_t ClaseDeMovimiento(const QString &TC, const QString &TcOrigen, bool Comodato,
                               const QString &Cuenta);

} // namespace ClsCmnCptesInterno
