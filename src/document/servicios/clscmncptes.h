#pragma once
// ClsCmnCptes: the document-services object of the document forms. Each form that handles a
// commercial document keeps its own instance for its life (there is no shared one); the object
// holds five public members and four values read from the settings when it is created, and offers
// the services every document form needs: the layout of the line grids, the properties of the cell
// editors, the line detail in the status bar, the control totals and the grid row helpers.
//
//   ClsCmnCptes cmn;                                   // reads its settings now
//   cmn.InicializaGrids(&g1, &g2, &g3, &txtEdit, &txtEdit2, &txtEdit3, medidorDeFuente(font()),
//                       QStringLiteral("FC"), &g4);    // empty grids laid out for an invoice
//   cmn.TextPropiedades(&txtEdit2, g2.Col());          // DataField, Tag and maxLength of the column
//   int fila = 0;
//   if (cmn.ArticuloRepetido(g2, codigo, g2.Row(), fila)) ...
//
//   cmn.DebitoProveedor = modoProveedor;
//   bool sinSigno = false;
//   const int signo = cmn.ObtieneSignoComprobante(QStringLiteral("ND"), true, &sinSigno);
//   if (sinSigno) return;                              // unknown type, or the operator aborted
//   QString sql;                                       // the document's action row, for the save script
//   cmn.ActualizaBuchon(QStringLiteral("FC"), id, QStringLiteral("0"), true, false, true, sql, {}, cuenta,
//   {});
//
//   ClsCmnCptes::ArgumentosCarga a;                    // a stored order, loaded as an invoice
//   a.TC = QStringLiteral("NP");
//   a.SucNroLetra = idPedido;
//   a.MSFlexGrid1 = &g1; a.MSFlexGrid2 = &g2; a.MSFlexGrid3 = &g3;
//   a.CpteDestino = QStringLiteral("FC");
//   a.LrcsCpte = std::make_shared<ADODB::Recordset>(); // ask for the header back
//   cmn.AsignarDatosComprobante(a);                    // a.LetraDestino "A" when it was empty
//
// The operations of each area live in their own source file (clscmncptes_<area>.cpp); an area that
// is added declares its operations in its own section below.
//
// Errors: unless an operation says otherwise, a row, column, panel or tab outside its control, or an
// editor or grid missing where one is needed, raises ErrorVB to the caller's own trap.

#include "db/condicion.h"
#include "document/grilla/grilla_flex.h"
#include "document/grilla/medidor_texto.h"
#include "document/grilla/pestanas_documento.h"
#include "document/stock/linea_stock.h"
#include "platform/ado/ado.h"
#include "platform/color_vb.h"
#include "platform/moneda.h"
#include "platform/valor.h"
#include "startup/barra_estado.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QObject;
namespace ADODB {
class Recordset;
}

class ClsCmnCptes {
public:
    // Reads PIVA, AsientosXStock, entregado_mostrador and LenDescripcion (group "DATOS"); a missing
    // setting gives the default, and creation never fails on them.
    ClsCmnCptes();

    // ---- Public members -------------------------------------------------------------------------
    // The document is a supplier-side one: a debit note takes the sign -1.
    bool DebitoProveedor = false;
    // Longest line description copied into a stock movement row: the leading number of the setting
    // LenDescripcion, rounded; 100 when it is 0, missing or does not fit.
    std::int16_t gLenDesc = 100;
    // Customer account and IdComprobante of an order whose lines did not all fit into the invoice
    // made from it.
    QString NPP_Cliente;
    QString NPP_IDCpte;
    // The current document is an electronic one (no printable-line limit).
    bool esElectronica = false;

    // The values read at creation (never read again).
    double PIVA() const { return m_PIVA; }                           // setting PIVA, percent
    bool AsientosXStock() const { return m_AsientosXStock; }         // setting AsientosXStock = "SI"
    bool EntregadoMostrador() const { return m_EntregadoMostrador; } // entregado_mostrador = "SI"

