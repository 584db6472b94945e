#pragma once
// clsTotales: the totals and tax engine of one document form. The sales form and the equipment
// reception form each keep one for the life of the form; the sales form calls Inicializa for every
// new blank document. The engine holds the public members the form sets and reads (inputs, the
// document's totals, what the totals dialog gave back), a snapshot of business settings taken at
// creation, and the company's VAT condition with the two default VAT rates, refreshed by VerAlicIVA.
//
//   clsTotales t;                                          // reads its settings now
//   t.Inicializa();                                        // a new blank document
//   QString letra = QStringLiteral("B");                   // a copy: the routine may change it
//   t.TotalizaLineaArticulos(g2, fila, letra, codigo, false, false, exentos, true, tc);
//   Moneda neto = t.ImporteSinIvaSegunLetra(importe, letra, false, false, 0);
//
// Amounts are Moneda; rates and percentages doubles, in percent. "Rounded to an amount" is
// Moneda::desdeDouble (four decimals, halves to even). Cells are read with the grid's readers: an
// empty or non-numeric cell reads 0.
//
// Errors: creation, Inicializa, VerAlicIVA and the helpers trap nothing, so a failure (a division
// by zero, an amount beyond the currency range: ErrorVB 11 and 6) reaches the caller's own trap;
// EliminaRecargoTjt passes over its errors; the line routines trap theirs step by step through
// ModGlobal::ManejaError under their labels.
//
// The operations of each area live in their own source file (clstotales_<area>.cpp).

#include "document/grilla/grilla_flex.h"
#include "document/totales/clstotales_dialogo.h"
#include "document/totales/lineas_totales.h"
#include "platform/ado/ado.h"
#include "platform/moneda.h"
#include "startup/barra_estado.h"

#include <cstdint>
#include <memory>
#include <QString>
#include <QStringList>

// Importe less Importe x PorcDto / 100 rounded to an amount; Importe unchanged when either is 0. The
// engine's own (clsTotales::ImporteMenosPorcDto) and the save's, which has no engine.
Moneda ImporteMenosPorcDto(Moneda Importe, double PorcDto);

class clsTotales {
public:
    // Reads the settings snapshot and the VAT condition (VerAlicIVA).
    clsTotales();

