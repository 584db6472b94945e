#pragma once
// TBPedidos: the sales form's orders toolbar without its window. Its first button ("Reposicion")
// prepares the replenishment grid MSFlexGrid5 and runs the bulk article insertion; its second
// ("TomaPedido") asks for order forms in the article loading filters and loads their lines into the
// articles grid with TomaPedidos, each line entered through the grid's own editor as an operator
// types it: the article code, then the quantity (converted to the line's unit when that is not the
// article's base unit).
//
//   TBPedidos pedidos(anfitrion);                 // anfitrion: the sales form (AnfitrionTBPedidos)
//   pedidos.TBPedidos_ButtonClick(QStringLiteral("TomaPedido"));
//   pedidos.TomaPedidos(QStringLiteral(" where IdFormPedido = 12"));   // one order form, by program
//
// The selection is a condition the caller composed from values (the filter dialog's numbers, an
// order form's number); the family prefix gIdFamilia enters the statement bound. Lines of several
// order forms come by order-form number, then in their row order.

#include "document/grilla/grilla_flex.h"
#include "platform/valor.h"

#include <cstdint>
#include <functional>
#include <QString>
#include <QStringList>

class AreaLineas;
namespace ADODB {
class Recordset;
}
class EditorCelda;
class QDate;

// What the article loading filters (FrmFiltrosCarga) are handed and what they leave.
struct PedidoFiltrosCarga {
    bool FiltroEspecial = false;  // in: the special filter shown
    QString lblEspecial;          // in: the special filter's caption
    QString TagEspecial;          // in: the Tag of the field whose DataField is "Especial"
    QString EspecialName;         // in: the column the special field selects by
    bool SinComodato = false;     // in: leave out articles on loan
    bool FiltrosFamilias = false; // in: offer "&Proponer Familias"; out: left through it
    QString Where;                // out: " where ..." ; empty when nothing was entered or cancelled
    bool Cancelar = false;        // out: "&Cancelar"
};

// The filter dialog of the program, shown modally over p. A hook of the program
// ("TBPedidos::mostrarFrmFiltrosCarga"), installed from app over the stock dialog. With none installed the
// operator is told "Opcion no Implementada!" and the answer is false (missing once hooks are
// required, it is an error naming it); true when the dialog was shown.
using MuestraFiltrosCarga = std::function<void(PedidoFiltrosCarga &p)>;
MuestraFiltrosCarga fijarMostrarFrmFiltrosCarga(MuestraFiltrosCarga muestra);
bool MostrarFrmFiltrosCarga(PedidoFiltrosCarga &p);

// What the replenishment family choice (FrmFiltroReposicion) is handed and what it leaves. The
// dialog keeps its state between uses (the "Reponer TODAS las Familias" box carries over).
struct PedidoFiltroReposicion {
    QString sql;                 // in: the rows whose families are offered (column IdFamilia)
    QList<Valor> valores;        // in: the values of its "?" markers, in order
    std::int16_t sIndex = 0;     // in: the family chosen last time; out: the one just chosen
    bool OK = false;             // out: accepted
    bool ReponerTodas = false;   // out: every family
    QString FamiliaSeleccionada; // out: the family key chosen
};

// The family dialog of the program, as MostrarFrmFiltrosCarga ("TBPedidos::mostrarFrmFiltroReposicion").
using MuestraFiltroReposicion = std::function<void(PedidoFiltroReposicion &p)>;
MuestraFiltroReposicion fijarMostrarFrmFiltroReposicion(MuestraFiltroReposicion muestra);
bool MostrarFrmFiltroReposicion(PedidoFiltroReposicion &p);

// The form's flags the bulk insertion reads.
struct BanderasReposicion {
    bool mNPReposicionFiltro = false;         // the filters option comes first
    bool mEnComodato = false;                 // a loan launch mode
    QString mTipoLista = QStringLiteral("V"); // the price-list type
};

