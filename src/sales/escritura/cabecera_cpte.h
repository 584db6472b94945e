#pragma once
// The header row of a saved sales document: ActualizaDetalleComprobante builds one
// "INSERT INTO V_MV_CPTE (...) VALUES (...)" from the header fields, the totals engine as the last
// totalling left it, its arguments and the form's delivery state, and appends it to the save
// script, followed by the statements after the header row (sentencias_cabecera.h). It executes
// nothing (it reads the carrier's row; a transport delivery note's trip takes its number under the
// trip books' lock inside the save's transaction); the script runs later as one transaction.
// Values enter the text only through DB_Dll::SQLValue: texts as typed (apostrophes doubled),
// amounts with ".", dates as typed date values.
//
//   Ventas::EstadoCabecera c;                 // the form's delivery state and flags
//   QStringList script{QString()};            // a list with its free last element
//   Ventas::ActualizaDetalleComprobante(estado, c, *totales, script, tc, sucNroLetra, condIva,
//                                       condVta, apSucNroLetra, apTc, cotiza, descarga, comodato);
//   // script: "", "", "INSERT INTO V_MV_CPTE (Fecha,...,FechaHora_Grabacion) VALUES (...)", ""

#include "platform/moneda.h"
#include "sales/comun/frmmvvadoza_estado.h"

#include <cstdint>
#include <QString>
#include <QStringList>

class clsTotales;

namespace Ventas {

// The sales form's state that the header row reads beyond EstadoVentas: the delivery data, the
// delivery-run box, the due-date caption, the print switch and the flags of the save. The form
// keeps it while it is open (the delivery data until the next blank document).
struct EstadoCabecera {
    int ChkReparto = 0;            // "&Incluir en Reparto": 0 unchecked, 1 checked, 2 grey
    QString txtReparto;            // the delivery-run box (a run number or a trip's identifier)
    bool mPideNroReparto = false;  // setting "PideNroReparto" = SI: txtReparto is shown
    std::int16_t mIdReparto = 0;   // the run number of txtReparto or of a picked document
    bool mRemitoEnReparto = false; // a picked delivery note already belongs to a run
    QString mChofer;               // driver code of the delivery
    QString mFechaEntrega;         // delivery date ("dd/mm/yyyy"); the writer may rewrite it
    QString mDatosTransporte;      // carrier name in characters 1-100, address in 101-200
    QString mTransporte;           // carrier code (a supplier code); empty for none
    QString lblDescVencimiento;    // caption of the due date under the sale condition
    int TbarImp1 = 0;              // the print switch of the type pressed (1) or not (0)
    QString mIdCpteAnticipo;       // identifier of the advance invoice applied
    bool mBloqueoMarkUp = false;   // the order note is stored locked until approval
    bool mDevolucionEnComodato = false;
    QString mMoneda; // currency code of the document, taken from CmbMoneda by the save

    // Raised by the writer when the document goes into the trip named by the 13 characters of
    // txtReparto (IdReparto -2); the statements after the header link it to that trip.
    bool mEnViajeDeReparto = false;

    // Read by the statements that follow the header row (sentencias_cabecera.h).
    QString mViaje; // the trip key of "@VIAJE=" on the command line (the launch state's mViaje;
                    // elsewhere called mViajeLineaComando); empty for none
    bool mDiferenciaConAplicado = false; // some line's quantity differs from its quantity to apply
    bool mFinalizarNP = false;           // finalise the origin order note although lines stay pending on it
};

// Builds the header statement and appends it to ListaDeSentencias in the list's own way: an empty
// text into its last (free) element, the statement into a new element and a new free element, so
// a list [s, ""] leaves as [s, "", header, ""]. A list without a free last element gets one first:
// [] leaves as ["", header, ""] and [s] as [s, "", header, ""], the statement s kept.
// The row's values are bound to the statement's markers.
//
// TC is the type code, SucNroLetra the 13-character identifier (point of sale, number, letter),
// AP_SucNroLetra / AP_TC the applied document ("RMS", "OTS", "PRS": several at once), DescargaStock
// the save's stock decision, EnComodato the loan flag. c.mFechaEntrega becomes the document date
// when empty; c.mEnViajeDeReparto is set or cleared.
//
// The statements that follow the header row come after it, in the same call
// (SentenciasTrasCabecera, sentencias_cabecera.h).
//
// Errors end it before the append (the list unchanged): a FECHA that is not a date (13), a delivery
// date that is not one (13, MensajeFechaEntregaInvalida), a DataField
// no header field has (340), a failed carrier look-up. An error of the statements that follow ends
// it with what they appended left in the list.
// The refusal of a delivery date that holds no date (or one outside the years 1900 to 9999): the
// delivery box's message, naming the box.
extern const QString MensajeFechaEntregaInvalida;

void ActualizaDetalleComprobante(EstadoVentas &f, EstadoCabecera &c, const clsTotales &t,
                                 ADODB::Guion &ListaDeSentencias, QString &TC, QString &SucNroLetra,
                                 QString &CondIVA, QString &CondVta, QString &AP_SucNroLetra, QString AP_TC,
                                 Moneda &Cotiza, bool &DescargaStock, bool &EnComodato);

} // namespace Ventas
