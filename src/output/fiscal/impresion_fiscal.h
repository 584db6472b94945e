#pragma once
// The fiscal print driver: saved sales documents printed on this workstation's fiscal printer, one
// after the other, through the layer's operations (output/fiscal/operaciones_fiscal.h). It chooses
// the documents, clears what the printer holds open, and for each document runs its header and
// opening (the document kind letter, the customer lines, the VAT conditions, the identity document,
// the port, the library's customer and the opening of a ticket, an invoice-road document or a
// header of non-fiscal lines), then its task, article and other-concept lines
// (output/fiscal/items_fiscal.h), and its totals, payments and close by the road of its kind
// (output/fiscal/totales_fiscal.h). A document of no fiscal kind is closed as non-fiscal text.
//
//   bool fallo = false;
//   std::int16_t fallo2 = 0;
//   QString tc = QStringLiteral("FC"), ajuste, tarjeta;
//   Moneda descuento;
//   Rt_PrnFiscal::TotalesImpresos totales; totales.total = Moneda(121);  // the document's
//   Rt_PrnFiscal::IMPRIMIRCPTEFISCAL(fallo, tc, "0001", "00000123", "B", "0", totales, fallo2, "", "",
//                                    "", "", "", "", efectivo, cheques, tarjetas, descuento, ajuste,
//                                    aplicado, tarjeta, "Efectivo ");
//   if (fallo)
//       ...   // the document was not printed: the caller annuls it
//
// The lists of the selection are read as values (whole numbers for ID, 13-character keys for
// IdComprobante) and bound; a list that holds anything else prints nothing. In test mode
// (ModGlobal::gModoPruebaFiscal) the call returns at once and nothing reaches the printer.

#include "output/fiscal/totales_fiscal.h"
#include "platform/moneda.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <QHash>
#include <QList>
#include <QString>

#include "platform/valor.h"

namespace Rt_PrnFiscal {

// What the steps of one call share (one instance per call).
struct CorridaFiscal {
    bool ok = false;        // the document's steps went well so far
    QString ClaseDocumento; // the document kind letter: "F", "D", "G", "T", "E", "N", "M"; "" non-fiscal
    QString Sucursal, Numero, Letra; // the current row's key
    Valor IdComplemento;
    // The current document's rows: " WHERE TC = ? AND IDCOMPROBANTE = ? AND IDCOMPLEMENTO = ?" and
    // its values.
    QString Filtro;
    QList<Valor> ValoresFiltro;
    QHash<QString, Valor> Fila; // the current V_MV_CPTE row, by upper-case column name
    Moneda Percepcion;          // RETIBR_Importe
    QString LineaVendedor;
    Moneda SubtotalImpresora, DiferenciaRedondeo;
    QString UltimaAlicuota; // the VAT rate text of the last item sent
    // A ticket's or ticket-invoice's amount at each VAT rate ("2100"), of the items sent (those
    // taken back less), with VAT or, on an A document, without it as its general discount: that
    // discount goes to the printer shared among them, one line per rate.
    std::map<QString, Moneda> BrutoPorTasa;
    bool MuestraSaldoTK = false;
    bool TresDecimales = false;
    bool Encomiendas = false; // the parcel-shipment build
    QString PIVA, PIVAREC;    // the rates as the items send them ("2100")
    // The header's values the later steps read.
    QString LetraFactura, LetraIvaEmpresa, LetraIvaCliente;
    bool Terminar = false; // the library refused the customer: the whole call ends
    // The close: the printer's number of the document when it told it; sinConfirmar when the close
    // got no answer and the printer could not tell afterwards whether it printed the document.
    std::optional<qint64> NumeroImpreso;
    bool CierreSinConfirmar = false;
};

// What the last call knows of the close of its last document (see CorridaFiscal). A close without
// confirmation also sets the failure flags, but the document may be printed: the caller neither
// annuls it nor counts it as printed, and settles it with the printer later.
struct CierreImpresionFiscal {
    bool sinConfirmar = false;
    std::optional<qint64> numero;
};
CierreImpresionFiscal UltimoCierreFiscal();

// The installation's values: the executable name of the suite's parcel-shipment build (empty: this
// is no such build) and the file name, in the program folder, of the suite's fiscal utility program
// that a refused opening starts (empty: there is none). The program sets both at start (hooks
// "Rt_PrnFiscal::ProgramaEncomiendas", "Rt_PrnFiscal::ProgramaUtilidadesFiscal").
void FijarProgramaEncomiendas(const QString &nombre);
void FijarProgramaUtilidadesFiscal(const QString &nombre);
QString ProgramaEncomiendas();
QString ProgramaUtilidadesFiscal();
// The running program is the parcel-shipment build.
bool EsProgramaEncomiendas();

// Starts a program file: its process number, 0 when the file is not there (raising when it is
// there and cannot start). The program installs the suite's launcher (hook
// "Rt_PrnFiscal::iniciadorUtilidad"); with none nothing starts.
using IniciadorUtilidad = std::function<std::int64_t(const QString &ruta)>;
IniciadorUtilidad fijarIniciadorUtilidad(IniciadorUtilidad iniciador);
// Starts the suite's fiscal utility program from the program folder; when it does not start,
// "Archivo <path> no encontrado !<path>" and " Comuniquese con su proveedor de sistemas" titled
// "Atención". True when it started.
bool IniciaUtilidadFiscal();

// Prints the documents chosen: by the IdComprobante list when it is not empty, else by the ID list,
// else from the first key to the last (an empty last key: the first key alone). TC is cut to four
// characters, in the caller's text too. HayError (and HayError2, as -1) is set when a document was
// not printed, and stays set for the rest of the call. Ajuste comes back "AJUSTARIMPORTES" when the
// printer's subtotal made the stored amounts and Totales change, else empty; Descuento comes back
// rounded to two decimals when it was printed, NombreTarjeta "Tarjeta" when it was empty and a card
// payment was printed.
void IMPRIMIRCPTEFISCAL(bool &HayError, QString &TC, const QString &Sucursal, const QString &Numero,
                        const QString &Letra, const QString &IdComplemento, TotalesImpresos &Totales,
                        std::int16_t &HayError2, const QString &SucursalHasta, const QString &NumeroHasta,
                        const QString &LetraHasta, const QString &IdComplementoHasta, const QString &ListaID,
                        const QString &ListaIdComprobante, Moneda Efectivo, Moneda Cheques, Moneda Tarjetas,
                        Moneda &Descuento, QString &Ajuste, const QString &Aplicado, QString &NombreTarjeta,
                        const QString &NombreEfectivo);

// The header and opening of the run's current document (r.Fila): sets r.ok, the document kind letter
// and the header's values. A refused opening sets HayError, shows the printer's status words and
// starts the fiscal utility program; the library refusing the customer sets HayError and r.Terminar.
void CabeceraFiscal(CorridaFiscal &r, bool &HayError, const QString &TC, const QString &Sucursal,
                    const QString &Numero, const QString &Letra, const QString &Aplicado);

// The rows of a statement, each by upper-case column name.
QList<QHash<QString, Valor>> LeeFilasFiscal(const QString &sql, const QList<Valor> &valores);

// The error block of a step that failed: the open document cancelled on the control, "Encienda el
// controlador Fiscal e intente grabar el comprobante nuevamente... " titled "Aviso al operador",
// both failure flags set and r.ok false.
void BloqueErrorFiscal(CorridaFiscal &r, bool &HayError, std::int16_t &HayError2);

// The document kind letter of a type on this workstation's model ("" for a non-fiscal type).
QString ClaseDocumentoFiscal(const QString &TC);

} // namespace Rt_PrnFiscal
