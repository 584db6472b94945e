#pragma once
// The print work table of a stored receipt ("CB", "CBFP", "CBCT") or payment order ("PG", "OPG",
// "PGFP"): before it is printed, mailed or shown, the run removes this instance's rows of the
// workstation's user key from AUX_MV_CPTE and writes the receipt's rows from its applications
// (MV_APLICACION, printed under it) and its own entry lines (MV_ASIENTOS), then hands back the
// twelve formula texts of the receipt report.
//
//   QStringList formulas{QString()};
//   bool fallo = false;
//   IMP_Recibos::GeneraAuxiliarRecibo_PagoCobranza(QStringLiteral("CBCT"), "0001", "00000042", "B", {},
//                                                  formulas, 1, -1, &fallo);
//   if (!fallo) ...print the receipt with formulas...
//
// One row a pass pairs the n-th applied document (left: date, document, applied amount, amount,
// balance) with the entry line reached then (right: its payment columns); the longer list drives.
// After them come the credits printed with the receipt, the fill-up rows, the copies per page.
// Every statement runs on its own with its values bound: a failing one is passed over, the run goes
// on, and at its end the operator is told once and the out flag says so, so that no receipt is
// printed from incomplete rows.

#include "output/printwork/fila_leida.h"
#include "platform/moneda.h"
#include "platform/trampa.h"
#include "platform/valor.h"

#include <functional>
#include <optional>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class DB_Dll;

namespace IMP_Recibos {

// Fills the work table for the receipt of type TC (any case, blanks around) and key Sucursal +
// Numero + Letra, and appends the twelve formula texts ("name = 'value'") to Formulas after what the
// caller put there. CuentaFiltro (blanks around dropped; all blanks: none) restricts the look-ups of
// the applied documents to that account. An applied document in another currency has its amount,
// the application and its balance written in local currency at its own rate, as the payment lines
// are. CopiasPorPagina above 1 copies the rows for copies 2 up to
// it; Items other than -1 fills a receipt with fewer rows up to that many. A receipt with neither
// applications nor entry lines gets no rows and leaves Formulas alone. *Fallo (when given) tells
// whether a statement failed.
void GeneraAuxiliarRecibo_PagoCobranza(const QString &TC, const QString &Sucursal, const QString &Numero,
                                       const QString &Letra, const QString &CuentaFiltro,
                                       QStringList &Formulas, int CopiasPorPagina, int Items,
                                       bool *Fallo = nullptr);

// The F5 look-ups of rubro, type and supplier of articles that the sales and reception forms call:
// they do nothing and change no argument.
void ConsultaDeRubroTipoProveedorArticulos(QString &Campo, QString &Valor);

// The withholding accounts: the code when MA_CUENTAS holds that account with the payment kind "RI"
// (VAT), "RG" (income tax), "RB" (gross income) or "RO" (other), else empty text; an empty code
// looks nothing up. A failing read raises to the caller.
QString CuentaRetIVA(const QString &Cuenta);
QString CuentaRetGanancias(const QString &Cuenta);
QString CuentaRetIBrtos(const QString &Cuenta);
QString CuentaRetOtra(const QString &Cuenta);

// A card's member number as a receipt prints it: every character but the last four masked with "*"
// (blanks around dropped; four characters or fewer as they are).
QString MascaraSocio(const QString &numero);

// The arguments of one run.
struct PedidoRecibo {
    QString TC, Sucursal, Numero, Letra, CuentaFiltro;
    int CopiasPorPagina = 1;
    int Items = -1;
};

// The run over the state its sections share. The sections are its members, in the order they run;
// a section writes through Sentencia (one statement under the run's trap).
class GeneracionRecibo {
public:
    explicit GeneracionRecibo(DB_Dll &db);
    virtual ~GeneracionRecibo() = default;
    GeneracionRecibo(const GeneracionRecibo &) = delete;
    GeneracionRecibo &operator=(const GeneracionRecibo &) = delete;

    // Runs the whole preparation. False when a statement failed (the operator has been told).
    bool Correr(const PedidoRecibo &p, QStringList &Formulas);
    // Statements that failed in the last run.
    int Fallas() const { return m_trampa ? m_trampa->fallas() : 0; }

    using Fila = PrintWork::FilaLeida;
    // The columns of the work-table row being written, by name (the last value given to a name).
    class FilaAbierta {
    public:
        void Pon(const QString &columna, const Valor &valor);
        Valor Columna(const QString &columna) const;
        const QList<std::pair<QString, Valor>> &Columnas() const { return m_columnas; }

    private:
        QList<std::pair<QString, Valor>> m_columnas;
    };

protected:
    // ---- Sections, in the order they run ---------------------------------------------------------
    // The setting "IncluirCuitLibrador", the discount account, this instance's rows of the key gone.
    void Entrada();
    // The applied-document groups and the entry lines of the receipt, each with its count.
    void LeeListas();
    // One row a pass of the driving list, the partner moving in step.
    void CorreFilas();
    // The applied document of the row: document, date, amount, balance, applied amount.
    void LadoAplicado(FilaAbierta &fila);
    // The per-line block: for the current entry line its account, the counterpart-line flag, the
    // discount account passed as the filter, the concept, then its classification; a line of no
    // printable kind moves the entry lines on and the block starts again for the same row, up to
    // their end (imp_recibos_lineas.cpp).
    void InicioLinea(FilaAbierta &fila);

