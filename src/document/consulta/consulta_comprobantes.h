#pragma once
// The document picker without its window: the picker's public members, its list, its two search
// boxes and its commands, as the window FrmConsComprobantes (document_ui) shows them. Callers reach
// it through ClsCmnCptes::ConsultaComprobante; the window runs the commands of this object.
//
//   ConsultaComprobantes c;
//   c.TC = QStringLiteral("RM/PENDIENTES");                 // a filter key or a plain type code
//   c.Filtro = Condicion::Igual(QStringLiteral("CUENTA"), Valor(cuenta));
//   c.ConsultaCptes();                                      // columns laid out, rows read
//   c.TxtNumero = QStringLiteral("0001");
//   c.ConsultaCptes();                                      // "&Buscar": the same kind, searched
//   c.Aceptar(0);                                           // NroComprobante, IdComplemento ...
//
// The filter key (TC as the caller gave it) chooses the kind of documents, the column layout and
// the statement; every search of the same picker starts again from that key. Search texts and
// type codes go into the statement as bound values; the caller's Filtro is a condition with its
// own values, its text put into the statement as it stands and its values bound there. Errors of a search
// go to the data layer's error dialog under "ConsultarCptes" (Retry, Ignore, Abort: the rows read
// so far stay); a field the statement lacks leaves its column empty without a word.

#include "db/condicion.h"
#include "platform/valor.h"
#include "util/modelo_listview.h"

#include <cstdint>
#include <optional>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace ModGlobal {
class TrampaErrores;
}

namespace ConsultaCpte {

// The prompts of the two search boxes.
inline const QString PromptNombre = QStringLiteral("Buscar por nombre...");
inline const QString PromptNumero = QStringLiteral("Buscar por Numero...");

// A caller's filter key as the picker reads it: the type code it lists, the code of its column
// layout ("RM-T" for transport) and its two modes. Any text that is no key is a type code.
struct Clave {
    QString TC;
    QString TCColumnas;
    bool ModoPendientes = false;
    bool ModoTransporte = false;
};
Clave NormalizaClave(const QString &clave);

// The columns of a layout: title and width in capital "X" letters (Encolumnar).
struct Columna {
    QString titulo;
    int ancho = 0;
};
std::vector<Columna> Columnas(const QString &TC);
// The sort type of a column by its title: "DATE" for dates, "NUMBER" for numbers and amounts,
// "STRING" for the rest.
QString TagOrden(const QString &titulo);

// The picker's images, by index from 1; ObtieneIndiceImagen gives the index of a code ("Generico"
// for a code without its own image).
QStringList TagsImagenes();
std::int16_t ObtieneIndiceImagen(const QString &codigo);

// The search condition of the two boxes: the column and the LIKE pattern of the text (the number box
// wins over the name box; a box empty or holding its prompt, in any case, adds none).
struct Busqueda {
    QString columna;
    QString patron;
};
std::optional<Busqueda> CondicionBusqueda(const QString &TxtNombre, const QString &TxtNumero);

// The filter without a leading WHERE keyword, found by the dialect's tokenizer; a filter that the
// tokenizer cannot read is returned as it is (the statement then fails when it is opened).
QString FiltroSinWhere(const QString &filtro);

// A statement with its values bound to its "?" markers, in order.
struct Sentencia {
    QString sql;
    QList<Valor> parametros;
};
// The statement of a search for the normalised key (TC after the key table, transport TC "RM").
// Reads the settings it needs now. ErrorVB 6 for a "VigenciaPresupuestos" beyond a 16-bit number.
Sentencia ArmarSentencia(const Clave &clave, const Condicion &Filtro,
                         const std::optional<Busqueda> &busqueda);

// The row layouts of the list.
enum class Disposicion { Transporte, Terceros, Compras, Asientos, Presupuesto, OrdenCompra, General };
Disposicion DisposicionDe(const QString &TC, bool ModoTransporte);

// The colour of a bold note (VB 33023: red 255, green 128, blue 0), as 0xRRGGBB.
constexpr std::uint32_t ColorNota = 0xFF8000;

} // namespace ConsultaCpte

class ConsultaComprobantes {
public:
    // ---- The picker's public members ----------------------------------------------------------------
    QString TC;             // the caller's key; after a search, the type code it listed
    Condicion Filtro;       // the caller's condition with its values, or empty
    QString NroComprobante; // the chosen document (purchase orders: the ticked ones, joined by ",")
    QString IdComplemento;
    QString Proveedor;

    // The texts of the search boxes (TxtNombre, TxtNumero), starting at their prompts.
    QString TxtNombre = ConsultaCpte::PromptNombre;
    QString TxtNumero = ConsultaCpte::PromptNumero;

    // The list (ListView1); tick boxes on purchase orders.
    ModeloListView ListView1;

    // Set by each search, read while it fills the list.
    bool ModoPendientes = false;
    bool ModoTransporte = false;

    // One search: the list cleared, the columns laid out and the rows read. Lets window events run
    // while it fills; a search started meanwhile stops this one and takes the list.
    void ConsultaCptes();
    // The accept command for the selected row (model row, -1 when none): sets the out members by the
    // type code that the last search left in TC.
    void Aceptar(int filaSeleccionada);
    // A click on the header of the column (model column from 0): the first column is never sorted;
    // another reverses the order in force and sorts by the column's typed values.
    void ColumnClick(int columna);
    // The touch setting of this computer ("CUVX_USATOUCH_" and the computer's name) is "SI".
    static bool UsaModoTouch();

    // Whether a search is filling the list now.
    bool llenando() const { return m_llenando > 0; }

private:
    void llenar(const ConsultaCpte::Sentencia &s, ModGlobal::TrampaErrores &t, int busqueda);

    QString m_clave;
    bool m_claveTomada = false;
    int m_busqueda = 0;
    int m_llenando = 0;
};