    // ---- Public members, in their declared order ------------------------------------------------
    QString apTC;                    // document-type code handed to the dialog's apTC
    QString apCpte;                  // document key handed to the dialog's apCpte
    QString pTC;                     // document-type code kept for callers
    QString mUnegocio;               // business-unit code: selects the unit's VAT condition (VerAlicIVA)
    std::int16_t scCuotas = 0;       // instalments of a credit request (from the dialog)
    bool esSolicitudCredito = false; // the sale is a credit request (from the dialog)
    Moneda scImporte;                // amount of the credit request (from the dialog)
    Moneda mTotalCobrarComanda;      // amount to collect for an order ticket
    double mDescuento = 0;           // general discount percentage
    double mDescuento1 = 0;          // the three additional discount percentages
    double mDescuento2 = 0;
    double mDescuento3 = 0;
    Moneda mImporteFCAnticipo; // advance invoice applied to this document
    Moneda mImporteDescuento;  // amount of the general discount
    Moneda mImporteDescuento1; // amounts of the additional discounts
    Moneda mImporteDescuento2;
    Moneda mImporteDescuento3;
    Moneda mNetoNOGravadoInsumos;       // untaxed net of the article lines
    bool mNoTrasladarDtoACosto = false; // the discount is not carried to article cost
    Moneda mSubtotal;
    QString mAlicIVA;    // first VAT rate of the document, as text
    QString mAlicIVARec; // surcharge VAT rate, as text
    QString mAlicIVA2;   // second and third VAT rates, as texts
    QString mAlicIVA3;
    Moneda mImporteIVA;    // VAT at the first rate
    Moneda mImporteIVARec; // surcharge VAT
    Moneda mImporteIVA2;   // VAT at the second and third rates
    Moneda mImporteIVA3;
    Moneda mImporteNetoDelIVA;  // net on which VAT is computed
    Moneda mImporteNetoDelIVA1; // nets at the first to third rates
    Moneda mImporteNetoDelIVA2;
    Moneda mImporteNetoDelIVA3;
    Moneda mNetoGravado1CDto; // taxed nets at the three rates after discounts
    Moneda mNetoGravado2CDto;
    Moneda mNetoGravado3CDto;
    Moneda mImporteIVAInsumos;     // VAT of the article lines
    Moneda mImporteIVAOtros;       // VAT of the other-concept lines
    QString mCtaPercepcionesOTRAS; // account of the other perceptions (from the dialog)
    Moneda mPercepcionIVA;
    Moneda mPercepcionOTRAS;
    Moneda mPercepcionIBrutos;
    Moneda mPercepcionGanancias;
    Moneda mRetencionGanancias;
    Moneda mImpuestoInterno;
    Moneda mImpuestoITC; // fuel tax
    Moneda mNetoGravado;
    Moneda mNetoNoGravado;
    // Of the untaxed net the lines gave (before the dialog's discounts and surcharges), what came
    // from VAT-exempt lines (a line marked exempt, or a grid the document exempts); set by Totalizar.
    Moneda mNetoNoGravadoLineas;
    Moneda mNetoExentoLineas;
    Moneda mTotal;
    Moneda mServiciosSinIVA; // subtotals without VAT of the task, article and other-concept lines
    Moneda mRepuestosSinIVA;
    Moneda mOtrosSinIVA;
    Moneda mTotalM3; // total cubic metres, packages and kilograms of the article lines
    Moneda mTotalBL;
    Moneda mTotalKG;
    bool Aceptar = false;             // the operator accepted the totals dialog
    bool NoCalculaDescuentos = false; // the supplier discounts Dto7 to Dto9 stay out of the list price
    // The totals dialog; created on first use and kept (an object reference: settable).
    std::shared_ptr<DialogoTotales> FrmMvVTotales;
    bool mNoMostrarMediosDePago = false; // the dialog offers no payment means
    bool mEsProveedores = false;         // a supplier document
    bool mEsModificacion = false;        // the document is being changed
    bool mEsFacturaContado = false;      // a cash invoice
    bool mPagosObligatorios = false;     // the save refuses the document without payments
    bool PEnControladorFiscal = false;   // the document goes to the fiscal printer
    Moneda mTotalDebitos;                // payment totals read back from the dialog
    Moneda mTotalCobrado;
    Moneda mTotalCreditos;
    Moneda mTotalDescuentos;
    Moneda mTotalRetGan; // withholdings received
    Moneda mTotalRetIB;
    Moneda mTotalRetIVA;
    Moneda mTotalRetOTRAS;
    Moneda mTotalAnticipo;
    bool mTienePagos = false;     // payments were entered in the dialog
    bool mImprimirRecibo = false; // a receipt is to be printed
    Moneda mPorcentajeRetGan;     // withholding percentages
    Moneda mPorcentajeRetIB;
    Moneda mPorcentajeRetIVA;
    double MPorcRecargo = 0;     // surcharge percentage of the document
    double MPorcMDescuento1 = 0; // the five supplier discount percentages
    double MPorcMDescuento2 = 0;
    double MPorcMDescuento3 = 0;
    double MPorcMDescuento4 = 0;
    double MPorcMDescuento5 = 0;
    Moneda MImpMDescuento1; // amounts of the five supplier discounts
    Moneda MImpMDescuento2;
    Moneda MImpMDescuento3;
    Moneda MImpMDescuento4;
    Moneda MImpMDescuento5;
    bool mOcultarTotales = false;      // the dialog hides its totals tab
    QString mFechaCpte;                // document date
    double gAlicIVA = 0;               // default VAT rate (VerAlicIVA; the sales form may overwrite it)
    double gAlicIvaRec = 0;            // default surcharge VAT rate (VerAlicIVA)
    bool gDevolucionProveedor = false; // the document returns goods to a supplier
    QString MpNombreEfectivo;          // cash and card payment means chosen in the dialog
    QString MpNombreTarjeta;
    Moneda mCotizacion; // exchange rate of the document
    QString mProveedor; // supplier account, type, point of sale, number and letter of a supplier document
    QString mTc;
    QString mSucursal;
    QString mNumero;
    QString mLetra;
    QString mCondicionIvaEmpresa; // VAT condition of the company or business unit (VerAlicIVA)
    bool PIvaComputable = false;  // the VAT is computable (from the dialog)
    double ia_TotFinal = 0;       // totals of a supplier invoice given by the caller
    double ia_TotNetoGravado = 0;
    double ia_TotIVA21 = 0;
    double ia_TotIVA105 = 0;

