#pragma once
// FiltrosCarga: the article loading filters, "Filtros de Carga", without its window. The operator
// lists codes of families, brands, suppliers and categories (and articles, when the caller asks for
// that row), or in the special mode identifiers of a kind the caller names, and the dialog returns
// the restriction as an SQL condition in Where, which the caller joins to a query of its own (as it
// is, or with "where" turned into "and"). Codes enter it only as bound values: a "?" marker each,
// their values in WhereValores, in order.
//
//   Stock::FiltrosCarga f;
//   f.FiltrosFamilias = true;          // the "&Proponer Familias" button
//   f.SinComodato = true;              // leave out loan articles
//   Stock::MostrarFiltrosCarga(f);     // the window, modal; its close box counts as Cancel
//   if (!f.Cancelar) sql += f.Where;   // " where idfamilia in (?,?)  and ...", f.WhereValores bound
//
// The window (stock_ui) shows the boxes of txtFields, hands the model the operator's steps (a box
// taking the focus, the buttons, F5) and closes once the model is Oculto.

#include "platform/valor.h"

#include <optional>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace Stock {

class FiltrosCarga {
public:
    // ---- Public members ------------------------------------------------------------------------
    QString Where;                // out: the condition built; empty when nothing was filled, after Cancel
    QList<Valor> WhereValores;    // out: the values of Where's markers, in order
    bool FiltrosFamilias = false; // in: show "&Proponer Familias"; out: left through that button
    bool FiltroEspecial = false;  // in: the special mode; Cancel clears it
    QString EspecialName;         // in: the column the special condition tests (from code)
    bool Cancelar = false;        // out: the operator cancelled
    bool SinComodato = false;     // in: add the condition that leaves out loan articles
    bool FiltroArticulos = false; // in: show the article row and apply its condition

    // ---- Controls ------------------------------------------------------------------------------
    // One box of the control array txtFields: found by its DataField, never by its index.
    struct Caja {
        QString DataField;
        QString Tag; // the lookup of the box; the caller sets the special box's
        QString Text;
    };
    // 0 "Familias", 1 "Marcas", 2 "Proveedores", 3 "Rubros", 4 "Especial", 5 "Articulos".
    std::vector<Caja> txtFields;
    QString lblEspecial = QStringLiteral("IdForm Toma de Stock:"); // the special box's label

    FiltrosCarga();

    // The box whose DataField is that name (any case); the caller passes names that exist.
    Caja &campo(const QString &DataField);
    const Caja &campo(const QString &DataField) const;
    int IndiceCampo(const QString &DataField) const;

    // ---- The operator's steps ------------------------------------------------------------------
    // A box took the focus: it becomes the current box.
    void txtFields_GotFocus(int Index);
    int CajaActual() const { return m_actual; }
    // Builds Where (above); IncluyeArticulos adds the article condition.
    void ArmaWhere(bool IncluyeArticulos);
    void cmdAceptar_Click();
    void cmdCancelar_Click();
    void cmdFiltrosFlias_Click();
    // "&Consultar" and F5: the lookup of the current box, whose chosen codes replace its text. True
    // when the focus goes back to the box and on to the next field (every box with a Tag).
    bool cmdConsultar_Click();
    // A key of the dialog (key preview): F5 runs the lookup. True as for cmdConsultar_Click.
    bool Form_KeyDown(int KeyCode);
    // The window's close box: the same as "&Cancelar".
    void Cerrar() { cmdCancelar_Click(); }

    // A button hid the dialog: the window closes and the caller reads the members.
    bool Oculto = false;

private:
    int m_actual = -1;       // the box that had the focus last; none yet
    bool m_proponer = false; // set only by "&Proponer Familias"
};

// The markers of a box's codes, separated by ",", each code's value appended to valores: the text
// split at every ","; an empty code is an empty text. Recortar trims each code first.
QString ListaCodigos(const QString &texto, bool Recortar, QList<Valor> &valores);
// The identifiers of the special box joined by ",", each as typed without the blanks around it;
// nullopt when the text is not whole numbers separated by commas (blanks around them allowed).
std::optional<QString> ListaIdentificadores(const QString &texto);

// Shows the window modally over f (a fresh window: the boxes start from f's texts) and leaves the
// operator's answer in f. A hook of the program ("Stock::mostrarFiltrosCarga"), installed by stock_ui;
// with none installed the dialog counts as closed by its box (Cancel); missing once hooks are
// required, it is an error naming the hook.
using MostrarFiltros = void (*)(FiltrosCarga &f);
MostrarFiltros fijarMostrarFiltrosCarga(MostrarFiltros mostrar);
void MostrarFiltrosCarga(FiltrosCarga &f);

} // namespace Stock
