#pragma once
// The identifier the sales form proposes for its document: the letter, the point of sale and the
// number written into the header fields SUCURSAL, NUMERO and LETRA (whether the operator may change
// them too), a default warehouse, and the point of sale of electronic documents. What is written is
// a proposal: the save allocates the number the document is stored under inside its transaction.
//
//   Ventas::LadoNumeracion l{estado, gDB_Dll()};
//   l.LblUneg = LblUneg->text();
//   l.mCondIvaEmpresa = ajustesBlanco.mCondIvaEmpresa;
//   l.mSucursalElectronica = &lanzamiento.mPuntoVentaEFC;
//   l.mSucursalDocumento = &puntosVenta.mSucursalDocumento;
//   Ventas::AsignarNumeroComprobante(l, /*Reasignar*/ false); // "0001", "00000124", "B"

#include "db/db_dll.h"
#include "sales/comun/arranque_ventas.h"
#include "sales/comun/documento_venta.h"
#include "sales/comun/frmmvvadoza_estado.h"

#include <functional>
#include <QString>

namespace Ventas {

// The suite's fiscal-printer program: where the running program is it (its executable name, without
// folder and extension, equal to this value without regard to case, and beginning with "FS"), a
// document for the fiscal printer takes its number from the printer and the header shows none. A
// value of the installation the program sets at start (hook "Ventas::ProgramaFiscal"): where none was
// set it is empty (no such program), and once hooks are required reading it is an error.
QString ProgramaFiscal();
void FijarProgramaFiscal(const QString &nombre);

// The form's own points of sale, besides the header field.
struct PuntosDeVenta {
    QString mSucursalDocumento; // the point of sale written into the header for an electronic type
    QString mSucursalUnegocio;  // the one the blank document took from the business-unit choice
};

// What the numbering reads and writes of the sales form. Fields the form hands over afresh at each
// call; the pointers name the form's own members.
struct LadoNumeracion {
    LadoNumeracion(EstadoVentas &estado, DB_Dll &base) : f(estado), db(base) {}

    EstadoVentas &f; // header fields, type combo, launch flags, mValidacionFinal (mValidandoDocumento)
    DB_Dll &db;
    QString LblUneg;             // the business unit under which the form works (its caption)
    QString mCondIvaEmpresa;     // setting CONDIVAEMPRESA, as the blank document read it
    bool mDestinoFiscal = false; // the document goes to the fiscal printer
    // mSucursalElectronica (the electronic-invoice launch mode's point of sale, mPuntoVentaEFC) and
    // mSucursalDocumento; null ones are kept here, for this call only.
    QString *mSucursalElectronica = nullptr;
    QString *mSucursalDocumento = nullptr;
    QString mSucursalUnegocio;
    // ClsCmnCptes.esElectronica of the form's document object, set with f.esElectronica; may be null.
    bool *esElectronicaCmn = nullptr;
    // ModGlobal::Cfg of group "DATOS"; unset: the program's settings.
    LectorAjuste cfg;
    // The running program's executable name; unset: this process's.
    QString programa;
    // The electronic point of sale (FrmMvVadoza.SucursalEFC); unset: Ventas::SucursalEFC on this side.
    std::function<void()> SucursalEFC;
    // Creates the type's book at an electronic point of sale that has none yet, its numbers left to
    // the tax agency's (ModFacturacionElectronica.ActualizaTalonarioElectronico, keeping a book that
    // exists); the program installs it.
    std::function<void(const QString &tipo, const QString &sucursal, const QString &unidad)>
        AltaTalonarioElectronico;
};

// FrmMvVadoza.AsignarNumeroComprobante. In a launch mode that changes a stored document it only
// enables SUCURSAL, NUMERO and LETRA; with no type selected it changes nothing. Otherwise: the letter
// (VAT conditions, the type's configured letters for its business unit, "X"/"R" for delivery notes
// and the like), the internal point of sale 9999, the electronic point of sale, the book's next
// number (with Reasignar, one above the highest stored for the point of sale when the book's is
// taken), the three fields in 4, 8 and 1 characters, their enabled state from the type's
// MODIFICANUMERACION, a default warehouse outside the whole-document validation, and no number for
// a fiscal-printer document in the fiscal program. Each step runs under the data layer's error
// treatment ("AsignarNumeroComprobante"): Retry runs it again, Ignore goes on, anything else leaves
// with what the earlier steps wrote. Values reach the queries bound, never as SQL text.
void AsignarNumeroComprobante(LadoNumeracion &l, bool Reasignar);

// The hint of the LETRA box: which VAT condition gave the letter, and the book when it gave another.
//   AyudaLetra("1", "   4", "EXENTO", "B", "B")
//     -> "Letra B por la condición de IVA del cliente: 4 EXENTO"
QString AyudaLetra(const QString &condIvaEmpresa, const QString &condIvaCliente, const QString &descripcion,
                   const QString &letraCondicion, const QString &letra);

// FrmMvVadoza.SucursalEFC: the point of sale of an electronic document into the header field
// Sucursal, from the business unit (V_TA_UNIDADNEGOCIO Usaefc and PDV), the logged-in user's own
// point of sale when it is one of the settings PV_EFACTURA to PV_EFACTURA4, or the setting
// PV_eFactura; PV_eFacturaCredito for the MiPyME credit family only. Four digits; the business-unit
// point of sale of the blank document wins for the header. Shows nothing; with no point of sale
// found nothing but mSucursalElectronica changes.
void SucursalEFC(LadoNumeracion &l);

// The next free number of the type at the point of sale: one above the highest stored identifier
// of V_MV_CPTE whose first four characters are the point of sale (any letter), eight digits;
// "00000001" when there is none. Raises when the query cannot be read.
QString SiguienteNumeroLibre(DB_Dll &db, const QString &TC, const QString &Sucursal);

// Where a renumbered document takes its new number from: the books of the database, under the
// business unit the books are chosen for, and whether the document is an electronic one (its type's
// own sequence then).
struct FuenteRenumeracion {
    DB_Dll &db;
    QString unidad;           // ModGlobal::gUnidadNegocio
    bool electronica = false; // gEsCpteElectronico
};

// The document whose number another station stored meanwhile, under the next number: at the internal
// point of sale 9999 of delivery notes and pro-forma invoices, the next free one there; otherwise
// the book's counter for the document's letter at its point of sale (the book may give its own point
// of sale and letter), and when the book's number is stored already, one above the highest stored for
// that point of sale. Four, eight and one characters, as the header shows them. Nothing else of the
// document changes. Raises when the books or the documents cannot be read.
//   DocumentoRenumerado(d, {gDB_Dll(), ModGlobal::gUnidadNegocio, false}).numero
//     -> {"0001", "00000013", "A"} with 0001-00000010..12 stored and the book at 10
DocumentoVenta DocumentoRenumerado(const DocumentoVenta &d, const FuenteRenumeracion &fuente);

} // namespace Ventas