    // ---- The settings snapshot (group "DATOS", read at creation) --------------------------------
    // Flags are true for "SI" (any case); a missing setting reads false or 0.
    std::int32_t ClasePrecioOferta() const { return m_ClasePrecioOferta; }
    bool OfertaCantidadPrecioUnitario() const { return m_OfertaCantidadPrecioUnitario; }
    bool OfertaPorDescuento() const { return m_OfertaPorDescuento; }
    bool UsaMultiplesDescuentosCompras() const { return m_UsaMultiplesDescuentosCompras; }
    bool Clase2ConIVA() const { return m_Clase2ConIVA; }
    bool MaestroArticuloConIVA() const { return m_MaestroArticuloConIVA; }
    bool CompraSoloLoDeLista() const { return m_CompraSoloLoDeLista; }
    // Line prices include VAT whatever the letter. Off for supplier documents and in the purchases
    // program, on in the point-of-sale programs, else the setting.
    bool PreciosFinales() const { return m_PreciosFinales; }
    bool PreciosFinalesPerc() const { return m_PreciosFinalesPerc; }
    // Lines of letters "B" and "C" stay at their price without VAT.
    bool PreciosFinalesNeto() const { return m_PreciosFinalesNeto; }
    bool CompraImporteListaBruto() const { return m_CompraImporteListaBruto; }

    // ---- The object (clstotales.cpp) --------------------------------------------------------------
    // Refreshes the VAT condition and the default rates, and zeroes the document's figures:
    // discounts, advance, subtotal, VAT, nets, perceptions, internal taxes, subtotals without VAT,
    // total and measures; mCtaPercepcionesOTRAS becomes "". Everything else stays (the rate texts,
    // mTotalCobrarComanda, the payment totals and flags, the supplier discounts, the dialog).
    void Inicializa();
    // mCondicionIvaEmpresa: the setting "CONDICIONIVA_UN_<unit>" when mUnegocio names a unit of
    // v_ta_unidadNegocio with a CUIT, else "CONDIVAEMPRESA". gAlicIVA and gAlicIvaRec: the settings
    // "PIVA" and "PIVARec"; both 0 for a condition 5 or 7, except in the purchases program and for
    // supplier documents.
    void VerAlicIVA();
    // The totals dialog, created (Totales::crearDialogo) when there is none yet.
    DialogoTotales &dialogoTotales();