    // ---- Line-grid layouts (clscmncptes_disposicion.cpp) ----------------------------------------
    // Lays out and empties the grids given (null ones are skipped): the task grid (24 columns), the
    // article grid (120 columns), the other-concepts grid (7 columns), each with its header row and
    // one empty line, and the item-count grid (3 columns, 5 rows). Columns, headers and widths follow
    // the type code TC (its system in V_TA_CPTE: sales, purchases or stock; "" or an unknown code
    // gives sales) and the settings; obj measures the texts (W(n) is n capital "X"). txtEdit must be
    // given with the task grid (it is hidden), txtEdit3 with the other-concepts grid (its text is
    // emptied); txtEdit2 is hidden when given. Without the item-count grid the call ends after the
    // other-concepts grid. No error trap: errors go to the caller and leave the grids partly laid out.
    void InicializaGrids(GrillaFlex *MSFlexGrid1, GrillaFlex *MSFlexGrid2, GrillaFlex *MSFlexGrid3,
                         QObject *txtEdit, QObject *txtEdit2, QObject *txtEdit3, const MedidorTexto &obj,
                         const QString &TC, GrillaFlex *MSFlexGrid4 = nullptr);

    // ---- Cell-editor properties (clscmncptes_editores.cpp) ---------------------------------------
    // Gives the entry control Texto the DataField, Tag and maxLength of the grid column Columna for
    // its kind, told by its trimmed name (any case): "TxtEdit" the task grid, "TxtEdit2", "TXTAUX1",
    // "TXTAUX2" and "TXTAUX3" the article grid, "TxtEdit3" the other-concepts grid. Any other name,
    // or a column without an entry, leaves "", "" and 0. A maxLength of 0 is "no limit"; on a Qt line
    // edit, where 0 would refuse every character, it is written as 32767 (Qt's own no-limit value).
    // A null control raises 91; one without a maxLength property 438.
    void TextPropiedades(QObject *Texto, int Columna);
    // Shows column ColIndex at 1000 twips or hides it (width 0). Every error is ignored.
    // anchoChars and obj take no part.
    void SetColVisible(GrillaFlex *grd, int ColIndex, bool Visible, int anchoChars = 0,
                       const MedidorTexto *obj = nullptr);

    // ---- Line detail and control totals (clscmncptes_detalle.cpp) --------------------------------
    // Panel Columna (from 1) of the status bar shows Detalle.
    void MuestraDetalle(const QString &Detalle, ModGlobal::BarraEstado &StatB, int Columna);
    // Panel 4: code " - " description of the current task line.
    void MuestraDetalleTareas(GrillaFlex &MSFlexGrid1, ModGlobal::BarraEstado &StatB);
    // Panel Columna: code " - " description of the current article line; the first panel keyed
    // "Stock": "Stock: " and the line's available stock. Every error is ignored.
    void MuestraDetalleArticulos(GrillaFlex *MSFlexGrid2, ModGlobal::BarraEstado *StatB, int Columna);
    // Panel 4: the detail text of the current other-concept line.
    void MuestraDetalleOtrosConceptos(GrillaFlex &MSFlexGrid3, ModGlobal::BarraEstado &StatB);
    // Rewrites the item-count grid with the control totals of the visible tabs: tasks (lines and
    // hours), articles (lines and units, then one row per group: rubro with AbiertoPorRubro, article
    // type with AbiertoPorTipo, else article code) and other concepts (lines); the last row blue.
    // Errors go to DB_Dll::TratamientoErrores under "TotalizadorControl" (Retry, Ignore, Abort).
    void TotalizadorControl(GrillaFlex *MSFlexGrid1, GrillaFlex *MSFlexGrid2, GrillaFlex *MSFlexGrid3,
                            GrillaFlex *MSFlexGrid4, const PestanasDocumento &SSTab1, bool AbiertoPorRubro,
                            bool AbiertoPorTipo);

    // ---- Grid row helpers (clscmncptes_filas.cpp) ------------------------------------------------
    // Paints the background of every cell of row Fila; the current row stays at Fila, the current
    // column where it was.
    void PintarFila(int Fila, GrillaFlex &grilla, ColorVB Color);
    // Some row, the header row included, holds idArt in column 0 (trimmed, any case).
    bool ExisteEnGrid(GrillaFlex &grilla, const QString &idArt);
    // Paints column Columna from row FilaDesde to FilaHasta (-1: the first / the last row); the
    // current column stays at Columna, the current row where it was. Every error is ignored.
    void PintarColuma(int Columna, GrillaFlex *grilla, int FilaDesde, int FilaHasta, ColorVB Color);
    // Another line (from row 1, skipping FilaIgnorar) holds the code in column 0 (trimmed, any case):
    // the lowest such row goes to FilaEncontrada, which is left alone when there is none.
    bool TareaRepetida(GrillaFlex &MSFlexGrid1, const QString &Tarea, int FilaIgnorar, int &FilaEncontrada);
    bool ArticuloRepetido(GrillaFlex &MSFlexGrid2, const QString &Articulo, int FilaIgnorar,
                          int &FilaEncontrada);
    bool OtrosConceptosRepetidos(GrillaFlex &MSFlexGrid3, const QString &OtroConcepto, int FilaIgnorar,
                                 int &FilaEncontrada);
    // The number the value's text holds (0 when none) has a fractional part. ErrorVB 6 outside the
    // 16-bit range.
    bool NumeroEsFraccion(const Valor &Numero);

