#pragma once
// What the lot and serial entry dialog (CargaLotesySeries) and the position and lot picking dialog
// (LoteyPosicion) share: the grid, its cell editor and the invalid-cell flag the editor asks for, the
// hidden flag the window closes on, and the steps both take while loading.
//
//   class LoteyPosicion : public FrmLoteyPosicion, public Stock::GrillaLotes { ... };
//   armarEditor(AjustesLoteyPosicion(), [this](EditorCelda &e) { CampoValida(e); });
//   Stock::pasoIgnorado([&] { inicializaGrid(); });      // a failed step ends that step only
//   Stock::ajustaAnchoColumnas(MSFlexGrid1, TextWidth);  // each column as wide as its longest text

#include "document/grilla/editor_celda.h"
#include "document/grilla/grilla_flex.h"
#include "document/grilla/medidor_texto.h"
#include "platform/trampa.h"
#include "stock/editor_grilla.h"

#include <functional>
#include <memory>
#include <QString>

namespace Stock {

class GrillaLotes {
public:
    GrillaFlex MSFlexGrid1;
    EditorCelda TxtEdit{QStringLiteral("TxtEdit")};
    // The form's TextWidth (the window puts its font's in place).
    MedidorTexto TextWidth = medidorFijo(120);
    Stock::EditorGrilla &Editor() { return *m_editor; }
    bool CeldaInvalida() const { return m_celdaInvalida; }
    // Hidden by the acceptance or by Cancel: the window closes.
    bool Oculto = false;

protected:
    GrillaLotes();
    ~GrillaLotes();
    // A new cell editor over the grid with these settings and this cell check.
    void armarEditor(const AjustesEditor &ajustes, std::function<void(EditorCelda &)> campoValida);

    std::unique_ptr<Stock::EditorGrilla> m_editor;
    bool m_celdaInvalida = false;
};

// The data layer's treatment of a routine's failed steps.
ModGlobal::TrampaErrores trampaGrillaLotes(const QString &rutina);

// Runs a loading step; a failure ends that step only (an interruption of the program goes on).
template <class F> void pasoIgnorado(F &&accion)
{
    try {
        accion();
    } catch (const ModGlobal::InterrupcionDePrograma &) {
        throw;
    } catch (...) {
        // As said above: the failed step ends, the loading goes on.
    }
}

// Each word with its first letter in capitals and the rest in small letters.
QString enNombrePropio(const QString &texto);

// Each column as wide as its longest text in medida (a column without text keeps its width).
void ajustaAnchoColumnas(GrillaFlex &g, const MedidorTexto &medida);

} // namespace Stock