    // ---- Amount, tax and discount helpers (clstotales_importes.cpp) -----------------------------
    // Importe × rate / 100, not rounded; the rate is TasaIVA, or gAlicIVA when TasaIVA is 0.
    double ImporteIVA(Moneda Importe, double TasaIVA);
    // The perceptions and the income-tax withholding shared equally among the document's lines with
    // a positive total (a task's or article's total, an other concept's amount), blank rows too.
    Moneda ImporteProporcionalPercep(const LineasTotales &Lineas);
    // The surcharge VAT, for customers of VAT condition "2" or "6" (the dialog's pCondicionIVA):
    // at AlicuotaIREC when it is above 0, else at gAlicIvaRec. 0 for every other condition.
    Moneda ImporteIVAREC(Moneda Importe, Moneda AlicuotaIREC);
    // Blanks every cell of the other-concept lines charged to the card-surcharge account (setting
    // "CtaRecargo", "43101" when blank); the rows stay. Errors are passed over.
    void EliminaRecargoTjt(GrillaFlex *MSFlexGrid3 = nullptr);
    // Always 0.
    Moneda ImportePercep5329();
    // The amount without VAT when the letter's prices include it. Refreshes the default rates
    // first; under PreciosFinales a letter other than "B" and "C" becomes "B" (in Letra too).
    Moneda ImporteSinIvaSegunLetra(Moneda Importe, QString &Letra, bool Exento, bool ClienteExento,
                                   double Alic);
    // The amount with VAT for letter "B" when the customer is not exempt; otherwise unchanged
    // ("C" too). Exento takes no part.
    Moneda ImporteConIvaSegunLetra(Moneda Importe, const QString &Letra, bool Exento, bool ClienteExentoIVA,
                                   double Alic);
    // Importe + (Importe × Alic / 100, rounded to an amount).
    Moneda ImporteConIva(Moneda Importe, double Alic);
    // Importe / (Alic / 100 + 1), rounded to an amount. Alic -100 raises ErrorVB 11.
    Moneda ImporteSinAlicIva(Moneda Importe, double Alic);
    // Importe × PorcDto / 100 rounded to an amount; 0 when either is 0.
    Moneda ImportePorcentajeDto(Moneda Importe, double PorcDto);
    // Importe less ImportePorcentajeDto.
    Moneda ImporteMenosPorcDto(Moneda Importe, double PorcDto);

    // ---- Line totals by letter (clstotales_lineas.cpp) ------------------------------------------
    // Each recomputes the money cells of row Linea of its grid. Errors go to ModGlobal::ManejaError
    // under the routine's label ("TotalizaLineaTareas", "TotalizarLineaArticulos",
    // "TotalizaLineaOtrosConceptos"): Retry runs the failed step again, Ignore goes on with the
    // next one, anything else leaves the line with the cells written so far.
    //
    // Task line: column 6 the hour price without VAT; column 5 "1"/"0" by the task's Exento in
    // V_TA_TAREAS (a code missing there is an error); column 3 the price shown (with VAT at the
    // line's rate, column 23, or gAlicIVA, only for letter "B" when neither the task nor the
    // document's services are exempt); column 4 column 3 × the hours of column 2.
    void TotalizaLineaTareas(GrillaFlex &MSFlexGrid1, long Linea, const QString &Letra,
                             const QString &IDTAREA, bool TotalFinal, bool EsExentoDeIvaServicios);
    // Article line: letter "C", and any letter under PreciosFinales, is computed as "B" and Letra
    // becomes "B". From the price without VAT (column 20), the discount (column 14), the quantity
    // (column 8) and the rate (column 36, else gAlicIVA, else 0 for a proforma that carries no VAT)
    // writes the unit price shown (17), the discount (32), the total (18), the price with VAT (30),
    // the total with internal taxes (21), and the internal taxes and the total without them (117,
    // 118). Redondear formats with the program's decimals. IdArticulo and Compras take no part.
    void TotalizaLineaArticulos(GrillaFlex &MSFlexGrid2, long Linea, QString &Letra,
                                const QString &IdArticulo, bool TotalFinal, bool Compras = false,
                                bool EsExentoDeIvaArticulos = false, bool Redondear = false,
                                const QString &TC = QString(), bool RobaIvaProforma = false);
    // Other-concept line: column 1 the amount without VAT, column 2 the amount shown: with VAT at
    // gAlicIVA whatever the letter, unless the document's other concepts are exempt or column 6 is
    // "-1". Letra and Compras take no part.
    void TotalizaLineaOtrosConceptos(GrillaFlex &MSFlexGrid3, long Linea, const QString &Letra, bool Compras,
                                     bool TotalFinal, bool ExentoIva);