    // ---- Document type sign and pending delivery (clscmncptes_servicios.cpp) ---------------------
    // Type codes go into the statements trimmed (ToziJix2::CodigoTipoComprobante), article codes
    // right-aligned in 25 characters, every text value quoted with its apostrophes doubled.
    // The sign of a document type: +1 or -1 in the VAT book and account balances (LibroIVA), or in
    // stock (the stock direction). "NC" and "ENC" in the VAT book are -1 without reading anything;
    // other types are read from V_TA_CPTE. A type that is not there shows "El Tipo de Comprobante
    // informado no existe en la tabla de comprobantes" and gives 0. Errors go to the data layer's
    // handler (label "ObtieneSignoComprobante%"): Retry runs the failed step again, Ignore goes on,
    // any other answer leaves with the sign reached so far (0 when none). *SinSigno is set true
    // exactly when the result is 0 (no sign obtained): a caller stops then, never multiplies by it.
    std::int16_t ObtieneSignoComprobante(const QString &TC, bool LibroIVA, bool *SinSigno = nullptr);
    // How much of an article of a stored document is still to be delivered: the quantity of its
    // first line (VT_V_MV_CPTEINSUMOS_CONS2) less what its stock movements moved
    // (VT_V_MV_Stock_Cons), never below 0; Aplicado receives the quantity moved. TC goes in as
    // given, SucNroLetra trimmed. Traps nothing: a database error reaches the caller.
    double CantRepartoPend(const QString &TC, const QString &SucNroLetra, const QString &IdArticulo,
                           double &Aplicado);

    // ---- Document relations and real charges (clscmncptes_servicios.cpp; the form of real
    // charges, ControlDeCargosReales, is in document_ui: clscmncptes_cargos_ui.h) ------------------
    // Whether a document of V_MV_CPTE was made from the given one (its type, IdComprobante and
    // complement); annulled ones count only with TenerEnCuentaAnulados. Complemento is a whole
    // number (the column is numeric; empty reads as 0); anything else raises ErrorVB 13. Traps
    // nothing.
    bool EstaRelacionadoAOtroComprobante(const QString &TC, const QString &SucNroLetra,
                                         const QString &Complemento, bool TenerEnCuentaAnulados);
    // The total amount of the documents that are not annulled made from any complement of the given
    // one; a document without amount (null) adds 0. Traps nothing.
    Moneda ObtieneImporteCptesAsociados(const QString &TC, const QString &SucNroLetra);
    // The open amount of the charges applied to the account (trimmed), 0 without charges. Errors go
    // to the data layer's handler (label "ImporteCargosReales@"); any answer but Retry and Ignore
    // returns what was read so far.
    Moneda ImporteCargosReales(const QString &Cuenta);

    // ---- Document action rows (clscmncptes_acciones.cpp) -----------------------------------------
    // The action row of V_MV_CPTEACCIONES for an addition ('A' when lEsAlta), a change ('M' when
    // lEsModificacion) or a deletion ('B'): the type code trimmed, the identifier as passed, the
    // complement as a number, the current date and time to the minute, the logged-in user, the
    // machine, the executable, the process (executable and additional parameter, at most 255), the
    // batch tag (at most 25) and the account (at most 15), both trimmed. GeneraSentencia: the INSERT as
    // it reads with its values written in (with a leading blank) goes into SentenciaSQL and nothing
    // touches the database (a caller that runs it should take SentenciaBuchon instead); otherwise it runs at
    // once and SentenciaSQL is left alone. IdComplemento must be a whole number (empty reads as 0): anything
    // else builds nothing and is written to KDERR.LOG. Nothing is shown: a failure is written to
    // KDERR.LOG and the rest goes on. NroAsiento does not reach the row.
    void ActualizaBuchon(const QString &TC, const QString &SucNroLetra, const QString &IdComplemento,
                         bool lEsAlta, bool lEsModificacion, bool GeneraSentencia, QString &SentenciaSQL,
                         const QString &NroAsiento, const QString &Cuenta, const QString &ProcesoLote);
    // The same row as a statement with its values bound, for a save's script (an empty statement when
    // the complement is no whole number, which is written to KDERR.LOG).
    ADODB::Sentencia SentenciaBuchon(const QString &TC, const QString &SucNroLetra,
                                     const QString &IdComplemento, bool lEsAlta, bool lEsModificacion,
                                     const QString &Cuenta, const QString &ProcesoLote);

