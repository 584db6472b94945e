#pragma once
// The fill run of the print work table: before a document report is printed, mailed or shown, the
// run removes the workstation's earlier rows of AUX_MV_CPTE (aux_mv_cpte.h), selects the documents
// to print and, for each, works out its values (key pieces, CAE, credit-invoice flag, currency,
// amount in words, the filter of its rows) and runs the ten steps that write its rows, in their
// fixed order, each under its condition:
//
//   1 GeneraFilaEncabezado      without task id      6 GeneraFilasOtrosConceptos   without task id
//   2 GeneraFilaQR              always               7 GeneraFilaPieDePagina       without task id
//   3 GeneraFilasTareas         always               8 ActualizaImporteEnLetras    always
//   4 GeneraFilasInsumos        without task id      9 ActualizaEncabezado         without task id
//   5 GeneraFilasNPPendiente    "RM" with RETAIL     10 ActualizaFormaDePago       always
//
// The callers prepare one document:
//
//   QString tc = QStringLiteral("FC");
//   bool fallo = false;
//   ModGlobal::GeneraAuxiliarComprobantes(tc, "0001", "00000042", "B", "0", 3, {}, {}, {}, {}, {}, {},
//                                         {}, Valor(false), &fallo);
//   if (!fallo) ...print...
//
// Every statement runs on its own, with its values bound: a failing one is passed over and the run
// goes on, and at its end the operator is told once (the first failure's description and how many
// failed, "Aviso al operador") and the out flag says so, so no print is made from incomplete rows.

#include "output/printwork/fila_leida.h"
#include "output/printwork/lectura_anticipada.h"
#include "output/printwork/qr_afip.h"
#include "platform/trampa.h"
#include "platform/valor.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class DB_Dll;
class QDateTime;

namespace ModGlobal {

// Prepares the rows of the selected documents for the workstation's user key. The documents:
//  - ListaIdComprobante not empty: type tc and IdComprobante one of the list's quoted codes;
//  - else ListaID not empty: the V_MV_CPTE rows of the list's IDs (whole numbers), of type tc unless
//    tc is "todo" (any case), where tc becomes the type of the document whose ID is the list;
//  - else the range of type tc from Sucursal + Numero + Letra and IdComplemento up to UltSucursal +
//    UltNumero + UltLetra and UltIdComplemento (the first document alone when the upper end is
//    empty; no document when both ends are empty).
// A list holding anything but its values is refused with a message and selects nothing. tc comes
// back in its stored (trimmed) form. LineasSeccion: the rows of each section-title group. idtarea
// not empty: only that task of a work order is printed. ConservarFilas true keeps the earlier rows.
// *Fallo (when given) tells whether a statement failed or a list was refused.
void GeneraAuxiliarComprobantes(QString &tc, const QString &Sucursal, const QString &Numero,
                                const QString &Letra, const QString &IdComplemento,
                                std::int16_t LineasSeccion, const QString &UltSucursal,
                                const QString &UltNumero, const QString &UltLetra,
                                const QString &UltIdComplemento, const QString &ListaID,
                                const QString &ListaIdComprobante, const QString &idtarea,
                                const Valor &ConservarFilas, bool *Fallo = nullptr);

} // namespace ModGlobal

namespace PrintWork {

// Tells the operator once that a preparation of the work table was left incomplete: how many
// statements failed and the first one's description, "Aviso al operador".
void AvisaPreparacionIncompleta(int fallas, const ErrorVB &primero);

// The arguments of one run, as ModGlobal::GeneraAuxiliarComprobantes takes them.
struct PedidoImpresion {
    QString tc;
    QString Sucursal, Numero, Letra, IdComplemento;
    std::int16_t LineasSeccion = 3;
    QString UltSucursal, UltNumero, UltLetra, UltIdComplemento;
    QString ListaID, ListaIdComprobante;
    QString idtarea;
    bool ConservarFilas = false;
};

// The run over its per-document state. The steps are its members; a step writes through
// Sentencia (one statement under the run's trap) and InsertaFila (one row of the document).
class GeneracionAuxiliar {
public:
    explicit GeneracionAuxiliar(DB_Dll &db);
    virtual ~GeneracionAuxiliar() = default;
    GeneracionAuxiliar(const GeneracionAuxiliar &) = delete;
    GeneracionAuxiliar &operator=(const GeneracionAuxiliar &) = delete;

