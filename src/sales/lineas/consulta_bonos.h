#pragma once
// ConsultaBonos: the bonus chequebook choice frmConsultaBONOS without its window. It lists the
// chequebooks (V_MV_BONOS) of one account, or of every account, of one bonus type, pending,
// invoiced or both, newest number first, and returns the chequebook numbers chosen (the ticked
// ones, else the selected one) joined by commas.
//
//   Ventas::ConsultaBonos c;
//   c.IN_Cuenta = cuenta.trimmed();
//   c.IN_idTipoBONO = QStringLiteral("   1");
//   c.IN_SoloChequerasPendientes = true;
//   Ventas::MuestraConsultaBonos(c);           // the window; its close box counts as Cancel
//   if (!c.OUT_NroComprobante.isEmpty()) ... " IDBONO IN (" + c.OUT_NroComprobante + ")" ...

#include "platform/ado/ado.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Ventas {

class ConsultaBonos {
public:
    // ---- Public members ------------------------------------------------------------------------
    QString IN_Cuenta;                       // the account; empty lists every account's
    QString IN_idTipoBONO;                   // the bonus type; blank loads as "   1"
    bool IN_SoloChequerasPendientes = false; // only those not invoiced
    bool IN_SoloChequerasFacturadas = false; // only those invoiced (when not only the pending)
    QString OUT_NroComprobante;              // the chosen numbers; untouched by Cancel

    QString Caption = QStringLiteral("Consulta de Chequeras de Bonos");

    // ---- The list ListView1 --------------------------------------------------------------------
    struct Fila {
        QString textos[7]; // FECHA, CHEQUERA, CUENTA, NOMBRE, DESDE, HASTA, TOTAL
        int imagen = 0;    // position in the image list (from 1); 0 none
        bool marcada = false;
    };
    QList<Fila> ListView1;
    int Seleccionada = -1; // the selected row; -1 none
    // The columns: heading and width in capital X letters.
    struct DefColumna {
        const char *encabezado;
        int letras;
    };
    static const DefColumna Columnas[7];
    // Sorting by a column: none until a heading is clicked; the list's order starts ascending.
    int SortKey = -1;
    bool Descendente = false;

    // The tags of the image list, in order.
    static const QStringList EtiquetasImagenes;
    // The position (from 1) of the image of that tag (trimmed, any case), else that of "Generico";
    // 0 when the list has neither.
    static int ObtieneIndiceImagen(const QString &Tag, const QStringList &etiquetas = EtiquetasImagenes);

    // ---- Steps ---------------------------------------------------------------------------------
    // The statement of the list, with the type and the account as bound values.
    ADODB::Sentencia Sentencia() const;
    // Loading: the type, the caption, the rows. Errors go to the data layer's handler, which
    // decides (retry, ignore, leave).
    void Form_Load();
    // "&Aceptar", a double click, Enter in the list: the ticked numbers in list order, else the
    // selected one; the dialog closes.
    void CmdAceptar_Click();
    void CmdCancelar_Click();
    // A click on the heading of the column (0 the row text): sorted by it; the order turns at each
    // click (the list starts ascending, so the first click sorts descending).
    void ListView1_ColumnClick(int Columna);

    bool Oculto = false; // a button closed the dialog
};

// The chequebook code as its column keeps it: four characters; a number right-aligned with
// leading blanks, a code with letters followed by blanks; a longer code whole.
QString RellenaBlancos(const QString &codigo, int ancho = 4);

// Shows the window modally over c and leaves the choice in c. A hook of the program
// ("Ventas::mostrarConsultaBonos"), installed by sales_ui; with none installed the dialog counts as
// cancelled; missing once hooks are required, it is an error naming the hook.
using MostrarConsultaBonos = void (*)(ConsultaBonos &c);
MostrarConsultaBonos fijarMostrarConsultaBonos(MostrarConsultaBonos mostrar);
void MuestraConsultaBonos(ConsultaBonos &c);

} // namespace Ventas
