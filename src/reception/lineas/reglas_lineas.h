#pragma once
// The reception's rules for the shared line area of the document kit: the three grids of the form
// (tasks, supplies, other concepts) run on AreaLineas, and the reception hosts it with its own
// rules: which cells of its "PR" layout open their editor, where Enter goes next in each grid, the
// commit on Tab, the line limit of the "PR" book (Enter past the last line is refused without a
// word), the article detail and item count of the supplies grid as its cells change, the last
// prices of the article while its price is typed (List3) and the tab change. The form's windows
// hand their grid and editor events to the area; a program enters a line the way an operator does:
//
//   AreaLineas &a = f.lineas.area;
//   a.IrACelda(Recepcion::GrillaArticulos, 1, ColArticulo::Codigo);
//   a.AbrirEditor(Recepcion::GrillaArticulos);            // as a double click
//   a.EscribirEditor(Recepcion::GrillaArticulos, QStringLiteral("A1"));
//   if (a.EnviarTecla(Recepcion::GrillaArticulos, 13))    // Enter: validated and moved on
//       ...                                                // f.mError is false

#include "document/grilla/area_lineas.h"
#include "document/grilla/columnas_grilla.h"
#include "platform/ado/ado.h"

#include <QString>
#include <QStringList>

class EditorCelda;
class GrillaFlex;

namespace Recepcion {

class EstadoRecepcion;

// The grids by number.
inline constexpr int GrillaTareas = AreaLineas::Tareas;
inline constexpr int GrillaArticulos = AreaLineas::Articulos;
inline constexpr int GrillaOtros = AreaLineas::Otros;

// Columns of the "PR" layout the reception names (the rest as the document core names them).
namespace ColRecepcion {
inline constexpr int UltimaTarea = ColTarea::Total;                // Enter there: the next line
inline constexpr int UltimaArticulo = ColArticulo::PrecioUnitario; // 17
inline constexpr int UltimaOtro = ColOtroConcepto::ImporteSinIVA;  // 1
inline constexpr int ListaArticulo = ColArticulo::Lista;           // 2
inline constexpr int PrecioLista = 81;                             // the list price again
inline constexpr int ComienzoPrecioUltimos = 400; // where a last-prices entry repeats its price
} // namespace ColRecepcion

class LineasRecepcion : public AnfitrionAreaLineas {
public:
    explicit LineasRecepcion(EstadoRecepcion &f);
    LineasRecepcion(const LineasRecepcion &) = delete;
    LineasRecepcion &operator=(const LineasRecepcion &) = delete;

    // The grids, their editors and the machinery that runs them.
    AreaLineas area;

    GrillaFlex &grilla(int i) { return area.Grilla(i); }
    EditorCelda &editor(int i) { return area.Editor(i); }
    // The grid of an editor, -1 when it is none of the three.
    int grillaDe(const EditorCelda &e) const { return area.NumeroDe(e); }

    // ---- The last prices (List3, ultimos_precios.cpp) ---------------------------------------------
    QStringList List3;
    int List3ListIndex = -1;
    bool mList3Visible = false; // shown: List3Visible()
    ADODB::Recordset mRsUltimosPrecios;
    // The supplies editor's Change: the last prices while the price is typed.
    void txtEdit2_Change();
    // The article code, description and last cost date in StatB1.
    void detalleArticulo(const QString &codigo);

    // The tab change: tabs 1 to 3 put their grid on line 1, column 0.
    void SSTab1_Click(int tab);

    // ---- AnfitrionAreaLineas ------------------------------------------------------------------------
    void CampoValida(EditorCelda &editor) override;
    void RefrescaTotal() override;
    QString FNTC() override { return QStringLiteral("PR"); }
    QString TextoCmbTC() override { return QString(); }
    QString Letra() override;
    bool CodigoBarra() override { return false; }
    void DarFoco(QObject *control) override;
    bool List3Visible() override { return mList3Visible; }
    void SeleccionaList3() override;
    std::optional<bool> CeldaEditable(const GrillaFlex &grilla) override;
    Movimiento MovimientoTrasEntrada(const GrillaFlex &grilla, int KeyCode) override;
    bool TeclaConfirma(int KeyCode) override;
    bool CeldaPropia(GrillaFlex &grilla, bool entrando) override;
    void EditorActivo(EditorCelda &editor) override;
    void EditorCambiado(EditorCelda &editor) override;

private:
    int numeroDe(const GrillaFlex &g) const;
    void detalleYItems(bool recargarPrecios);
    void recargaUltimosPrecios();

    EstadoRecepcion &f;
};

} // namespace Recepcion