    // Runs the whole preparation; p.tc comes back normalised. False when a statement failed or a
    // list was refused (the operator has been told).
    bool Correr(PedidoImpresion &p);

    // Statements that failed in the last run.
    int Fallas() const { return m_trampa ? m_trampa->fallas() : 0; }

    // ---- Values of the run (worked out once) --------------------------------------------------
    QString tc;      // the normalised type; every row's TC
    QString idtarea; // the task of a single-task run; empty for the whole document
    std::int16_t LineasSeccion = 3;
    QString ClaveUsuario;                        // the workstation's user key, trimmed
    bool Entregado = false;                      // "entregado_mostrador" is "SI"
    bool OcultaHorasOT = false;                  // "NoMostrarImportesEnOT" is "SI"
    QString PosicionLogo = QStringLiteral("NO"); // "NO", "IZ" (left) or "CE" (centred)

    // A row the run reads, by column name.
    using Fila = FilaLeida;
    // A column of a row; the empty value when the row has none.
    static Valor CampoDe(const Fila &fila, const char *columna) { return fila.campo(columna); }

    // ---- Values of the current document --------------------------------------------------------
    struct Documento {
        QString Sucursal, Numero, Letra; // the pieces of IdComprobante (trimmed)
        QString IdComprobante;           // the three pieces joined
        Valor IdComplemento;             // as stored
        QString CAE;                     // of an "FC", "NC" or "ND"; empty otherwise
        bool FacturaCredito = false;     // CodCpteAfip 201-203, 206-208, 211-213
        QString Moneda = QStringLiteral("1");
        QString ImporteEnLetras;
        QString TituloSeccion; // set by a step before its section-title group
        FilaLeida Fila;        // the V_MV_CPTE row
        // A column of the row; the empty value when the row has none.
        Valor Campo(const char *columna) const { return Fila.campo(columna); }
    };
    Documento doc;

    // The filter of the current document's rows in the tables the steps read, " WHERE TC = ? AND
    // IDCOMPROBANTE = ? AND IDCOMPLEMENTO = ?", and its values in that order.
    static QString FiltroDocumento();
    QList<Valor> ValoresFiltro() const;

protected:
    // The ten steps, in the order they run.
    // The header row: the document's first 'EN' note ("." when none), Tipo empty (filas_notas.cpp).
    virtual void GeneraFilaEncabezado();
    // The document's image row of AUX_MV_CPTEQR under the workstation key: the tax agency's QR code
    // and logo, the company logo and its position (fila_qr.cpp). With no QR image (no component,
    // or it drew nothing) both pictures of the agency are empty; the rest is written.
    virtual void GeneraFilaQR();
    // The task lines ('TA' rows, with the additional row of a rich-text additional description)
    // under their section title; in a single-task run without lines of the task, its diary entries
    // (filas_tareas.cpp).
    virtual void GeneraFilasTareas();
    // The article lines ('IN' rows) under their section title, each followed by the dispatch row of
    // its lot when that is a known dispatch ('XX'), and the document's lot summary row ('ZZ') after
    // them (filas_insumos.cpp). Its rows go in one transaction, each statement still on its own (a
    // refused row is undone alone and shown, after the transaction, with its description).
    virtual void GeneraFilasInsumos();
    // Of a delivery note made from an order note, the order note's lines still pending ('IN' rows
    // with quantity "0", the ordered one in CANTIDAD_ORIGEN) under their section title
    // (filas_np_pendiente.cpp).
    virtual void GeneraFilasNPPendiente();
    // The 'OC' notes ('OC' rows) under their section title (filas_otros_conceptos.cpp).
    virtual void GeneraFilasOtrosConceptos();
    // The footer row of the document's first 'PP' note, when it has one (filas_notas.cpp).
    virtual void GeneraFilaPieDePagina();
    // The document-wide texts copied into every row the run wrote for the document: one blank and
    // the amount in words; the first 'EN' note (or "."); the business unit's payment form, when it
    // has one (filas_notas.cpp).
    virtual void ActualizaImporteEnLetras();
    virtual void ActualizaEncabezado();
    virtual void ActualizaFormaDePago();