    // ---- Document totalling and totals without the dialog (clstotales_totalizar.cpp) ------------
    // Totals the document from its lines (any of the three kinds may be missing: see LineasTotales):
    // task, article and other-concept lines give the taxed and untaxed nets, the VAT by rate (up to three
    // rates), the surcharge VAT, internal and fuel taxes; a sales document adds the perceptions of the "RB"
    // and "RI" lines and those of the customer's codes IDPercIB and IdPercIVA (V_TA_PERCEPCION, when the
    // company is the agent of each: ModGlobal::EsAgenteRetPerc, EsAgenteRetGanancias). The dialog is
    // made first and given apTC, apCpte and pCondicionIVA = CondIVACliente, in every mode.
    // SoloTotalizar ends after the totals (mTotal with the perceptions, mNetoGravado, mNetoNoGravado,
    // the subtotals without VAT, mAlicIVA, the measures). Otherwise the figures go to the totals
    // dialog (four decimals for letter "B", the program's for the others): MuestraFormTotales shows
    // it modally (TotalizaTarjeta: accepts without showing, after setting mTotalCobrarComanda to the
    // total); without it the dialog only computes its totals. Aceptar tells whether the operator
    // accepted; only then are the dialog's figures read back. The dialog stays loaded after an
    // accepted totalling with payments (mTienePagos), and is unloaded otherwise. A supplier document
    // (mEsProveedores) takes its figures from its purchase VAT book entry when it is changed and has
    // no lines (Totalmanual then set by the entry), the caller's perceptions, and the supplier's
    // discounts of CondicionCpra. Lines with a fourth VAT rate are not handed over: the operator is
    // told, Aceptar is false.
    // Errors go to ModGlobal::ManejaError as "Totalizar" (400: the dialog is hidden and the step runs
    // again; 402: the step is skipped); Abort leaves the members as far as they were set. No window
    // events run while it totals.
    void Totalizar(const LineasTotales &Lineas, const QString &CondIVACliente, const QString &Letra,
                   bool ExIvaServicios, bool ExIvaArticulos, bool ExIvaOtros, bool MuestraFormTotales,
                   const QString &Proveedor, const QString &CondicionCpra, bool SoloTotalizar,
                   const QString &IDPercIB, const QString &IdPercIVA, bool &Totalmanual,
                   const QString &TcCtrol, const QString &Sucursal, bool TotalizaTarjeta);
    // The document total (mTotal) / its net (mNetoGravado + mNetoNoGravado) of an only-totals run of
    // Totalizar: no dialog shown, no supplier ("NOENVIADO").
    Moneda ObtieneImporte(const LineasTotales &Lineas, const QString &CondIVACliente, const QString &Letra,
                          const QString &IDPercIB, const QString &IdPercIVA, bool ExIvaServicios,
                          bool ExIvaArticulos, bool ExIvaOtros);
    Moneda ObtieneImporteNeto(const LineasTotales &Lineas, const QString &CondIVACliente,
                              const QString &Letra, const QString &IDPercIB, const QString &IdPercIVA,
                              bool ExIvaServicios, bool ExIvaArticulos, bool ExIvaOtros);

    // The exempt part of the untaxed net (mNetoNoGravado), which the books keep as one amount and
    // the tax agency takes apart: the exempt lines' share of the lines' untaxed net, to the cent, so
    // that the dialog's discounts fall on both alike. 0 when no line was exempt; all of it when every
    // untaxed line was.
    Moneda NetoExento() const;

    // ---- Currency conversion and amount display (clstotales_moneda.cpp) -------------------------
    // Importe, kept in currency CodigoMoneda (the currency code; "1" the local one), in the local
    // currency: Importe × the rate. *Cotizacion is the rate to use (0 when not given), -1 to look it
    // up in TA_COTIZACION at the moment *fecha (the server's now, as text, when empty), in the
    // column "MONEDA" + code; on return the rate used, with the row's id in *IdCotizacion. A rate
    // of 0 or less (given or stored) or no row for the moment: the message "No se ha informado la
    // cotización de ...", lHayError true and 0. No trap: a database error, a date that is not one,
    // or a code without a rate column raises to the caller.
    Moneda ImporteMoneda(Moneda Importe, bool &lHayError, const QString &CodigoMoneda = QString(),
                         Moneda *Cotizacion = nullptr, std::int32_t *IdCotizacion = nullptr,
                         QString *fecha = nullptr);
    // Shows a total on the document form: on its status bar (the last panel, or the one before it
    // when neto is not blank, in the program's decimals; the panels keyed "M3", "BL", "KG" and "NETO"
    // with mTotalM3, mTotalBL, mTotalKG and neto) and as the text of its total label (two decimals,
    // thousands grouped). A missing bar or label is left alone; a bar without panels raises 35600.
    void MuestraImporte(const QString &Importe, ModGlobal::BarraEstado *StatB = nullptr,
                        QString *LblBlack = nullptr, const QString &neto = QString());