    // ---- The document picker (consulta/clscmncptes_consulta.cpp; its rules in
    // consulta/consulta_comprobantes.h, its window FrmConsComprobantes in document_ui) --------------
    // Shows a fresh picker for the filter key or type code TC with the caller's condition Filtro
    // (with its own values; may be empty) and hands back the chosen document in Respuesta
    // ("" when nothing was chosen), with its complement and supplier (both overwritten in every
    // case; "" where the type sets none). Errors go to the data layer's handler (label
    // "ConsultaComprobante"): any answer but Retry and Ignore leaves at once, and the out arguments
    // not yet copied keep what the caller passed in.
    void ConsultaComprobante(const QString &TC, QString &Respuesta, const Condicion &Filtro,
                             QString &IdComplemento, QString &Proveedor);

    // ---- Line limit and item count (clscmncptes_lineas.cpp) ----------------------------------------
    // The filled lines (column 0 not blank once trimmed, rows 1 on) of the grids given, plus
    // Agragarle, fit the printable lines of the type and letter: the CantLineas of the first row of
    // TA_CONFIG_IMP_CPTE by ID for TC and Letra as given (no row, 0 or null: no limit), rounded to a
    // 16-bit whole number, or, with LineasAnteriores, the CantLineas passed in (no query). An
    // electronic document (esElectronica) has no limit: CantLineas becomes 0. CantLineasUsadas
    // receives the count only when a limit applies. Errors (a limit beyond the 16-bit range among
    // them) go to the data layer's handler under "ValidaCantidadLineasCpte": Retry runs the failed
    // step again, Ignore goes on, anything else answers false with the outputs written so far.
    bool ValidaCantidadLineasCpte(const QString &TC, const QString &Letra, const GrillaFlex *MSFlexGrid1,
                                  const GrillaFlex *MSFlexGrid2, const GrillaFlex *MSFlexGrid3,
                                  std::int16_t &CantLineas, std::int16_t &CantLineasUsadas,
                                  std::int32_t Agragarle, bool LineasAnteriores);
    // The filled lines of the task, article and other-concept grids given (a null grid counts
    // nothing), each count in its output, and the units of the article lines (column 8, added in
    // currency arithmetic) in TotUnidades; returns the three counts added. Errors go to the data
    // layer's handler under "CuentaItems&": Retry runs the failed step again, Ignore goes on,
    // anything else returns 0 with the outputs counted so far.
    std::int32_t CuentaItems(const GrillaFlex *MSFlexGrid1, const GrillaFlex *MSFlexGrid2,
                             const GrillaFlex *MSFlexGrid3, std::int32_t &CantTareas,
                             std::int32_t &CantArticulos, std::int32_t &CantOtrosConceptos,
                             double &TotUnidades);