    // One section-title group of `lineas` rows: the middle one (lineas / 2, cut toward zero) of kind
    // 'M' with the title in SECCION, the others spacers of kind '3'; at least one row, so a height
    // of 1, 0 or -1 gives the title alone and one of -2 or less a spacer alone (titulo_seccion.cpp).
    void AgregaTituloSeccion(const QString &titulo, std::int16_t lineas);
    // Sets one column on every row of the current document that this run's instance wrote for the
    // user key, as one statement under the trap.
    void ActualizaFilasDocumento(const QString &columna, const Valor &valor);

    // The rows of one query with its values bound, read under the run's trap (none when it failed).
    QList<Fila> LeeFilas(const QString &sql, const QList<Valor> &valores);
    // The document's notes of a kind (V_MV_CPTE_OBSERV, Tipo_Obs), in ID order.
    QList<Fila> NotasDelDocumento(const QString &tipo);

    // The lot text of a line that is a dispatch number (STK_DESPACHOS.NROLOTE, both trimmed) gets the
    // dispatch's control data (" /" and the text) and origin ("/Orig." and the text), cleaned up for
    // printing; any other text stays as it is. True when the text was a dispatch number.
    bool ArmaTextoDespachoLote(QString &texto);
    // When the lot text is a dispatch number, it becomes the dispatch text (the lot, " - ", the
    // control data, " Orig.", the origin), written as an 'XX' row of the document unless this
    // instance already wrote that row for the user key.
    void AgregaFilaDespacho(QString &texto);
    // The dispatch rows of a lot text (trimmed): from the article step's read-ahead, else one look-up.
    QList<Fila> LeeDespacho(const QString &texto);
    // The document's lot summary row: 'ZZ' with the lots of all its lines in SECCION.
    void AgregaFilaLotes(const QString &texto);

    // Runs one statement (or one read) under the run's trap: a failure is counted and passed over.
    // True when it ran.
    bool Sentencia(const std::function<void()> &accion);
    // Inserts one row of the current document (Usuario, TC, IdComprobante and IdComplemento added to
    // the columns given) as one statement under the trap. True when it was inserted.
    bool InsertaFila(QList<std::pair<QString, Valor>> columnas);
    // The error of the run's last failed statement.
    const ErrorVB &UltimoError() const { return m_trampa->ultimoError(); }

    // The QR component of one document (crearComponenteQR: the program's).
    virtual std::unique_ptr<ComponenteQR> CreaComponenteQR();

    DB_Dll &m_db;

private:
    void MonedaQR(QString &moneda, QString &cotizacion);
    void CalculaLogo(const std::optional<QStringList> &ids);
    QString SeleccionDocumentos(const PedidoImpresion &p, const std::optional<QStringList> &ids,
                                const std::optional<QStringList> &codigos, QList<Valor> &valores);
    void PreparaDocumento(const FilaLeida &fila);
    void CorrePasos();
    void AvisaFallas();

    // The article step's read-aheads of the current document: the dispatches of its lot texts and
    // the supplier codes of its articles (empty outside the step).
    LecturaAnticipada m_despachos, m_proveedores;
    std::optional<ModGlobal::TrampaErrores> m_trampa;
    std::optional<ErrorVB> m_primerError;
    bool m_listaRechazada = false;
};

} // namespace PrintWork
