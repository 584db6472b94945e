#pragma once
// The small fields of the sales header: the document date (FECHA), the postal code (CodigoPostal),
// the delivery trip (IDREPARTO, the box txtReparto) and the equipment code (CodigoMant). The date
// keeps the operating date and the fiscal period in step with the document, keeps the document
// inside the operating window and keeps the invoices of one point of sale in date order against the
// accounting entries. They register in the frame's dispatch table (orders 1 to 4); what other
// subsystems do for them comes in through ServiciosFecha.
//
//   auto ramas = Ventas::RamasFecha::instalar(validacion);
//   ramas->servicios.ValidaReparto = ...;        // the delivery trips
//   validacion.CampoValida(campoFecha);          // "FECHA": "31/02/2025" is refused
//
// The typed values reach the database only as bound values.

#include "platform/servicios.h"
#include "sales/encabezado/campo_valida.h"

#include <functional>
#include <memory>
#include <optional>
#include <QDateTime>
#include <QString>

namespace Ventas {

// Form state the branches read and write besides EstadoVentas.
struct EstadoFecha {
    QString mFechaAnterior;                                // the last date accepted
    QString mSaldoCliente = QStringLiteral("No Obtenido"); // cached customer balance
    std::int16_t mIdReparto = 0;                           // the document's delivery-trip number
};

// Routines of other subsystems. Empty ones take the default written beside each.
struct ServiciosFecha {
    // ModGlobal.ObtienePeriodoEjercicio: the fiscal period of a date. Empty: gPeriodo stays.
    std::function<int(const QString &fecha)> ObtienePeriodoEjercicio;
    // ast.ValidaFechaOperativa. Empty: the document core's, on FECHAOPERDESDE and FECHAOPERHASTA.
    std::function<bool(const QDateTime &fecha)> ValidaFechaOperativa;
    // FrmMvVadoza.ValidaReparto: true for an empty text or a trip in force (mIdReparto set);
    // otherwise it sets the error flag and the message. Empty: only an empty text passes, any other
    // is refused as an unknown trip (no trip can be confirmed).
    std::function<bool(const QString &texto, QString &Mensaje, bool &error, std::int16_t &mIdReparto)>
        ValidaReparto;
    // Today's date for an empty date box. Empty: the server's (ModGlobal::FechaServidor).
    std::function<QDate()> FechaServidor;
};
KD_SERVICIOS(ServiciosFecha, ObtienePeriodoEjercicio)

class RamasFecha {
public:
    explicit RamasFecha(ValidacionCampos &v);

    ValidacionCampos &v;
    EstadoFecha estado;
    ServiciosFecha servicios;
    // Run before each branch call: the form brings estado up to date. Run after it (also when the
    // call refuses): the form takes back what the branch changed.
    std::function<void(EstadoFecha &estado)> actualizaEstado;
    std::function<void(const EstadoFecha &estado)> devuelveEstado;

    // Branches owned by the validation itself: registered, kept alive by its dispatch table.
    static std::shared_ptr<RamasFecha> instalar(ValidacionCampos &v);

    void Fecha(LlamadaCampo &c);
    void CodigoPostal(LlamadaCampo &c);
    void Reparto(LlamadaCampo &c);
    void CodigoMant(LlamadaCampo &c);

private:
    void conEstado(LlamadaCampo &c, void (RamasFecha::*rama)(LlamadaCampo &));
    bool enControladorFiscal() const;
};

// The latest date of the accounting entries with a positive amount of a type and point of sale
// (stored four-digit form, "0001"); none when there is no such entry.
std::optional<QDateTime> UltimaFechaAsientos(const QString &TC, const QString &Sucursal);

} // namespace Ventas