    // ---- Stored-document loader (clscmncptes_cargador.cpp) -----------------------------------------
    // The arguments of a load, each with its neutral value (what a caller that does not use it
    // passes). In and out: LetraDestino, IdRepartoRM and LrcsCpte come back changed.
    struct ArgumentosCarga {
        QString TC;                                  // type of the stored document ("NP", "RM", "FC", "OT")
        QString SucNroLetra;                         // its IDCOMPROBANTE; used trimmed
        QString IdComplemento = QStringLiteral("0"); // its complement: a whole number
        GrillaFlex *MSFlexGrid1 = nullptr;           // tasks grid
        GrillaFlex *MSFlexGrid2 = nullptr;           // articles grid
        GrillaFlex *MSFlexGrid3 = nullptr;           // other-concepts grid
        bool Inicializar = false;                    // not read by the loader
        // In: null, or any recordset object; out: the latter becomes the header recordset, open on
        // the row the phases read. Null stays null.
        std::shared_ptr<ADODB::Recordset> LrcsCpte;
        bool Compras = false; // a purchase document: "C_" tables, by supplier
        QString Proveedor;    // the supplier account (with Compras)
        // In: -98 switches the sign flag on. Out: a sales-system document gives its stored IdReparto.
        std::int16_t IdRepartoRM = 0;
        bool ConvertirMoneda = false; // amounts times the header's Cotizacion
        QString WhrTareas;            // SQL fragment for the task lines (from code only)
        QString CpteDestino;          // the type the document is loaded as; "" none
        QString LetraDestino;         // the letter of the document entered; "A" when an
                                      // order becomes "FC" or "FP" with none
        bool esModificacion = false;  // the load serves to change an existing document
        QString WhrInsumos;           // SQL fragment for the article lines (from code only)
    };
    // Brings a stored document back into the three grids (each laid out by InicializaGrids, with its
    // header row and one blank row): the task lines into grid 1, the article lines into grid 2, the
    // other-concept lines into grid 3, each phase adding one blank row after its lines. Orders of
    // point of sale 9999 have their stored lines corrected first, all in one transaction (a refused
    // statement rolls them back, its description is shown and the order loads as stored). Every
    // value enters the statements quoted; a complement that is not a whole number loads nothing
    // and is reported through the general error handler. Errors go to ModGlobal::ManejaError under
    // "AsignarDatosComprobante": Retry runs the failed step again, Ignore goes on with the next
    // step, anything else ends the load with the grids as written and LrcsCpte not set. Everything
    // the load opened is released on every way out. In a timber yard, a sales line of the same
    // article, unit, measures and unit amount as an earlier one is merged into it (quantities,
    // totals and packages added, length and unit price weighted by quantity) once it is complete;
    // two lines whose quantities cancel out stay apart. Lines left out at the line limit are told
    // to the operator ("Aviso al operador").
    void AsignarDatosComprobante(ArgumentosCarga &Args);

    // ---- Lot and serial lists of a line (clscmncptes_lotes.cpp) -------------------------------------
    // Columns 24 and 25 of the articles grid hold "|" lists: "|item1|item2|", one leading "|" optional;
    // an item may hold a lot, CHR(255) and a serial number. Nothing here touches the database; only the
    // two readers that say so stop at a list they cannot cut.
    //   ClsCmnCptes::ExtraeSerieLote("|A17\u00FF|B02\u00FF|", 2)   -> "B02\u00FF" (as stored)
    //   ClsCmnCptes::Cuenta_Series_Lotes("", "|a17|A17|B02|", false) -> 2 (distinct, any case)
    // The item at position QuePosicion (from 1) exactly as stored between the separators (not trimmed,
    // CHR(255) kept); a list without any "|" is one item; a last item without its closing "|" is not
    // read; "" for an empty list, a position below 1 or beyond the last item.
    static QString ExtraeSerieLote(const QString &Serie_Lote, int QuePosicion);
    // The items, trimmed, from index 0, followed by one empty element (so the last index is the count);
    // a missing closing "|" is added first; an empty list gives the one empty element.
    static void DescomponeSerieLote(const QString &Serie_Lote, QStringList &arreglo);
    // The lot of the first entry that holds a positive quantity: Serie is the quantity list, Lote the
    // lot list at the same positions; both lose every CHR(255) (the caller's texts change). "" when no
    // quantity is positive, or when the first positive one has no lot at its position.
    //   QString s = "|0|2|", l = "|A17\u00FF|B02\u00FF|";
    //   ClsCmnCptes::ExtraeSerieLoteConValor(s, l)              -> "B02" (l is now "|A17|B02|")
    static QString ExtraeSerieLoteConValor(QString &Serie, QString &Lote);
    // The number of entries of a line: with SinConsolidar the items of PipeSeries (of PIPELotes when
    // PipeSeries is empty), blank ones too; otherwise the distinct non-empty pairs (serial, lot at the
    // same position), compared without regard to case. The lots do not count when serials are given.
    static std::int32_t Cuenta_Series_Lotes(const QString &PipeSeries, const QString &PIPELotes,
                                            bool SinConsolidar);
    // The distinct items (trimmed, any case), each after one blank, in order; blank items and a last
    // item without its closing "|" are not taken; "" for a list without a "|".
    //   ClsCmnCptes::StrSerieLote("|A|B|a||")                  -> " A B"
    static QString StrSerieLote(const QString &Serie_Lote);
    // A position list "|P1*3|P2*2|" into its positions and quantities (each item cut at its first
    // "*"), and the lot list beside it into ArrLote (DescomponeSerieLote); each array ends with one
    // empty element. A position list without any "|" gives no items. An item without "*", or a last
    // item without its closing "|", cannot be cut: the error goes to DB_Dll::TratamientoErrores under
    // "DescomponePosicionCantidadLote"; Retry cuts it again, Ignore leaves it whole (an unclosed last
    // item is not read) and goes on, any other answer ends with the arrays as filled so far.
    static void DescomponePosicionCantidadLote(const QString &Posicion_Lote, const QString &PIPELotes,
                                               QStringList &ArrPosiciones, QStringList &ArrCantidades,
                                               QStringList &ArrLote);
    // The number of items of the list; 0 for the empty list.
    static std::int32_t Cantidad_Series_Lotes(const QString &Pipes);
    // "|" and the list from its second character on, CHR(255) put before every "|":
    //   ClsCmnCptes::InsertaCHR255("|A|B|")                    -> "|A\u00FF|B\u00FF|"
    static QString InsertaCHR255(const QString &iPipe);
    // The lists of columns 24 and 25 of every line (rows 1 on) of the article (column 0, trimmed, any
    // case), joined in row order into one list each: a list is taken whole while the output is
    // still empty, later ones without their first character (their leading "|").
    static void CuentaLotesEnGrilla(const GrillaFlex &Grilla, const QString &Articulo, QString &LotesEnGrid,
                                    QString &CantidadesEnGrid);
    // The position (from 1) of the first item equal to QueSerieLote (both trimmed, any case); the
    // number of items plus one when none is; 0 for a list without a "|". A last item without its
    // closing "|" cannot be read: the error goes to DB_Dll::TratamientoErrores under
    // "Busca_Lotes_Series"; Ignore ends the search there, any other answer but Retry returns 0.
    static std::int32_t Busca_Lotes_Series(const QString &PipeSeriesLotes, const QString &QueSerieLote);