// The sales form as the toolbar reaches it.
class AnfitrionTBPedidos {
public:
    virtual ~AnfitrionTBPedidos() = default;
    virtual AreaLineas &Lineas() = 0;
    // The text of the header field with that DataField, and setting it (only its text).
    virtual QString Campo(const QString &DataField) = 0;
    virtual void FijaCampo(const QString &DataField, const QString &Texto) = 0;
    // The form's public gIdFamilia: a family-code prefix that narrows an order-form load.
    virtual QString gIdFamilia() = 0;
    // SSTab1 on its tab 1, the articles.
    virtual void MuestraArticulos() = 0;
    virtual BanderasReposicion Banderas() = 0;
    // Lib_ClsCons3.MenuOpciones: the option chosen, "" when the menu closed without one.
    virtual QString MenuOpciones(const QString &Titulo, const QStringList &Opciones) = 0;
    // FrmMvVadoza.CampoValida on the articles editor (it loads the article into the current row).
    virtual void CampoValida(EditorCelda &editor) = 0;
    // BanderasLineas.mMezclaFamilias: the family rule refused a mix of families; it stops a run.
    virtual bool &mMezclaFamilias() = 0;
    // cmdAbrirInfoRep shown.
    virtual void MuestraInfoReposicion() = 0;
    // The grid views and the totals follow the cells.
    virtual void Sincroniza() {}
};

class TBPedidos {
public:
    explicit TBPedidos(AnfitrionTBPedidos &anfitrion);

    // The replenishment grid (inside frmInfoRep): article, description, sold, minimum, stock,
    // pending and to replenish.
    GrillaFlex MSFlexGrid5;
    // The stop flag of a bulk run, cleared by the first button.
    bool mCancelaCarga = false;

    // The toolbar's click, by the button's key (any case): "Reposicion", "TomaPedido"; any other
    // key does nothing. Errors are passed over without a word.
    void TBPedidos_ButtonClick(const QString &Key);
    // The key of the button at Index (1 "Reposicion", 2 "TomaPedido"); "" for another.
    static QString ClaveBoton(int Index);

    // FrmMvVadoza.TomaPedidos: the lines of the order-form rows that satisfy the selection (a text
    // beginning with the word "where"). Rows with a quantity not above 0 and articles of local
    // suppliers are left out. The header's warehouse and price list come from the first row read.
    // Lines whose quantity had no unit equivalence enter with 0 and are named in one message at the
    // end; an error shows through the general handler ("TomaPedidos") and ends the load with the
    // lines entered so far.
    void TomaPedidos(const QString &Seleccion);

    // MSFlexGrid5: seven columns and the title row alone.
    void InicializaGrillaReposicion();

    // FrmMvVadoza.InsertaArticulosReposicion: the option menu, then the filters option or the
    // automatic reposition; each listed article enters through the field validation (quantity 0, or
    // in the quantity mode what replenishes it, with its row in MSFlexGrid5), and the count is told.
    void InsertaArticulosReposicion();
    // The family chosen last in the family dialog, for the form's life.
    std::int16_t mIndiceFamilia = 0;

    // The day-and-month window DDMM_DESDE to DDMM_HASTA ("15/03") holds the date: both ends in the
    // date's year, a window whose end comes before its start running over the year end. Blank
    // texts or ones that make no date hold no date.
    static bool EnTemporada(const QDate &fecha, const QString &Desde, const QString &Hasta);
    // The list source joined with the filter clause (" where ..."): its WHERE becomes AND; on the
    // price-list view the category column IDRUBRO is that view's RUBRO. An empty clause adds nothing.
    static QString UneFiltro(const QString &fuente, const QString &filtro, bool vistaPrecios);

    // The supplier's ProveedorLocal read as a boolean (empty, FALSE, FALSO, 0, NO, N read false).
    static bool EsProveedorLocal(const QString &ProveedorLocal);

private:
    void ordenDePedido();
    struct Corrida;
    bool opcionFiltros(Corrida &c);
    bool opcionAutomatica(Corrida &c);
    void correr(Corrida &c);
    bool articulo(Corrida &c, const QString &codigo, ADODB::Recordset &lista);

    AnfitrionTBPedidos &m_anfitrion;
};