    // What the run reads of an account of the receipt, once: the payment kind, the view, the
    // description and, for an "RO" account, whether its CTA_RET_OTRA_ setting marks it SUSS.
    struct CuentaRecibo {
        bool hallada = false;
        QString descripcion, medio, tipoVista;
        bool suss = false;
    };
    const CuentaRecibo &Cuenta(const QString &codigo);
    // The kinds of an entry line, in the order they are tried.
    enum class Clase {
        RetOtra,
        RetIVA,
        RetIBrtos,
        RetGanancias,
        Descuento,
        Efectivo,
        Cheque,
        Tarjeta,
        DC,
        Saltar
    };
    Clase ClaseDeLinea(const CuentaRecibo &cuenta) const;
    // Classifies the current entry line into a total or the payment columns of the row; false for a
    // line that is not printed (no payment kind, or a counterpart line of a kind that skips it).
    bool ClasificaLinea(FilaAbierta &fila);
    // The payment columns of a cash or "DC" line (signed, with its currency), a cheque or "DB" line,
    // a card line.
    void LineaEfectivo(FilaAbierta &fila, const CuentaRecibo &c, const Fila &linea);
    void LineaCheque(FilaAbierta &fila, const CuentaRecibo &c, const Fila &linea);
    void LineaTarjeta(FilaAbierta &fila, const CuentaRecibo &c, const Fila &linea);
    // The credits printed with the receipt (notes and other receipts, for payment orders their
    // documents), one row each, counted as payment means.
    void ListaCreditos();
    // Blank rows up to Items.
    void FilasRelleno();
    // The rows of the first copy again for copies 2 up to CopiasPorPagina.
    void Copias();
    // The withholdings and discount of the receipt's header, where the entry did not give them.
    void RetencionesCabecera();
    // The twelve formula texts.
    void ValoresReporte(QStringList &Formulas);

    // ---- Helpers -----------------------------------------------------------------------------------
    // Runs one statement (or one read) under the run's trap: a failure is counted and passed over.
    bool Sentencia(const std::function<void()> &accion);
    // The rows of one query with its values bound, read under the run's trap (none when it failed).
    QList<Fila> LeeFilas(const QString &sql, const QList<Valor> &valores);
    // Writes the row with the receipt's key columns (Usuario, TC, IdComprobante, IdComplemento 0 and
    // Tipo "1" unless given) as one statement under the trap.
    bool GrabaFila(const FilaAbierta &fila);
    // The current row of each list; an empty row when the list has none.
    Fila AplicadaActual() const;
    Fila LineaActual() const;
    bool HayAplicada() const { return m_iAplicada < m_aplicadas.size(); }
    bool HayLinea() const { return m_iLinea < m_lineas.size(); }
    // Moves the entry lines to their next line.
    void SiguienteLinea() { ++m_iLinea; }
    // An amount in the form of the applied-document columns: the program's decimals, no grouping.
    static QString Importe(const Valor &v);
    // The amount a stored value or a column's text holds; 0 for one that is no number.
    static Moneda AImporte(const Valor &v);
    // A date as the receipt prints it, dd/mm/yyyy; empty for a null.
    static QString FechaRecibo(const Valor &v);
    // A receipt ("CB", "CBFP", "CBCT") or a payment order ("PG", "OPG", "PGFP").
    bool EsCobro() const;
    bool EsPago() const;

    DB_Dll &m_db;
    PedidoRecibo m_p;

    // ---- State of the run ----------------------------------------------------------------------------
    QString tc;           // the type, trimmed: every row's TC
    QString IdRecibo;     // Sucursal + Numero + Letra
    QString CuentaFiltro; // the filter, trimmed
    QString ClaveUsuario; // the workstation's user key, trimmed
    bool IncluirCuitLibrador = false;
    QString CuentaDescuento;
    QString CuentaLinea;        // the current entry line's account, untrimmed
    bool Contrapartida = false; // the current entry line is the counterpart line
    QString ConceptoRecibo;
    bool AplicadasConducen = true;

    Moneda TotalImporteCpte, TotalImporteAplicado, TotalImporteSaldo, TotalImporteMP;
    Moneda TotalRetGanancias, TotalRetIVA, TotalRetOtras, TotalRetIBrtos, TotalRetSUSS, TotalDescuentos;

private:
    void AvisaFallas();

    QList<Fila> m_aplicadas, m_lineas;
    qsizetype m_iAplicada = 0, m_iLinea = 0;
    QHash<QString, bool> m_tiposCompra;     // origin type -> a purchase type (V_TA_CPTE.SISTEMA)
    QHash<QString, CuentaRecibo> m_cuentas; // account (trimmed, upper case) -> what was read of it
    QHash<QString, QString> m_bancos;       // bank code (trimmed) -> its name
    std::optional<ModGlobal::TrampaErrores> m_trampa;
    std::optional<ErrorVB> m_primerError;
};

} // namespace IMP_Recibos

namespace MV_VADOZA {

// The sales module's F5 look-up of rubro, type and supplier of articles: it does nothing and changes
// no argument.
void ConsultaDeRubroTipoProveedorArticulos(QString &Campo, QString &Valor, QString &Condicion);

} // namespace MV_VADOZA