    // ---- Lot, serial and position requests (clscmncptes_pedidos.cpp) ------------------------------
    // Each request takes a new lot form (FormulariosLotes, formularios_lotes.h), sets its properties
    // in the order given, shows it modally (or, for exits not shown, runs its accept command) and
    // reads its lists back. Errors go to DB_Dll::TratamientoErrores under the request's name: Retry
    // runs the failed step again, Ignore goes on, anything else ends the request with the outputs
    // assigned so far.
    // Entries: new lots or serials typed one per unit. A quantity of exactly 0 gives two empty lists
    // and no form; otherwise the form's Series and Lotes, trimmed.
    static void PideSerieLote(const QString &Articulo, double Cantidad, const QString &SerieAnt,
                              const QString &LoteAnt, QString &SerieNvo, QString &LoteNvo, bool Serie,
                              bool Lote, bool Talle);
    // Exits: quantities picked among the lots and serials of the warehouse, the picks of every line
    // of the article in the grid (this one too) handed to the form as taken. An empty Deposito becomes
    // the setting DepositoDefault (the caller's text changes); a quantity of exactly 0 opens nothing
    // and leaves the outputs alone. Otherwise the form's Lotes and Series as it holds them, and the
    // quantity it settled in Cantidad. False when the form, accepting unshown, stopped on its message
    // (the stock does not cover the quantity): the outputs are then left as they came.
    static bool PideSerieLote_Salidas(const GrillaFlex &Grilla, const QString &Articulo,
                                      const QString &Descripcion, double &Cantidad,
                                      const QString &SeriesLoteAnt, const QString &CantidadANT,
                                      QString &SeriesLoteNvo, QString &CantidadesNvo, bool Lote, bool Serie,
                                      bool Talle, QString &Deposito, bool MostrarForm);
    // Positions and lots picked in the warehouse: a quantity of exactly 0 gives two empty lists and
    // no form; otherwise the form's Posiciones ("|P1*3|") and Lotes, trimmed.
    static void PidePosicionLote(const QString &Articulo, const QString &IdUnidad, double Cantidad,
                                 const QString &Deposito, const QString &PosicionAnt, const QString &LoteAnt,
                                 QString &PosicionNVO, QString &LoteNvo, bool Posicion, bool Lote);

