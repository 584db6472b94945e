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

#include <functional>
#include <QString>
#include <QStringList>

class AreaLineas;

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

// The sales form as the toolbar reaches it.
class AnfitrionTBPedidos {
public:
    virtual ~AnfitrionTBPedidos() = default;
    virtual AreaLineas &Lineas() = 0;
    // The text of the header field with that DataField set (only its text).
    virtual void FijaCampo(const QString &DataField, const QString &Texto) = 0;
    // The form's public gIdFamilia: a family-code prefix that narrows an order-form load.
    virtual QString gIdFamilia() = 0;
    // SSTab1 on its tab 1, the articles.
    virtual void MuestraArticulos() = 0;
    // FrmMvVadoza.InsertaArticulosReposicion: the bulk article insertion.
    virtual void InsertaArticulosReposicion() = 0;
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

    // The supplier's ProveedorLocal read as a boolean (empty, FALSE, FALSO, 0, NO, N read false).
    static bool EsProveedorLocal(const QString &ProveedorLocal);

private:
    void ordenDePedido();

    AnfitrionTBPedidos &m_anfitrion;
};