    // ---- Article price by list (clstotales_precios.cpp) -------------------------------------------
    // The unit price without VAT of article CodArticulo for one line: the price of class ClasePR
    // (0 the cost, 1 to 8) from list idLista of kind TipoLista ("V" sales, "C" purchases), or from
    // the article master when idLista is empty (RsArt23, the article's V_MA_ARTICULOS row when the
    // caller holds it); the list's date and quantity offers, the supplier discount chain
    // (esproveedores), the surcharge PorcRecargo, the conversion of a price kept in another
    // currency to the local one at FechaCPte, and the split of a price that includes VAT at
    // TasaIVA. ClasePR comes back as the class used (9 or 10 for a quantity tier); TieneIVA and
    // PrecioConIVA tell the price included VAT and give it; CodArtPro the supplier's code of the
    // article; Precio_Lista the supplier price before the chain. MsFlexGrid (the articles grid,
    // or none) takes on its current row the offer mark (90), tier quantities (104, 105), tier
    // discount (14) and the supplier conditions (53 to 61). A blank code returns 0 at once; an empty
    // FechaCPte becomes the server's date and time. Errors go to ModGlobal::ManejaError under
    // "ImporteLista": Retry runs the failed step again, Ignore goes on, anything else returns the
    // price reached. PorcRecargo is the routine's MPorcRecargo (the member keeps that name).
    Moneda ImporteLista(const QString &idLista, std::int16_t &ClasePR, const QString &CodArticulo,
                        bool &TieneIVA, Moneda &PrecioConIVA, const QString &TipoLista, double TasaIVA,
                        QString &FechaCPte, double PorcRecargo, const QString &MonedaCpte, QString &CodArtPro,
                        Moneda &Precio_Lista, bool esproveedores, GrillaFlex *MsFlexGrid,
                        bool SinMensajeError, double CantidadOferta, ADODB::Recordset *RsArt23,
                        double DtoGlobal);

private:
    std::int32_t m_ClasePrecioOferta = 0;
    bool m_OfertaCantidadPrecioUnitario = false;
    bool m_OfertaPorDescuento = false;
    bool m_UsaMultiplesDescuentosCompras = false;
    bool m_Clase2ConIVA = false;
    bool m_MaestroArticuloConIVA = false;
    bool m_CompraSoloLoDeLista = false;
    bool m_PreciosFinales = false;
    bool m_PreciosFinalesPerc = false;
    bool m_PreciosFinalesNeto = false;
    bool m_CompraImporteListaBruto = false;
};

// The suite's programs the engine tells apart by the running program's executable name (without
// folder and extension, compared without regard to case): the purchases program, and the
// point-of-sale sales program with its variant. Installation values the program sets at start (hooks
// "ProgramasSuite::programaCompras", "ProgramasSuite::programasPuntoDeVenta"): where none was set
// they are empty (no program), and once hooks are required reading one is an error.
namespace ProgramasSuite {

void fijarProgramaCompras(const QString &nombre);
QString programaCompras();
void fijarProgramasPuntoDeVenta(const QStringList &nombres);
QStringList programasPuntoDeVenta();
// Whether the running program is the purchases program / one of the point-of-sale programs.
bool esProgramaCompras();
bool esProgramaPuntoDeVenta();

} // namespace ProgramasSuite