    // ---- Stock queries (clscmncptes_existencias.cpp) ----------------------------------------------
    // Codes reach the database bound, in their stored forms: articles right-aligned in 25, warehouses
    // and units in 4, lots and serials as ToziJix2::FormaCodigo gives them in 25, positions trimmed
    // (as the stock movement rows hold them). "Ignorar" (any case) says a criterion does not apply.
    // The stock of an article. Lot and serial both "Ignorar": Stock::ControlStock of the warehouse
    // ("Ignorar": the setting DepositoDefault) in the unit ("Ignorar": the article's base unit),
    // both written back in their 4-character forms. Otherwise the sum of STK_SERIES_Y_LOTES over the
    // criteria given (not empty, not "Ignorar"; an empty warehouse is every warehouse), only rows
    // without lot for an article kept by serial alone and without serial for one kept by lot alone;
    // the unit plays no part. Errors go to DB_Dll::TratamientoErrores under "ObtieneStock"; an
    // answer but Retry and Ignore returns the stock read so far (0 when none).
    double ObtieneStock(const QString &IdArticulo, QString &IdDeposito, const QString &NroLote,
                        const QString &NroSerie, const QString &IdPosicion, QString &IdUnidad);
    // The stock of one lot of the article in the warehouse; an empty lot: of its rows whose lot is
    // empty or null. Errors as ObtieneStock's, under "ObtieneStockLOTE".
    double ObtieneStockLOTE(const QString &IdArticulo, const QString &IdDeposito, const QString &NroLote);
    // The stock in the base unit and, when udEquivBuscada is not empty, converted into that unit
    // (Stock::ConvierteCantidadUnidad); StockEquiv 0 otherwise. Traps nothing.
    void ObtieneStockxEquiv(const QString &IdDeposito, const QString &IdArticulo, const QString &UdBase,
                            const QString &udEquivBuscada, double &StockUdBase, double &StockEquiv);

    // ---- Stock movements of a document (clscmncptes_stock.cpp) --------------------------------------
    // The arguments of ActualizaStock with their defaults. In and out: the fields marked "out" come
    // back in the form they are given: the code taken, blank for none or the marker "ELDELGRID".
    struct ArgumentosStock {
        // The article lines (LineasStockDeGrilla gives a grid's); in and out: the coefficient, the
        // equivalent unit and the base-unit quantity as the update leaves them.
        QList<LineaStock> lineas;
        QString TC;                                  // document type
        QString SucNroLetra;                         // point of sale (4), number (8), letter (1)
        QString IdComplemento = QStringLiteral("0"); // a whole number
        QString fecha;                               // the header date as typed ("dd/mm/yyyy")
        QString IdDeposito;                          // out; blank: setting DepositoDefault
        QString IdDepositoDestino;                   // out; a transfer's destination
        QString IdMotivoStock;                       // out; blank: setting MotivoStockDefault
        QString TcOrigen;                            // out
        QString ComprobanteOrigen;                   // out
        bool EsTransferencia = false;
        QString Cuenta = QStringLiteral("PorDefault"); // "PorDefault": each article's supplier
        bool GeneraSentenciaSQL = false;               // append to Sentencias instead of executing
        ADODB::Guion Sentencias;                       // out: the statements, their values bound
        bool HayError = false;                         // out
        QString IdTecnico = QStringLiteral("Null");    // "Null": no technician
        QString LoteFijo;                              // out: the automatic lot when one was taken
        QString Aduana;
        QString LoteOrigen;
        std::int16_t SignoRemota = 0; // 1 or -1 forces the direction
        bool MuestraCartel = false;
        QString IdVendedor;
        float SecuenciaFija = 0;
        QString ArtMoneda = QStringLiteral("   1");
        Moneda ArtCotizacion = Moneda(1);
        // Where the update's messages go (text, title, icon such as vbCritical); unset: a message
        // box through the dialog service.
        std::function<void(const QString &texto, const QString &titulo, int icono)> Aviso;

        void agregarSentencia(ADODB::Sentencia sentencia) { Sentencias << std::move(sentencia); }
    };
    // Turns the article lines (a.lineas) into rows of V_MV_STOCK, one per lot, serial or size entry,
    // in one pass (two for a transfer or a production order "OP"). GeneraSentenciaSQL: the statements
    // go into Sentencias, the purchase order's reception date ("FCC"/"RMC" from an
    // "OC", unless IR_Oblig) first; otherwise they run at once in one transaction that joins the
    // caller's, and the first database error rolls it back and is shown ("Aviso al operador").
    // Every value is bound to a marker of its statement. A blank business unit, a type without a
    // sign, a database error or an error answered with neither Retry nor Ignore ("ActualizaStock")
    // leave HayError true; nothing raises to the caller.
    void ActualizaStock(ArgumentosStock &a);
    // The next automatic lot: one above the greatest numeric lot of V_MV_STOCK ("1" with none). In
    // an open transaction it takes the lot's lock first and keeps it to the end of that transaction,
    // so two documents never get the same lot. Raises on a database failure.
    QString ObtieneLoteAutomatico();
    // V_MV_STOCK holds "spnl" rows whose origin is that document (values compared as given).
    bool TieneSPNL(const QString &TC, const QString &IdCptep);

    // ---- Accounting entry of a stock movement (clscmncptes_asiento.cpp) ---------------------------
    // Where the entry's messages go (text, title, icon); unset: a message box through the dialog service.
    using AvisoAsiento = std::function<void(const QString &texto, const QString &titulo, int icono)>;
    // What a stock entry is asked for, and what comes back in it.
    struct PedidoAsientoStock {
        // The stock motive's code; a motive of a setting (TipoMov 1 to 5, RMC) comes back as read.
        QString motivo;
        // The document; a cost-of-goods entry comes back with its own "CMV" type and number.
        QString tc, suc, nro;
        QString letra;
        QString fecha; // as the regional setting writes dates
        // 1 to 5: the movement's kind (delivery, loan, transfer out and in, reception of an order);
        // 0: the type decides; 99: the cost of goods sold of a sale.
        std::int16_t tipoMov = 0;
        // 0 posts every line (INSERTs); a row n above 0 posts the line of that row alone, adding to a
        // stored line of the same account and side.
        std::int32_t soloRegistro = 0;
        // In: the first line's sequence; out: one above the last.
        std::int16_t secuencia = 1;
        // The caller's script deletes the document's stored lines first, so lines found stored do not
        // refuse it.
        bool borraLineasAntes = false;
        AvisoAsiento aviso;
        // Out: the side of the entry account (unchanged when nothing is posted).
        bool esDebito = false;
        // Out: the entry was refused (no register type, no cost-of-goods account, the "CMV" number
        // refused, a failed step abandoned).
        bool rechazado = false;
    };
    // The MV_ASIENTOS statements of the stock entry of a document or of the cost of goods sold of a
    // sale (TipoMov 99: a "CMV" document of its own, whose number is taken in the caller's
    // transaction), with their values bound, in order (none when nothing is posted). Nothing runs
    // here. Entry numbers are read under the entry-number lock of their month, period and register
    // type; the object remembers its last number per key. Only with the setting AsientosXStock = "SI".
    // The lines' own values: code, quantity, cost and price without VAT; deDiferencias: the lines of
    // the differences grid (its entries are valued at the price without VAT). SoloRegistro n posts the
    // line of row n.
    ADODB::Guion GeneraAsientoStock(const QList<LineaStock> &lineas, bool deDiferencias,
                                    PedidoAsientoStock &pedido);
    // The same for the lines of a grid (LineasStockDeGrilla), the differences grid by its name
    // "MSFlexGridDif".
    ADODB::Guion GeneraAsientoStock(GrillaFlex &Grid, PedidoAsientoStock &pedido);

private:
    double m_PIVA = 0;
    bool m_AsientosXStock = false;
    bool m_EntregadoMostrador = false;
    // The last stock entry number handed out, per month, period and register type.
    QHash<QString, std::int32_t> m_ultimoAsiento;
};

namespace ModGlobal {

// One group of the control totals: its key as read from the grid (trimmed) and its running
// quantity written as a number's text ("" while no line fell into it).
struct GrupoTotalizador {
    QString ClaveGrupo;
    QString CantidadGrupo;
};
// The groups of the last run of ClsCmnCptes::TotalizadorControl, in order of first appearance;
// record 0 collects the lines without a group.
extern QList<GrupoTotalizador> gGruposTotalizador;
// The position of the first group whose key, without the characters 255 and 0 and trimmed, equals
// the trimmed key (any case); -1 when none does.
int BuscaGrupoTotalizador(const QString &Clave);

} // namespace ModGlobal

// The suite's programs the loader tells apart by the running program's executable name (without
// folder and extension, compared without regard to case): the delivery program, the delivery-run
// sales program and the order-to-proforma program. Installation values the program sets at start
// (hooks "ProgramasSuite::programa..."): where none was set the name is empty (no program), and once
// hooks are required reading it is an error naming the hook.
namespace ProgramasSuite {

void fijarProgramaReparto(const QString &nombre);
QString programaReparto();
bool esProgramaReparto();
void fijarProgramaVentasReparto(const QString &nombre);
QString programaVentasReparto();
bool esProgramaVentasReparto();
void fijarProgramaPedidoAProforma(const QString &nombre);
QString programaPedidoAProforma();
bool esProgramaPedidoAProforma();

} // namespace ProgramasSuite
